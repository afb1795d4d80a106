#pragma once
// The folder tree below the working directory (the program's own folder). Paths are
// relative and built by concatenation; both "/" and "\" occur as separators.
#include <QString>

namespace programfolder {
inline const QString kHome = QStringLiteral("./Users/User1/Home/");
inline const QString kPictures = QStringLiteral("./Users/User1/Home/Immagini/");
inline const QString kWallpaperList = QStringLiteral("./System/settings/wallpaper.txt");
// Its existence tells that the desktop was installed to start instead of the host's.
inline const QString kInstalledMarker = QStringLiteral("./System/settings/installed");
} // namespace programfolder
