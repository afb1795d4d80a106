#include "FolderScan.h"

#include <QDir>
#include <QDirIterator>

void scanFolder(IconGrid& grid, const QString& dir)
{
    grid.beginListing();
    // Only the host's own separators split: elsewhere a "\" belongs to a name.
    const qsizetype cut = QDir::fromNativeSeparators(dir).lastIndexOf(QLatin1Char('/')) + 1;
    const QString folder = cut > 0 ? dir.left(cut) : QStringLiteral(".");
    const QString prefix = dir.mid(cut);

    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext() && !grid.truncated()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.startsWith(prefix))
            grid.add(name);
    }
}
