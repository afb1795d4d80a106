#pragma once
// The host layer on Windows: the Windows API called directly. Qt-free, so that
// it builds with any Windows compiler.
#include "../HostDesktop.h"
#include "../Registry.h"
#include "../ShellOpen.h"
#include "../WindowEffects.h"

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
};

} // namespace platform::win32
