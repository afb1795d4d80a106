#pragma once
// The Pacman board's grid: 7 columns by 10 rows of 50-pixel cells, a dot in every
// cell but the start cell (0, 0), and the magenta walls around it. Cells are
// QPoint(column, row); rectangles are window coordinates.
#include <QPoint>
#include <QRect>

#include <array>

namespace pacman {

constexpr int kColumns = 7;
constexpr int kRows = 10;
constexpr int kDots = kColumns * kRows - 1;
constexpr int kCellSize = 50;
constexpr QPoint kStartCell{0, 0};

enum class Direction { Up, Down, Left, Right };

// The square a piece standing on the cell covers.
QRect cellRect(QPoint cell);

// Dots are numbered row by row from the top: row 0 holds columns 1 to 6, every
// further row columns 1 to 6 and then column 0.
QPoint dotCell(int dot);
int dotOfCell(QPoint cell); // -1 for the start cell, which has no dot
QRect dotRect(int dot);     // a 14-pixel circle centred in its cell

// Top, bottom, left and right. They are only drawn; pieces are held in by
// canStep().
std::array<QRect, 4> wallRects();

// Whether a piece on the cell may take one step that way without leaving the board.
bool canStep(QPoint cell, Direction direction);
QPoint stepped(QPoint cell, Direction direction);

} // namespace pacman
