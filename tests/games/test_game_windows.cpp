// Tria and Sudoku through their controls, on a desktop started on the recording
// host in a temporary program folder.
#include "support/DesktopFixture.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Panel.h"
#include "games/sudoku/SudokuWindow.h"
#include "games/tria/TriaWindow.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class GameWindowsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<DesktopFixture> desktop_;

    // A Tria of its own on a fresh session, so its draws start the generator's sequence.
    struct OwnTria {
        // Declared before the window because members are built in this order and destroyed in
        // reverse: the window is given the session and must be gone before it.
        DesktopSession session{platform::makeRecordingHost(std::make_shared<platform::CallLog>())};
        TriaWindow window{session};
    };

    static QStringList captions(const TriaWindow& tria)
    {
        QStringList out;
        for (int i = 0; i < TriaGame::kCells; ++i)
            out << tria.cell(i)->text();
        return out;
    }

    static int firstEmpty(const TriaWindow& tria) { return int(captions(tria).indexOf(QString())); }
    static QString cellName(int cell) { return QString("Row %1, column %2").arg(cell / 3 + 1).arg(cell % 3 + 1); }

private slots:
    void initTestCase() { desktop_ = std::make_unique<DesktopFixture>(); }
    void cleanupTestCase() { desktop_.reset(); }

    void triaStartsEmptyWithItsLayout()
    {
        auto& tria = static_cast<TriaWindow&>(desktop_->window(WindowId::Tria));
        QCOMPARE(captions(tria), QStringList(9, QString()));
        // At the start the label holds twelve spaces; after a new game from the menu it is really
        // empty, as triaFileMenu checks.
        QCOMPARE(tria.resultLabel()->text(), QString(12, u' '));
        QCOMPARE(tria.humanScoreLabel()->text(), QString("Human: "));
        QCOMPARE(tria.computerScoreLabel()->text(), QString("Computer: "));
        // Cells are numbered along the rows, three to a row, 50 pixels apart from (112, 96). Cell
        // 5 is column 2 of row 1, so x = 112 + 100 = 212 and y = 96 + 50 = 146.
        QCOMPARE(tria.cell(0)->geometry(), QRect(112, 96, 50, 50));
        QCOMPARE(tria.cell(5)->geometry(), QRect(212, 146, 50, 50));
        QCOMPARE(tria.cell(8)->geometry(), QRect(212, 196, 50, 50));
        QVERIFY(tria.cell(4)->font().bold());
        QVERIFY(tria.dropDown()->isHidden());
    }

    // The computer's random answers come from the session's generator, in its order.
    void triaDrawsFromTheSessionGenerator()
    {
        OwnTria own;
        TriaWindow& tria = own.window;
        tria.show();
        // A default-built generator gives the same numbers as the session's as long as nothing has
        // drawn from that one yet, which is why this case needs a fresh session.
        RandomGenerator expected;
        QTest::mouseClick(tria.cell(4), Qt::LeftButton);
        int drawn = expected.below(9);
        // The computer draws again while its number names a taken cell, and here only cell 4 is
        // taken. Both generators skip the same numbers and so stop at the same cell.
        while (drawn == 4)
            drawn = expected.below(9);
        QCOMPARE(tria.cell(4)->text(), QString("X"));
        QCOMPARE(tria.cell(drawn)->text(), QString("O"));
        QCOMPARE(tria.game().lastDraw(), drawn);
        QCOMPARE(captions(tria).count("O"), 1);

        // A taken cell changes nothing, and the computer does not answer.
        const QStringList before = captions(tria);
        QTest::mouseClick(tria.cell(drawn), Qt::LeftButton);
        QTest::mouseClick(tria.cell(4), Qt::LeftButton);
        QCOMPARE(captions(tria), before);
    }

    // Played to its end, the labels show what the game counted.
    void triaLabelsFollowTheGame()
    {
        OwnTria own;
        TriaWindow& tria = own.window;
        tria.show();
        // Each click fills the lowest free cell, so the free cells run out and the loop ends even
        // if nobody wins.
        while (!tria.game().won() && firstEmpty(tria) >= 0)
            QTest::mouseClick(tria.cell(firstEmpty(tria)), Qt::LeftButton);
        QCOMPARE(tria.resultLabel()->text(), tria.game().resultText());
        QCOMPARE(tria.humanScoreLabel()->text(), tria.game().humanScoreText());
        QCOMPARE(tria.computerScoreLabel()->text(), tria.game().computerScoreText());
        if (tria.game().won()) {
            const QStringList finished = captions(tria);
            if (firstEmpty(tria) >= 0)
                QTest::mouseClick(tria.cell(firstEmpty(tria)), Qt::LeftButton);
            QCOMPARE(captions(tria), finished); // a won board takes no more moves
        }
    }

    void triaFileMenu()
    {
        OwnTria own;
        TriaWindow& tria = own.window;
        tria.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tria));
        QTest::mouseClick(tria.cell(0), Qt::LeftButton);

        emit tria.fileTitle()->mouseEntered();
        QVERIFY(tria.dropDown()->isVisible());
        // Over an entry the drop-down stays; over the background it goes.
        QTest::mouseMove(&tria, tria.dropDown()->geometry().center());
        QVERIFY(tria.dropDown()->isVisible());
        // The point lies left of the cells, which start at x = 112, so the pointer reaches bare
        // background.
        QTest::mouseMove(&tria, QPoint(30, 200));
        QVERIFY(!tria.dropDown()->isVisible());
        QCOMPARE(tria.fileTitle()->palette().color(QPalette::WindowText), QColor(Qt::black));

        // "Nuova partita": the second game is the computer's to begin.
        emit tria.fileTitle()->mouseEntered();
        emit tria.newGameEntry()->mouseEntered();
        QCOMPARE(tria.newGameEntry()->palette().color(QPalette::WindowText), QColor(Qt::white));
        QTest::mouseClick(tria.newGameEntry(), Qt::LeftButton);
        QVERIFY(!tria.dropDown()->isVisible());
        QCOMPARE(tria.game().gameNumber(), 2);
        QCOMPARE(captions(tria).count("O"), 1);
        QCOMPARE(captions(tria).count("X"), 0);
        QCOMPARE(tria.resultLabel()->text(), QString());
        QCOMPARE(tria.newGameEntry()->palette().color(QPalette::WindowText), QColor(Qt::black));

        // "Chiudi" empties the board and hides the window; the game number stays.
        emit tria.fileTitle()->mouseEntered();
        QTest::mouseClick(tria.closeEntry(), Qt::LeftButton);
        QVERIFY(!tria.isVisible());
        QCOMPARE(captions(tria), QStringList(9, QString()));
        QCOMPARE(tria.game().gameNumber(), 2);
        tria.show();
        QVERIFY(!tria.dropDown()->isVisible());
        // Closing left game 2 with an empty board and without the computer's opening mark, and the
        // human can move first on it.
        QTest::mouseClick(tria.cell(0), Qt::LeftButton);
        QCOMPARE(tria.cell(0)->text(), QString("X"));
    }

    // The digit keys play the cells as a click does; a cell tells assistive tools
    // its place and mark, and its press action plays it too.
    void triaFromTheKeyboard()
    {
        OwnTria own;
        TriaWindow& tria = own.window;
        tria.show();
        QTest::keyClick(&tria, Qt::Key_5);
        QCOMPARE(tria.cell(4)->text(), QString("X"));
        QCOMPARE(captions(tria).count("O"), 1);
        const int empty = firstEmpty(tria);
        QTest::keyClick(tria.cell(empty), Qt::Key_0);                     // no cell, the board stays
        QTest::keyClick(tria.cell(empty), Qt::Key_5, Qt::KeypadModifier); // taken
        QCOMPARE(captions(tria).count("X"), 1);

        QAccessibleInterface* centre = QAccessible::queryAccessibleInterface(tria.cell(4));
        QCOMPARE(centre->role(), QAccessible::Cell);
        QCOMPARE(centre->text(QAccessible::Name), QString("Row 2, column 2, X"));
        QAccessibleInterface* free = QAccessible::queryAccessibleInterface(tria.cell(empty));
        QCOMPARE(free->text(QAccessible::Name), cellName(empty) + ", empty");
        free->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(tria.cell(empty)->text(), QString("X"));
        QCOMPARE(free->text(QAccessible::Name), cellName(empty) + ", X");
    }

    // The File title opens its drop-down when pressed, Tab goes on into it and
    // Escape closes it.
    void triaFileMenuFromTheKeyboard()
    {
        OwnTria own;
        TriaWindow& tria = own.window;
        tria.show();
        QVERIFY(QTest::qWaitForWindowActive(&tria));
        QTest::keyClick(&tria, Qt::Key_7);
        tria.fileTitle()->setFocus();
        QTest::keyClick(tria.fileTitle(), Qt::Key_Space);
        QVERIFY(tria.dropDown()->isVisible());
        QTest::keyClick(tria.fileTitle(), Qt::Key_Tab);
        QCOMPARE(tria.focusWidget(), tria.newGameEntry());
        QTest::keyClick(tria.newGameEntry(), Qt::Key_Escape); // the drop-down goes, the window stays
        QVERIFY(!tria.dropDown()->isVisible());
        QVERIFY(tria.isVisible());
        QCOMPARE(tria.focusWidget(), tria.fileTitle());
        QTest::keyClick(tria.fileTitle(), Qt::Key_Return);
        QTest::keyClick(tria.fileTitle(), Qt::Key_Tab);
        QTest::keyClick(tria.newGameEntry(), Qt::Key_Return);
        QCOMPARE(tria.game().gameNumber(), 2);
        QVERIFY(!tria.dropDown()->isVisible());
    }

    void sudokuCellsAndPuzzles()
    {
        auto& sudoku = static_cast<SudokuWindow&>(desktop_->window(WindowId::Sudoku));
        sudoku.show();
        for (int i = 0; i < SudokuBoard::kCells; ++i)
            QCOMPARE(sudoku.cell(i)->geometry(), SudokuBoard::cellRect(i));
        // Fixed numbers for the middle cell (row 4, column 4: 4 * 9 + 4 = 40), as the loop above
        // would follow a mistake in cellRect itself.
        QCOMPARE(sudoku.cell(40)->geometry(), QRect(134, 187, 30, 30));
        QCOMPARE(sudoku.cell(0)->font().pointSize(), 16);

        // After start puzzle 0; "Nuovo" shows 1, 2 and 0 again, each as laid out.
        for (int puzzle : {0, 1, 2, 0}) {
            const QString layout = SudokuBoard::layout(puzzle);
            for (int i = 0; i < SudokuBoard::kCells; ++i) {
                const bool given = layout.at(i) != u'.';
                QCOMPARE(sudoku.cell(i)->text(), given ? QString(layout.at(i)) : QString());
                QCOMPARE(sudoku.cell(i)->isReadOnly(), given);
            }
            // The click follows the check, so the fourth one moves on from puzzle 0 and the case
            // ends on puzzle 1, where the next case finds the shared window.
            QTest::mouseClick(sudoku.newPuzzleLink(), Qt::LeftButton);
        }
        QCOMPARE(sudoku.board().puzzleNumber(), 1);
    }

    void sudokuTypingAndNew()
    {
        auto& sudoku = static_cast<SudokuWindow&>(desktop_->window(WindowId::Sudoku));
        sudoku.show();
        const QString layout = SudokuBoard::layout(sudoku.board().puzzleNumber());
        const int freeCell = int(layout.indexOf(u'.'));
        const int givenCell = int(layout.indexOf(QRegularExpression("[1-9]")));
        const QString given = sudoku.cell(givenCell)->text();

        // Any text goes into a free cell; a given refuses typing.
        QTest::keyClicks(sudoku.cell(freeCell), "7a");
        QCOMPARE(sudoku.cell(freeCell)->text(), QString("7a"));
        QCOMPARE(sudoku.board().text(freeCell), QString("7a"));
        QTest::keyClicks(sudoku.cell(givenCell), "5");
        QCOMPARE(sudoku.cell(givenCell)->text(), given);

        // "Nuovo" discards the entries without asking.
        QTest::mouseClick(sudoku.newPuzzleLink(), Qt::LeftButton);
        // Three clicks go once round the three puzzles, so freeCell is a free cell again. At
        // another puzzle it could hold a given, which would say nothing about the discarded text.
        QTest::mouseClick(sudoku.newPuzzleLink(), Qt::LeftButton);
        QTest::mouseClick(sudoku.newPuzzleLink(), Qt::LeftButton);
        QCOMPARE(sudoku.cell(freeCell)->text(), QString());
        QCOMPARE(desktop_->errors, QStringList{});
    }

    // The arrows take the focus from cell to cell, the entry there selected; each
    // cell is named by its place.
    void sudokuArrowsMoveBetweenCells()
    {
        auto& sudoku = static_cast<SudokuWindow&>(desktop_->window(WindowId::Sudoku));
        sudoku.show();
        QVERIFY(QTest::qWaitForWindowActive(&sudoku));
        sudoku.cell(10)->setFocus();
        const struct {
            Qt::Key key;
            int cell;
        } steps[] = {{Qt::Key_Right, 11}, {Qt::Key_Down, 20}, {Qt::Key_Left, 19},
                     {Qt::Key_Up, 10},    {Qt::Key_Up, 1},    {Qt::Key_Up, 1}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QCOMPARE(QApplication::focusWidget(), sudoku.cell(step.cell));
        }
        const int free = int(SudokuBoard::layout(sudoku.board().puzzleNumber()).indexOf(u'.', 9));
        sudoku.cell(free)->setFocus();
        QTest::keyClicks(sudoku.cell(free), "4");
        QTest::keyClick(sudoku.cell(free), Qt::Key_Up);
        QTest::keyClick(sudoku.cell(free - 9), Qt::Key_Down);
        QCOMPARE(sudoku.cell(free)->selectedText(), QString("4"));
        QCOMPARE(QAccessible::queryAccessibleInterface(sudoku.cell(80))->text(QAccessible::Name),
                 QString("Row 9, column 9"));
        sudoku.hide();
    }
};

QTEST_MAIN(GameWindowsTest)
#include "test_game_windows.moc"
