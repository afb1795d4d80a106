/*
 * Builds the desktop's windows in a fixed order, publishes them through the global FormN pointers
 * and shows the panels and desktop icons. create() records each window in CREATED, which later
 * drives destroyForms(), while FRAMED lets framedWindow() find the framed ones by number. Error
 * boxes raised meanwhile are diverted, and the first is shown once the event loop runs.
 */
#include "Startup.h"

#include "Forms.h"
#include "accessories/calculator/CalculatorWindow.h"
#include "accessories/launcher/LauncherWindow.h"
#include "accessories/memo/MemoWindow.h"
#include "browser/BrowserWindow.h"
#include "folders/FolderWindows.h"
#include "folders/places/PlacesWindows.h"
#include "folders/trash/TrashWindow.h"
#include "games/pacman/PacmanWindow.h"
#include "games/sudoku/SudokuWindow.h"
#include "games/tria/TriaWindow.h"
#include "graphics/album/AlbumWindow.h"
#include "graphics/paint/PaintWindow.h"
#include "shell/administration/AdministrationWindow.h"
#include "shell/core/Failure.h"
#include "shell/help/HelpWindow.h"
#include "shell/icons/DesktopIcons.h"
#include "shell/menus/Menus.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TopPanel.h"
#include "shell/preferences/PreferencesWindow.h"
#include "shell/shutdown/ShutdownDialog.h"

#include <QTimer>

#include <vector>

// These start out null, and each is assigned only after its window's constructor has returned.
// During the first start-up a constructor therefore finds its own pointer and those of later
// windows still null.
TForm2* Form2;
TForm3* Form3;
TForm4* Form4;
TForm5* Form5;
TForm6* Form6;
TForm7* Form7;
TForm8* Form8;
TForm9* Form9;
TForm10* Form10;
TForm11* Form11;
TForm12* Form12;
TForm13* Form13;
TForm14* Form14;
TForm15* Form15;
TForm16* Form16;
TForm17* Form17;
TForm18* Form18;
TForm19* Form19;
TForm20* Form20;
TForm21* Form21;
TForm22* Form22;
TForm23* Form23;
TForm24* Form24;
TForm25* Form25;
TForm26* Form26;
TForm27* Form27;
TForm28* Form28;
TForm29* Form29;
TForm30* Form30;
TForm31* Form31;
TForm32* Form32;
TForm33* Form33;
TForm34* Form34;
TForm35* Form35;
TForm36* Form36;
TForm37* Form37;

namespace {
// Indexed directly by form number, hence 26 places for forms 2 to 25; places 0 and 1 stay null.
FramedWindow* FRAMED[26] = {};
std::vector<QWidget*> CREATED; // in creation order

// Each window carries its instance name and its place in the creation order.
template <typename T>
T* create(const char* name)
{
    // The name and the order number are set after construction, so the constructor cannot read
    // them. The number is taken after the push and so counts from 1.
    T* window = new T;
    window->setObjectName(QString::fromLatin1(name));
    CREATED.push_back(window);
    window->setProperty("creationOrder", static_cast<int>(CREATED.size()));
    return window;
}
} // namespace

FramedWindow* framedWindow(int form)
{
    // The number is not checked, so callers must keep it within the array.
    return FRAMED[form];
}

void createForms()
{
    QString firstFailure;
    // The sink holds a reference to a local variable, so the previous sink must be back in place
    // before this function returns.
    ErrorBoxSink previous = setErrorBoxSink([&firstFailure](const QString& text) {
        if (firstFailure.isEmpty())
            firstFailure = text;
    });

    // The order of these lines fixes each creationOrder: Form26 gets 1, Form2 to Form25 get their
    // own numbers, and Form27 to Form37 get one less than theirs, ending at 36. Moving a line
    // renumbers those after it.
    Form26 = create<TForm26>("Form26");
    FRAMED[2] = Form2 = create<TForm2>("Form2");
    FRAMED[3] = Form3 = create<TForm3>("Form3");
    FRAMED[4] = Form4 = create<TForm4>("Form4");
    FRAMED[5] = Form5 = create<TForm5>("Form5");
    FRAMED[6] = Form6 = create<TForm6>("Form6");
    FRAMED[7] = Form7 = create<TForm7>("Form7");
    FRAMED[8] = Form8 = create<TForm8>("Form8");
    FRAMED[9] = Form9 = create<TForm9>("Form9");
    FRAMED[10] = Form10 = create<TForm10>("Form10");
    FRAMED[11] = Form11 = create<TForm11>("Form11");
    FRAMED[12] = Form12 = create<TForm12>("Form12");
    FRAMED[13] = Form13 = create<TForm13>("Form13");
    FRAMED[14] = Form14 = create<TForm14>("Form14");
    FRAMED[15] = Form15 = create<TForm15>("Form15");
    FRAMED[16] = Form16 = create<TForm16>("Form16");
    FRAMED[17] = Form17 = create<TForm17>("Form17");
    FRAMED[18] = Form18 = create<TForm18>("Form18");
    FRAMED[19] = Form19 = create<TForm19>("Form19");
    FRAMED[20] = Form20 = create<TForm20>("Form20");
    FRAMED[21] = Form21 = create<TForm21>("Form21");
    FRAMED[22] = Form22 = create<TForm22>("Form22");
    FRAMED[23] = Form23 = create<TForm23>("Form23");
    FRAMED[24] = Form24 = create<TForm24>("Form24");
    FRAMED[25] = Form25 = create<TForm25>("Form25");
    Form27 = create<TForm27>("Form27");
    Form28 = create<TForm28>("Form28");
    Form29 = create<TForm29>("Form29");
    Form30 = create<TForm30>("Form30");
    Form31 = create<TForm31>("Form31");
    Form32 = create<TForm32>("Form32");
    Form33 = create<TForm33>("Form33");
    Form34 = create<TForm34>("Form34");
    Form35 = create<TForm35>("Form35");
    Form36 = create<TForm36>("Form36");
    Form37 = create<TForm37>("Form37");

    // Only the two panels and the three desktop icons are shown here.
    for (QWidget* w : std::initializer_list<QWidget*>{Form26, Form30, Form35, Form36, Form37})
        w->show();

    // Put back after the show() calls, so that failures while showing are collected as well.
    setErrorBoxSink(std::move(previous));
    // The zero timer fires from the event loop, after this function has returned, so the text is
    // captured by value.
    if (!firstFailure.isEmpty())
        QTimer::singleShot(0, [firstFailure] { showErrorBox(firstFailure); });
}

void destroyForms()
{
    for (QWidget* w : CREATED)
        delete w;
    // Emptying the list makes the next createForms() number its windows from 1 again.
    CREATED.clear();
    std::fill(std::begin(FRAMED), std::end(FRAMED), nullptr);
}
