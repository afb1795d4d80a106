/*
 * Holds the board's geometry as pure functions with no state: cells to window rectangles, dots to
 * cells and back, and single steps with their bounds. The two dot mappings are inverses of each
 * other, so eating a dot and drawing it agree only while both keep the same numbering.
 */
#include "PacmanGrid.h"

namespace pacman {

namespace {

constexpr QPoint kBoardOrigin{10, 60};
constexpr int kDotSize = 14;
constexpr int kDotInset = (kCellSize - kDotSize) / 2;
constexpr int kWallThickness = 6;
constexpr int kDotsInFirstRow = kColumns - 1;

} // namespace

QRect cellRect(QPoint cell)
{
    return {kBoardOrigin + cell * kCellSize, QSize(kCellSize, kCellSize)};
}

QPoint dotCell(int dot)
{
    if (dot < kDotsInFirstRow)
        return {dot + 1, 0};
    // Dot 12 gives inRow 6 and row 1, so column (6 + 1) % 7 = 0: the cell (0, 1).
    const int inRow = (dot - kDotsInFirstRow) % kColumns;
    const int row = 1 + (dot - kDotsInFirstRow) / kColumns;
    // Column 0 comes last in its row.
    return {(inRow + 1) % kColumns, row};
}

int dotOfCell(QPoint cell)
{
    if (cell.y() == 0)
        return cell.x() - 1;
    // Adding kColumns - 1 steps back one column without going negative: cell (0, 1) gives inRow 6
    // and so dot 6 + 0 + 6 = 12.
    const int inRow = (cell.x() + kColumns - 1) % kColumns;
    return kDotsInFirstRow + (cell.y() - 1) * kColumns + inRow;
}

QRect dotRect(int dot)
{
    const QRect cell = cellRect(dotCell(dot));
    return {cell.topLeft() + QPoint(kDotInset, kDotInset), QSize(kDotSize, kDotSize)};
}

std::array<QRect, 4> wallRects()
{
    // As laid out in the window; they overlap the outer cells' edges by a few pixels.
    return {QRect(7, 57, 353, kWallThickness), QRect(7, 554, 353, kWallThickness), QRect(7, 57, kWallThickness, 500),
            QRect(354, 57, kWallThickness, 500)};
}

bool canStep(QPoint cell, Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return cell.y() > 0;
    case Direction::Down:
        return cell.y() < kRows - 1;
    case Direction::Left:
        return cell.x() > 0;
    case Direction::Right:
        return cell.x() < kColumns - 1;
    }
    return false;
}

// Does no bounds check of its own; ask canStep() first.
QPoint stepped(QPoint cell, Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return cell - QPoint(0, 1);
    case Direction::Down:
        return cell + QPoint(0, 1);
    case Direction::Left:
        return cell - QPoint(1, 0);
    case Direction::Right:
        return cell + QPoint(1, 0);
    }
    return cell;
}

} // namespace pacman
