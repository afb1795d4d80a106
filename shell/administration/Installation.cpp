#include "Installation.h"

#include "base/core/Places.h"
#include "base/core/TextFile.h"
#include "platform/Host.h"

#include <QDir>
#include <QFileInfo>

namespace installation {

using platform::RegistryRoot;

QString welcomeWallpaper(const PlaceMap& places)
{
    const QString picture = places.file(PlaceFile::WelcomePicture);
#ifdef Q_OS_WIN
    if (QDir::isRelativePath(picture)) {
        // Installed, the program folder is always this one: the notes tell to copy it there.
        const QString installedFolder = QStringLiteral("C:\\Brambleden");
        // The picture's place below the program folder, without its leading ".".
        return installedFolder + QDir::toNativeSeparators(picture.mid(1));
    }
    return QDir::toNativeSeparators(picture);
#else
    return QFileInfo(hostPath(picture)).absoluteFilePath();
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
void storeDesktopSettings(platform::Host& host, const PlaceMap& places)
{
    auto key = host.registry->openKey(RegistryRoot::CurrentUser, kDesktopKey, false);
    if (!key)
        return; // a host without the key keeps its settings
    key->writeString("Wallpaper", welcomeWallpaper(places).toStdString());
    key->writeString("TileWallpaper", "1");
    key->writeString("WallpaperStyle", "2");
    key->writeString("ScreenSaveActive", "0");
    // The host reloads its stored wallpaper and turns the screen saver off.
    host.desktop->setWallpaper("", platform::WallpaperScope::Persistent);
    host.desktop->setScreenSaverActive(false);
}

} // namespace

void install(platform::Host& host, const PlaceMap& places)
{
    host.shell->open(places.file(PlaceFile::WindowsKeys).toStdString()); // the host asks before merging it
    runOnStartup(host, kStartupName, kStartupCommand, false);
    storeDesktopSettings(host, places);
    hideDesktopIcons(host, true);
    replaceFile(places.file(PlaceFile::InstalledMarker), {}); // empty: that it exists is all that counts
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

bool installAsSession(platform::Host& host)
{
    return host.defaultSession->choose(kSessionName);
}

void uninstallAsSession(platform::Host& host)
{
    host.defaultSession->forget(kSessionName);
}

} // namespace installation
