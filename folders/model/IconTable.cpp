/*
 * Chooses an entry's icon and the words for its kind. iconFor() settles folders by their type and
 * compares the last four characters of other names with kIconRows, row by row; iconFileName()
 * turns the resulting Icon into a picture's file name, and isAlbumPicture() asks the same table,
 * so icon and Album agree on what a picture is.
 */
#include "IconTable.h"

#include <array>

namespace {

struct IconRow {
    std::array<QLatin1StringView, 3> endings; // empty views are unused
    Icon icon;
};

// Every ending is exactly four characters long; the order is the order of matching.
constexpr IconRow kIconRows[] = {
    {{QLatin1StringView(".txt")}, Icon::Text},
    {{QLatin1StringView(".jpg"), QLatin1StringView(".bmp"), QLatin1StringView(".png")}, Icon::Picture},
    {{QLatin1StringView(".doc"), QLatin1StringView("docx")}, Icon::WordProcessor},
    {{QLatin1StringView(".xls"), QLatin1StringView("xlsx")}, Icon::Spreadsheet},
    {{QLatin1StringView(".ppt"), QLatin1StringView("pptx")}, Icon::Presentation},
    {{QLatin1StringView(".pdf")}, Icon::Pdf},
    {{QLatin1StringView("html"), QLatin1StringView(".htm")}, Icon::Html},
    {{QLatin1StringView(".zip"), QLatin1StringView(".rar")}, Icon::Archive},
    {{QLatin1StringView(".mp3"), QLatin1StringView(".wav"), QLatin1StringView(".mid")}, Icon::Audio},
    {{QLatin1StringView(".avi")}, Icon::Video},
};

// An ending longer than this is listed without its dot: "report.docx" is cut to "docx", which
// matches the WordProcessor row.
constexpr qsizetype kEndingLength = 4;

// Indexed by Icon.
constexpr const char* kIconFiles[kIconKinds] = {
    "folder.png", "application-text.png", "image-png.png", "msword.png",
    "excel.png",  "powerpoint.png",       "pdf.png",       "html.png",
    "zip.png",    "audio-midi.png",       "mime.png",      "zerosize.png",
};

// The view points into `name`, which must outlive it.
QStringView ending(const QString& name)
{
    return QStringView(name).right(kEndingLength);
}

} // namespace

Icon iconFor(const QString& name, platform::EntryType type)
{
    if (type.kind == platform::EntryKind::Folder)
        return Icon::Folder;
    const QStringView end = ending(name);
    for (const IconRow& row : kIconRows) {
        for (QLatin1StringView candidate : row.endings) {
            // Unused slots are skipped because an empty name has an empty ending, which would
            // equal the one in the first row and give Icon::Text.
            if (!candidate.isEmpty() && end == candidate)
                return row.icon;
        }
    }
    return Icon::Unknown;
}

QString iconFileName(Icon icon)
{
    // The enum's value is the index, so kIconFiles must keep the order of Icon: Video is 10 and
    // gives "mime.png".
    return kIconFiles[static_cast<int>(icon)];
}

bool isAlbumPicture(const QString& path)
{
    // iconFor() looks at no more than these four characters, so cutting the path first does not
    // change the answer.
    return iconFor(path.right(kEndingLength)) == Icon::Picture;
}

QString kindName(platform::EntryType type)
{
    using platform::EntryKind;
    switch (type.kind) {
    case EntryKind::Folder:
        return type.link ? QStringLiteral("link to a folder") : QStringLiteral("folder");
    case EntryKind::File:
        return type.link ? QStringLiteral("link to a file") : QStringLiteral("file");
    case EntryKind::Special:
        return type.link ? QStringLiteral("link to a special file") : QStringLiteral("special file");
    case EntryKind::Nowhere:
        break;
    }
    // Reached for Nowhere, whatever its `link` flag says.
    return QStringLiteral("link that leads nowhere");
}
