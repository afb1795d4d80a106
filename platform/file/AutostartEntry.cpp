/*
 * Writes and removes desktop entry files in the user's autostart folder, escaping text for the
 * format's two layers of quoting.
 */
#include "AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform::file {

namespace {

// Desktop entry strings keep a backslash only when it is doubled.
QString desktopEntryString(QString text)
{
    return text.replace(u'\\', QLatin1String("\\\\"));
}

// Exec= takes each argument quoted, with its own escapes inside.
QString desktopEntryArgument(QString word)
{
    // The backslash must come first, or the ones put before the other characters would be doubled
    // again.
    for (QChar c : {u'\\', u'"', u'`', u'$'})
        word.replace(c, QString(u'\\') + c);
    // The string escape goes over the finished quoted word: $5 becomes "\$5" and then "\\$5". A
    // doubled % is read as a plain percent sign, not as a field code.
    return desktopEntryString(u'"' + word.replace(u'%', QLatin1String("%%")) + u'"');
}

} // namespace

QString autostartPath(const QString& fileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/autostart/") +
           fileName;
}

bool writeAutostartEntry(const AutostartEntry& entry)
{
    QStringList command{desktopEntryArgument(entry.program)};
    for (const QString& argument : entry.arguments)
        command << desktopEntryArgument(argument);
    QSaveFile file(autostartPath(entry.fileName));
    // QSaveFile creates its temporary file beside the target, so the folder must exist before
    // open().
    QDir().mkpath(QFileInfo(file.fileName()).path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("[Desktop Entry]\nType=Application\n");
    file.write(("Name=" + desktopEntryString(entry.name) + "\n").toUtf8());
    file.write(("Exec=" + command.join(u' ') + "\n").toUtf8());
    if (!entry.workingDirectory.isEmpty())
        file.write(("Path=" + desktopEntryString(entry.workingDirectory) + "\n").toUtf8());
    // commit() also reports an earlier failed write, which is why the writes above go unchecked.
    return file.commit();
}

void removeAutostartEntry(const QString& fileName)
{
    QFile::remove(autostartPath(fileName));
}

} // namespace platform::file
