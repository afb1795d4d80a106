#pragma once
// The best Pacman score, kept as the first line of a settings file that ships
// with the program. The game never creates the file: a missing one is an error.
// Failures raise EError with the text of the error box.
#include <QByteArray>
#include <QString>

#include <optional>

class PacmanHighScore {
public:
    // The settings file as the place map gives it.
    explicit PacmanHighScore(QString path);

    // The first line exactly as it stands, without its line end. Only a regular
    // file is read, and only its start: a first line longer than any score is
    // refused as too large.
    QString firstLine() const;
    // The first line as a whole number; nothing when it is none (empty, a text,
    // too long). Raises only when the file cannot be read.
    std::optional<int> best() const;
    // Rewrites the file as one line, the score and CR LF. The new text goes to a
    // temporary file first, so a failed write leaves the old score in place.
    void write(int score) const;

    // The longest first line the game reads: far more than any score takes. A longer
    // one is refused at New, which shows the line, and is no score at game over.
    static constexpr qsizetype kLongestFirstLine = 256;
    // How much of the file is read: a line of the longest length and its CR LF.
    static constexpr qint64 kReadBytes = kLongestFirstLine + 2;
    // The first line of a file that starts with `start`, as firstLine() and best()
    // take it; nothing when it is too large.
    static std::optional<QString> firstLineIn(QByteArray start);
    static std::optional<int> scoreIn(const QByteArray& start);

private:
    QString path_;
};
