#include "FolderScan.h"

#include "base/core/TextFile.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

void scanFolder(IconGrid& grid, const QString& dir)
{
    grid.beginListing();
    const qsizetype cut = std::max(dir.lastIndexOf(QLatin1Char('/')), dir.lastIndexOf(QLatin1Char('\\'))) + 1;
    const QString folder = cut > 0 ? hostPath(dir.left(cut)) : QStringLiteral(".");
    const QString prefix = dir.mid(cut);

    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext() && !grid.truncated()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.startsWith(prefix))
            grid.add(name);
    }
}
