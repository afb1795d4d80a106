#pragma once
// The host layer on a Linux/X11 desktop: the desktop and its wallpaper through X,
// programs and documents through the desktop's opener, the registry in a settings
// file, window opacity through Qt, and global keys grabbed on the root window.
#include "../GlobalKeys.h"
#include "../HostDesktop.h"
#include "../Power.h"
#include "../Registry.h"
#include "../ShellOpen.h"
#include "../WindowEffects.h"
#include "../file/FileRegistry.h"
#include "KeyboardMap.h"
#include "XConnection.h"
#include "base/core/OffThreadWork.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::x11 {

// Sets the picture, stretched to the screen, as the root window's background and
// publishes it to other programs through _XROOTPMAP_ID and ESETROOT_PMAP_ID, the
// way root-setters do: the pixmap belongs to a connection of its own that is kept
// by the server after it closes, and the previous setter's one is killed.
bool setRootWallpaper(const QString& pictureFile);

// Sets root wallpapers off the interface thread, one at a time, so that decoding
// and sending a screenful of pixels never holds up the desktop; of several waiting
// requests the latest wins. The first request waits until the windows the program
// has shown are on the screen and painted and its event loop idles, so that the
// wallpaper set at start does not hold back the desktop's own windows. Destroying
// it finishes what was asked first.
class WallpaperWorker {
public:
    ~WallpaperWorker();
    void request(const QString& pictureFile);
    void finish(); // waits until no request is waiting or running

private:
    void startWhenIdle();
    static bool shownWindowsPainted();
    void start();
    // Starts the setting when it may start and none runs.
    void setWhenFree();
    // The work: sets the latest request until none waits.
    void setLatest();

    std::mutex mutex_; // guards the four below
    std::optional<QString> pending_;
    bool requested_ = false; // the first request has come
    bool started_ = false;   // requests are carried out
    bool setting_ = false;   // setLatest() is started and will take what is pending
    QObject idleWatch_;      // ends the wait for the event loop with the worker
    OffThreadWork work_{OffThreadWork::Order::Serial};
};

// Docks (panels) and desktop windows of other programs are unmapped while hidden;
// showing maps back those that a desktop hid, this one or an earlier one (the list
// is kept on the root window, and written down for "--give-back", see
// GiveBackRecord.h). A persistent wallpaper is
// remembered as the value "Wallpaper" of HKCU "Control Panel\desktop", which an
// empty path applies again.
class X11Desktop : public HostDesktop {
public:
    void setTaskbarVisible(bool visible) override;
    void setDesktopIconsVisible(bool visible) override;
    // Both in one walk over the screen's windows.
    void hideDesktopIconsAndTaskbar() override;
    bool setWallpaper(const std::string& picturePath, WallpaperScope scope) override;
    void setScreenSaverActive(bool active) override;
    // The wallpaper is put on the screen in the background; this waits for it.
    void finishWallpaper() { wallpaper_.finish(); }

private:
    struct HiddenKind {
        const char* windowType;
        const char* hiddenList;
    };
    // The connection, with the names of the window types given and of the hidden
    // lists interned; null without a server.
    XConnection* connectedFor(std::initializer_list<const char*> windowTypes);
    void setWindowsVisible(const char* windowType, const char* hiddenList, bool visible);
    void hideWindows(XConnection& x, const std::vector<HiddenKind>& kinds);

    std::unique_ptr<XConnection> x_;
    std::optional<std::int16_t> screenSaverTimeout_; // the one in force before we switched it off
    file::FileRegistry registry_;
    WallpaperWorker wallpaper_;
};

// A Windows program (".exe") is started through Wine when Wine is installed, a
// Windows drive path included; another program file is started directly; a
// document opens with the program the user's settings give for its type (GIO).
// Office programs are LibreOffice's, when it is installed.
class X11ShellOpen : public ShellOpen {
public:
    bool open(const std::string& path) override;
    bool openDocument(const std::string& path) override;
    DocumentType documentType(const std::string& path) override;
    void startOffice(OfficeProgram program) override;
};

// Power goes through systemd's logind, as "systemctl poweroff" and "systemctl
// reboot" ask it. The program runs beside the event loop and its end is the
// answer: one that cannot start, ends with a failure, or has not ended in time is
// a refusal carrying what it wrote on its standard error.
class SystemctlPower : public Power {
public:
    static constexpr std::chrono::milliseconds kAnswerWithin{30'000};

    explicit SystemctlPower(std::chrono::milliseconds answerWithin = kAnswerWithin) : answerWithin_(answerWithin) {}
    // Requests still running are left unanswered.
    ~SystemctlPower() override;
    void request(PowerAction action, Answer answer) override;

private:
    std::chrono::milliseconds answerWithin_;
    QObject running_; // the processes of the requests still running
};

// Translucency needs a compositing manager; opacity is set through Qt and sent to
// the server at once, since a fade blocks the event loop that would send it. A
// panel is a dock window (_NET_WM_WINDOW_TYPE_DOCK) that reserves its strip with
// _NET_WM_STRUT_PARTIAL (and _NET_WM_STRUT, for older managers), set through Qt's
// connection so that the server has them before Qt's request to map the window.
class X11WindowEffects : public WindowEffects {
public:
    // Asks for the names a panel needs at once, so that the first panel does not
    // wait for them.
    X11WindowEffects();
    bool layeredWindowsAvailable() override;
    void setOpacity(WindowHandle window, int alpha) override;
    void pause(int milliseconds) override;
    void markAsPanel(WindowHandle window, ScreenEdge edge) override;
    // A _NET_WM_WINDOW_TYPE_NOTIFICATION window, its names asked for when needed.
    void markAsNotification(WindowHandle window) override;

private:
    enum PanelAtom { WindowType, DockType, StrutPartial, Strut, PanelAtomCount };
    // The names above, asked for on Qt's connection.
    void askForPanelAtoms();
    bool panelAtomsKnown();

    std::unique_ptr<XConnection> x_;
    xcb_connection_t* qtConnection_ = nullptr; // set once the names are asked for
    std::array<xcb_intern_atom_cookie_t, PanelAtomCount> panelAtomsAsked_{};
    std::array<xcb_atom_t, PanelAtomCount> panelAtoms_{}; // XCB_ATOM_NONE until answered
};

// Chords are grabbed on the root window through Qt's own connection to the
// server, once for each state of Caps Lock and Num Lock, and their presses are
// read through Qt's native event filter. Qt sees the presses as well and takes
// its time stamp from them: the windows shown in answer ask for the focus with
// it, and a window manager refuses windows that ask with an older one. Another
// client's grab of the same chord makes the server answer BadAccess. When the
// server's keyboard mapping changes, every chord is grabbed again on its new key.
// Without Qt on an X server nothing can be grabbed, which is said once.
class X11GlobalKeys : public GlobalKeys, private QAbstractNativeEventFilter {
public:
    X11GlobalKeys() = default;
    ~X11GlobalKeys() override;
    X11GlobalKeys(const X11GlobalKeys&) = delete;
    X11GlobalKeys& operator=(const X11GlobalKeys&) = delete;

    bool grab(KeyChord chord, Pressed pressed) override;

private:
    struct Grabbed {
        KeyChord chord;
        Pressed pressed;
        xcb_keycode_t keycode = 0; // 0: the keyboard has no such key
        std::uint16_t state = 0;   // the chord's modifiers in the server's bits
        bool taken = false;        // another client holds it, in one lock state at least
        bool down = false;         // pressed and not yet let go
    };

    bool connect();
    void grabOnServer(Grabbed& grabbed);
    void ungrabOnServer(const Grabbed& grabbed);
    void keyboardChanged();
    void keyPressed(const xcb_key_press_event_t& event);
    void keyReleased(const xcb_key_release_event_t& event);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    xcb_connection_t* connection_ = nullptr; // Qt's
    xcb_window_t root_ = XCB_WINDOW_NONE;
    KeyboardMap keyboard_;
    std::vector<Grabbed> grabbed_;
    bool noServerSaid_ = false;
    // A key's repeats come as a release and a press with one time stamp.
    xcb_keycode_t lastReleasedKey_ = 0;
    xcb_timestamp_t lastReleaseTime_ = 0;
    QObject presses_; // the presses waiting for the event loop end with the grabs
};

} // namespace platform::x11
