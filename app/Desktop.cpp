#include "Desktop.h"

#include "DesktopKeys.h"
#include "accessories/calculator/CalculatorWindow.h"
#include "accessories/launcher/LauncherWindow.h"
#include "accessories/memo/MemoWindow.h"
#include "base/widgets/AccessibleControl.h"
#include "base/widgets/FocusMarkStyle.h"
#include "base/widgets/Guard.h"
#include "browser/BrowserWindow.h"
#include "data/artwork/ArtPaths.h"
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
#include "shell/menus/AccessibleMenu.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/PanelFocus.h"
#include "shell/panels/TopPanel.h"
#include "shell/preferences/PreferencesWindow.h"
#include "shell/shutdown/ShutdownDialog.h"

#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace {
using enum WindowId;

constexpr int kOnScreenCheckMs = 20;

// What the panels and the desktop icons show (Desktop::startArtResources()).
constexpr std::array kStartArt = {art::kProgramIcon, art::kPanelMinimizeAll, art::kDesktopComputer, art::kDesktopHome,
                                  art::kDesktopTrash};

// A framed window built for the session. The folder windows share one class, told
// apart by their id.
template <typename W>
std::unique_ptr<FramedWindow> build(WindowId id, DesktopSession& session)
{
    // The branch not taken must not be compiled: CalculatorWindow, for one, has no constructor
    // that takes an id.
    if constexpr (std::is_constructible_v<W, WindowId, DesktopSession&>)
        return std::make_unique<W>(id, session);
    else
        return std::make_unique<W>(session);
}

struct WindowFactoryRow {
    WindowId id;
    std::unique_ptr<FramedWindow> (*build)(WindowId, DesktopSession&);
};

constexpr std::array<WindowFactoryRow, kFramedWindowCount> kWindowFactory = {{
    {Memo, &build<MemoWindow>},
    {Tria, &build<TriaWindow>},
    {DesktopPlace, &build<PlaceWindow>},
    {Sudoku, &build<SudokuWindow>},
    {DownloadFolder, &build<FolderWindow>},
    {Launcher, &build<LauncherWindow>},
    {Calculator, &build<CalculatorWindow>},
    {ShutDown, &build<ShutdownDialog>},
    {Home, &build<PlaceWindow>},
    {Help, &build<HelpWindow>},
    {Album, &build<AlbumWindow>},
    {Preferences, &build<PreferencesWindow>},
    {Administration, &build<AdministrationWindow>},
    {VideoFolder, &build<FolderWindow>},
    {ImagesFolder, &build<FolderWindow>},
    {DocumentsFolder, &build<FolderWindow>},
    {ComputerFolder, &build<FolderWindow>},
    {CdDvd, &build<PlaceWindow>},
    {Trash, &build<TrashWindow>},
    {MusicFolder, &build<FolderWindow>},
    {WebFolder, &build<FolderWindow>},
    {Browser, &build<BrowserWindow>},
    {Pacman, &build<PacmanWindow>},
    {Paint, &build<PaintWindow>},
}};
// createFramedWindow() uses the id as an index and never looks at the row's own id, so two swapped
// rows would build the wrong windows.
static_assert(inWindowIdOrder(kWindowFactory), "one row per window, in WindowId order");

const char* nameOf(WindowId id)
{
    return windowRow(id).name;
}

const char* nameOf(MenuId id)
{
    return menuTable(id).name;
}
} // namespace

std::vector<QString> Desktop::startArtResources()
{
    return {kStartArt.begin(), kStartArt.end()};
}

Desktop::Desktop(platform::Host host, PlaceMap places, HostSession hostSession, ArtDecodedAhead startArt)
    : session_(std::move(host), std::move(places),
               hostSession == HostSession::LogIn ? DesktopSession::FramedWindows::Ordinary
                                                 : DesktopSession::FramedWindows::KeptAbove),
      takeover_(session_, hostSession),
      startArt_(std::move(startArt))
{
    session_.setWindowAccess(this);
    installControlAccessibility();
    installFrameAccessibility();
    installMenuAccessibility();
    installFocusMarkStyle();
    // Before anyone else hears of the end: the host is given back before the program
    // quits, and no error box of the windows closing on the way holds the end.
    QObject::connect(&session_, &DesktopSession::endRequested, &session_, [this](DesktopSession::HostAtEnd host) {
        endErrorBoxes();
        if (host == DesktopSession::HostAtEnd::GivenBack)
            takeover_.end();
    });
}

Desktop::~Desktop()
{
    panelFocus_.reset(); // it follows the panels
    // In creation order, as the windows came.
    for (auto& window : created_)
        window.reset();
}

template <typename W>
W* Desktop::adopt(std::unique_ptr<W> window)
{
    W* raw = window.get();
    created_.push_back(std::move(window));
    return raw;
}

template <typename W, typename... Args>
W* Desktop::create(Args&&... args)
{
    return adopt(std::make_unique<W>(std::forward<Args>(args)...));
}

void Desktop::createFramedWindow(WindowId id)
{
    const auto index = static_cast<std::size_t>(id);
    // The slot is filled only after the constructor has returned. Until then it is null, which is
    // how builtBy() notices a window that asks for itself.
    framed_[index] = adopt(kWindowFactory[index].build(id, session_));
}

void Desktop::createMenu(MenuId id)
{
    MenuWindow* menu = create<MenuWindow>(menuTable(id), session_);
    QObject::connect(menu, &MenuWindow::entryChosen, topPanel_, &TopPanel::makeTitlePlain);
    QObject::connect(menu, &MenuWindow::openedByKeyboard, topPanel_, &TopPanel::menuOpenedByKeyboard);
    QObject::connect(menu, &MenuWindow::leftByKeyboard, topPanel_, &TopPanel::menuLeftByKeyboard);
    menus_[static_cast<std::size_t>(id)] = menu;
}

template <typename Work>
void Desktop::collectingFailures(Work work)
{
    // The earlier sink is kept and put back, so calls can nest: a window that asks for another
    // while it is built starts a second collection inside the first.
    ErrorBoxSink previous = setErrorBoxSink([this](const QString& text, ErrorBoxPlace) {
        if (firstFailure_.isEmpty())
            firstFailure_ = text;
    });
    work();
    setErrorBoxSink(std::move(previous));
}

void Desktop::start()
{
    collectingFailures([this] {
        // The host's windows are hidden on a worker meanwhile, its traffic with the
        // window system out of the way before the window manager's begins; its docks
        // are gone before anything of ours is painted.
        takeover_.beginHiding();
        // Every start window is shown before any is built. A window manager takes
        // the panels on one after the other, each for a while, so the top panel goes
        // to it before anything else is made; the controls are built meanwhile and
        // everything comes to the screen with the first paint.
        topPanel_ = create<TopPanel>(session_);
        topPanel_->showBeforeBuilding();
        guard([this] { takeover_.readWallpaperList(); });
        // Decoded on a worker while the panels are built, for the icons to take.
        decodeDesktopBackgroundAhead(session_.pictures(), session_.wallpapers().picture(Wallpapers::kStartDesktop));
        bottomPanel_ = create<BottomPanel>(session_);
        bottomPanel_->showBeforeBuilding();
        for (std::size_t i = 0; i < icons_.size(); ++i) {
            icons_[i] = create<DesktopIcon>(desktopIconTable()[i], session_);
            // Computer first, then Home, then Trash.
            QObject::connect(bottomPanel_, &BottomPanel::desktopBackgroundChanged, icons_[i],
                             &DesktopIcon::setBackground);
            icons_[i]->showBeforeBuilding();
        }
        std::vector<OnDemandWindow*> startWindows{topPanel_, bottomPanel_};
        startWindows.insert(startWindows.end(), icons_.begin(), icons_.end());
        guard([this] { takeover_.finishHiding(); });
        startArt_.handOver();
        for (OnDemandWindow* window : startWindows)
            window->buildContents();
        // The host puts the picture up once the desktop is idle.
        guard([this] { takeover_.setHostWallpaper(); });
    });
    panelFocus_ = std::make_unique<PanelFocus>(session_, *topPanel_, *bottomPanel_);
    grabDesktopKeys(*this);
    // Other programs' windows join the taskbar once the desktop's own are on their way.
    session_.taskbar().follow(*session_.host().otherWindows);

    // The menus first: the top panel opens them as soon as the pointer is on a title.
    for (int id = 0; id < kMenuCount; ++id)
        waiting_.emplace_back(static_cast<MenuId>(id));
    for (int id = 0; id < kFramedWindowCount; ++id)
        waiting_.emplace_back(static_cast<WindowId>(id));
    scheduleNextWindow();
    // The session's own programs start once the desktop is on its way, as in any
    // log-in session: once, and never over another desktop, which starts its own.
    if (session_.logInSession())
        QTimer::singleShot(0, &turns_, [this] { guard([this] { session_.host().entries->startAutostart(); }); });
}

void Desktop::scheduleNextWindow()
{
    QTimer::singleShot(0, &turns_, [this] { buildNextWindow(); });
}

void Desktop::buildNextWindow()
{
    // Direct calls from builtBy() and finishStart() queue timers as well, so more turns can arrive
    // than windows are left; the surplus ends here.
    if (nextWaiting_ == waiting_.size())
        return;
    // The index moves on before the building starts, so a nested request continues with the next
    // id and does not build this one twice.
    const auto next = waiting_[nextWaiting_++];
    collectingFailures([this, next] {
        std::visit(
            [this](auto id) {
                // The variant keeps the two kinds of id apart even where their numbers are equal.
                if constexpr (std::is_same_v<decltype(id), MenuId>)
                    createMenu(id);
                else
                    createFramedWindow(id);
            },
            next);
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
    // A widget has no window handle until its native window exists, so the null test must come
    // first.
    return std::ranges::all_of(windows,
                               [](const QWidget* w) { return w->windowHandle() && w->windowHandle()->isExposed(); });
}

void Desktop::reportFirstFailure()
{
    // A box shown before the desktop is on screen may come up under it, or not at all.
    if (!startWindowsOnScreen()) {
        QTimer::singleShot(kOnScreenCheckMs, &turns_, [this] { reportFirstFailure(); });
        return;
    }
    // The stored text is emptied before the box opens, so startDone() can already be true while
    // the box is showing.
    showErrorBox(std::exchange(firstFailure_, {}), ErrorBoxPlace::OnScreen);
}

// The slot is a reference to the array's pointer, so the loop sees it filled by the very building
// it sets off.
template <typename W, typename Id>
W& Desktop::builtBy(W* const& slot, Id id)
{
    if (slot)
        return *slot;
    // Before start() has filled the queue nothing is found, and the turn equals the queue's size;
    // the error text below tells the two cases apart by this.
    const auto turn = static_cast<std::size_t>(std::ranges::find(waiting_, Waiting(id)) - waiting_.begin());
    // With nextWaiting_ at 4, a request for turn 6 builds 4, 5 and 6. If the window of turn 3 asks
    // for itself while it is being built, 4 is already past 3, so nothing runs and the error below
    // is raised.
    while (!slot && nextWaiting_ <= turn && nextWaiting_ < waiting_.size())
        buildNextWindow();
    // Its turn has come and gone without it: it is being built, and what asks for it
    // runs inside its building.
    if (!slot)
        throw std::logic_error(std::string("Desktop: the window ") + nameOf(id) + " was asked for " +
                               (turn < waiting_.size() ? "while it is being built" : "before start()"));
    return *slot;
}

void Desktop::finishStart()
{
    // The index is read again each time, since one building may pull others forward and move it by
    // more than one.
    while (nextWaiting_ < waiting_.size())
        buildNextWindow();
}

FramedWindow& Desktop::window(WindowId id)
{
    return builtBy(framed_.at(static_cast<std::size_t>(id)), id);
}

QWidget& Desktop::menu(MenuId id)
{
    return menuWindow(id);
}

MenuWindow& Desktop::menuWindow(MenuId id)
{
    return builtBy(menus_.at(static_cast<std::size_t>(id)), id);
}

std::vector<QWidget*> Desktop::windowsInCreationOrder() const
{
    // A window whose constructor asks for another comes after that one, because it is listed only
    // once it is complete.
    std::vector<QWidget*> windows;
    for (const auto& window : created_)
        windows.push_back(window.get());
    return windows;
}
