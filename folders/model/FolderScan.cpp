#include "FolderScan.h"

#include "base/core/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <filesystem>

namespace {
// Where the folder part of `dir` ends: after its last separator.
qsizetype folderEnd(const QString& dir)
{
    return std::max(dir.lastIndexOf(QLatin1Char('/')), dir.lastIndexOf(QLatin1Char('\\'))) + 1;
}

QString folderPart(const QString& dir)
{
    const qsizetype cut = folderEnd(dir);
    return cut > 0 ? hostPath(dir.left(cut)) : QStringLiteral(".");
}
} // namespace

QString unreadableFolderReason(const QString& dir)
{
    std::error_code error;
    const std::filesystem::directory_iterator entries(QFile::encodeName(folderPart(dir)).toStdString(), error);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

void scanFolder(IconGrid& grid, const QString& dir)
{
    grid.beginListing();
    const QString folder = folderPart(dir);
    const QString prefix = dir.mid(folderEnd(dir));

    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext() && !grid.truncated()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.startsWith(prefix))
            grid.add(name);
    }
}
