#pragma once
// The composition root: one desktop run. It holds the session and creates the 36
// windows once, each doing its own start work while it is created. The windows
// shown at start (the two panels and the desktop icons) come first and are shown at
// once; the menus and the framed windows follow in their fixed order, one per turn
// of the event loop, so the desktop is on screen before they are all built. A
// window asked for before its turn is built then, with every one before it; one
// asked for from inside its own building is refused with a std::logic_error that
// names it. It hands the windows out by identity for as long as it lives. It takes
// the screen over from the host's desktop as it starts, and gives it back when the
// session ends with "Return to Windows"; as the log-in session itself it has none.
// It grabs the desktop's global keys from the host with its start windows
// (DesktopKeys.h).
#include "HostTakeover.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/ArtPictures.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <variant>
#include <vector>

class BottomPanel;
class DesktopIcon;
class FramedWindow;
class MenuWindow;
class PanelFocus;
class TopPanel;

class Desktop : public WindowDirectory {
public:
    // The host the desktop runs on: the native one, or a recording one in tests; the
    // places of its layout; whether a host desktop lies beneath it to take over; the
    // start windows' pictures, decoded from the program's start on (startArtResources()).
    explicit Desktop(platform::Host host, PlaceMap places = PlaceMap::programFolder(),
                     HostSession hostSession = HostSession::OverHost,
                     ArtDecodedAhead startArt = ArtDecodedAhead(startArtResources()));
    ~Desktop() override;

    // Failures during start-up do not stop it: it completes with what could be had,
    // and the first failure is shown in one error box once the desktop is on screen.
    void start();
    // Builds at once the windows still waiting for their turn.
    void finishStart();
    // Every window is built, and the start-up's first failure, if any, was shown.
    bool startDone() const { return nextWaiting_ == waiting_.size() && firstFailure_.isEmpty(); }

    // What the panels and the desktop icons show: decoding it can begin before the
    // QApplication is made, as the art resources are built in.
    static std::vector<QString> startArtResources();

    DesktopSession& session() { return session_; }

    FramedWindow& window(WindowId id) override;
    MenuWindow& menu(MenuId id) override;
    TopPanel& topPanel() { return *topPanel_; }
    BottomPanel& bottomPanel() { return *bottomPanel_; }
    // Ctrl+Alt+Tab's round of the panels.
    PanelFocus& panelFocus() { return *panelFocus_; }
    // Computer, Home, Trash.
    const std::array<DesktopIcon*, 3>& icons() const { return icons_; }

    template <typename W>
    W& windowAs(WindowId id)
    {
        return static_cast<W&>(window(id));
    }

    // Every window, in the order it was created.
    std::vector<QWidget*> windowsInCreationOrder() const;

private:
    // Keeps the window to the end of the desktop, in creation order.
    template <typename W>
    W* adopt(std::unique_ptr<W> window);
    template <typename W, typename... Args>
    W* create(Args&&... args);
    void createFramedWindow(WindowId id);
    void createMenu(MenuId id);
    void buildNextWindow();
    void scheduleNextWindow();
    // The window `id` of `slot`, built now with every one before it if its turn has
    // not come. Throws std::logic_error when the window is asked for while it is
    // being built, or before start().
    template <typename W, typename Id>
    W& builtBy(W* const& slot, Id id);
    // Runs start work, keeping its first failure for the one error box.
    template <typename Work>
    void collectingFailures(Work work);
    // The first failure of the start-up, in the middle of the screen, once the start
    // windows are on screen.
    void reportFirstFailure();
    bool startWindowsOnScreen() const;

    DesktopSession session_; // outlives every window
    HostTakeover takeover_;
    ArtDecodedAhead startArt_; // the start windows' pictures
    std::vector<std::unique_ptr<QWidget>> created_;
    std::array<FramedWindow*, kFramedWindowCount> framed_{};
    std::array<MenuWindow*, kMenuCount> menus_{};
    TopPanel* topPanel_ = nullptr;
    BottomPanel* bottomPanel_ = nullptr;
    std::array<DesktopIcon*, 3> icons_{};
    std::unique_ptr<PanelFocus> panelFocus_;
    using Waiting = std::variant<MenuId, WindowId>;
    std::vector<Waiting> waiting_; // built one per turn, front first
    std::size_t nextWaiting_ = 0;
    QString firstFailure_;
    QObject turns_; // the queued building turns end with the desktop
};
