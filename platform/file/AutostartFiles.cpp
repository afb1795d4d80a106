/*
 * Walks the configuration folders in order and lists their autostart entries, remembering the file
 * names already taken.
 */
#include "AutostartFiles.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>

namespace platform::file {

QStringList autostartFiles(const QStringList& configFolders)
{
    QStringList files;
    QSet<QString> seen;
    for (const QString& folder : configFolders) {
        const QDir autostart(folder + QStringLiteral("/autostart"));
        for (const QString& name : autostart.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
            // The name alone decides: the entry is not read here, so a "Hidden=true" file is
            // listed and still hides a later one.
            if (seen.contains(name))
                continue;
            seen.insert(name);
            files.push_back(autostart.filePath(name));
        }
    }
    return files;
}

QStringList sessionConfigFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
}

} // namespace platform::file
