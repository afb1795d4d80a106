// The folder windows, the Trash and the place windows driven from the keyboard on a
// whole desktop with the recording host: each key reaches the window from where the
// focus is, and does what the pointer or the icon menu does.
#include "support/DesktopFixture.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Picture.h"
#include "folders/places/PlaceWindow.h"
#include "folders/trash/TrashWindow.h"
#include "folders/view/FolderWindow.h"
#include "folders/view/IconView.h"
#include "FolderFixture.h"
#include "FolderWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

namespace {
using enum WindowId;

// Shown and active, as a window the user works in: only then do focus changes
// count.
void showActive(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("window not active");
}

// A key as a person types it: to the window's focus widget, going on to the window
// as far as that widget lets it.
void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
}

// Backtab until `target` has the focus; false when it never comes round.
bool backtabTo(QWidget& window, QWidget* target)
{
    for (int step = 0; step < 30 && window.focusWidget() != target; ++step)
        QTest::keyClick(window.focusWidget(), Qt::Key_Backtab);
    return window.focusWidget() == target;
}

// The Documents window listing exactly `files` (names without a dot are folders).
FolderWindow& documentsWith(DesktopFixture& desktop, const QStringList& files)
{
    for (const QString& name : files)
        !name.contains('.') ? QDir().mkpath(kHome + "Documents/" + name) : writeFile(kHome + "Documents/" + name, "x");
    auto& documents = windowOf<FolderWindow>(desktop, DocumentsFolder);
    documents.navigator().list();
    showActive(documents);
    return documents;
}
} // namespace

class FolderKeysTest : public QObject {
    Q_OBJECT

private slots:
    // The arrows move the selection a click made, through the grid as it stands, and
    // page with it; Page Up and Page Down page as "< Prev" and "Next >" do.
    void arrowsMoveTheSelectionAndPageWithIt()
    {
        DesktopFixture desktop;
        FolderWindow& documents =
            documentsWith(desktop, {"0.txt", "1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "6.txt", "7.txt"});
        const IconGrid& grid = documents.navigator().grid();
        QCOMPARE(documents.focusWidget(), documents.view());
        QVERIFY(grid.pair(0).selected); // the window opens on its first entry

        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, pictureCentre(grid, 1));
        type(documents, Qt::Key_Right);
        type(documents, Qt::Key_Down);
        QCOMPARE(selectedPair(grid), 5);
        type(documents, Qt::Key_Down); // into the short third row, a row on
        QCOMPARE(selectedPair(grid), 7);
        QCOMPARE(grid.pair(0).picture.y(), 80 - IconGrid::kRowStep);
        QVERIFY(!grid.pair(0).visible);

        type(documents, Qt::Key_PageUp);
        QCOMPARE(grid.pair(0).picture.y(), 80);
        type(documents, Qt::Key_PageDown);
        type(documents, Qt::Key_PageDown);
        QCOMPARE(grid.pair(0).picture.y(), 80 - 2 * IconGrid::kRowStep);
        type(documents, Qt::Key_Left); // the selection comes back onto the page
        QCOMPARE(selectedPair(grid), 6);
        QVERIFY(onPage(grid, 6, documents.view()->captionHeight()));

        // The keys come from any control of the window that does not take them.
        documents.backButton()->setFocus();
        type(documents, Qt::Key_Up);
        QCOMPARE(selectedPair(grid), 3);
        QVERIFY(desktop.errors.isEmpty());
    }

    // Tab into the list marks where the arrows start; a click leaves the focus where
    // it was.
    void tabIntoTheListSelectsItsFirstPair()
    {
        DesktopFixture desktop;
        FolderWindow& documents = documentsWith(desktop, {"a.txt", "b.txt"});
        documents.forwardButton()->setFocus();
        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, pictureCentre(documents.navigator().grid(), 1));
        QCOMPARE(documents.focusWidget(), documents.forwardButton());
        QVERIFY(backtabTo(documents, documents.view()));
        QCOMPARE(selectedPair(documents.navigator().grid()), 1); // kept

        documents.navigator().list(); // a listing forgets the selection
        documents.backButton()->setFocus();
        QVERIFY(backtabTo(documents, documents.view()));
        QCOMPARE(selectedPair(documents.navigator().grid()), 0);
    }

    void enterOpensBackspaceAndAltArrowsNavigate()
    {
        DesktopFixture desktop;
        QDir().mkpath(kHome + "Documents/Sub");
        writeFile(kHome + "Documents/Sub/inner.txt", "x");
        FolderWindow& documents = documentsWith(desktop, {"report.pdf"});
        const IconGrid& grid = documents.navigator().grid();
        const QString root = documents.navigator().currentFolder();

        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, pictureCentre(grid, indexOf(grid, "Sub")));
        type(documents, Qt::Key_Return);
        QCOMPARE(captions(grid), QStringList{"inner.txt"});
        type(documents, Qt::Key_Backspace);
        QCOMPARE(documents.navigator().currentFolder(), root);
        type(documents, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(captions(grid), QStringList{"inner.txt"});
        type(documents, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(documents.navigator().currentFolder(), root);
        QVERIFY(!selectedPair(grid)); // a new listing selects nothing
        type(documents, Qt::Key_Return);
        QCOMPARE(documents.navigator().currentFolder(), root);

        desktop.log->clear();
        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, pictureCentre(grid, indexOf(grid, "report.pdf")));
        type(documents, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(desktop.log->matching("open "),
                 std::vector<std::string>{"open document ./Users/User1/Home/Documents/report.pdf"});
        QVERIFY(desktop.errors.isEmpty());
    }

    // F2 opens the rename field over the selected caption; Enter renames and Escape
    // gives up, each handing the keys back to the list, and neither goes on to the
    // window (Enter would open the file, Escape close the window).
    void f2RenamesEnterCommitsEscapeDrops()
    {
        DesktopFixture desktop;
        FolderWindow& documents = documentsWith(desktop, {"a.txt"});
        const IconGrid& grid = documents.navigator().grid();
        type(documents, Qt::Key_Right);
        type(documents, Qt::Key_F2);
        QVERIFY(documents.renameField()->isVisible());
        QCOMPARE(documents.focusWidget(), documents.renameField());
        QCOMPARE(documents.renameField()->selectedText(), QString("a.txt"));
        desktop.log->clear();
        QTest::keyClicks(documents.renameField(), "b.txt");
        type(documents, Qt::Key_Return);
        QCOMPARE(entriesOf(kHome + "Documents"), QStringList{"b.txt"});
        QCOMPARE(grid.pair(0).caption, QString("b.txt"));
        QVERIFY(grid.pair(0).selected);
        QVERIFY(!documents.renameField()->isVisible());
        QCOMPARE(documents.focusWidget(), documents.view());
        QVERIFY(desktop.log->matching("open ").empty());

        type(documents, Qt::Key_F2);
        QTest::keyClicks(documents.renameField(), "c.txt");
        type(documents, Qt::Key_Escape);
        QVERIFY(!documents.renameField()->isVisible());
        QVERIFY(documents.isVisible());
        QCOMPARE(documents.focusWidget(), documents.view());
        QCOMPARE(entriesOf(kHome + "Documents"), QStringList{"b.txt"});
        type(documents, Qt::Key_Escape); // from the list it closes the window
        QVERIFY(!documents.isVisible());
        QVERIFY(desktop.errors.isEmpty());
    }

    // Delete removes the selected file to the Trash, never the one a right press
    // pointed at before; in the Trash it deletes for good, as "Elimina" does.
    void deleteRemovesToTheTrashAndDeletesThere()
    {
        DesktopFixture desktop;
        FolderWindow& documents = documentsWith(desktop, {"a.txt", "b.txt"});
        const IconGrid& grid = documents.navigator().grid();
        const QString selected = grid.pair(0).caption; // as the window opened
        const QString pressed = grid.pair(1).caption;
        documents.pressIcon(1, QPoint());
        documents.contextMenu()->hide();
        type(documents, Qt::Key_Delete);
        QTRY_VERIFY(!documents.transferring());
        QCOMPARE(entriesOf(kHome + "Documents"), QStringList{pressed});
        QCOMPARE(entriesOf(kHome + "Trash"), QStringList{selected});

        auto& trash = windowOf<TrashWindow>(desktop, Trash);
        showActive(trash);
        type(trash, Qt::Key_Right);
        type(trash, Qt::Key_Delete);
        QCOMPARE(entriesOf(kHome + "Trash"), QStringList{});
        QCOMPARE(trash.listing().grid().count(), 0);
        QVERIFY(desktop.errors.isEmpty());
    }

    // Home, End and a new folder take the selection along, onto the page: the entry
    // the keys are on stays in sight, drawn selected.
    void homeEndAndNewFolderKeepTheSelectionOnThePage()
    {
        DesktopFixture desktop;
        QStringList files;
        for (int i = 0; i < 12; ++i)
            files << QStringLiteral("%1.txt").arg(i);
        FolderWindow& documents = documentsWith(desktop, files);
        const IconGrid& grid = documents.navigator().grid();
        const int captionHeight = documents.view()->captionHeight();
        type(documents, Qt::Key_End);
        QCOMPARE(selectedPair(grid), grid.count() - 1);
        QVERIFY(onPage(grid, grid.count() - 1, captionHeight));
        type(documents, Qt::Key_Home);
        QCOMPARE(selectedPair(grid), 0);
        QVERIFY(onPage(grid, 0, captionHeight));

        type(documents, Qt::Key_PageDown);
        type(documents, Qt::Key_PageDown);
        type(documents, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        const std::optional<int> made = selectedPair(grid);
        QVERIFY(made);
        QCOMPARE(grid.pair(*made).caption, QStringLiteral("NewDir"));
        QVERIFY(onPage(grid, *made, captionHeight));
        QVERIFY(desktop.errors.isEmpty());
    }

    void clipboardKeysAndNewFolder()
    {
        DesktopFixture desktop;
        FolderWindow& documents = documentsWith(desktop, {"a.txt", "b.txt"});
        const IconGrid& grid = documents.navigator().grid();
        QDir().mkpath(kHome + "Music");
        auto& music = windowOf<FolderWindow>(desktop, MusicFolder);
        music.navigator().list();
        showActive(music);

        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, pictureCentre(grid, indexOf(grid, "a.txt")));
        type(documents, Qt::Key_C, Qt::ControlModifier);
        type(music, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(!music.transferring());
        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, pictureCentre(grid, indexOf(grid, "b.txt")));
        type(documents, Qt::Key_X, Qt::ControlModifier);
        type(music, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(!music.transferring());
        QCOMPARE(sorted(entriesOf(kHome + "Music")), (QStringList{"a.txt", "b.txt"}));
        QCOMPARE(entriesOf(kHome + "Documents"), QStringList{"a.txt"});

        type(music, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFileInfo(kHome + "Music/NewDir").isDir());
        QCOMPARE(sorted(captions(music.navigator().grid())), (QStringList{"NewDir", "a.txt", "b.txt"}));

        auto& trash = windowOf<TrashWindow>(desktop, Trash);
        showActive(trash);
        type(trash, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); // the Trash makes no folder
        QCOMPARE(entriesOf(kHome + "Trash"), QStringList{});
        QVERIFY(desktop.errors.isEmpty());
    }

    // Ctrl+L takes the keys to the path field, Enter there lists the folder typed and
    // hands them back to the list.
    void computerPathFieldTakesCtrlL()
    {
        DesktopFixture desktop;
        writeFile(kHome + "Documents/a.txt", "x");
        auto& computer = windowOf<FolderWindow>(desktop, ComputerFolder);
        showActive(computer);
        type(computer, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(computer.focusWidget(), computer.pathField());
        QCOMPARE(computer.pathField()->selectedText(), QString("/"));
        QTest::keyClicks(computer.pathField(), "./Users/User1/Home/Documents/");
        type(computer, Qt::Key_Return);
        QCOMPARE(captions(computer.navigator().grid()), QStringList{"a.txt"});
        QCOMPARE(computer.focusWidget(), computer.view());
        type(computer, Qt::Key_Down);
        QCOMPARE(selectedPair(computer.navigator().grid()), 0);

        // Other folder windows have no path field: Ctrl+L does nothing there.
        auto& documents = windowOf<FolderWindow>(desktop, DocumentsFolder);
        showActive(documents);
        type(documents, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(documents.focusWidget(), documents.view());
        QVERIFY(desktop.errors.isEmpty());
    }

    // The Home and Desktop windows' icons take the arrows as they stand and Enter
    // shows the window of the selected one; the selection is a click's.
    void placeWindowsTakeArrowsAndEnter()
    {
        DesktopFixture desktop;
        auto& home = windowOf<PlaceWindow>(desktop, Home);
        showActive(home);
        QVERIFY(home.caption(0)->autoFillBackground()); // the window opens on its first icon
        type(home, Qt::Key_Down);
        type(home, Qt::Key_Right);
        QVERIFY(home.caption(4)->autoFillBackground());
        QVERIFY(!home.caption(0)->autoFillBackground());
        type(home, Qt::Key_Return);
        QVERIFY(desktop.window(WebFolder).isVisible());

        auto& places = windowOf<PlaceWindow>(desktop, DesktopPlace);
        showActive(places);
        QTest::mouseClick(places.picture(1), Qt::LeftButton);
        type(places, Qt::Key_Right);
        type(places, Qt::Key_Down); // one row: the selection stays
        type(places, Qt::Key_Return);
        QVERIFY(desktop.window(Trash).isVisible());

        FramedWindow& cdDvd = desktop.window(CdDvd);
        showActive(cdDvd);
        type(cdDvd, Qt::Key_Down); // no icons
        type(cdDvd, Qt::Key_Return);
        QVERIFY(desktop.errors.isEmpty());
    }
};

QTEST_MAIN(FolderKeysTest)
#include "test_folder_keys.moc"
