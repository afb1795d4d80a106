/*
 * Drives a PacmanGame directly, with no window and no running clock: tests press keys, call tick()
 * themselves and compare cells, labels and the score file. ScriptedDraw supplies the game's random
 * numbers, so where the ghosts start and step is decided by the test, and a draw the script does
 * not hold throws. The score file is real and lies in a temporary folder that init() makes the
 * current directory, since its path is relative. Numbers must be in the script before the call
 * that draws them: eight for a New that gets as far as placing the ghosts, four for a tick of a
 * running game.
 */
#include "tests/support/TestHelpers.h"
#include "ScriptedDraw.h"
#include "games/pacman/PacmanGame.h"
#include "base/core/Error.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using pacman::kDots;

using testsupport::errorOf;

namespace {

// Relative on purpose: it resolves against the current directory, which init() points at the
// temporary folder.
const QString kScoreFile = QStringLiteral("./System/settings/pacman.txt");
const QString kUp = QStringLiteral("pacmanup.png");
const QString kDown = QStringLiteral("pacmandown.png");
const QString kLeft = QStringLiteral("pacmanleft.png");
const QString kRight = QStringLiteral("pacmanright.png");

// Column draws for the four ghosts, then row draws.
QList<int> ghostsAt(const QList<QPoint>& cells)
{
    // The columns go first because the game draws four columns and then four rows. For {2, 3}, {0,
    // 0}, {5, 8}, {2, 3} the list is 2, 0, 5, 2, 3, 0, 8, 3. Columns are drawn below 6 and rows
    // below 9, so column 6 and row 9 cannot be starting places.
    QList<int> draws;
    for (QPoint cell : cells)
        draws << cell.x();
    for (QPoint cell : cells)
        draws << cell.y();
    return draws;
}

// Eight zeros. The start cell has no dot, so ghosts parked there do not stand in the way of
// clearing a board.
const QList<int> kGhostsOnStartCell = ghostsAt({{0, 0}, {0, 0}, {0, 0}, {0, 0}});

// One complete key stroke. The release matters: the game moves once per key-down until keyUp()
// clears moved(), so without it the next press would be ignored.
void press(PacmanGame& game, int key)
{
    game.keyDown(key);
    game.keyUp();
}

// Eats every dot of the board, never entering the start cell (where the tests
// park the ghosts): the dot under the pacman first, then up to (1, 0) and along
// the rows in turn. Stops as soon as the board is cleared.
void clearBoard(PacmanGame& game)
{
    // Remembered because the level going up is the sign that the last dot has been eaten.
    const int level = game.level();
    if (game.pacmanCell() != pacman::kStartCell) // a key on the start cell meets the ghosts
        press(game, Qt::Key_Space);
    for (int row = 0; row < pacman::kRows; ++row) {
        for (int i = 0; i < pacman::kColumns; ++i) {
            // Row 0 runs over columns 1 to 6, odd rows from 6 down to 0, even rows from 0 up to 6.
            // A row therefore ends in the column where the next one begins, and one Down joins
            // them. In row 0 the last i gives column 7, which is skipped.
            const int column = row == 0 ? i + 1 : (row % 2 == 1 ? pacman::kColumns - 1 - i : i);
            if (column >= pacman::kColumns)
                continue;
            const QPoint target(column, row);
            // The column is corrected before the row. Coming from (0, 9) to the first target (1,
            // 0), the pacman steps right and then climbs column 1, so it does not pass through the
            // start cell.
            while (game.pacmanCell() != target) {
                const QPoint at = game.pacmanCell();
                if (at.x() != target.x())
                    press(game, at.x() < target.x() ? Qt::Key_Right : Qt::Key_Left);
                else
                    press(game, at.y() < target.y() ? Qt::Key_Down : Qt::Key_Up);
                // The board refills at once when cleared, so walking on would eat dots of the next
                // board and spoil the callers' check that points() is 0.
                if (game.level() != level)
                    return;
                // A caught pacman ignores the keys, so this loop would run forever. QVERIFY leaves
                // only this helper, but the running test is still marked as failed.
                QVERIFY(game.pacmanVisible());
            }
        }
    }
    QFAIL("board not cleared");
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each row of a
// data-driven one, so no score file carries over from one case to the next.
class TestPacman : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_; // a fresh one for every test
    // The current directory as it was before init() changed it; cleanup() goes back there.
    QString startDir_;

    // Replaces the whole content. The file is closed when the function returns, so the bytes are
    // on hand for the game to read.
    static void writeScoreFile(const QByteArray& content)
    {
        QFile file(kScoreFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A file that cannot be opened gives an empty array, which compares equal to the content of an
    // empty file. Tests that care about the difference ask QFile::exists() as well.
    static QByteArray scoreFile()
    {
        QFile file(kScoreFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Must be read before setCurrent(), or cleanup() would return to the temporary folder.
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_->path()));
        QVERIFY(QDir().mkpath(QStringLiteral("System/settings")));
        // A valid best score of 0 for the tests that do not write their own file.
        writeScoreFile("0\r\n");
    }

    void cleanup()
    {
        // Leaves the temporary folder before it is deleted, so the process does not stand in a
        // directory that is gone.
        QDir::setCurrent(startDir_);
        dir_.reset();
    }

    // Row 0 has six dots, as the start cell has none, and the nine other rows have seven, which
    // makes 69, numbered 0 to 68. Within those rows the numbers follow columns 1 to 6 and come to
    // column 0 last. The rectangle starts at x = 28 + 50 * column and y = 78 + 50 * row, so (6, 0)
    // gives 328 and 78.
    void dotNumbering_data()
    {
        QTest::addColumn<int>("dot");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("first") << 0 << QPoint(1, 0) << QRect(78, 78, 14, 14);
        QTest::newRow("end of row 0") << 5 << QPoint(6, 0) << QRect(328, 78, 14, 14);
        QTest::newRow("start of row 1") << 6 << QPoint(1, 1) << QRect(78, 128, 14, 14);
        QTest::newRow("column 0 last in row 1") << 12 << QPoint(0, 1) << QRect(28, 128, 14, 14);
        QTest::newRow("last") << 68 << QPoint(0, 9) << QRect(28, 528, 14, 14);
    }

    void dotNumbering()
    {
        QFETCH(int, dot);
        QFETCH(QPoint, cell);
        QFETCH(QRect, rect);
        QCOMPARE(pacman::dotCell(dot), cell);
        QCOMPARE(pacman::dotRect(dot), rect);
    }

    // Eating takes the dots whose rectangles overlap the pacman's (strictly); on
    // the grid that must be exactly the dot of its own cell.
    void everyCellHoldsItsOwnDotOnly()
    {
        // Collects the dots found through their cells. Its size must come to kDots, which shows
        // that no two cells share a number and that no dot is left without a cell.
        QSet<int> seen;
        for (int row = 0; row < pacman::kRows; ++row) {
            for (int column = 0; column < pacman::kColumns; ++column) {
                const QPoint cell(column, row);
                const QRect piece = pacman::cellRect(cell);
                QList<int> overlapping;
                for (int dot = 0; dot < kDots; ++dot) {
                    const QRect d = pacman::dotRect(dot);
                    if (piece.x() + piece.width() > d.x() && piece.y() + piece.height() > d.y() &&
                        d.x() + d.width() > piece.x() && d.y() + d.height() > piece.y())
                        overlapping << dot;
                }
                // Negative for a cell without a dot, in which case nothing may overlap the piece
                // there.
                const int own = pacman::dotOfCell(cell);
                QCOMPARE(overlapping, own < 0 ? QList<int>() : QList<int>{own});
                if (own >= 0)
                    seen << own;
            }
        }
        QCOMPARE(seen.size(), kDots);
        // Cell (6, 9) covers x from 310 to 360, and its dot lies inside at 328 to 342. Dots are 50
        // apart, so a neighbour's stays clear of the cell.
        QCOMPARE(pacman::cellRect({6, 9}), QRect(310, 510, 50, 50));
    }

    void beforeTheFirstGame()
    {
        // The script is empty, so any draw before New would throw. The temporary ScriptedDraw may
        // go away, because the function keeps the shared state alive.
        PacmanGame game(ScriptedDraw().function(), PacmanHighScore(kScoreFile));
        press(game, Qt::Key_Right);
        QVERIFY(!game.moved());
        QCOMPARE(game.pacmanCell(), QPoint(0, 0));
        QVERIFY(!game.pacmanVisible());
        QVERIFY(!game.ghostsVisible());
        QCOMPARE(game.pictureAt({0, 0}), QString());
        QCOMPARE(game.pictureAt({1, 0}), QString());
        for (int dot = 0; dot < kDots; ++dot)
            QVERIFY(game.dotVisible(dot));
        QVERIFY(!game.timerEnabled());
        QCOMPARE(game.intervalMs(), 1000);
        // The label has a colon until a New has read the file; afterwards the stored line follows
        // "Highest score " without one.
        QCOMPARE(game.highScoreText(), QStringLiteral("Highest score: "));
    }

    void newPlacesThePiecesWithEightDraws()
    {
        writeScoreFile(" 42 \r\nnot read\r\n");
        // In drawing order the ghosts are pink, cyan, orange and red. Pink and red share (2, 3)
        // and cyan stands on the pacman's cell, so both overlaps can be checked for which picture
        // is in front.
        ScriptedDraw script(ghostsAt({{2, 3}, {0, 0}, {5, 8}, {2, 3}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();

        QCOMPARE(script.ranges(), QList<int>({6, 6, 6, 6, 9, 9, 9, 9}));
        QCOMPARE(game.ghostCell(PacmanGame::Ghost::Pink), QPoint(2, 3));
        QCOMPARE(game.ghostCell(PacmanGame::Ghost::Orange), QPoint(5, 8));
        QCOMPARE(game.pacmanCell(), QPoint(0, 0));
        QVERIFY(game.pacmanVisible());
        // Ghosts stand in front of the pacman, the red one in front of all.
        QCOMPARE(game.pictureAt({0, 0}), QStringLiteral("ghost-cyan.png"));
        QCOMPARE(game.pictureAt({2, 3}), QStringLiteral("ghost-red.png"));
        QCOMPARE(game.pictureAt({1, 0}), QString());
        // The first line is shown with its spaces, hence two before 42 and one after it. The
        // second line plays no part.
        QCOMPARE(game.highScoreText(), QStringLiteral("Highest score  42 "));
        QCOMPARE(game.scoreText(), QStringLiteral("Score: "));
        QVERIFY(game.timerEnabled());
        QCOMPARE(game.intervalMs(), 1000);
    }

    void keysMoveOneCellPerPress()
    {
        // Records the picture files the game asks for, in order. Blocked moves, the repeat of a
        // held key and other keys must leave no entry here.
        QStringList loaded;
        ScriptedDraw script(ghostsAt({{5, 8}, {5, 8}, {5, 8}, {5, 8}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile), [&](const QString& file) { loaded << file; });
        game.newGame();

        // The start cell: Up and Left are blocked and there is no dot to eat.
        press(game, Qt::Key_Up);
        // The ghosts wait at (5, 8), out of reach, so nothing but the keys affects the pacman in
        // this test.
        press(game, Qt::Key_Left);
        QCOMPARE(game.pacmanCell(), QPoint(0, 0));
        QCOMPARE(game.pacmanPicture(), kRight);
        QCOMPARE(game.points(), 0);
        QCOMPARE(game.scoreText(), QStringLiteral("Score: "));

        // A held key repeats its key-down but moves once.
        game.keyDown(Qt::Key_Down);
        QVERIFY(game.moved());
        game.keyDown(Qt::Key_Down);
        QCOMPARE(game.pacmanCell(), QPoint(0, 1));
        QVERIFY(!game.dotVisible(12));
        QCOMPARE(game.scoreText(), QStringLiteral("Score: 1"));
        game.keyUp();
        QVERIFY(!game.moved());

        press(game, Qt::Key_Right);
        press(game, Qt::Key_Left); // back onto an eaten cell
        press(game, Qt::Key_A);    // any other key moves nothing
        QCOMPARE(game.pacmanCell(), QPoint(0, 1));
        // The dots of (0, 1) and (1, 1). Going back to (0, 1) finds its dot already eaten and adds
        // nothing.
        QCOMPARE(game.points(), 2);
        QCOMPARE(game.scoreText(), QStringLiteral("Score: 2"));
        QCOMPARE(loaded, QStringList({kDown, kRight, kLeft}));

        // New puts the pacman back on the start cell, still facing left.
        script.add(ghostsAt({{5, 8}, {5, 8}, {5, 8}, {5, 8}}));
        game.newGame();
        QCOMPARE(game.pacmanCell(), QPoint(0, 0));
        QCOMPARE(game.pacmanPicture(), kLeft);
        QVERIFY(game.dotVisible(12));
        QCOMPARE(game.points(), 0);
    }

    // The picture is loaded before the pacman moves, so a load that throws leaves its cell, its
    // picture and moved() as they were. Since moved() stays false, the next key works although
    // keyUp() was not called after the failure.
    void missingPictureStopsTheKey()
    {
        ScriptedDraw script(ghostsAt({{5, 8}, {5, 8}, {5, 8}, {5, 8}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile), [](const QString& file) {
            if (file == kUp)
                throw EError(QStringLiteral("Unable to open file \"%1\"").arg(file));
        });
        game.newGame();
        press(game, Qt::Key_Down);

        QCOMPARE(errorOf([&] { game.keyDown(Qt::Key_Up); }), QStringLiteral("Unable to open file \"%1\"").arg(kUp));
        QVERIFY(!game.moved());
        QCOMPARE(game.pacmanCell(), QPoint(0, 1));
        QCOMPARE(game.pacmanPicture(), kDown);
        press(game, Qt::Key_Right);
        QCOMPARE(game.pacmanCell(), QPoint(1, 1));
    }

    void clearedBoardsCountLevelsAndSpeedUp()
    {
        // With the ghosts on the start cell and no tick during a board, clearBoard() can walk the
        // rest of the grid undisturbed.
        ScriptedDraw script(kGhostsOnStartCell);
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();

        for (int board = 1; board <= 3; ++board) {
            clearBoard(game);
            QCOMPARE(game.level(), board);
            // points() starts again with each board while score() runs on: 69, 138 and 207 after
            // the three boards.
            QCOMPARE(game.points(), 0);
            QCOMPARE(game.score(), board * kDots);
            QCOMPARE(game.scoreText(), QStringLiteral("Score: %1").arg(board * kDots));
            // The message names the level just finished, counted from 0, so the first cleared
            // board shows "Level 0" although level() is already 1.
            QCOMPARE(game.messageText(), QStringLiteral("Level %1").arg(board - 1));
            QVERIFY(game.messageVisible());
            QCOMPARE(game.intervalMs(), 1000 - 50 * board);
            // Refilled at once, the dot under the pacman too.
            for (int dot = 0; dot < kDots; ++dot)
                QVERIFY(game.dotVisible(dot));

            // The message lasts until the next tick; the ghosts try to step up and stay.
            script.add({1, 1, 1, 1});
            game.tick();
            QVERIFY(!game.messageVisible());
        }

        script.add(kGhostsOnStartCell);
        game.newGame();
        QCOMPARE(game.level(), 0);
        QCOMPARE(game.scoreText(), QStringLiteral("Score: "));
        // New resets the level and the score but not the speed: after three boards the interval
        // stays at 1000 - 150 = 850.
        QCOMPARE(game.intervalMs(), 850);
    }

    void intervalStopsAtFiftyMs()
    {
        PacmanGame game(ScriptedDraw(kGhostsOnStartCell).function(), PacmanHighScore(kScoreFile));
        game.newGame();
        // Board 19 reaches 1000 - 950 = 50. The three boards after it would give 0, -50 and -100,
        // so they show that the interval stops at 50.
        for (int board = 1; board <= 22; ++board) {
            clearBoard(game);
            QCOMPARE(game.intervalMs(), std::max(1000 - 50 * board, 50));
        }
    }

    void ghostsTakeOneRandomStepPerTick()
    {
        // Pink, cyan, orange and red begin at (0, 1), (5, 8), (2, 3) and (3, 0). None of the
        // scripted steps leads to the pacman on (0, 0), so the game keeps running for the four
        // ticks.
        ScriptedDraw script(ghostsAt({{0, 1}, {5, 8}, {2, 3}, {3, 0}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();

        // Draws: 0 down, 1 up, 2 right, 3 left; a blocked step leaves the ghost.
        const QList<QList<int>> draws{{3, 2, 0, 1}, {0, 2, 3, 2}, {2, 0, 1, 0}, {3, 0, 2, 3}};
        // In the first tick pink is blocked at the left edge and red at the top. Cyan is blocked
        // at the right edge in the second tick and at the bottom in the fourth, so each direction
        // is refused once.
        const QList<QList<QPoint>> after{{{0, 1}, {6, 8}, {2, 4}, {3, 0}},
                                         {{0, 2}, {6, 8}, {1, 4}, {4, 0}},
                                         {{1, 2}, {6, 9}, {1, 3}, {4, 1}},
                                         {{0, 2}, {6, 9}, {2, 3}, {3, 1}}};
        for (qsizetype t = 0; t < draws.size(); ++t) {
            script.add(draws[t]);
            game.tick();
            for (int g = 0; g < PacmanGame::kGhosts; ++g)
                QCOMPARE(game.ghostCell(static_cast<PacmanGame::Ghost>(g)), after[t][g]);
        }
        // Four numbers went per tick, so a blocked ghost uses up its draw as well.
        QCOMPARE(script.left(), 0);
        QVERIFY(game.pacmanVisible());
        QVERIFY(game.timerEnabled());
    }

    // Being caught by a key press hides the pacman at once, but the timer, the message and the end
    // of the game wait for the next tick.
    void caughtInAKeyDownEndsAtTheNextTick()
    {
        ScriptedDraw script(ghostsAt({{1, 0}, {5, 8}, {5, 8}, {5, 8}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();

        press(game, Qt::Key_Right);
        QVERIFY(!game.pacmanVisible());
        QVERIFY(game.timerEnabled());
        QCOMPARE(game.pictureAt({1, 0}), QStringLiteral("ghost-pink.png"));
        press(game, Qt::Key_Down); // a caught pacman ignores the keys
        QCOMPARE(game.pacmanCell(), QPoint(1, 0));

        // Pink steps right, off the pacman's cell, and the game still ends: the earlier catch
        // counts, not where the ghosts stand after the tick.
        script.add({2, 0, 0, 0}); // the ghosts still move first
        game.tick();
        QCOMPARE(game.ghostCell(PacmanGame::Ghost::Pink), QPoint(2, 0));
        QVERIFY(!game.timerEnabled());
        QCOMPARE(game.messageText(), QStringLiteral("Game Over"));
        QVERIFY(game.messageVisible());
        // The script is empty by now, so a ghost that tried to move would throw.
        game.tick(); // the timer is off: nothing moves
        QCOMPARE(script.left(), 0);
    }

    // A better score replaces the whole file, second line included, and ends in CR LF. An equal or
    // lower one leaves the stored bytes as they are, down to their line ends.
    void gameOverKeepsTheBestScore_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("dotsEaten");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("higher replaces") << QByteArray("2\r\nold\r\n") << 3 << QByteArray("3\r\n");
        QTest::newRow("equal keeps") << QByteArray("3\nmore\n") << 3 << QByteArray("3\nmore\n");
        QTest::newRow("lower keeps") << QByteArray("10\r\n") << 3 << QByteArray("10\r\n");
        QTest::newRow("zero keeps zero") << QByteArray("0") << 0 << QByteArray("0");
        // A first line that holds no score takes the new one, whatever it is.
        QTest::newRow("not a number is replaced") << QByteArray("abc\r\n") << 3 << QByteArray("3\r\n");
        QTest::newRow("empty takes zero") << QByteArray("") << 0 << QByteArray("0\r\n");
    }

    void gameOverKeepsTheBestScore()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, dotsEaten);
        QFETCH(QByteArray, expected);
        writeScoreFile(stored);

        // The pink ghost waits under the pacman's last cell and steps up at the tick.
        ScriptedDraw script(ghostsAt({{dotsEaten, 1}, {5, 8}, {5, 8}, {5, 8}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();
        // Kept to show that the label does not change at game over, even when a new best is
        // written.
        const QString shownBest = game.highScoreText();
        for (int i = 0; i < dotsEaten; ++i)
            press(game, Qt::Key_Right);
        // With three dots eaten the pacman is on (3, 0) and pink on (3, 1), so 1, up, catches it.
        // The other ghosts go left along row 8. With no dots eaten pink steps from (0, 1) onto the
        // start cell instead.
        script.add({1, 3, 3, 3});
        // No error becomes an empty string, so if one does occur the failure output shows its
        // text.
        QCOMPARE(errorOf([&] { game.tick(); }).value_or(QString()), QString());

        QVERIFY(!game.pacmanVisible());
        QCOMPARE(game.messageText(), QStringLiteral("Game Over"));
        QCOMPARE(scoreFile(), expected);
        QCOMPARE(game.highScoreText(), shownBest); // refreshed by the next New only
        script.add(kGhostsOnStartCell);
        QCOMPARE(errorOf([&] { game.newGame(); }).value_or(QString()), QString());
        // Trimming takes off the CR that splitting at LF leaves behind.
        QCOMPARE(game.highScoreText(), QStringLiteral("Highest score ") + expected.split('\n').first().trimmed());
    }

    // A game over on a full disk: the stored best stays whole and the next game over
    // is recorded all the same.
    void scoreCutShortKeepsTheStoredBest()
    {
        writeScoreFile("2\r\n");
        ScriptedDraw script(ghostsAt({{3, 1}, {5, 8}, {5, 8}, {5, 8}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();
        for (int i = 0; i < 3; ++i)
            press(game, Qt::Key_Right);
        script.add({1, 3, 3, 3});
        {
            // The new content, "3" with CR LF, is three bytes, one more than the limit. The block
            // ends the limit before the file is looked at.
            const testsupport::FileSizeLimit full(2);
            QCOMPARE(errorOf([&] { game.tick(); }), QStringLiteral("Unable to create file \"%1\"").arg(kScoreFile));
        }
        QCOMPARE(scoreFile(), QByteArray("2\r\n"));
        // The failed write must not leave a partial file beside the stored one.
        QCOMPARE(QDir("System/settings").entryList(QDir::Files), QStringList{"pacman.txt"});
    }

    void unreadableScoreFileAtGameOver_data()
    {
        QTest::addColumn<QByteArray>("stored"); // null: no file
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Unable to open file \"%1\"").arg(kScoreFile);
    }

    void unreadableScoreFileAtGameOver()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, error);
        ScriptedDraw script(ghostsAt({{1, 0}, {5, 8}, {5, 8}, {5, 8}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();
        // Removed only after New, which needs the file itself and would fail without it.
        if (stored.isNull())
            QVERIFY(QFile::remove(kScoreFile));
        else
            writeScoreFile(stored);

        press(game, Qt::Key_Right); // into the pink ghost
        script.add({1, 1, 1, 1});
        QCOMPARE(errorOf([&] { game.tick(); }), error);
        // The error comes out of tick(), yet the game has ended properly: the timer is off and the
        // message shows.
        QVERIFY(!game.timerEnabled());
        QCOMPARE(game.messageText(), QStringLiteral("Game Over"));
        QVERIFY(game.messageVisible());
        // A missing file is not created at game over; the score is not stored.
        QCOMPARE(QFile::exists(kScoreFile), !stored.isNull());
        if (!stored.isNull())
            QCOMPARE(scoreFile(), stored);
    }

    // New shows the pieces before it reads the file, but draws the ghosts' places and starts the
    // timer after it. A failed read therefore leaves the pieces visible, the script unused and the
    // label as it was.
    void newWithoutScoreFileRunsNoGame()
    {
        QVERIFY(QFile::remove(kScoreFile));
        ScriptedDraw script;
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        QCOMPARE(errorOf([&] { game.newGame(); }), QStringLiteral("Unable to open file \"%1\"").arg(kScoreFile));
        QVERIFY(game.pacmanVisible());
        QVERIFY(game.ghostsVisible());
        QVERIFY(!game.timerEnabled());
        QVERIFY(script.ranges().isEmpty());
        QCOMPARE(game.highScoreText(), QStringLiteral("Highest score: "));
    }

    // Only the start of a regular file is read: a pipe in the file's place is not
    // opened (nothing would ever write to it) and a first line longer than any
    // score is refused without being read through.
    void hostileScoreFileStopsNew_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        const QString unable = QStringLiteral("Unable to open file \"%1\"").arg(kScoreFile);
        QTest::newRow("pipe") << "pipe" << unable;
        QTest::newRow("folder") << "folder" << unable;
        QTest::newRow("100 MB first line")
            << "long line" << unable + ": its first line is too large (more than 256 bytes)";
    }

    void hostileScoreFileStopsNew()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QVERIFY(QFile::remove(kScoreFile));
        const QByteArray name = QFile::encodeName(kScoreFile);
        // Declared outside the branch so that it is joined when the test function ends, before
        // cleanup() removes the folder. The pipe row therefore takes at least the two seconds the
        // thread sleeps.
        std::jthread unblock; // joined however the test ends
        if (kind == "pipe") {
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
            // A reader that waits on the pipe is let go after a while, so that the
            // fault fails this test instead of hanging it.
            unblock = std::jthread([name] {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                // With O_NONBLOCK, opening a pipe for writing fails at once if no reader has it
                // open, so the thread cannot hang itself. If a reader is waiting, the open
                // releases it and the close gives it end of file.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            });
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(kScoreFile));
        } else {
            QFile file(kScoreFile);
            // The file reads as zero bytes without a line end, so its first line is the whole 100
            // MB.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(100) << 20)); // sparse: no disk taken
        }
        ScriptedDraw script;
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        QCOMPARE(errorOf([&] { game.newGame(); }), error);
        QVERIFY(!game.timerEnabled());
        QCOMPARE(game.highScoreText(), QStringLiteral("Highest score: "));
    }

    // At game over a first line too long for a score is none: the score takes its place.
    void longFirstLineIsReplacedAtGameOver()
    {
        ScriptedDraw script(ghostsAt({{1, 0}, {5, 8}, {5, 8}, {5, 8}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();
        // Written after New, which would refuse such a line; the file changes while the game is
        // running.
        writeScoreFile(QByteArray(100'000, '9') + "\r\n");
        press(game, Qt::Key_Right);
        script.add({1, 1, 1, 1});
        QCOMPARE(errorOf([&] { game.tick(); }).value_or(QString()), QString());
        // The pacman eats the dot of (1, 0) in the same key press that runs it into the pink
        // ghost, hence a score of 1.
        QCOMPARE(scoreFile(), QByteArray("1\r\n"));
    }

    // CR LF, LF and a lone CR each end the line and are not part of it, while spaces are kept. 256
    // bytes is the longest line accepted, and the line end does not count towards it.
    void scoreFileFirstLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("line");
        QTest::newRow("CR LF") << QByteArray("12\r\n34\r\n") << "12";
        QTest::newRow("LF") << QByteArray("12\n34\n") << "12";
        QTest::newRow("lone CR") << QByteArray("12\r34") << "12";
        QTest::newRow("no line end") << QByteArray(" 7 ") << " 7 ";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("longest line") << QByteArray(256, '7') + "\r\nmore" << QString(256, '7');
    }

    void scoreFileFirstLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, line);
        writeScoreFile(content);
        QCOMPARE(PacmanHighScore(kScoreFile).firstLine(), line);
    }

    void scoreFileWriteFailure()
    {
        // init() creates only System/settings, so this folder does not exist, and write() must
        // report that rather than create it.
        const QString path = QStringLiteral("./System/missing/pacman.txt");
        QCOMPARE(errorOf([&] { PacmanHighScore(path).write(5); }),
                 QStringLiteral("Unable to create file \"%1\"").arg(path));
        QVERIFY(!QFile::exists(path));
    }

    // Closing stops the timer and with it the ghosts, but the keys still move the pacman and eat
    // dots until the next New starts afresh.
    void closedGameStandsFrozen()
    {
        ScriptedDraw script(ghostsAt({{5, 8}, {5, 8}, {5, 8}, {5, 8}}));
        PacmanGame game(script.function(), PacmanHighScore(kScoreFile));
        game.newGame();
        game.close();
        QVERIFY(!game.timerEnabled());

        // The eight numbers of New are used up, so a ghost's draw here would throw.
        game.tick(); // would need draws: the ghosts stand still
        press(game, Qt::Key_Right);
        QCOMPARE(game.pacmanCell(), QPoint(1, 0));
        QCOMPARE(game.points(), 1);

        script.add(ghostsAt({{5, 8}, {5, 8}, {5, 8}, {5, 8}}));
        game.newGame();
        QVERIFY(game.timerEnabled());
        QCOMPARE(game.points(), 0);
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestPacman)
#include "test_pacman.moc"
