/*
 * Copies a directory tree by recursion, making each target directory before filling it;
 * QFile::copy does not overwrite, so an existing target file keeps its contents.
 */
#include "FolderCopy.h"

#include <QDir>
#include <QFile>

namespace testsupport {

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + '/' + e.fileName();
        if (e.isDir())
            copyFolder(e.filePath(), target);
        else
            QFile::copy(e.filePath(), target);
    }
}

} // namespace testsupport
