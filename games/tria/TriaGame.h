#pragma once
// Noughts and crosses against the computer, without any window: the user plays
// "X", the computer "O" and answers every accepted move at once. Games alternate
// who begins (odd game numbers the user, even ones the computer); both sides'
// points last for the whole run.
#include <QString>
#include <Qt>

#include <array>
#include <functional>
#include <optional>

class TriaGame {
public:
    enum class Mark { Empty, Cross, Nought };
    // Cells are numbered 0 to 8 row by row from the top left.
    static constexpr int kCells = 9;
    // A whole number from 0 to n - 1: the program-wide generator, or a script in tests.
    using Draw = std::function<int(int n)>;

    explicit TriaGame(Draw draw);

    // A click on a cell: "X" there and the computer's answer, but only while the
    // game is not won and the cell is empty. Returns whether the move was taken.
    bool play(int cell);
    // The next game: number up by one, board and result emptied; in a game the
    // computer begins it places its first "O" at once.
    void newGame();
    // The window closes: the board is emptied, the game number, the won flag and
    // the scores stay as they are.
    void clearBoard();

    // The cell a digit key plays, laid out as on the number pad: 7 8 9 the top row,
    // 1 2 3 the bottom one; from the pad and the main keys alike. A key held with
    // Ctrl, Alt or Meta plays none.
    static std::optional<int> cellOfKey(int qtKey, Qt::KeyboardModifiers modifiers);

    Mark mark(int cell) const { return board_.at(cell); }
    QString caption(int cell) const; // "", "X" or "O"
    bool boardFull() const;

    int gameNumber() const { return gameNumber_; }
    int humanPoints() const { return humanPoints_; }
    int computerPoints() const { return computerPoints_; }
    bool won() const { return won_; }
    int lastDraw() const { return lastDraw_; }

    // The captions of the result and score labels.
    QString resultText() const { return resultText_; }
    QString humanScoreText() const { return humanScoreText_; }
    QString computerScoreText() const { return computerScoreText_; }

private:
    void computerTurn();
    // Counts one point for every line of three `mark`; returns how many there were.
    int countLines(Mark mark) const;
    bool block();
    void placeAtRandom();

    Draw draw_;
    std::array<Mark, kCells> board_{};
    int gameNumber_ = 1;
    int humanPoints_ = 0;
    int computerPoints_ = 0;
    bool won_ = false;
    int lastDraw_ = 0;
    QString resultText_;
    QString humanScoreText_;
    QString computerScoreText_;
};
