#include "PacmanHighScore.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"

#include <algorithm>
#include <utility>

namespace {
// The longest first line the game reads: far more than any score takes. A longer
// one is refused at New, which shows the line, and is no score at game over.
constexpr qsizetype kLongestFirstLine = 256;

// The first line as it stands, or nothing when it is longer than the limit.
std::optional<QByteArray> firstLineOf(const QString& path)
{
    // Two bytes past the limit: a line of the longest length and its CR LF.
    QByteArray start = readFileStart(path, kLongestFirstLine + 2);
    // A line ends at LF, CR LF or a lone CR.
    const auto end = std::find_if(start.cbegin(), start.cend(), [](char c) { return c == '\r' || c == '\n'; });
    start.truncate(end - start.cbegin());
    if (start.size() > kLongestFirstLine)
        return std::nullopt;
    return start;
}
} // namespace

PacmanHighScore::PacmanHighScore(QString path) : path_(std::move(path)) {}

QString PacmanHighScore::firstLine() const
{
    const std::optional<QByteArray> line = firstLineOf(path_);
    if (!line)
        throw EError(QStringLiteral("Unable to open file \"%1\": its first line is too large (more than %2 bytes)")
                         .arg(path_)
                         .arg(kLongestFirstLine));
    return QString::fromLocal8Bit(*line);
}

std::optional<int> PacmanHighScore::best() const
{
    const std::optional<QByteArray> line = firstLineOf(path_);
    bool ok = false;
    const int value = line ? QString::fromLocal8Bit(*line).trimmed().toInt(&ok, 10) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

void PacmanHighScore::write(int score) const
{
    replaceFile(path_, QByteArray::number(score) + "\r\n");
}
