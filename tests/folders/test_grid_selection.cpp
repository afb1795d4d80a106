// The arrow keys over icons as they are laid out: where each move leads, and how a
// folder grid pages with the selection, without a window.
#include "FolderFixture.h"
#include "folders/model/GridSelection.h"

#include <QtTest>

namespace {
// A caption line as the tests draw it.
constexpr int kCaptionHeight = 16;

IconGrid gridOf(const GridVariant& variant, int entries, QSize size = kDesignSize)
{
    IconGrid grid(variant, size, measureCaption);
    grid.beginListing();
    for (int i = 0; i < entries; ++i)
        grid.add(QStringLiteral("%1.txt").arg(i)); // 35 pixels: three columns at the design width
    return grid;
}

// Three full rows and one short one: 0 1 2 / 3 4 5 / 6 7 8 / 9.
const QList<QPoint> kFullRows = {{50, 80},   {200, 80}, {350, 80},  {50, 190},  {200, 190},
                                 {350, 190}, {50, 300}, {200, 300}, {350, 300}, {50, 410}};
// A wide caption ended the first row early: 0 1 / 2 3 4.
const QList<QPoint> kShortFirstRow = {{50, 80}, {200, 80}, {50, 190}, {200, 190}, {350, 190}};
// The Home window's icons: two rows of three, not on the folder grid's columns.
const QList<QPoint> kHomeIcons = {{37, 72}, {162, 72}, {290, 72}, {37, 176}, {162, 176}, {290, 176}};
} // namespace

class GridSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void movedIcon_data()
    {
        QTest::addColumn<QList<QPoint>>("places");
        QTest::addColumn<int>("from");
        QTest::addColumn<GridMove>("move");
        QTest::addColumn<int>("to");
        using enum GridMove;
        QTest::newRow("right within a row") << kFullRows << 0 << Right << 1;
        QTest::newRow("right over a row's end") << kFullRows << 2 << Right << 3;
        QTest::newRow("left over a row's start") << kFullRows << 3 << Left << 2;
        QTest::newRow("left at the first stays") << kFullRows << 0 << Left << 0;
        QTest::newRow("right at the last stays") << kFullRows << 9 << Right << 9;
        QTest::newRow("down, same column") << kFullRows << 1 << Down << 4;
        QTest::newRow("up, same column") << kFullRows << 7 << Up << 4;
        QTest::newRow("down into the short last row") << kFullRows << 8 << Down << 9;
        QTest::newRow("down from the last row stays") << kFullRows << 9 << Down << 9;
        QTest::newRow("up from the first row stays") << kFullRows << 2 << Up << 2;
        QTest::newRow("up into a short row: its last") << kShortFirstRow << 4 << Up << 1;
        QTest::newRow("down from a short row") << kShortFirstRow << 1 << Down << 3;
        QTest::newRow("place icons: up") << kHomeIcons << 5 << Up << 2;
        QTest::newRow("place icons: down") << kHomeIcons << 0 << Down << 3;
    }
    void movedIcon()
    {
        QFETCH(QList<QPoint>, places);
        QFETCH(int, from);
        QFETCH(GridMove, move);
        QFETCH(int, to);
        const auto place = [&places](int i) { return places[i]; };
        QCOMPARE(::movedIcon(from, move, static_cast<int>(places.size()), place), to);
    }

    // The folder grid at its design size shows rows 0 and 1 (row 1's caption ends at
    // 266, above the status strip at 274); row 2 starts at 300.
    void selectionPagesWithTheKeys_data()
    {
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<int>("pagedRows");
        QTest::addColumn<GridMove>("move");
        QTest::addColumn<int>("now");
        QTest::addColumn<int>("firstRowTop"); // pair 0's picture after the move
        using enum GridMove;
        QTest::newRow("none: the first pair") << -1 << 0 << Down << 0 << 80;
        QTest::newRow("none, paged on: the page's first") << -1 << 2 << Right << 6 << -140;
        QTest::newRow("none, paged past the end: the last") << -1 << 5 << Left << 9 << -250;
        QTest::newRow("down past the page's bottom") << 4 << 0 << Down << 7 << -30;
        QTest::newRow("right past the page's end") << 5 << 0 << Right << 6 << -30;
        QTest::newRow("up past the page's top") << 3 << 1 << Up << 0 << 80;
        QTest::newRow("within the page: no paging") << 0 << 0 << Down << 3 << 80;
        QTest::newRow("a selection paged away is paged back") << 0 << 3 << Right << 1 << 80;
        QTest::newRow("down at the last row") << 9 << 2 << Down << 9 << -140;
        QTest::newRow("into the short row, two rows on") << 8 << 0 << Down << 9 << -140;
    }
    void selectionPagesWithTheKeys()
    {
        QFETCH(int, selected);
        QFETCH(int, pagedRows);
        QFETCH(GridMove, move);
        QFETCH(int, now);
        QFETCH(int, firstRowTop);
        IconGrid grid = gridOf(kFolderGrid, 10);
        if (selected >= 0)
            grid.select(selected);
        grid.pageRows(pagedRows);
        GridSelection selection(grid, kCaptionHeight);
        QCOMPARE(selection.move(move), now);
        QCOMPARE(selectedPair(grid), now);
        QCOMPARE(grid.pair(0).picture.y(), firstRowTop);
        QVERIFY(selection.onPage(now));
        QVERIFY(grid.pair(now).visible);
    }

    // The Trash's rows start 10 higher; a window too low for a whole pair keeps the
    // selected one at the page's top; an empty folder has nothing to select.
    void pagingEdges()
    {
        IconGrid trash = gridOf(kTrashGrid, 7);
        GridSelection inTrash(trash, kCaptionHeight);
        trash.select(3); // row 1 at 180: its caption ends at 256
        QCOMPARE(inTrash.move(GridMove::Down), 6);
        QCOMPARE(trash.pair(6).picture.y(), 180);

        IconGrid low = gridOf(kFolderGrid, 6, QSize(396, 150)); // status strip at 124
        GridSelection inLow(low, kCaptionHeight);
        QCOMPARE(inLow.move(GridMove::Right), 0);
        QCOMPARE(low.pair(0).picture.y(), 80);
        QVERIFY(!inLow.onPage(0));
        QCOMPARE(inLow.move(GridMove::Down), 3);
        QCOMPARE(low.pair(3).picture.y(), 80);

        IconGrid empty = gridOf(kFolderGrid, 0);
        GridSelection none(empty, kCaptionHeight);
        QCOMPARE(none.keyStart(), std::nullopt);
        QCOMPARE(none.move(GridMove::Down), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(GridSelectionTest)
#include "test_grid_selection.moc"
