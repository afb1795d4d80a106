#pragma once
// Which picture a folder entry gets, chosen by the end of its name alone, and which
// names open in the Album. Both folder windows and the Trash use this one table.
#include <QString>

#include <cstdint>

enum class Icon : std::uint8_t {
    Folder,
    Text,
    Picture,
    WordProcessor,
    Spreadsheet,
    Presentation,
    Pdf,
    Html,
    Archive,
    Audio,
    Video,
    Unknown,
};
inline constexpr int kIconKinds = static_cast<int>(Icon::Unknown) + 1;

// Whether a name with no "." counts as a folder (folder windows) or is matched by
// its ending like any other name (the Trash).
enum class FolderRule { ByMissingDot, None };

// A name with no "." at all is a folder, whatever the entry really is.
bool looksLikeFolder(const QString& name);

// The last four characters of the name (the whole name when shorter), compared
// case-sensitively against the table; the first match wins.
Icon iconFor(const QString& name, FolderRule rule);

// The icon picture's file name in the Icons folder ("folder.png").
QString iconFileName(Icon icon);

// Whether a path ends (case-sensitively) in ".jpg", ".bmp" or ".png": such files
// are shown by the Album instead of the host's opener.
bool isAlbumPicture(const QString& path);
