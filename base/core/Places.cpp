#include "Places.h"

#include "Error.h"
#include "HostBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace {
constexpr const char* kHome = "./Users/User1/Home/";
constexpr const char* kSettings = "./System/settings/";

// The settings files a first start copies from the data folder's settings/.
constexpr const char* kDefaultSettings[] = {"wallpaper.txt", "pacman.txt", "welcomebrambleden.bmp"};
// The stored pages' first page, in the data folder's web/.
constexpr const char* kStartPage = "brambleden.html";

QString asFolder(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString standardFolder(QStandardPaths::StandardLocation location)
{
    return asFolder(QStandardPaths::writableLocation(location));
}

void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw EError(QStringLiteral("Unable to create folder \"%1\"").arg(folder));
}

// Makes `folder` private when it is not there yet; one that is stays as it is. It
// is made empty, so nothing is in it before it is private.
bool makePrivateFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(fs::status(folder, error)))
        return true;
    if (!fs::create_directory(folder, error))
        return !error && fs::is_directory(fs::status(folder, error)); // made meanwhile by another
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return !error;
}

// Copies `source` to `target` unless `target` is there already: a file the user
// changed is never replaced.
void copyWhenMissing(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target) || !QFileInfo::exists(source))
        return;
    if (!QFile::copy(source, target))
        throw EError(QStringLiteral("Unable to create file \"%1\"").arg(target));
    // The data folder's files are read-only; the user's copy is the user's to change.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
}
} // namespace

PlaceMap PlaceMap::programFolder()
{
    PlaceMap map(PlaceLayout::ProgramFolder);
    map.at(PlaceFolder::Home) = kHome;
    map.at(PlaceFolder::Documents) = kHome + QStringLiteral("Documents/");
    map.at(PlaceFolder::Download) = kHome + QStringLiteral("Download/");
    map.at(PlaceFolder::Video) = map.folder(PlaceFolder::Download);
    map.at(PlaceFolder::Music) = kHome + QStringLiteral("Music/");
    map.at(PlaceFolder::Pictures) = kHome + QStringLiteral("Immagini/");
    map.at(PlaceFolder::DataPictures) = map.folder(PlaceFolder::Pictures);
    map.at(PlaceFolder::Web) = kHome + QStringLiteral("Web/");
    map.at(PlaceFolder::Trash) = kHome + QStringLiteral("Trash/");
    map.at(PlaceFolder::Icons) = QStringLiteral("./icone/");
    map.at(PlaceFolder::Settings) = kSettings;
    map.at(PlaceFile::WallpaperList) = kSettings + QStringLiteral("wallpaper.txt");
    map.at(PlaceFile::InstalledMarker) = kSettings + QStringLiteral("installed");
    map.at(PlaceFile::HighScore) = kSettings + QStringLiteral("pacman.txt");
    map.at(PlaceFile::WelcomePicture) = kSettings + QStringLiteral("welcomebrambleden.bmp");
    map.at(PlaceFile::WindowsKeys) = QStringLiteral("./System/bin/disable_windows_keys.reg");
    map.at(PlaceFile::ShutDownProgram) = QStringLiteral(".\\System\\bin\\shutdown.exe");
    map.at(PlaceFile::RestartProgram) = QStringLiteral(".\\System\\bin\\reboot.exe");
    return map;
}

PlaceMap PlaceMap::installed(const QString& dataFolder)
{
    using QSP = QStandardPaths;
    PlaceMap map(PlaceLayout::Installed);
    map.dataFolder_ = asFolder(QDir::cleanPath(dataFolder));
    const QString data = map.dataFolder_;
    const QString userData = standardFolder(QSP::GenericDataLocation);
    const QString settings = standardFolder(QSP::GenericConfigLocation) + QStringLiteral("brambleden/");
    map.at(PlaceFolder::Home) = asFolder(QDir::homePath());
    map.at(PlaceFolder::Documents) = standardFolder(QSP::DocumentsLocation);
    map.at(PlaceFolder::Download) = standardFolder(QSP::DownloadLocation);
    map.at(PlaceFolder::Video) = standardFolder(QSP::MoviesLocation);
    map.at(PlaceFolder::Music) = standardFolder(QSP::MusicLocation);
    map.at(PlaceFolder::Pictures) = standardFolder(QSP::PicturesLocation);
    map.at(PlaceFolder::DataPictures) = data + QStringLiteral("pictures/");
    map.at(PlaceFolder::Web) = userData + QStringLiteral("brambleden/Web/");
    map.at(PlaceFolder::BrowserPages) = standardFolder(QSP::GenericCacheLocation) + QStringLiteral("brambleden/");
    map.at(PlaceFolder::Trash) = userData + QStringLiteral("Trash/files/");
    map.at(PlaceFolder::TrashInfo) = userData + QStringLiteral("Trash/info/");
    map.at(PlaceFolder::Icons) = data + QStringLiteral("icone/");
    map.at(PlaceFolder::Settings) = settings;
    map.at(PlaceFolder::Defaults) = data + QStringLiteral("settings/");
    map.at(PlaceFile::WallpaperList) = settings + QStringLiteral("wallpaper.txt");
    map.at(PlaceFile::InstalledMarker) = settings + QStringLiteral("installed");
    map.at(PlaceFile::HighScore) = settings + QStringLiteral("pacman.txt");
    map.at(PlaceFile::WelcomePicture) = settings + QStringLiteral("welcomebrambleden.bmp");
    map.at(PlaceFile::WindowsKeys) = data + QStringLiteral("disable_windows_keys.reg");
    return map; // no power programs: the host's own way powers off and restarts
}

bool PlaceMap::isProgramFolder(const QString& folder)
{
    const QDir dir(folder);
    return dir.exists(QStringLiteral("icone")) && dir.exists(QStringLiteral("System")) &&
           dir.exists(QStringLiteral("Users"));
}

PlaceMap PlaceMap::forProgramIn(const QString& executableFolder)
{
    if (isProgramFolder(QDir::currentPath()))
        return programFolder();
    // The relative paths of the program's folder hold from its own working directory.
    if (isProgramFolder(executableFolder) && QDir::setCurrent(executableFolder))
        return programFolder();
    // Installed, the names users type without a folder (the Computer window's field)
    // are taken from their home, as in any program started from a log-in session.
    QDir::setCurrent(QDir::homePath());
    return installed(QDir::cleanPath(executableFolder + QStringLiteral("/../share/brambleden")) + QLatin1Char('/'));
}

PlaceMap PlaceMap::forThisProgram()
{
    return forProgramIn(QCoreApplication::applicationDirPath());
}

void PlaceMap::prepare() const
{
    if (layout_ != PlaceLayout::Installed)
        return;
    for (PlaceFolder role : {PlaceFolder::Documents, PlaceFolder::Download, PlaceFolder::Video, PlaceFolder::Music,
                             PlaceFolder::Pictures, PlaceFolder::Web, PlaceFolder::BrowserPages, PlaceFolder::Settings})
        makeFolder(folder(role));
    if (!makeTrashFolders(folder(PlaceFolder::Trash), folder(PlaceFolder::TrashInfo)))
        throw EError(QStringLiteral("Unable to create folder \"%1\"").arg(folder(PlaceFolder::Trash)));
    for (const char* name : kDefaultSettings)
        copyWhenMissing(folder(PlaceFolder::Defaults) + QLatin1String(name),
                        folder(PlaceFolder::Settings) + QLatin1String(name));
    copyWhenMissing(dataFolder_ + QStringLiteral("web/") + kStartPage, folder(PlaceFolder::Web) + kStartPage);
}

bool makeTrashFolders(const QString& files, const QString& info)
{
    // The paths' own bytes, for a Trash beside a name that is not UTF-8 (HostBytes.h).
    const std::filesystem::path filesFolder = hostFsPath(files).lexically_normal();
    const std::filesystem::path trash =
        (filesFolder.has_filename() ? filesFolder : filesFolder.parent_path()).parent_path();
    std::error_code error;
    if (!trash.parent_path().empty())
        std::filesystem::create_directories(trash.parent_path(), error);
    return !error && makePrivateFolder(trash) && makePrivateFolder(filesFolder) && makePrivateFolder(hostFsPath(info));
}
