// The icon table and the icon pairs' placement and visibility rules, without disk.
#include "FolderFixture.h"
#include "folders/model/GripRule.h"
#include "folders/model/IconGrid.h"
#include "folders/model/IconTable.h"

#include <QtTest>

namespace {

// Fills icon grids in memory and compares the resulting places, visible flags, icons and hits with
// values worked out by hand. Most tests start from gridOf, which opens a listing and adds the
// names in order; they then page, resize or select and read the pairs back through pictures and
// visibility. Captions are measured by the fixture's measureCaption, 7 pixels a character for the
// short names, so the column breaks can be calculated. At the design size the placing limit is 396
// and the status strip starts at 274. The last tests check the caption measures by themselves,
// with counting or recording callbacks in place of a font.
IconGrid gridOf(const GridVariant& variant, const QStringList& names, QSize size = kDesignSize)
{
    IconGrid grid(variant, size, measureCaption);
    grid.beginListing();
    for (const QString& name : names)
        grid.add(name);
    return grid;
}

// Reads the pairs in use, in listing order, so index i belongs to the i-th name added when the
// grid does not sort. Pairs left over from a longer earlier listing do not show up here.
QList<QPoint> pictures(const IconGrid& grid)
{
    QList<QPoint> points;
    for (const IconPair& pair : grid.inUse())
        points << pair.picture;
    return points;
}

// Reports the pair's own visible flag, which says nothing about whether the status strip or the
// window edge covers the pair.
QList<bool> visibility(const IconGrid& grid)
{
    QList<bool> shown;
    for (const IconPair& pair : grid.inUse())
        shown << pair.visible;
    return shown;
}

// Five characters: 35 pixels wide.
const QStringList kFourShort = {"a.txt", "b.txt", "c.txt", "d.txt"};

} // namespace

// Qt Test runs each private slot as a test, calling the slot of the same name with _data first to
// get its rows. The tests build their own grids and measures, so none depends on another having
// run.
class FolderGridTest : public QObject {
    Q_OBJECT

private slots:
    void iconChoice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("file");
        const auto row = [](const char* name, bool folder, const char* file) {
            // The suffix keeps the row tags apart where one name is tested both as a file and as a
            // folder, as "notes.txt" is.
            QTest::addRow("%s%s", name, folder ? " (folder)" : "") << QString(name) << folder << QString(file);
        };
        // The kind decides a folder, never the name; files go by their ending.
        row("README", false, "zerosize.png");
        row("Recipes", true, "folder.png");
        // The ending is matched without needing a dot: a file called just "docx" gets the Word
        // icon.
        row("docx", false, "msword.png");
        row("old.files", true, "folder.png");
        row("notes.txt", true, "folder.png");
        row("notes.txt", false, "application-text.png");
        row("a.jpg", false, "image-png.png");
        row("a.bmp", false, "image-png.png");
        row("a.png", false, "image-png.png");
        // Endings are compared case-sensitively, so JPG is unknown although jpg is not, and an
        // unknown ending falls back to zerosize.png.
        row("PHOTO.JPG", false, "zerosize.png");
        row("photo.jpeg", false, "zerosize.png");
        row("a.doc", false, "msword.png");
        row("a.docx", false, "msword.png");
        row("a.xls", false, "excel.png");
        row("a.xlsx", false, "excel.png");
        row("a.ppt", false, "powerpoint.png");
        row("a.pptx", false, "powerpoint.png");
        row("a.pdf", false, "pdf.png");
        row("page.html", false, "html.png");
        row("page.htm", false, "html.png");
        row("a.zip", false, "zip.png");
        row("a.rar", false, "zip.png");
        row("a.mp3", false, "audio-midi.png");
        row("a.wav", false, "audio-midi.png");
        row("a.mid", false, "audio-midi.png");
        row("a.avi", false, "mime.png");
        row("a.b", false, "zerosize.png");
        row(".txt", false, "application-text.png");
        row("a.gif", false, "zerosize.png");
    }
    void iconChoice()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(QString, file);
        using platform::EntryKind;
        // Both link values must give the same icon file: being a link does not change the choice.
        for (const bool link : {false, true})
            QCOMPARE(iconFileName(iconFor(name, {folder ? EntryKind::Folder : EntryKind::File, link})), file);
    }

    void placementAtDesignWidth_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QPoint>>("expected");
        // Columns stand 150 pixels apart from x 50. "abcdef" is 42 wide, and 350 + 42 = 392 still
        // fits within 396.
        QTest::newRow("three columns") << QStringList{"a.txt", "b.txt", "abcdef"}
                                       << QList<QPoint>{{50, 80}, {200, 80}, {350, 80}};
        // 350 + 49 > 396: the third caption starts the next row.
        QTest::newRow("wide third caption") << QStringList{"a.txt", "b.txt", "abc.txt", "d.txt"}
                                            << QList<QPoint>{{50, 80}, {200, 80}, {50, 190}, {200, 190}};
        // 50 + 350 > 396: row 0 stays empty.
        QTest::newRow("wide first caption")
            << QStringList{QString(50, 'x') + ".txt", "b.txt"} << QList<QPoint>{{50, 190}, {200, 190}};
    }
    void placementAtDesignWidth()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<QPoint>, expected);
        const IconGrid grid = gridOf(kFolderGrid, names);
        QCOMPARE(pictures(grid), expected);
        // The caption sits 60 pixels below the top of its picture and shares its left edge, also
        // when the first pair has been pushed down to row 1.
        QCOMPARE(grid.captionPos(0), expected[0] + QPoint(0, 60));
    }

    // The Trash starts its rows at 70 instead of 80, with the same step of 110 to the next row:
    // pair 3 lands at 180 and its caption at 240.
    void trashRowsAreHigher()
    {
        const IconGrid grid = gridOf(kTrashGrid, kFourShort);
        QCOMPARE(pictures(grid), (QList<QPoint>{{50, 70}, {200, 70}, {350, 70}, {50, 180}}));
        QCOMPARE(grid.captionPos(3), QPoint(50, 240));
    }

    void creationHidesRowsBelowStatusStrip_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::addColumn<QList<bool>>("shown");
        const QStringList names = kFourShort + QStringList{"e.txt", "f.txt", "g.txt"};
        // Folder: row 1 ends at 280, below 274. Trash: row 1 ends at 270, row 2 at 380.
        QTest::newRow("folder") << false << QList<bool>{true, true, true, false, false, false, false};
        // The strip starts at 274, so a Trash row ending at 270 stays in sight. The ten pixels
        // between the two variants decide the fate of the whole second row.
        QTest::newRow("trash") << true << QList<bool>{true, true, true, true, true, true, false};
    }
    void creationHidesRowsBelowStatusStrip()
    {
        QFETCH(bool, trash);
        QFETCH(QList<bool>, shown);
        IconGrid grid = gridOf(trash ? kTrashGrid : kFolderGrid, kFourShort + QStringList{"e.txt", "f.txt", "g.txt"});
        // Adding names hides nothing, not even the third row that starts far below the strip.
        // Hiding is a separate step that applyCreationRule takes.
        QCOMPARE(visibility(grid), QList<bool>(7, true));
        grid.applyCreationRule();
        QCOMPARE(visibility(grid), shown);
    }

    // Paging shifts all the rows by 110 pixels and sets the visible flags anew from the new
    // places. It stops neither above the first row nor at the last one.
    void pagingMovesRowsWithoutLimits()
    {
        IconGrid grid = gridOf(kFolderGrid, kFourShort);
        grid.nextRow();
        grid.nextRow();
        grid.previousRow();
        // Two steps forward and one back leave a shift of one row: row 0 goes from 80 to -30,
        // above the toolbar's lower edge and so hidden, and row 1 from 190 to 80.
        QCOMPARE(pictures(grid), (QList<QPoint>{{50, -30}, {200, -30}, {350, -30}, {50, 80}}));
        QCOMPARE(visibility(grid), (QList<bool>{false, false, false, true}));

        grid.previousRow();
        grid.previousRow();
        // Below the first row: the band under the toolbar is empty; the status strip covers row 1.
        QCOMPARE(pictures(grid)[0], QPoint(50, 190));
        // Row 1 now starts at 300, below the strip's top, yet counts as visible: paging judges
        // pairs against the toolbar and leaves the lower edge to the strip that covers them.
        QCOMPARE(visibility(grid), QList<bool>(4, true));

        // A new listing starts at the unpaged place again, whatever shift the previous one had.
        grid.beginListing();
        grid.add("a.txt");
        QCOMPARE(grid.pair(0).picture, QPoint(50, 80));
    }

    void activationShowsOnlyPairsBelowToolbar()
    {
        IconGrid grid = gridOf(kFolderGrid, kFourShort);
        grid.nextRow();
        grid.hideAll();
        QCOMPARE(visibility(grid), QList<bool>(4, false));
        // Activation does not simply show everything again: row 0, paged up to -30, has to stay
        // hidden or it would be drawn over the toolbar.
        grid.activated();
        QCOMPARE(visibility(grid), (QList<bool>{false, false, false, true}));
    }

    void gripWithoutPressPlacesAgainAndUndoesPaging()
    {
        IconGrid grid = gridOf(kFolderGrid, kFourShort);
        grid.nextRow();
        // Without a held size the window keeps its size, but the pairs are still placed anew from
        // row 0, which drops the paging.
        grid.gripMoved(std::nullopt);
        // The limit is now 396 - 20: the third caption (350 + 35) no longer fits.
        QCOMPARE(pictures(grid), (QList<QPoint>{{50, 80}, {200, 80}, {50, 190}, {200, 190}}));
        QCOMPARE(grid.windowSize(), kDesignSize);
    }

    // A folder window judges visibility on the places before the move, with 10 pixels
    // to spare; the Trash places first with the old width and spares nothing.
    void heldGripOrderPerVariant()
    {
        IconGrid folder = gridOf(kFolderGrid, kFourShort);
        // Pair 3 was on row 1, ending at 280, and the strip now starts at 306 - 26 = 280. It is
        // judged there, although the move puts it on row 0.
        folder.gripMoved(QSize(700, 306)); // status strip at 280; row 1 ends at 280
        QCOMPARE(pictures(folder), (QList<QPoint>{{50, 80}, {200, 80}, {350, 80}, {500, 80}}));
        QCOMPARE(visibility(folder), QList<bool>(4, true));
        folder.gripMoved(QSize(700, 295)); // strip at 269: row 0 ends at 170
        QCOMPARE(visibility(folder), QList<bool>(4, true));

        IconGrid trash = gridOf(kTrashGrid, kFourShort);
        // The old width gives 396 - 20 = 376, so the third caption, ending at 385, wraps. Row 1
        // then ends at 270, one pixel past the strip at 269, and is hidden.
        trash.gripMoved(QSize(700, 295)); // placed at limit 376, then judged against 269
        QCOMPARE(pictures(trash), (QList<QPoint>{{50, 70}, {200, 70}, {50, 180}, {200, 180}}));
        QCOMPARE(visibility(trash), (QList<bool>{true, true, false, false}));
        trash.gripMoved(std::nullopt); // now the new width counts
        // The limit is now 700 - 20 = 680, and the fourth caption ends at 535, so all four fit on
        // one row.
        QCOMPARE(pictures(trash), (QList<QPoint>{{50, 70}, {200, 70}, {350, 70}, {500, 70}}));
    }

    void gripWindowSizeFollowsPointerLessGrabOffset_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("grabOffset");
        QTest::addColumn<QSize>("size");
        // Width is 393 plus the pointer's x plus 3, height the pointer's y less the grab offset
        // plus 30: 393 + 10 + 3 = 406 and 270 - 0 + 30 = 300.
        QTest::newRow("no title press yet") << QPoint(10, 270) << 0 << QSize(406, 300);
        QTest::newRow("pulled left and up") << QPoint(-96, 170) << 0 << QSize(300, 200);
        QTest::newRow("grabbed 12 below the strip's top") << QPoint(0, 270) << 12 << QSize(396, 288);
    }
    void gripWindowSizeFollowsPointerLessGrabOffset()
    {
        QFETCH(QPoint, pointer);
        QFETCH(int, grabOffset);
        QFETCH(QSize, size);
        QCOMPARE(gripWindowSize(393, pointer, grabOffset), size);
    }

    void enlargePlacesAgainKeepingVisibility()
    {
        QStringList names;
        for (int i = 0; i < 10; ++i)
            names << QStringLiteral("%1.txt").arg(i);
        IconGrid grid = gridOf(kFolderGrid, names);
        grid.applyCreationRule();
        const QList<bool> before = visibility(grid);
        grid.resized(QSize(1280, 974)); // limit 1260: eight columns, 1250 + 35 does not fit
        QCOMPARE(grid.pair(7).picture, QPoint(1100, 80));
        QCOMPARE(grid.pair(8).picture, QPoint(50, 190));
        // Pairs 3 to 7 have moved up to row 0 in plain view, yet stay hidden as the creation rule
        // left them: resizing places pairs but does not judge them again.
        QCOMPARE(visibility(grid), before);
        QCOMPARE(grid.statusStripTop(), 948);
    }

    void selectionHighlightsOneAndListingClearsIt()
    {
        IconGrid grid = gridOf(kFolderGrid, kFourShort);
        grid.select(2);
        // Selecting a second pair must clear the first, since a single highlight is allowed at a
        // time.
        grid.select(1);
        QCOMPARE(grid.pair(1).selected, true);
        QCOMPARE(grid.pair(2).selected, false);
        grid.beginListing();
        grid.add("z.txt");
        grid.add("y.txt");
        // Pair 1 held the highlight before the new listing. The second name added takes the same
        // index and must not inherit it.
        QCOMPARE(grid.pair(1).selected, false);
    }

    // Sorted: the folders (here the names without a dot) come first; numbers in
    // names count as numbers. Unsorted: as given.
    void listingOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("listed");
        const QStringList given = {"file10.txt", "Zeta", "file2.txt", "alpha", "b.txt", "file1.txt"};
        QTest::newRow("as listed") << int(ListingOrder::AsListed) << given << given;
        QTest::newRow("folders first, natural")
            << int(ListingOrder::FoldersFirstNatural) << given
            << QStringList{"alpha", "Zeta", "b.txt", "file1.txt", "file2.txt", "file10.txt"};
    }
    void listingOrder()
    {
        QFETCH(int, order);
        QFETCH(QStringList, given);
        QFETCH(QStringList, listed);
        const auto typeOf = [](const QString& name) {
            return platform::EntryType(name.contains('.') ? platform::EntryKind::File : platform::EntryKind::Folder);
        };
        // Runs a full listing from beginListing to endListing with the order under test. Both
        // grids compared below get their entry types from typeOf, so a difference in icons can
        // come only from the ordering.
        const auto listing = [&](const QStringList& names, ListingOrder listingOrder) {
            IconGrid grid(kFolderGrid, kDesignSize, measureCaption, listingOrder);
            grid.beginListing();
            for (const QString& name : names)
                grid.add(name, typeOf(name));
            grid.endListing();
            return grid;
        };
        const IconGrid grid = listing(given, ListingOrder(order));
        QCOMPARE(captions(grid), listed);
        // Placed as a listing in that order would place them: the icons moved with the names.
        const IconGrid inOrder = listing(listed, ListingOrder::AsListed);
        // Positions depend on caption widths, so a sort that swapped names without placing the
        // pairs again could leave a wide caption where it does not fit.
        QCOMPARE(pictures(grid), pictures(inOrder));
        for (int i = 0; i < grid.count(); ++i)
            QCOMPARE(grid.pair(i).icon, inOrder.pair(i).icon);
    }

    // A new listing of the same folder keeps the selected entry by its name and the
    // page, at most at its new last row; an entry gone leaves nothing selected.
    void newListingReturnsToThePlace_data()
    {
        QTest::addColumn<QStringList>("relisted");
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<int>("firstRowTop");
        const QStringList many = {"n.txt", "a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt", "h.txt"};
        // "n.txt" in front pushes "g.txt" from index 6 to 7. Nine entries still fill three rows,
        // so the page two rows down is kept and row 0 stands at -140.
        QTest::newRow("entry added before") << many << 7 << 80 - 2 * 110;
        // Four entries make two rows, so the remembered two rows of paging are cut to one: 80 -
        // 110 = -30.
        QTest::newRow("shorter, page at last row") << QStringList{"a.txt", "b.txt", "c.txt", "g.txt"} << 3 << 80 - 110;
        QTest::newRow("selected entry gone") << QStringList{"a.txt", "b.txt"} << -1 << 80;
        // With no pairs there is no first row to look at, so the last column goes unread.
        QTest::newRow("empty") << QStringList{} << -1 << 0;
    }
    void newListingReturnsToThePlace()
    {
        QFETCH(QStringList, relisted);
        QFETCH(int, selected);
        QFETCH(int, firstRowTop);
        IconGrid grid = gridOf(kFolderGrid, {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt", "h.txt"});
        grid.select(6); // "g.txt", on row 2
        grid.nextRow();
        grid.nextRow();
        // The place must be taken before beginListing, which clears both the selection and the
        // paging that returnTo is to restore.
        const IconGrid::ShownPlace place = grid.shownPlace();
        QCOMPARE(place.rowsPaged, 2);
        grid.beginListing();
        for (const QString& name : relisted)
            grid.add(name);
        grid.endListing();
        grid.returnTo(place);
        std::optional<int> now;
        for (int i = 0; i < grid.count(); ++i)
            if (grid.pair(i).selected)
                now = i;
        QCOMPARE(now.value_or(-1), selected);
        if (grid.count() > 0) {
            QCOMPARE(grid.pair(0).picture.y(), firstRowTop);
            QCOMPARE(grid.pair(0).visible, firstRowTop >= IconGrid::kToolbarBottom);
        }
    }

    void hitTesting_data()
    {
        QTest::addColumn<int>("rowsDown"); // paging before the click; negative: up
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("pair"); // -1: none
        QTest::newRow("first picture") << 0 << QPoint(50, 80) << 0;
        // The picture of pair 1 starts at (200, 80) and is 90 pixels square, so (289, 169) is its
        // last pixel inside.
        QTest::newRow("picture's last pixel") << 0 << QPoint(289, 169) << 1;
        QTest::newRow("between columns") << 0 << QPoint(150, 100) << -1;
        // The picture ends at 169. A point on the caption beneath it misses, as only the picture
        // takes hits.
        QTest::newRow("caption below its picture") << 0 << QPoint(55, 175) << -1;
        QTest::newRow("row hidden at creation") << 0 << QPoint(60, 200) << -1;
        // Row 0 now spans -30 to 59, so the point does lie in its picture; the pair is passed over
        // because it is hidden.
        QTest::newRow("row paged up, hidden") << -1 << QPoint(60, 55) << -1;
        // Paging brings pair 3 to (50, 80) and shows it again, although the creation rule had
        // hidden it.
        QTest::newRow("row paged up into view") << -1 << QPoint(60, 100) << 3;
        // Row 0 has moved down to 190 and reaches 279, but the strip covers everything from 274,
        // so a click at 275 belongs to the strip.
        QTest::newRow("status strip over a shown pair") << 1 << QPoint(60, 275) << -1;
    }
    void hitTesting()
    {
        QFETCH(int, rowsDown);
        QFETCH(QPoint, point);
        QFETCH(int, pair);
        IconGrid grid = gridOf(kFolderGrid, kFourShort);
        grid.applyCreationRule(); // pair 3, on row 1, is hidden
        // previousRow moves the rows down and nextRow moves them up, hence the crossed calls; for
        // a given sign one of the two loops does nothing.
        for (int i = 0; i < rowsDown; ++i)
            grid.previousRow();
        for (int i = 0; i > rowsDown; --i)
            grid.nextRow();
        QCOMPARE(grid.pairAt(point).value_or(-1), pair);
    }

    void rememberedWidthsAreMeasuredOnce()
    {
        int calls = 0;
        const CaptionMeasure measure = rememberingMeasure([&calls](const QString& text) {
            ++calls;
            return measureCaption(text);
        });
        // The copy is made before anything is measured, so it can answer from memory only if both
        // share one store. Three queries for two different texts must cost two calls.
        const CaptionMeasure shared = measure;
        QCOMPARE(measure("a.txt"), 35);
        QCOMPARE(shared("a.txt"), 35);
        QCOMPARE(shared("ab.txt"), 42);
        QCOMPARE(calls, 2);
    }

    // Latin text is summed from the table of advances; text that needs shaping is
    // measured whole.
    void characterSumMeasureSumsUnshapedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("ascii") << "ab.txt" << 42;
        // Three advances of 2.5 add up to 7.5 and round to 8. Rounding each one first would give
        // 9.
        QTest::newRow("halves rounded once") << "iii" << 8;
        QTest::newRow("latin-1") << "Stra\u00dfe" << 42;
        QTest::newRow("combining mark") << "e\u0301.txt" << -1;
        QTest::newRow("other script") << "\u65e5\u672c" << -1;
        QTest::newRow("surrogate pair") << "\U0001F600" << -1;
    }
    void characterSumMeasureSumsUnshapedText()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        // The whole-text measure returns -1, a width no sum can give, so the expected value also
        // tells which way was taken.
        const CaptionMeasure measure =
            characterSumMeasure([](QChar c) { return c == u'i' ? 2.5 : 7.0; }, [](const QString&) { return -1; });
        QCOMPARE(measure(text), width);
    }

    // The font is asked only for the characters the captions hold, each once, and
    // copies of the measure share what it was told.
    void characterAdvancesAreAskedOnceWhenMet()
    {
        QString asked;
        const CaptionMeasure measure = characterSumMeasure(
            [&asked](QChar c) {
                asked += c;
                return 7.0;
            },
            [](const QString&) { return -1; });
        const CaptionMeasure shared = measure;
        QCOMPARE(measure("abba"), 28);
        QCOMPARE(shared("bad"), 21);
        // "bad" adds just the d: a and b were learned through the other copy, and the repeated
        // letters of "abba" were not asked for twice.
        QCOMPARE(asked, QStringLiteral("abd"));
    }

    // A listing longer than the pairs made at start gets a pair for every name, and
    // paging reaches the last of them: row by row, or at once with End.
    void everyEntryIsReachedByPaging_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::newRow("folder") << false;
        QTest::newRow("trash") << true;
    }
    void everyEntryIsReachedByPaging()
    {
        QFETCH(bool, trash);
        const GridVariant& variant = trash ? kTrashGrid : kFolderGrid;
        QStringList names;
        // Four names more than the pairs made at start force the grid to create further ones.
        for (int i = 0; i < variant.pairsAtStart + 4; ++i)
            names << QStringLiteral("%1.txt").arg(i);
        IconGrid grid = gridOf(variant, names);
        QCOMPARE(captions(grid), names);
        const int last = grid.count() - 1;
        const QPoint firstRowAt = grid.pair(0).picture;

        grid.lastRow();
        // The last row is brought to where the first row stood, not merely into sight.
        QCOMPARE(grid.pair(last).picture.y(), firstRowAt.y());
        QVERIFY(grid.pair(last).visible);
        QVERIFY(!grid.pair(0).visible);
        QCOMPARE(grid.pairAt(grid.pair(last).picture), last);

        // The distance row 0 has moved, divided by the row step, gives the number of single steps
        // needed. It must be read before firstRow puts the rows back.
        const int rowsToLast = (firstRowAt.y() - grid.pair(0).picture.y()) / IconGrid::kRowStep;
        grid.firstRow();
        QCOMPARE(grid.pair(0).picture, firstRowAt);
        for (int row = 0; row < rowsToLast; ++row)
            grid.nextRow();
        QCOMPARE(grid.pairAt(grid.pair(last).picture), last);

        grid.beginListing(); // a shorter listing reuses the pairs
        grid.add("a.txt");
        QCOMPARE(captions(grid), QStringList{"a.txt"});
    }
};

// Starts without a GUI application, which suffices because caption widths come from plain
// functions and no font or window is used.
QTEST_GUILESS_MAIN(FolderGridTest)
#include "test_folder_grid.moc"
