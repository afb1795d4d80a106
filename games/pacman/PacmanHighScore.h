#pragma once
// The best Pacman score, kept as the first line of a settings file that ships
// with the program. The game never creates the file: a missing one is an error.
// Failures raise EError with the text of the error box.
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

private:
    QString path_;
};
