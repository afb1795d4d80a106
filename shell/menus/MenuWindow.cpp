#include "Menus.h"

#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"
#include "shell/Forms.h"
#include "shell/core/Failure.h"
#include "shell/core/SharedState.h"
#include "shell/core/TextFile.h"
#include "shell/frame/Fades.h"
#include "shell/frame/FramedWindow.h"
#include "shell/panels/TopPanel.h"
#include "shell/shutdown/ShutdownDialog.h"
#include "shell/widgets/EventLabel.h"
#include "shell/widgets/Picture.h"

#include <QFileInfo>
#include <QPushButton>

namespace {
constexpr int ROW_HEIGHT = 48;
constexpr int MENU_WIDTH = 154;

// The installation folders of the three office programs, newest first.
std::vector<std::string> officePaths(int program)
{
    static const char* const exe[] = {"Winword.exe", "Excel.exe", "Powerpnt.exe"};
    std::vector<std::string> paths;
    for (const char* version : {"Office12", "Office11", "Office10"})
        paths.push_back(std::string("C:\\Programmi\\Microsoft Office\\") + version + "\\" + exe[program]);
    return paths;
}

EventLabel* topPanelTitle(int label)
{
    return label == 4 ? Form26->Label4 : label == 5 ? Form26->Label5 : Form26->Label6;
}
} // namespace

void placeAtCascade(QWidget* window, bool wrap)
{
    if (wrap && POSWY > 400)
        POSWY = 100;
    window->move(POSWX, POSWY);
    POSWX += 40;
    POSWY += 30;
}

MenuWindow::MenuWindow(const MenuSpec& table) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), table_(table)
{
    const int count = static_cast<int>(table.entries.size());
    setGeometry(QRect(table.place, QSize(MENU_WIDTH, ROW_HEIGHT * count)));

    for (int i = 0; i < count; ++i) {
        const MenuEntry& e = table.entries[static_cast<std::size_t>(i)];
        Row row;
        row.caption = new EventLabel(this);
        row.caption->setText(QString(20, QLatin1Char(' ')) + QString::fromUtf8(e.caption));
        row.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.caption->setGeometry(0, ROW_HEIGHT * i, MENU_WIDTH, ROW_HEIGHT);
        row.caption->setHighlighted(false);
        row.icon = new Picture(this);
        row.icon->setPicture(artPixmap(art::menuIcon(e.icon)));
        row.icon->setGeometry(0, ROW_HEIGHT * i, 48, 48);
        rows.push_back(row);

        // The Internet icon reacts to a click only; every other part also to hover.
        const bool iconHovers = e.action != MenuAction::Internet;
        for (EventLabel* part : {static_cast<EventLabel*>(row.caption), static_cast<EventLabel*>(row.icon)}) {
            connect(part, &EventLabel::clicked, this, [this, i] { guard([&] { choose(i); }); });
            if (part == row.icon && !iconHovers)
                continue;
            connect(part, &EventLabel::mouseEntered, this, [this, i] { guard([&] { pointerEntered(i); }); });
            connect(part, &EventLabel::mouseLeft, this, [this, i] { guard([&] { pointerLeft(i); }); });
        }
    }
}

void MenuWindow::pointerEntered(int entry)
{
    rows[static_cast<std::size_t>(entry)].caption->setHighlighted(true);
    if (table_.form != 29)
        return;
    // In the Applications menu the entry also opens its submenu and closes the others.
    const MenuEntry& e = table_.entries[static_cast<std::size_t>(entry)];
    for (MenuWindow* submenu : {static_cast<MenuWindow*>(Form31), static_cast<MenuWindow*>(Form32),
                                static_cast<MenuWindow*>(Form33), static_cast<MenuWindow*>(Form34)})
        submenu->setVisible(e.action == MenuAction::Submenu && e.target == submenu->table().form);
}

void MenuWindow::pointerLeft(int entry)
{
    rows[static_cast<std::size_t>(entry)].caption->setHighlighted(false);
}

void MenuWindow::choose(int entry)
{
    const MenuEntry& e = table_.entries[static_cast<std::size_t>(entry)];
    if (e.action == MenuAction::Submenu)
        return; // opened by hover; a click does nothing

    topPanelTitle(table_.titleLabel)->setHighlighted(false);
    rows[static_cast<std::size_t>(entry)].caption->setHighlighted(true);
    hide();
    if (table_.isSubmenu)
        Form29->hide();

    if (e.action == MenuAction::Office) {
        platform::host().shell->startOffice(static_cast<platform::OfficeProgram>(e.target), officePaths(e.target));
        return;
    }

    FramedWindow* window = framedWindow(e.target);
    if (e.action == MenuAction::CloseSession && QFileInfo::exists(hostPath(INSTALLED_MARKER)))
        Form9->Button5->hide();
    if (e.placement != Placement::None)
        placeAtCascade(window, e.placement == Placement::Cascade);
    if (e.fades)
        SHOWFADED(window);
    else
        window->showPlainly();
}

std::vector<MenuWindow*> allMenus()
{
    return {Form27, Form28, Form29, Form31, Form32, Form33, Form34};
}
