#include "BottomPanel.h"

#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"
#include "shell/Forms.h"
#include "shell/core/Failure.h"
#include "shell/core/Screen.h"
#include "shell/core/SharedState.h"
#include "shell/core/TextFile.h"
#include "shell/frame/Fades.h"
#include "shell/frame/FramedWindow.h"
#include "shell/icons/DesktopIcons.h"
#include "shell/widgets/Panel.h"
#include "shell/widgets/Picture.h"
#include "shell/widgets/TaskbarButton.h"
#include "shell/widgets/Theme.h"

namespace {

struct TaskbarEntry {
    const char* caption;
    int form;          // the window it brings back
    const char* glyph; // taskbar glyph name
    bool fades;        // restores with a fade-in
};

// clang-format off
const TaskbarEntry TASKBAR[24] = {
    {nullptr, 0, nullptr, false},
    {"Memo", 2, "memo", true},           {"Calculator", 8, "calculator", true},
    {"Windows", 7, "windows", true},     {"Sudoku", 5, "sudoku", true},
    {"Album", 12, "album", true},        {"Home", 10, "home", true},
    {"Computer", 18, "computer", true},  {"Tria", 3, "tria", true},
    {"Video", 15, "video", true},        {"Images", 16, "images", true},
    {"Desktop", 4, "desktop", true},     {"Documents", 17, "documents", true},
    {"CD/DVD", 19, "cddvd", true},       {"Preferences", 13, "preferences", true},
    {"Administration", 14, "administration", true}, {"Help", 11, "help", true},
    {"Dowlnoad", 6, "download", false},  {"Trash", 20, "trash", true},
    {"Music", 21, "music", true},        {"Web", 22, "web", true},
    {"WebBrowser", 23, "browser", true}, {"Pacman", 24, "pacman", true},
    {"Paint", 25, "paint", false},
};
// clang-format on

// The order in which minimize-all visits the windows.
const int MINIMIZE_ALL_ORDER[] = {15, 16, 17, 21, 22, 18, 20, 19, 11, 10, 12, 3, 4, 5, 23, 6, 7, 8, 2, 13, 14, 24, 25};

} // namespace

TForm30::TForm30() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Brambleden"));
    setGeometry(0, 73, 1264, 23);

    Image5 = new Picture(this, Picture::Fit::KeepProportions);
    Image5->setPicture(artPixmap(art::PanelMinimizeAll));
    Image5->setGeometry(0, -3, 28, 27);
    bindEvent(Image5, &EventLabel::clicked, this, &TForm30::Image5Click);

    BitBtn[0] = nullptr;
    for (int n = 1; n <= 23; ++n) {
        auto* b = new TaskbarButton(QString::fromUtf8(TASKBAR[n].caption), this);
        b->setIcon(artPixmap(art::taskbarGlyph(TASKBAR[n].glyph)));
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(0, n == 4 ? -1 : 0, (n == 21 || n == 22) ? 95 : 75, 24);
        b->setVisible(false);
        QObject::connect(b, &QPushButton::clicked, this, [this, n] { guard([&] { BitBtnClick(n); }); });
        BitBtn[n] = b;
    }

    struct { Panel** panel; int left; int desktop; } desktops[] = {
        {&Panel11, 1177, 2}, {&Panel8, 1203, 3}, {&Panel10, 1229, 1}, {&Panel9, 1255, 4},
    };
    for (const auto& d : desktops) {
        *d.panel = new Panel(theme::btnShadow(), this);
        (*d.panel)->setGeometry(d.left, 0, 26, 23);
        (*d.panel)->setFrameStyle(QFrame::Panel | QFrame::Raised); // four buttons, not one block
        const int k = d.desktop;
        QObject::connect(*d.panel, &Panel::clicked, this, [this, k] { guard([&] { DesktopPanelClick(k); }); });
    }

    guard([this] { FormCreate(); });
}

void TForm30::FormCreate()
{
    const QSize screen = screenSize();
    setGeometry(0, screen.height() - 23, screen.width(), 23);
    MINIATURE = 0;
}

void TForm30::BitBtnClick(int n)
{
    FramedWindow* window = framedWindow(TASKBAR[n].form);
    if (TASKBAR[n].fades)
        SHOWFADED(window);
    else
        window->showPlainly();
    REMOVEFROMTASKBAR(BitBtn[n]);
}

void TForm30::Image5Click()
{
    for (int form : MINIMIZE_ALL_ORDER) {
        FramedWindow* window = framedWindow(form);
        if (!window->isVisible())
            continue;
        window->hide();
        ADDTOTASKBAR(BitBtn[window->row().taskbarButton]);
    }
}

void TForm30::DesktopPanelClick(int desktop)
{
    const QString picture = desktopPicture(desktop);
    // Loaded once for the three icons; a picture that cannot be loaded stops here,
    // before anything has changed.
    const QPixmap background = loadDesktopBackground(picture);
    for (DesktopIcon* icon : desktopIcons())
        icon->setBackground(background);
    platform::host().desktop->setWallpaper(hostPath(picture).toStdString(), platform::WallpaperScope::Session);
}
