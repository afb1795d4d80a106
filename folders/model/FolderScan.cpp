#include "FolderScan.h"

#include "base/core/HostBytes.h"
#include "platform/FolderEntries.h"

#include <QDir>

#include <filesystem>

namespace {
// Where the folder part of `dir` ends: after its last separator. Only the host's
// own separators split: elsewhere a "\" belongs to a name.
qsizetype folderEnd(const QString& dir)
{
    return QDir::fromNativeSeparators(dir).lastIndexOf(QLatin1Char('/')) + 1;
}

QString folderPart(const QString& dir)
{
    const qsizetype cut = folderEnd(dir);
    return cut > 0 ? dir.left(cut) : QStringLiteral(".");
}
} // namespace

QString unreadableFolderReason(const QString& dir)
{
    std::error_code error;
    const std::filesystem::directory_iterator entries(hostFsPath(folderPart(dir)), error);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

void scanFolder(IconGrid& grid, const QString& dir)
{
    grid.beginListing();
    scanFolderOnto(grid, dir);
    grid.endListing();
}

void scanFolderOnto(IconGrid& grid, const QString& dir, std::uint8_t origin)
{
    const QString folder = folderPart(dir);
    const QString prefix = dir.mid(folderEnd(dir));

    // The names as the file system has them, valid UTF-8 or not (HostBytes.h).
    platform::forEachEntry(toHostBytes(folder).toStdString(), [&](const char* entry, platform::EntryType type) {
        const QString name = fromHostBytes(entry);
        if (name.startsWith(prefix))
            grid.add(name, type, origin);
    });
}
