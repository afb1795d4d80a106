#include "Desktop.h"

#include "accessories/calculator/CalculatorWindow.h"
#include "accessories/launcher/LauncherWindow.h"
#include "accessories/memo/MemoWindow.h"
#include "base/core/Failure.h"
#include "browser/BrowserWindow.h"
#include "folders/places/PlaceWindow.h"
#include "folders/trash/TrashWindow.h"
#include "folders/view/FolderWindow.h"
#include "games/pacman/PacmanWindow.h"
#include "games/sudoku/SudokuWindow.h"
#include "games/tria/TriaWindow.h"
#include "graphics/album/AlbumWindow.h"
#include "graphics/paint/PaintWindow.h"
#include "shell/administration/AdministrationWindow.h"
#include "shell/help/HelpWindow.h"
#include "shell/icons/DesktopIcon.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TopPanel.h"
#include "shell/preferences/PreferencesWindow.h"
#include "shell/shutdown/ShutdownDialog.h"

#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {
constexpr int kOnScreenCheckMs = 20;
}

Desktop::Desktop()
{
    session_.setWindows(this);
}

Desktop::~Desktop()
{
    // In creation order, as the windows came.
    for (auto& window : created_)
        window.reset();
}

template <typename W, typename... Args>
W* Desktop::create(Args&&... args)
{
    auto window = std::make_unique<W>(std::forward<Args>(args)...);
    W* raw = window.get();
    created_.push_back(std::move(window));
    return raw;
}

void Desktop::createFramedWindow(WindowId id)
{
    FramedWindow* window = nullptr;
    switch (id) {
    case WindowId::Memo: window = create<MemoWindow>(session_); break;
    case WindowId::Tria: window = create<TriaWindow>(session_); break;
    case WindowId::DesktopPlace: window = create<PlaceWindow>(id, session_); break;
    case WindowId::Sudoku: window = create<SudokuWindow>(session_); break;
    case WindowId::Launcher: window = create<LauncherWindow>(session_); break;
    case WindowId::Calculator: window = create<CalculatorWindow>(session_); break;
    case WindowId::ShutDown: window = create<ShutdownDialog>(session_); break;
    case WindowId::Home: window = create<PlaceWindow>(id, session_); break;
    case WindowId::Help: window = create<HelpWindow>(session_); break;
    case WindowId::Album: window = create<AlbumWindow>(session_); break;
    case WindowId::Preferences: window = create<PreferencesWindow>(session_); break;
    case WindowId::Administration: window = create<AdministrationWindow>(session_); break;
    case WindowId::CdDvd: window = create<PlaceWindow>(id, session_); break;
    case WindowId::Trash: window = create<TrashWindow>(session_); break;
    case WindowId::Browser: window = create<BrowserWindow>(session_); break;
    case WindowId::Pacman: window = create<PacmanWindow>(session_); break;
    case WindowId::Paint: window = create<PaintWindow>(session_); break;
    case WindowId::DownloadFolder:
    case WindowId::VideoFolder:
    case WindowId::ImagesFolder:
    case WindowId::DocumentsFolder:
    case WindowId::ComputerFolder:
    case WindowId::MusicFolder:
    case WindowId::WebFolder: window = create<FolderWindow>(id, session_); break;
    }
    framed_[static_cast<std::size_t>(id)] = window;
}

void Desktop::createMenu(MenuId id)
{
    MenuWindow* menu = create<MenuWindow>(menuTable(id), session_);
    QObject::connect(menu, &MenuWindow::entryChosen, topPanel_, &TopPanel::makeTitlePlain);
    menus_[static_cast<std::size_t>(id)] = menu;
}

template <typename Work>
void Desktop::collectingFailures(Work work)
{
    ErrorBoxSink previous = setErrorBoxSink([this](const QString& text, ErrorBoxPlace) {
        if (firstFailure_.isEmpty())
            firstFailure_ = text;
    });
    work();
    setErrorBoxSink(std::move(previous));
}

void Desktop::start()
{
    // Each is shown as soon as it is built: the window manager takes on one while
    // the next is being built.
    collectingFailures([this] {
        topPanel_ = create<TopPanel>(session_);
        topPanel_->show();
        bottomPanel_ = create<BottomPanel>(session_);
        bottomPanel_->show();
        for (std::size_t i = 0; i < icons_.size(); ++i) {
            icons_[i] = create<DesktopIcon>(desktopIconTable()[i], session_);
            // Computer first, then Home, then Trash.
            QObject::connect(bottomPanel_, &BottomPanel::desktopBackgroundChanged, icons_[i],
                             &DesktopIcon::setBackground);
            icons_[i]->show();
        }
    });

    // The menus first: the top panel opens them as soon as the pointer is on a title.
    for (int id = 0; id < kMenuCount; ++id)
        waiting_.emplace_back(static_cast<MenuId>(id));
    for (int id = 0; id < kFramedWindowCount; ++id)
        waiting_.emplace_back(static_cast<WindowId>(id));
    scheduleNextWindow();
}

void Desktop::scheduleNextWindow()
{
    QTimer::singleShot(0, &turns_, [this] { buildNextWindow(); });
}

void Desktop::buildNextWindow()
{
    if (nextWaiting_ == waiting_.size())
        return;
    const auto next = waiting_[nextWaiting_++];
    collectingFailures([this, next] {
        std::visit([this](auto id) {
            if constexpr (std::is_same_v<decltype(id), MenuId>)
                createMenu(id);
            else
                createFramedWindow(id);
        }, next);
    });
    if (nextWaiting_ < waiting_.size())
        scheduleNextWindow();
    else if (!firstFailure_.isEmpty())
        QTimer::singleShot(0, &turns_, [this] { reportFirstFailure(); });
}

bool Desktop::startWindowsOnScreen() const
{
    std::vector<const QWidget*> windows{topPanel_, bottomPanel_};
    windows.insert(windows.end(), icons_.begin(), icons_.end());
    return std::ranges::all_of(windows, [](const QWidget* w) {
        return w->windowHandle() && w->windowHandle()->isExposed();
    });
}

void Desktop::reportFirstFailure()
{
    // A box shown before the desktop is on screen may come up under it, or not at all.
    if (!startWindowsOnScreen()) {
        QTimer::singleShot(kOnScreenCheckMs, &turns_, [this] { reportFirstFailure(); });
        return;
    }
    showErrorBox(std::exchange(firstFailure_, {}), ErrorBoxPlace::OnScreen);
}

template <typename W>
W* Desktop::builtBy(W* const& slot)
{
    while (!slot && nextWaiting_ < waiting_.size())
        buildNextWindow();
    return slot;
}

void Desktop::finishStart()
{
    while (nextWaiting_ < waiting_.size())
        buildNextWindow();
}

FramedWindow& Desktop::window(WindowId id)
{
    return *builtBy(framed_.at(static_cast<std::size_t>(id)));
}

QWidget& Desktop::menu(MenuId id)
{
    return menuWindow(id);
}

MenuWindow& Desktop::menuWindow(MenuId id)
{
    return *builtBy(menus_.at(static_cast<std::size_t>(id)));
}

std::vector<QWidget*> Desktop::windowsInCreationOrder() const
{
    std::vector<QWidget*> windows;
    for (const auto& window : created_)
        windows.push_back(window.get());
    return windows;
}
