#pragma once
// The host layer on Windows: the Windows API called directly. Qt-free, so that
// it builds with any Windows compiler.
#include "../GlobalKeys.h"
#include "../HostDesktop.h"
#include "../DefaultSession.h"
#include "../DesktopEntries.h"
#include "../OtherWindows.h"
#include "../Power.h"
#include "../Registry.h"
#include "../ShellOpen.h"
#include "../WindowEffects.h"

#include <utility>
#include <vector>

namespace platform::win32 {

class Win32Desktop : public HostDesktop {
public:
    void setTaskbarVisible(bool visible) override;
    void setDesktopIconsVisible(bool visible) override;
    bool setWallpaper(const std::string& picturePath, WallpaperScope scope) override;
    void setScreenSaverActive(bool active) override;
};

class Win32ShellOpen : public ShellOpen {
public:
    bool open(const std::string& path) override;
    // Windows tells a file's type by its name alone, so the shell's "open" already
    // opens a document as its type says; a Windows program runs, as in Explorer.
    bool openDocument(const std::string& path) override { return open(path); }
    // By the name's extension, as the registry's file associations know it.
    DocumentType documentType(const std::string& path) override;
    void startOffice(OfficeProgram program) override;
};

class Win32Registry : public Registry {
public:
    std::unique_ptr<RegistryKey> openKey(RegistryRoot root, const std::string& path, bool create) override;
};

class Win32WindowEffects : public WindowEffects {
public:
    bool layeredWindowsAvailable() override;
    void setOpacity(WindowHandle window, int alpha) override;
    void pause(int milliseconds) override;
    // A panel is a topmost window, as every window of the desktop's is; nothing more:
    // the Windows taskbar, whose edge an application bar would share, is hidden.
    void markAsPanel(WindowHandle, ScreenEdge) override {}
    void markAsNotification(WindowHandle) override {}
};

// Lists none: on Windows the taskbar shows the desktop's own windows only.
class Win32OtherWindows : public OtherWindows {
public:
    void watch(Changed) override {}
    void activate(WindowHandle) override {}
    void minimize(WindowHandle) override {}
};

// Lists none: the Windows start menu keeps the installed programs.
class Win32DesktopEntries : public DesktopEntries {
public:
    std::vector<InstalledApplication> applications() override { return {}; }
    void watch(Changed) override {}
    bool launch(const std::string&) override { return false; }
    std::vector<std::string> startAutostart() override { return {}; }
};

// Records none: Windows has no log-in screen of sessions.
class Win32DefaultSession : public DefaultSession {
public:
    bool choose(const std::string&) override { return false; }
    void forget(const std::string&) override {}
};

// ExitWindowsEx, once the process has switched on the shutdown privilege (a user
// who holds it must still switch it on). Windows answers at once.
class Win32Power : public Power {
public:
    // What finally switches the computer: ExitWindowsEx's flags and reason in, its
    // success out, with the reason for a failure in GetLastError(). The checks put
    // a stand-in here, so that nothing is ever switched off.
    using ExitCall = bool (*)(unsigned flags, unsigned long reason);

    Win32Power();
    explicit Win32Power(ExitCall exitCall) : exitCall_(exitCall) {}
    void request(PowerAction action, Answer answer) override;

private:
    ExitCall exitCall_;
};

// RegisterHotKey on a message-only window of its own: its WM_HOTKEY messages come
// through whatever message loop the thread runs (Qt's, in the desktop), and
// Windows itself leaves out a held key's repeats. Windows refuses a chord that
// another program registered, and the ones it keeps for itself
// (Ctrl+Alt+Delete, most Windows-key chords while its shell runs).
class Win32GlobalKeys : public GlobalKeys {
public:
    Win32GlobalKeys();
    ~Win32GlobalKeys() override;
    Win32GlobalKeys(const Win32GlobalKeys&) = delete;
    Win32GlobalKeys& operator=(const Win32GlobalKeys&) = delete;

    bool grab(KeyChord chord, Pressed pressed) override;
    // A WM_HOTKEY of the window: the grab of that number was pressed.
    void hotKeyPressed(int number);

private:
    void* window_ = nullptr;                            // the HWND, kept out of this header with <windows.h>
    std::vector<std::pair<KeyChord, Pressed>> grabbed_; // a grab's number is its place + 1
};

} // namespace platform::win32
