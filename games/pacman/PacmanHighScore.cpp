/*
 * Reads and rewrites the stored score, opening the file afresh on each call and keeping nothing in
 * memory but the path. The number is parsed from the same line that is shown as text.
 */
#include "PacmanHighScore.h"

#include "base/core/Error.h"

#include <QFile>
#include <QSaveFile>

#include <utility>

PacmanHighScore::PacmanHighScore(QString path) : path_(std::move(path)) {}

QString PacmanHighScore::firstLine() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("Unable to open file \"%1\"").arg(path_));
    // readLine() stops only at LF, so text with lone CRs arrives in one piece and is cut at the
    // first CR below.
    QByteArray line = file.readLine();
    if (file.error() != QFileDevice::NoError)
        throw EError(QStringLiteral("Unable to read file \"%1\"").arg(path_));
    // A line ends at LF, CR LF or a lone CR.
    const qsizetype end = line.indexOf('\r');
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith('\n'))
        line.chop(1);
    return QString::fromLocal8Bit(line);
}

int PacmanHighScore::best() const
{
    const QString line = firstLine();
    bool ok = false;
    // Blanks around the number are accepted; an empty line is not a number and raises.
    const int value = line.trimmed().toInt(&ok, 10);
    if (!ok)
        throw EError(QStringLiteral("\"%1\" is an invalid integer").arg(line));
    return value;
}

void PacmanHighScore::write(int score) const
{
    QSaveFile file(path_);
    const QByteArray line = QByteArray::number(score) + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit())
        throw EError(QStringLiteral("Unable to create file \"%1\"").arg(path_));
}
