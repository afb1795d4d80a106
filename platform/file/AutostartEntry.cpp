/*
 * Writes and removes desktop entry files in the autostart folder of the user's configuration
 * location. Both derive the path from the file name alike, so an entry is removed by the name it
 * was written under. Values are escaped before they are joined into the text.
 */
#include "AutostartEntry.h"
#include "FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The backslash goes first, or those added before the other characters would be doubled as
    // well.
    for (QChar c : {u'\\', u'"', u'`', u'$'})
        word.replace(c, QString(u'\\') + c);
    // A single percent sign would start a field code. The string escaping comes last, so one
    // backslash in an argument ends up as four.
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
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + desktopEntryString(entry.name) + u'\n';
    text += QStringLiteral("Exec=") + command.join(u' ') + u'\n';
    if (!entry.workingDirectory.isEmpty())
        text += QStringLiteral("Path=") + desktopEntryString(entry.workingDirectory) + u'\n';
    const QString path = autostartPath(entry.fileName);
    QDir().mkpath(QFileInfo(path).path());
    return replaceWholeFile(path, text.toUtf8());
}

void removeAutostartEntry(const QString& fileName)
{
    QFile::remove(autostartPath(fileName));
}

} // namespace platform::file
