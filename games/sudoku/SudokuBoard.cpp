/*
 * Holds the cells' texts and the built-in layouts, and does the index arithmetic for the fields'
 * places and the arrow keys. A puzzle reaches the board through putPuzzle(), which writes only the
 * givens and so relies on the cells being empty beforehand. From then on enter() changes free
 * cells only.
 */
#include "SudokuBoard.h"

#include <algorithm>

namespace {

constexpr int kCellSize = 30;
constexpr int kBoardLeft = 12;
constexpr int kBoardTop = 65;
constexpr int kBoxGap = 2;
constexpr int kBoxSide = 3;
constexpr QChar kFree = QLatin1Char('.');

// Row by row from the top. Puzzle 0 (27 givens) has exactly one solution.
constexpr std::array<std::array<const char*, SudokuBoard::kSide>, SudokuBoard::kPuzzles> kLayouts{{
    {".....8..5", "3..9..8..", "..15....9", "5..7.34..", "8.4...1..", ".....42..", ".6741..8.", "425.....1",
     ".....6..."},
    {"9..1....5", "..5.9.2.1", "8...4....", "....8....", "...7.....", "....26..9", "2..3....6", "...2..9..",
     "..19.457."},
    {"..1......", "..2.3...4", "...5..6.7", "5..14....", ".7.....2.", "....78..9", "8.7..9...", "4...6.3..",
     "......5.."},
}};

} // namespace

SudokuBoard::SudokuBoard()
{
    putPuzzle();
}

void SudokuBoard::nextPuzzle()
{
    // Must come before putPuzzle(), or old entries and old givens would remain in the new puzzle's
    // free cells.
    cells_.fill(Cell{});
    puzzle_ = (puzzle_ + 1) % kPuzzles;
    putPuzzle();
}

bool SudokuBoard::enter(int cell, const QString& text)
{
    // at() throws for an index outside 0 to 80.
    Cell& target = cells_.at(cell);
    if (target.given)
        return false;
    target.text = text;
    return true;
}

std::optional<int> SudokuBoard::cellAfterArrow(int cell, int qtKey)
{
    int row = cell / kSide;
    int column = cell % kSide;
    switch (qtKey) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    default:
        return std::nullopt;
    }
    // Row and column are clamped separately, so Right from cell 8 stays at 8 instead of wrapping
    // to 9, the start of the next row.
    return kSide * std::clamp(row, 0, kSide - 1) + std::clamp(column, 0, kSide - 1);
}

QString SudokuBoard::layout(int puzzle)
{
    QString result;
    for (const char* row : kLayouts.at(puzzle))
        result += QLatin1String(row);
    return result;
}

QRect SudokuBoard::cellRect(int cell)
{
    const int row = cell / kSide;
    const int column = cell % kSide;
    // Cell 80 has row 8 and column 8, with two gaps before it each way: x = 240 + 12 + 4 = 256, y
    // = 240 + 65 + 4 = 309.
    return {kCellSize * column + kBoardLeft + kBoxGap * (column / kBoxSide),
            kCellSize * row + kBoardTop + kBoxGap * (row / kBoxSide), kCellSize, kCellSize};
}

void SudokuBoard::putPuzzle()
{
    const QString givens = layout(puzzle_);
    for (int cell = 0; cell < kCells; ++cell) {
        if (givens[cell] != kFree)
            cells_[cell] = Cell{QString(givens[cell]), true};
    }
}
