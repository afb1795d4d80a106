/*
 * Reads and rewrites the score line at the start of one file. Both readers fetch the same short
 * start of the file and cut it with firstLineIn(); firstLine() turns an overlong line into an
 * error, while best() treats it as no score.
 */
#include "PacmanHighScore.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"

#include <algorithm>
#include <utility>

std::optional<QString> PacmanHighScore::firstLineIn(QByteArray start)
{
    // A line ends at LF, CR LF or a lone CR.
    const auto end = std::find_if(start.cbegin(), start.cend(), [](char c) { return c == '\r' || c == '\n'; });
    // Without a line end nothing is cut, so a full read of 258 bytes stays above 256 and is
    // refused below.
    start.truncate(end - start.cbegin());
    if (start.size() > kLongestFirstLine)
        return std::nullopt;
    return QString::fromLocal8Bit(start);
}

std::optional<int> PacmanHighScore::scoreIn(const QByteArray& start)
{
    const std::optional<QString> line = firstLineIn(start);
    bool ok = false;
    // `ok` stays false for a refused line, and toInt() clears it for empty, non-numeric or
    // overflowing text.
    const int value = line ? line->trimmed().toInt(&ok, 10) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

PacmanHighScore::PacmanHighScore(QString path) : path_(std::move(path)) {}

QString PacmanHighScore::firstLine() const
{
    const std::optional<QString> line = firstLineIn(readFileStart(path_, kReadBytes));
    if (!line)
        throw EError(QStringLiteral("Unable to open file \"%1\": its first line is too large (more than %2 bytes)")
                         .arg(path_)
                         .arg(kLongestFirstLine));
    return *line;
}

std::optional<int> PacmanHighScore::best() const
{
    return scoreIn(readFileStart(path_, kReadBytes));
}

void PacmanHighScore::write(int score) const
{
    replaceFile(path_, QByteArray::number(score) + "\r\n");
}
