/*
 * Checks the Sudoku board's built-in puzzles, its handling of entries, its cell geometry and its
 * arrow-key steps. The puzzles are judged independently of the board: a layout string becomes a
 * plain grid, each given is tested against its row, column and box, and a backtracking search
 * counts the solutions. Cells are numbered row by row from 0 at the top left to 80 at the bottom
 * right. The board tests each build their own board, while the geometry and arrow tests need only
 * static functions.
 */
#include "games/sudoku/SudokuBoard.h"

#include <QTest>

#include <array>

namespace {

using Grid = std::array<int, SudokuBoard::kCells>; // 0 for a free cell

// Reads `kCells` characters without checking the length, so the caller compares the size first. A
// character that is not a digit, such as ".", becomes 0.
Grid gridOf(const QString& layout)
{
    Grid grid{};
    for (int cell = 0; cell < SudokuBoard::kCells; ++cell)
        grid[cell] = layout[cell].isDigit() ? layout[cell].digitValue() : 0;
    return grid;
}

// The scan covers `cell` itself, so that cell must not hold `digit` when this is called, or it
// would clash with itself.
bool fits(const Grid& grid, int cell, int digit)
{
    const int row = cell / 9, column = cell % 9;
    // Integer division rounds down to the box's top left corner: cell 50 is row 5, column 5, so
    // its box starts at row 3, column 3.
    const int boxRow = row / 3 * 3, boxColumn = column / 3 * 3;
    for (int i = 0; i < 9; ++i) {
        if (grid[row * 9 + i] == digit || grid[i * 9 + column] == digit ||
            grid[(boxRow + i / 3) * 9 + boxColumn + i % 3] == digit)
            return false;
    }
    return true;
}

// Solutions of the grid, counted up to `limit`.
int countSolutions(Grid& grid, int limit)
{
    const auto free = std::ranges::find(grid, 0);
    // A full grid counts as one solution without another look at its digits, so the givens must
    // have been checked for clashes beforehand.
    if (free == grid.end())
        return 1;
    const int cell = static_cast<int>(free - grid.begin());
    int found = 0;
    for (int digit = 1; digit <= 9 && found < limit; ++digit) {
        if (fits(grid, cell, digit)) {
            grid[cell] = digit;
            // Only the remainder of the limit is passed down, so the total cannot exceed it and
            // the search ends as soon as it is reached.
            found += countSolutions(grid, limit - found);
            // Freeing the cell again lets the next digit be tried and hands the grid back to the
            // caller unchanged.
            grid[cell] = 0;
        }
    }
    return found;
}

void verifyShows(const SudokuBoard& board, int puzzle)
{
    QCOMPARE(board.puzzleNumber(), puzzle);
    const QString layout = SudokuBoard::layout(puzzle);
    for (int cell = 0; cell < SudokuBoard::kCells; ++cell) {
        const bool given = layout[cell] != QLatin1Char('.');
        QCOMPARE(board.isGiven(cell), given);
        QCOMPARE(board.text(cell), given ? QString(layout[cell]) : QString());
    }
}

} // namespace

class TestSudoku : public QObject {
    Q_OBJECT

private slots:
    void puzzlesAreSound_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<int>("givens");
        QTest::addColumn<int>("solutionsAtMost");
        QTest::newRow("0") << 0 << 27 << 1;
        // The count is capped at 2, so a bound of 2 accepts any puzzle that has a solution; the
        // bound of 1 above demands a unique one.
        QTest::newRow("1") << 1 << 24 << 2;
        QTest::newRow("2") << 2 << 22 << 2;
    }

    void puzzlesAreSound()
    {
        QFETCH(int, puzzle);
        QFETCH(int, givens);
        QFETCH(int, solutionsAtMost);
        const QString layout = SudokuBoard::layout(puzzle);
        QCOMPARE(layout.size(), SudokuBoard::kCells);
        QCOMPARE(layout.count(QLatin1Char('.')), SudokuBoard::kCells - givens);

        Grid grid = gridOf(layout);
        for (int cell = 0; cell < SudokuBoard::kCells; ++cell) {
            if (const int digit = grid[cell]) {
                // The given is lifted out while it is tested, so that `fits` finds only other
                // cells with the same digit, and is put back afterwards.
                grid[cell] = 0;
                QVERIFY2(fits(grid, cell, digit), qPrintable(QStringLiteral("clash at %1").arg(cell)));
                grid[cell] = digit;
            }
        }
        // Ours must have exactly one solution; the others at least one.
        const int solutions = countSolutions(grid, 2);
        QVERIFY(solutions >= 1);
        QVERIFY(solutions <= solutionsAtMost);
    }

    void newCyclesThroughThePuzzles()
    {
        SudokuBoard board;
        verifyShows(board, 0);
        // The step from 2 to 0 shows the wrap-around, and the last one that the cycle carries on
        // after it.
        for (int puzzle : {1, 2, 0, 1}) {
            board.nextPuzzle();
            verifyShows(board, puzzle);
        }
    }

    void entriesAreFreeTextAndNewDiscardsThem()
    {
        SudokuBoard board;
        // Puzzle 0 leaves cell 0 free and gives cell 5 an "8"; puzzle 1 gives cell 0 a "9".
        QVERIFY(board.enter(0, QStringLiteral("12ab")));
        QCOMPARE(board.text(0), QStringLiteral("12ab"));
        QVERIFY(!board.enter(5, QStringLiteral("1")));
        QCOMPARE(board.text(5), QStringLiteral("8"));

        board.nextPuzzle();
        QCOMPARE(board.text(0), QStringLiteral("9"));
        QVERIFY(!board.isGiven(5));
        QVERIFY(board.enter(5, QStringLiteral("7")));

        board.nextPuzzle();
        // Cell 5 is free in puzzle 2 as well, so an empty text here means that the "7" typed in
        // puzzle 1 is gone.
        QCOMPARE(board.text(5), QString());
    }

    void cellGeometry_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("top left") << 0 << QRect(12, 65, 30, 30);
        QTest::newRow("end of first box") << 2 << QRect(72, 65, 30, 30);
        // Cells lie 30 pixels apart, with 2 more after each box: column 3 starts at 12 + 3 * 30 +
        // 2 = 104, column 8 at 12 + 8 * 30 + 4 = 256.
        QTest::newRow("past the first gap") << 3 << QRect(104, 65, 30, 30);
        QTest::newRow("centre") << 40 << QRect(134, 187, 30, 30);
        QTest::newRow("bottom right") << 80 << QRect(256, 309, 30, 30);
    }

    void cellGeometry()
    {
        QFETCH(int, cell);
        QFETCH(QRect, rect);
        QCOMPARE(SudokuBoard::cellRect(cell), rect);
    }

    // Arrows step a row or a column and stop at the edges; rows do not run on into
    // the next one.
    void arrowsMoveBetweenCells_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("next"); // -1: no move for this key
        QTest::newRow("right") << 40 << int(Qt::Key_Right) << 41;
        QTest::newRow("left") << 40 << int(Qt::Key_Left) << 39;
        QTest::newRow("up") << 40 << int(Qt::Key_Up) << 31;
        QTest::newRow("down") << 40 << int(Qt::Key_Down) << 49;
        QTest::newRow("across a box's gap") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("top edge") << 4 << int(Qt::Key_Up) << 4;
        QTest::newRow("bottom edge") << 76 << int(Qt::Key_Down) << 76;
        QTest::newRow("row's end stays") << 8 << int(Qt::Key_Right) << 8;
        QTest::newRow("row's start stays") << 9 << int(Qt::Key_Left) << 9;
        QTest::newRow("not an arrow") << 40 << int(Qt::Key_Tab) << -1;
        QTest::newRow("a digit") << 40 << int(Qt::Key_5) << -1;
    }

    void arrowsMoveBetweenCells()
    {
        QFETCH(int, cell);
        QFETCH(int, qtKey);
        // An arrow at an edge yields the same cell, while any other key yields no value, which
        // becomes -1 here, so the two cases stay distinct.
        QTEST(SudokuBoard::cellAfterArrow(cell, qtKey).value_or(-1), "next");
    }
};

QTEST_GUILESS_MAIN(TestSudoku)
#include "test_sudoku.moc"
