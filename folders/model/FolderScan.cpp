#include "FolderScan.h"

#include "platform/FolderEntries.h"

#include <QDir>
#include <QFile>

void scanFolder(IconGrid& grid, const QString& dir)
{
    grid.beginListing();
    // Only the host's own separators split: elsewhere a "\" belongs to a name.
    const qsizetype cut = QDir::fromNativeSeparators(dir).lastIndexOf(QLatin1Char('/')) + 1;
    const QString folder = cut > 0 ? dir.left(cut) : QStringLiteral(".");
    const QString prefix = dir.mid(cut);

    platform::forEachEntryName(QFile::encodeName(folder).toStdString(), [&](const char* entry) {
        const QString name = QFile::decodeName(entry);
        if (name.startsWith(prefix))
            grid.add(name);
    });
}
