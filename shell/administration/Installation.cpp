#include "Installation.h"

#include "base/core/ProgramFolder.h"
#include "base/core/TextFile.h"
#include "platform/Host.h"

#include <QFileInfo>

namespace installation {

using platform::RegistryRoot;

QString welcomeWallpaper()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Brambleden\\System\\settings\\welcomebrambleden.bmp");
#else
    return QFileInfo(hostPath(QStringLiteral("./System/settings/welcomebrambleden.bmp"))).absoluteFilePath();
#endif
}

void runOnStartup(platform::Host& host, const char* name, const char* command, bool onlyOnce)
{
    auto key = host.registry->openKey(RegistryRoot::LocalMachine, onlyOnce ? kRunOnceKey : kRunKey, true);
    if (key)
        key->writeString(name, command);
}

void hideDesktopIcons(platform::Host& host, bool hide)
{
    const std::string policy = std::string(kPoliciesKey) + kExplorerSubkey;
    if (auto key = host.registry->openKey(RegistryRoot::CurrentUser, policy, true))
        key->writeInteger("NoDesktop", hide ? 1 : 0);
}

namespace {
void storeDesktopSettings(platform::Host& host)
{
    auto key = host.registry->openKey(RegistryRoot::CurrentUser, kDesktopKey, false);
    if (!key)
        return; // a host without the key keeps its settings
    key->writeString("Wallpaper", welcomeWallpaper().toStdString());
    key->writeString("TileWallpaper", "1");
    key->writeString("WallpaperStyle", "2");
    key->writeString("ScreenSaveActive", "0");
    // The host reloads its stored wallpaper and turns the screen saver off.
    host.desktop->setWallpaper("", platform::WallpaperScope::Persistent);
    host.desktop->setScreenSaverActive(false);
}

} // namespace

void install(platform::Host& host)
{
    host.shell->open(kKeysFile.toStdString()); // the host asks before merging it
    runOnStartup(host, kStartupName, kStartupCommand, false);
    storeDesktopSettings(host);
    hideDesktopIcons(host, true);
    replaceFile(programfolder::kInstalledMarker, {}); // empty: that it exists is all that counts
}

void uninstall(platform::Host& host)
{
    runOnStartup(host, kStartupName, kRunOnceCommand, true);
    // No longer started at every log-on (and on Linux no autostart entry either):
    // leaving the "Run" value would undo the uninstall at the next log-on.
    if (auto key = host.registry->openKey(RegistryRoot::LocalMachine, kRunKey, false))
        key->deleteValue(kStartupName);
    hideDesktopIcons(host, false);
}

} // namespace installation
