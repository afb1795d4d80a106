#include "ScriptedDraw.h"
#include "games/tria/TriaGame.h"

#include <QTest>

namespace {

// The board as nine characters row by row: "X", "O" or "." for an empty cell.
QString board(const TriaGame& game)
{
    QString text;
    for (int cell = 0; cell < TriaGame::kCells; ++cell) {
        const QString caption = game.caption(cell);
        text += caption.isEmpty() ? QStringLiteral(".") : caption;
    }
    return text;
}

const QString kBlankResult(12, QLatin1Char(' '));

} // namespace

class TestTria : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithBareScores()
    {
        const TriaGame game(ScriptedDraw().function());
        QCOMPARE(board(game), QStringLiteral("........."));
        QCOMPARE(game.resultText(), kBlankResult);
        QCOMPARE(game.humanScoreText(), QStringLiteral("Human: "));
        QCOMPARE(game.computerScoreText(), QStringLiteral("Computer: "));
        QCOMPARE(game.gameNumber(), 1);
        QVERIFY(!game.won());
    }

    void computerAnswers_data()
    {
        QTest::addColumn<bool>("computerBegins");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QString>("expectedBoard");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("humanPoints");
        QTest::addColumn<int>("computerPoints");

        QTest::newRow("blocks a row") << false << QList{5} << QList{0, 1} << "XXO..O..." << kBlankResult << 0 << 0;
        // Threats in the left column and the middle row: the column comes first in
        // the blocking order, so the user then completes the row.
        QTest::newRow("left column before middle row") << false << QList{8, 2} << QList{0, 4, 3, 5} << "X.OXXXO.O"
                                                       << "You win" << 1 << 0;
        QTest::newRow("blocks the anti-diagonal")
            << false << QList{0} << QList{2, 4} << "O.X.X.O.." << kBlankResult << 0 << 0;
        QTest::newRow("takes the centre between corners")
            << false << QList{1} << QList{0, 8} << "XO..O...X" << kBlankResult << 0 << 0;
        // Draws that hit a taken cell are repeated; the bottom-right cell can be drawn.
        QTest::newRow("draws again on a taken cell") << true << QList{8, 8, 4} << QList{0} << "X...O...O"
                                                     << "" << 0 << 0;
        // The last move, with one empty cell, fills it; the full board scores nothing.
        QTest::newRow("fills the last cell, a draw")
            << true << QList{0, 3, 1, 4, 5, 8} << QList{4, 6, 1, 5} << "OXOOXXXOO"
            << "" << 0 << 0;
        // The block at 2 finishes the top row and the right column at once.
        // The user's 7 finishes the middle column and the bottom row at once.
        QTest::newRow("user completes two lines") << false << QList{3, 5} << QList{1, 6, 4, 8, 7} << "OXOOXOXXX"
                                                  << "You win" << 2 << 0;
        QTest::newRow("two lines at once") << true << QList{0, 1, 8} << QList{4, 7, 3, 6} << "OOOXXOXXO"
                                           << "I win" << 0 << 2;
    }

    void computerAnswers()
    {
        QFETCH(bool, computerBegins);
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, moves);
        QFETCH(QString, expectedBoard);
        QFETCH(QString, result);
        QFETCH(int, humanPoints);
        QFETCH(int, computerPoints);

        ScriptedDraw script(draws);
        TriaGame game(script.function());
        if (computerBegins)
            game.newGame();
        for (int cell : moves)
            QVERIFY(game.play(cell));

        QCOMPARE(board(game), expectedBoard);
        QCOMPARE(game.resultText(), result);
        QCOMPARE(game.humanPoints(), humanPoints);
        QCOMPARE(game.computerPoints(), computerPoints);
        QCOMPARE(script.left(), 0);
        QCOMPARE(script.ranges(), QList<int>(draws.size(), TriaGame::kCells));
        QCOMPARE(game.lastDraw(), draws.last());
    }

    void refusedClicksChangeNothing()
    {
        // Win the first game on the middle row; the script allows no further draw.
        ScriptedDraw script({8, 2});
        TriaGame game(script.function());
        for (int cell : {0, 4, 3, 5})
            game.play(cell);
        QVERIFY(game.won());
        const QString won = board(game);

        QVERIFY(!game.play(1)); // empty cell after the win
        QVERIFY(!game.play(0)); // the user's own cell
        QVERIFY(!game.play(8)); // the computer's cell
        QCOMPARE(board(game), won);
        QCOMPARE(game.humanScoreText(), QStringLiteral("Human: 1"));
        QCOMPARE(game.computerScoreText(), QStringLiteral("Computer: "));
    }

    void gamesAlternateAndScoresLast()
    {
        ScriptedDraw script({8, 2, 6});
        TriaGame game(script.function());
        for (int cell : {0, 4, 3, 5})
            game.play(cell);

        game.newGame(); // game 2: the computer opens
        QCOMPARE(game.gameNumber(), 2);
        QCOMPARE(board(game), QStringLiteral("......O.."));
        QCOMPARE(game.resultText(), QString());
        QVERIFY(!game.won());

        game.newGame(); // game 3: the user opens, no draw
        QCOMPARE(game.gameNumber(), 3);
        QCOMPARE(board(game), QStringLiteral("........."));
        QCOMPARE(game.humanScoreText(), QStringLiteral("Human: 1"));
        QCOMPARE(script.left(), 0);
    }

    void closingEmptiesTheBoardOnly()
    {
        ScriptedDraw script({8, 2, 7, 7});
        TriaGame game(script.function());
        for (int cell : {0, 4, 3, 5})
            game.play(cell);

        // A won game stays won on the emptied board until the next game.
        game.clearBoard();
        QCOMPARE(board(game), QStringLiteral("........."));
        QVERIFY(!game.play(0));

        // In the middle of a game the emptied board simply takes the next move.
        game.newGame();
        game.newGame();
        QCOMPARE(game.gameNumber(), 3);
        game.clearBoard();
        QCOMPARE(game.gameNumber(), 3);
        QVERIFY(game.play(0));
        QCOMPARE(board(game), QStringLiteral("X......O."));
        QCOMPARE(game.humanPoints(), 1);
    }

    // The digits lay the cells out as the number pad does, from either block of keys.
    void digitKeysFollowTheNumberPad_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("cell"); // -1: no cell
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("7 top left") << int(Qt::Key_7) << none << 0;
        QTest::newRow("9 top right") << int(Qt::Key_9) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2;
        QTest::newRow("4 middle left") << int(Qt::Key_4) << none << 3;
        QTest::newRow("5 centre") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 4;
        QTest::newRow("6 middle right") << int(Qt::Key_6) << none << 5;
        QTest::newRow("1 bottom left") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 6;
        QTest::newRow("2 bottom middle") << int(Qt::Key_2) << none << 7;
        QTest::newRow("3 bottom right") << int(Qt::Key_3) << none << 8;
        QTest::newRow("0 is no cell") << int(Qt::Key_0) << none << -1;
        QTest::newRow("a letter") << int(Qt::Key_A) << none << -1;
        QTest::newRow("Ctrl+5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
        QTest::newRow("Alt+1") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::AltModifier) << -1;
    }

    void digitKeysFollowTheNumberPad()
    {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QTEST(TriaGame::cellOfKey(qtKey, modifiers).value_or(-1), "cell");
    }
};

QTEST_GUILESS_MAIN(TestTria)
#include "test_tria.moc"
