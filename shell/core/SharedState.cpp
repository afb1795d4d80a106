/*
 * Holds the variables the windows share and keeps the taskbar row packed: adding appends at the
 * end, removing shifts the later buttons one slot left, so array index, tag and left edge stay in
 * step.
 */
#include "SharedState.h"

#include "TextFile.h"
#include "shell/widgets/TaskbarButton.h"

#include <algorithm>

TaskbarButton* MINIMIZ[TASKBAR_SLOTS] = {};
std::int32_t MINIATURE = 0;
QString WALLPAPERS[4];
QString COPIA;
QString NOME_FILE;
bool TAGLIA = false;
QString FILEDEST;
QString NOMEFILE;
bool OPENFROMFILE = false;
std::int32_t POSWX = 300;
std::int32_t POSWY = 100;

namespace {
int slotLeft(int slot)
{
    return 40 + 75 * slot;
}

bool inList(TaskbarButton* button)
{
    return std::find(MINIMIZ, MINIMIZ + MINIATURE, button) != MINIMIZ + MINIATURE;
}
} // namespace

void ADDTOTASKBAR(TaskbarButton* button)
{
    if (inList(button) || MINIATURE >= TASKBAR_SLOTS)
        return;
    button->setVisible(true);
    button->move(slotLeft(MINIATURE), button->y());
    button->tag = MINIATURE;
    MINIMIZ[MINIATURE] = button;
    ++MINIATURE;
}

void REMOVEFROMTASKBAR(TaskbarButton* button)
{
    // Done before the slot check, so a button that is not in the list gets hidden too.
    button->setVisible(false);
    const int slot = button->tag;
    // A removed button keeps its old tag, so the pointer in that slot has to be compared as well.
    if (slot < 0 || slot >= MINIATURE || MINIMIZ[slot] != button)
        return; // not in the list: nothing to close up
    // Removing slot 0 of three moves the buttons at 115 and 190 to 40 and 115, with tags 0 and 1.
    for (int i = slot + 1; i < MINIATURE; ++i) {
        TaskbarButton* moved = MINIMIZ[i];
        moved->move(moved->x() - 75, moved->y());
        moved->tag -= 1;
        MINIMIZ[i - 1] = moved;
    }
    --MINIATURE;
    MINIMIZ[MINIATURE] = nullptr;
}

void readWallpaperList()
{
    const QStringList lines = readTextLines(WALLPAPER_LIST);
    for (int k = 0; k < 4 && k < lines.size(); ++k)
        WALLPAPERS[k] = lines[k];
}

void writeWallpaperList()
{
    writeTextLines(WALLPAPER_LIST, QStringList(std::begin(WALLPAPERS), std::end(WALLPAPERS)));
}

QString desktopPicture(int k)
{
    return PICTURES_DIR + WALLPAPERS[k - 1];
}
