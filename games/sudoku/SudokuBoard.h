#pragma once
// The Sudoku board without its window: 81 cells, each a given (a digit that
// cannot be changed) or free (any text the user types). Three built-in puzzles
// come in the fixed cycle 0, 1, 2, 0, ...; nothing checks the entries.
#include <QRect>
#include <QString>
#include <Qt>

#include <array>
#include <optional>

class SudokuBoard {
public:
    static constexpr int kSide = 9;
    // Cell index 9 * row + column, both counted from 0 at the top left.
    static constexpr int kCells = kSide * kSide;
    static constexpr int kPuzzles = 3;

    // Puzzle 0 on the board.
    SudokuBoard();

    // "Nuovo": every entry discarded, the next puzzle of the cycle put on the board.
    void nextPuzzle();
    // Typing into a cell; a given refuses it and false is returned.
    bool enter(int cell, const QString& text);

    QString text(int cell) const { return cells_.at(cell).text; }
    bool isGiven(int cell) const { return cells_.at(cell).given; }
    int puzzleNumber() const { return puzzle_; }

    // Where an arrow key (a Qt::Key) moves from `cell`: the next cell that way, or
    // the cell itself at the board's edge. No cell for any other key.
    static std::optional<int> cellAfterArrow(int cell, int qtKey);

    // A puzzle as 81 characters row by row: a digit for a given, '.' for a free cell.
    static QString layout(int puzzle);
    // Where the cell's text field stands in the window; the 3 x 3 boxes are
    // parted by 2-pixel gaps.
    static QRect cellRect(int cell);

private:
    struct Cell {
        QString text;
        bool given = false;
    };

    void putPuzzle();

    std::array<Cell, kCells> cells_{};
    int puzzle_ = 0;
};
