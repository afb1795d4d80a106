#include "Places.h"

namespace {
const QString kHome = QStringLiteral("./Users/User1/Home/");
const QString kSettings = QStringLiteral("./System/settings/");
} // namespace

PlaceMap PlaceMap::programFolder()
{
    return PlaceMap();
}

QString PlaceMap::folder(PlaceFolder role) const
{
    switch (role) {
    case PlaceFolder::Home:
        return kHome;
    case PlaceFolder::Documents:
        return kHome + QStringLiteral("Documents/");
    case PlaceFolder::Download:
    case PlaceFolder::Video:
        return kHome + QStringLiteral("Download/");
    case PlaceFolder::Music:
        return kHome + QStringLiteral("Music/");
    case PlaceFolder::Pictures:
        return kHome + QStringLiteral("Immagini/");
    case PlaceFolder::Web:
        return kHome + QStringLiteral("Web/");
    case PlaceFolder::Trash:
        return kHome + QStringLiteral("Trash/");
    case PlaceFolder::Icons:
        return QStringLiteral("./icone/");
    }
    return {};
}

QString PlaceMap::file(PlaceFile role) const
{
    switch (role) {
    case PlaceFile::WallpaperList:
        return kSettings + QStringLiteral("wallpaper.txt");
    case PlaceFile::InstalledMarker:
        return kSettings + QStringLiteral("installed");
    case PlaceFile::HighScore:
        return kSettings + QStringLiteral("pacman.txt");
    case PlaceFile::WelcomePicture:
        return kSettings + QStringLiteral("welcomebrambleden.bmp");
    case PlaceFile::WindowsKeys:
        return QStringLiteral("./System/bin/disable_windows_keys.reg");
    case PlaceFile::ShutDownProgram:
        return QStringLiteral(".\\System\\bin\\shutdown.exe");
    case PlaceFile::RestartProgram:
        return QStringLiteral(".\\System\\bin\\reboot.exe");
    }
    return {};
}
