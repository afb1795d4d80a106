/*
 * Reads and rewrites the Session line of .dmrc text held in memory; loading and saving the file is
 * left to the caller. Both functions go line by line, tracking whether the current group is
 * [Desktop], and both act on the first Session line found there, so what one sets the other reads
 * back.
 */
#include "DmrcSession.h"

#include <QList>

#include <algorithm>

namespace platform::file {

namespace {
const QByteArray kGroup = "[Desktop]";
const QByteArray kKey = "Session=";

bool startsGroup(const QByteArray& line)
{
    return line.trimmed().startsWith('[');
}
} // namespace

QByteArray withDmrcSession(const QByteArray& dmrc, const QString& session)
{
    QList<QByteArray> lines = dmrc.split('\n');
    // Text ending in a newline splits into a last empty piece; kept, it would become a blank line
    // once the final newline is added.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    const QByteArray wanted = kKey + session.toUtf8();
    qsizetype group = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (startsGroup(lines[i])) {
            group = lines[i].trimmed() == kGroup ? i : -1;
            continue;
        }
        if (group >= 0 && lines[i].trimmed().startsWith(kKey)) {
            if (session.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = wanted;
            return lines.join('\n') + '\n';
        }
    }
    // No Session line was met. The new one goes right under the header, because at the end it
    // could fall into another group.
    if (!session.isEmpty()) {
        const auto desktop =
            std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) { return line.trimmed() == kGroup; });
        if (desktop == lines.end())
            lines << kGroup << wanted;
        else
            lines.insert(desktop + 1, wanted);
    }
    return lines.isEmpty() ? QByteArray() : lines.join('\n') + '\n';
}

QString dmrcSession(const QByteArray& dmrc)
{
    bool inDesktop = false;
    for (const QByteArray& line : dmrc.split('\n')) {
        if (startsGroup(line))
            inDesktop = line.trimmed() == kGroup;
        else if (inDesktop && line.trimmed().startsWith(kKey))
            return QString::fromUtf8(line.trimmed().mid(kKey.size()));
    }
    return {};
}

} // namespace platform::file
