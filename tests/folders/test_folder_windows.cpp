// The seven folder windows, the Trash and the Home and Desktop windows on a whole
// desktop with the recording host: the table of differences, Go, opening, the
// context menu's file operations, the Trash and the places' routing.
#include "support/DesktopFixture.h"
#include "support/InstalledLayout.h"
#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "accessories/memo/MemoWindow.h"
#include "browser/BrowserWindow.h"
#include "folders/places/PlaceWindow.h"
#include "folders/trash/TrashWindow.h"
#include "folders/view/FolderWatch.h"
#include "folders/view/FolderWindow.h"
#include "folders/view/FrameGrip.h"
#include "folders/view/IconView.h"
#include "FolderFixture.h"
#include "FolderWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QWheelEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {
using enum WindowId;

// Fits only the ids whose window is a FolderWindow; the Trash, Home and Desktop windows have types
// of their own.
FolderWindow& folderWindow(DesktopFixture& desktop, WindowId id)
{
    return windowOf<FolderWindow>(desktop, id);
}

// The Documents window shown over "0.txt" to "7.txt": three rows at the design size.
FolderWindow& shownDocumentsOfEightFiles(DesktopFixture& desktop)
{
    // Eight files in three columns fill rows of three, three and two, which the paging tests count
    // on.
    for (int i = 0; i < 8; ++i)
        writeFile(kHome + QString("Documents/%1.txt").arg(i), "x");
    FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
    documents.navigator().list();
    documents.show();
    return documents;
}

// The captions of the entries a menu shows.
QStringList shownEntries(const QMenu& menu)
{
    QStringList captions;
    // Only visibility counts here. An entry that is shown but disabled is still in the result, so
    // tests check isEnabled() separately.
    for (QAction* action : menu.actions())
        if (action->isVisible())
            captions << action->text();
    return captions;
}

// A right press on a pair through the view, then the menu entry.
template <typename Window, typename Entry>
void rightPressAndChoose(Window& window, int pair, Entry entry)
{
    // The press sets the entry that the menu acts on, and hiding the menu does not clear it. The
    // choice below therefore still works on this pair.
    window.pressIcon(pair, QPoint());
    window.contextMenu()->hide();
    // The branch is decided at compile time, since each window type has only its own method for
    // choosing an entry; a plain if would not compile.
    if constexpr (std::is_same_v<Window, FolderWindow>)
        window.chooseMenuEntry(entry);
    else
        window.chooseIconEntry(entry);
}
} // namespace

// A typical test starts a desktop, writes files below kHome, drives windows by clicks, keys or
// their methods, and then checks the disk, the grids, the host's log and the collected error
// boxes. Files come after the desktop has started, so a window needs list() or show() before its
// grid knows them. Menu entries act on what the last press targeted, so a press comes before the
// choice. Copies, moves and removals go on after the call returns: wait until transferring() is
// false before looking at their result.
class FolderWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void tableOfDifferences_data()
    {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("helpLeft");
        QTest::addColumn<QRect>("renameField");
        QTest::addColumn<bool>("centred");
        // Only the sizes of these rectangles are compared, 90 by 24 and 80 by 23; their positions
        // are not checked.
        const QRect wide(128, 120, 90, 24), narrow(78, 87, 80, 23);
        QTest::newRow("Download") << DownloadFolder << "Download"
                                  << "./Users/User1/Home/Download/" << QPoint(775, 123) << 349 << wide << true;
        // Video has the same root as Download, so both windows list one folder.
        QTest::newRow("Video") << VideoFolder << "Video"
                               << "./Users/User1/Home/Download/" << QPoint(85, 229) << 357 << narrow << false;
        QTest::newRow("Images") << ImagesFolder << "Images"
                                << "./Users/User1/Home/Immagini/" << QPoint(775, 47) << 357 << narrow << false;
        QTest::newRow("Documents") << DocumentsFolder << "Documents"
                                   << "./Users/User1/Home/Documents/" << QPoint(715, 137) << 349 << narrow << false;
        // The only window rooted outside the user's home, and the only one with a path field.
        QTest::newRow("Computer") << ComputerFolder << "Computer"
                                  << "/" << QPoint(595, 95) << 357 << wide << true;
        QTest::newRow("Music") << MusicFolder << "Music"
                               << "./Users/User1/Home/Music/" << QPoint(166, 147) << 357 << narrow << false;
        QTest::newRow("Web") << WebFolder << "Web"
                             << "./Users/User1/Home/Web/" << QPoint(643, 45) << 357 << narrow << false;
    }

    void tableOfDifferences()
    {
        QFETCH(WindowId, id);
        QFETCH(QString, title);
        QFETCH(QString, root);
        QFETCH(QPoint, place);
        QFETCH(int, helpLeft);
        QFETCH(QRect, renameField);
        QFETCH(bool, centred);
        DesktopFixture desktop;
        FolderWindow& window = folderWindow(desktop, id);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.root(), root);
        QCOMPARE(window.navigator().currentFolder(), root);
        // The places differ, but the size is 396 by 300 throughout. The positions of the links and
        // the grip arithmetic further down start from this width.
        QCOMPARE(window.geometry(), QRect(place, QSize(396, 300)));
        QCOMPARE(window.pieces().helpLink->x(), helpLeft);
        QCOMPARE(window.renameField()->size(), renameField.size());
        // The alignment also carries vertical flags, so the mask leaves just the horizontal part
        // to compare.
        QCOMPARE(int(window.renameField()->alignment() & Qt::AlignHorizontal_Mask),
                 int(centred ? Qt::AlignHCenter : Qt::AlignLeft));
        // pathField() is null in the other six windows, so shared code must test it before use.
        QCOMPARE(window.pathField() != nullptr, id == ComputerFolder);
        QCOMPARE(window.backButton()->geometry(), QRect(13, 0, 23, 23));
        QCOMPARE(window.previousLink()->pos(), QPoint(293, 6));
        QCOMPARE(window.nextLink()->pos(), QPoint(333, 6));

        // Restore after enlarge puts "Help" at 349 in every window.
        window.toggleEnlarged();
        // The first call enlarges and the second restores. The restored position is 349 even where
        // the window started with 357.
        window.toggleEnlarged();
        QCOMPARE(window.pieces().helpLink->x(), 349);
        // The home folder starts with only Documents, Immagini and Trash, so several of these
        // windows have a root that does not exist. That must not bring up an error box at
        // start-up.
        QVERIFY(desktop.errors.isEmpty());
    }

    // Every window, the Computer, Music and Web windows too, shows its pairs again
    // when it is shown after a close.
    void pairsComeBackAfterClose()
    {
        DesktopFixture desktop;
        for (WindowId id : {DownloadFolder, ComputerFolder, MusicFolder, WebFolder}) {
            FolderWindow& window = folderWindow(desktop, id);
            // The folders are missing at first. Making them again on later passes of the loop does
            // no harm, since mkpath() accepts folders that are there.
            QDir().mkpath(kHome + "Music");
            QDir().mkpath(kHome + "Web");
            QDir().mkpath(kHome + "Download");
            writeFile(kHome + "Music/a.mp3", "x");
            writeFile(kHome + "Web/a.html", "x");
            writeFile(kHome + "Download/a.zip", "x");
            window.navigator().list();
            // Checked first because pair(0) below needs at least one entry.
            QVERIFY(window.navigator().grid().count() > 0);
            window.show();
            // Leaves the window as a finished close does, with its pairs hidden. The show() that
            // follows has to bring them back without a new call of list() here.
            window.closeFaded();
            QVERIFY(!window.navigator().grid().pair(0).visible);
            window.show();
            // The message names the window, as a plain loop has no data row that would tell which
            // one failed.
            QVERIFY2(window.navigator().grid().pair(0).visible, window.objectName().toLatin1());
        }
    }

    void goListsTheTypedFolderAsTheNewRoot()
    {
        DesktopFixture desktop;
        FolderWindow& computer = folderWindow(desktop, ComputerFolder);
        QCOMPARE(computer.pathField()->text(), QString("/"));
        // The only listing of a folder the test does not fill, so just the presence of entries can
        // be checked.
        QVERIFY(computer.navigator().grid().count() > 0); // the file system's root

        computer.pathField()->setText("./Users/User1/Home/");
        QTest::mouseClick(computer.goButton(), Qt::LeftButton);
        // These three are all the home folder holds at start, so other tests have to make
        // Download, Music or Web before writing to them.
        QCOMPARE(sorted(captions(computer.navigator().grid())), (QStringList{"Documents", "Immagini", "Trash"}));
        // Go starts a new history at the typed folder instead of adding a step, which is why Back
        // has nowhere to go.
        QCOMPARE(computer.navigator().history().depth(), 0);
        QTest::mouseClick(computer.backButton(), Qt::LeftButton); // at the root: nothing
        QCOMPARE(computer.navigator().currentFolder(), QString("./Users/User1/Home/"));

        // Without a closing separator the last part picks the names that begin with it.
        computer.pathField()->setText("./Users/User1/Home/Do");
        QTest::mouseClick(computer.goButton(), Qt::LeftButton);
        QCOMPARE(captions(computer.navigator().grid()), QStringList{"Documents"});

        // A folder that is not there is reported, and the view stays where it was.
        computer.pathField()->setText("./no such folder/");
        // Return in the field does the same as a click on Go.
        QTest::keyClick(computer.pathField(), Qt::Key_Return);
        QCOMPARE(desktop.errors, QStringList{"Unable to open folder \"./no such folder/\": No such file or directory"});
        // A navigator built on a missing folder gives an empty view. Go differs: it reports the
        // folder and keeps the listing it had.
        QCOMPARE(captions(computer.navigator().grid()), QStringList{"Documents"});
        QCOMPARE(computer.pathField()->text(), QString("./no such folder/")); // navigation leaves it alone
    }

    void openingRoutesPicturesFoldersAndTheRest()
    {
        DesktopFixture desktop;
        writeFile(kHome + "Documents/report.pdf", "pdf");
        writeFile(kHome + "Documents/photo.JPG", "jpg");
        QDir().mkpath(kHome + "Documents/Letters");
        writeFile(kHome + "Documents/Letters/holiday.png", "png");
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        documents.navigator().list();
        documents.show();
        // The reference stays good through later listings because the same grid is filled again.
        // Indices do not, so they are looked up anew after each change of folder.
        const IconGrid& grid = documents.navigator().grid();

        // Drops what start-up may have logged, so the comparison below sees only the two openings.
        desktop.log->clear();
        documents.openPair(indexOf(grid, "report.pdf"));
        // The ending ".JPG" in capitals does not match the Album's ".jpg", so the host gets this
        // picture.
        documents.openPair(indexOf(grid, "photo.JPG"));
        QCOMPARE(desktop.log->matching("open "),
                 (std::vector<std::string>{"open document ./Users/User1/Home/Documents/report.pdf",
                                           "open document ./Users/User1/Home/Documents/photo.JPG"}));
        QVERIFY(!desktop.window(Album).isVisible());

        documents.openPair(indexOf(grid, "Letters"));
        QCOMPARE(captions(grid), QStringList{"holiday.png"});
        // A picture goes to the Album through the double-click on its drawn icon.
        QTest::mouseDClick(documents.view(), Qt::LeftButton, {}, pictureCentre(grid, 0));
        // The backslash after "Letters" comes from entering the folder; the part before it is the
        // window's root as it was given.
        QCOMPARE(desktop.session().album().picture, QString("./Users/User1/Home/Documents/Letters\\holiday.png"));
        QVERIFY(desktop.session().album().pending);
        QVERIFY(desktop.window(Album).isVisible());
        // Still the two openings from before: neither the folder nor the picture was passed to the
        // host.
        QCOMPARE(desktop.log->matching("open ").size(), std::size_t(2));
    }

    // Where the host has no program for a document's type, the desktop's own
    // programs open it: the Memo text, the browser HTML, the Album pictures; the
    // Trash the same. Anything else is reported.
    void documentsWithoutAProgramOpenInTheDesktopsOwn()
    {
        DesktopFixture desktop;
        // From here on the recording host acts as one that has no program for any document, which
        // forces the fallback.
        desktop.log->documentPrograms = false;
        writeFile(kHome + "Documents/notes.txt", "first line\nsecond\n");
        writeFile(kHome + "Documents/page.html", "<html><body>hi</body></html>");
        writeFile(kHome + "Documents/photo.JPG", "jpg");
        writeFile(kHome + "Documents/sheet.ods", "ods");
        writeFile(kHome + "Trash/kept.txt", "from the Trash\n");
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        documents.navigator().list();
        const IconGrid& grid = documents.navigator().grid();

        documents.openPair(indexOf(grid, "notes.txt"));
        auto& memo = windowOf<MemoWindow>(desktop, Memo);
        QVERIFY(memo.isVisible());
        QCOMPARE(memo.nameField()->text(), QString("notes.txt"));
        QCOMPARE(memo.textField()->toPlainText(), QString("first line\nsecond\n"));

        auto& browser = windowOf<BrowserWindow>(desktop, Browser);
        // The spy is connected before the page is opened. wait() counts only a signal that arrives
        // while it runs, so the page has to be reported from the event loop, after openPair() has
        // returned.
        QSignalSpy pageOpened(&browser, &BrowserWindow::pageOpened);
        documents.openPair(indexOf(grid, "page.html"));
        QVERIFY(browser.isVisible());
        QVERIFY(pageOpened.wait());

        documents.openPair(indexOf(grid, "photo.JPG"));
        // The same kind of name went to the host in the test above. Without a host program the
        // Album takes ".JPG" as well.
        QCOMPARE(desktop.session().album().picture, QString("./Users/User1/Home/Documents/photo.JPG"));
        QVERIFY(desktop.window(Album).isVisible());

        QVERIFY(desktop.errors.isEmpty());
        // openPair() raises for a type that nothing can open, and guard() turns the error into the
        // error box that the next check reads.
        guard([&] { documents.openPair(indexOf(grid, "sheet.ods")); }); // as the double-click runs it
        QCOMPARE(desktop.errors, QStringList{"Unable to open file \"./Users/User1/Home/Documents/sheet.ods\": no "
                                             "program is set to open files of its type"});
        // Attempts the host turned down leave no "open " line in the log.
        QVERIFY(desktop.log->matching("open ").empty());

        TrashWindow& trash = windowOf<TrashWindow>(desktop, Trash);
        trash.show();
        trash.openPair(indexOf(trash.listing().grid(), "kept.txt"));
        // The Memo was showing notes.txt, and the file from the Trash takes its place.
        QCOMPARE(memo.textField()->toPlainText(), QString("from the Trash\n"));
    }

    // A double-click runs a file only when it is a program by its content and the
    // user says so; a file that merely has the execute permission is a document.
    // The Trash asks the same.
    void programsRunOnlyAfterAYes_data()
    {
        QTest::addColumn<RunChoice>("answer");
        // "open " logs a start as a program and "open document " an opening as a document. The
        // search for "open " further down finds both; an empty value means that nothing is logged.
        QTest::addColumn<QString>("logged"); // what the host is asked for the program
        QTest::newRow("run") << RunChoice::Run << "open ";
        QTest::newRow("open") << RunChoice::Open << "open document ";
        QTest::newRow("cancel") << RunChoice::Cancel << "";
    }
    void programsRunOnlyAfterAYes()
    {
        QFETCH(RunChoice, answer);
        QFETCH(QString, logged);
        DesktopFixture desktop;
        const QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const QString& folder : {kHome + "Documents/", kHome + "Trash/"}) {
            // The name says document and the content says script. notes.txt is the reverse case:
            // it gets the same permission, but its content is plain text.
            writeFile(folder + "report.pdf", "#!/bin/sh\necho ran\n");
            writeFile(folder + "notes.txt", "plain text\n");
            QVERIFY(QFile::setPermissions(folder + "report.pdf", executable));
            QVERIFY(QFile::setPermissions(folder + "notes.txt", executable));
        }
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        TrashWindow& trash = windowOf<TrashWindow>(desktop, Trash);
        QStringList asked;
        // The list needs its element type spelled out, as pointers to two different window classes
        // do not deduce to their common base. The answers given here replace the dialog, which
        // would wait for a user.
        for (IconWindow* window : std::initializer_list<IconWindow*>{&documents, &trash})
            window->setRunQuestion([&](const QString& name) {
                asked << name;
                return answer;
            });
        documents.navigator().list();
        trash.show();
        desktop.log->clear();

        documents.openPair(indexOf(documents.navigator().grid(), "notes.txt"));
        documents.openPair(indexOf(documents.navigator().grid(), "report.pdf"));
        trash.openPair(indexOf(trash.listing().grid(), "report.pdf"));
        // Asked once in each window and only for report.pdf; notes.txt is opened without a
        // question.
        QCOMPARE(asked, (QStringList{"report.pdf", "report.pdf"}));
        std::vector<std::string> expected{"open document ./Users/User1/Home/Documents/notes.txt"};
        if (!logged.isEmpty()) {
            // With Open, for example, this becomes "open document
            // ./Users/User1/Home/Documents/report.pdf". With Cancel the log holds just the line
            // for notes.txt.
            expected.push_back(logged.toStdString() + "./Users/User1/Home/Documents/report.pdf");
            // The Trash keeps its paths with backslashes, so the expected text goes through the
            // same conversion to the host's form.
            expected.push_back(logged.toStdString() +
                               hostPath(".\\Users\\User1\\Home\\Trash\\report.pdf").toStdString());
        }
        QCOMPARE(desktop.log->matching("open "), expected);
        QVERIFY(desktop.errors.isEmpty());
    }

    // The menu through the view: a right press on a drawn pair targets it, a click
    // on the free area leaves only Paste; Rename and its refusals.
    void contextMenuAndRename()
    {
        DesktopFixture desktop;
        writeFile(kHome + "Documents/a.txt", "a");
        writeFile(kHome + "Documents/b.txt", "b");
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        documents.navigator().list();
        documents.show();
        const IconGrid& grid = documents.navigator().grid();
        const int a = indexOf(grid, "a.txt");

        // The menu is made by the first right press, so contextMenu() is null until then. In the
        // Trash window it exists from the start.
        QVERIFY(!documents.contextMenu());
        QTest::mousePress(documents.view(), Qt::RightButton, {}, pictureCentre(grid, a));
        // Polls while events are handled, and tests the pointer first because the menu may not
        // have been made yet.
        QTRY_VERIFY(documents.contextMenu() && documents.contextMenu()->isVisible());
        documents.contextMenu()->hide();
        // "New folder" is not offered for a press on an entry; it shows only for the free area.
        QCOMPARE(shownEntries(*documents.contextMenu()),
                 (QStringList{"Open", "Copy", "Cut", "Paste", "Rename", "Remove"}));

        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, QPoint(380, 60)); // free area
        // The click took the target away, so Open has nothing to act on. Paste needs only the
        // folder and stays enabled.
        QVERIFY(!documents.menuAction(FolderMenuEntry::Open)->isEnabled());
        QVERIFY(documents.menuAction(FolderMenuEntry::Paste)->isEnabled());

        // Left click selects: only the clicked caption is highlighted.
        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, pictureCentre(grid, a));
        QVERIFY(grid.pair(a).selected);
        // Two files are listed, in whichever order, so 1 - a is the index of the other one.
        QVERIFY(!grid.pair(1 - a).selected);

        rightPressAndChoose(documents, a, FolderMenuEntry::Rename);
        QVERIFY(documents.renameField()->isVisible());
        // The field lies exactly over the caption it replaces.
        QCOMPARE(documents.renameField()->pos(), grid.captionPos(a));
        QCOMPARE(documents.renameField()->text(), QString("a.txt"));
        documents.renameField()->setText("b.txt");
        QTest::keyClick(documents.renameField(), Qt::Key_Return);
        // Return closes the field even though the rename was refused. The pair keeps its old
        // caption, so the next attempt starts from a.txt again.
        QVERIFY(!documents.renameField()->isVisible());
        QCOMPARE(desktop.errors.size(), 1); // never replaces b.txt
        // The content shows that b.txt was not overwritten; a check for the name alone would not
        // notice.
        QCOMPARE(readFile(kHome + "Documents/b.txt"), QByteArray("b"));

        rightPressAndChoose(documents, a, FolderMenuEntry::Rename);
        documents.renameField()->setText("c.pdf");
        QTest::keyClick(documents.renameField(), Qt::Key_Return);
        // The caption changes in place, without reading the folder again, so the index a still
        // points at the renamed entry.
        QCOMPARE(grid.pair(a).caption, QString("c.pdf"));
        QCOMPARE(grid.pair(a).icon, Icon::Text); // until the next listing
        QCOMPARE(readFile(kHome + "Documents/c.pdf"), QByteArray("a"));

        // The Computer window renames too.
        FolderWindow& computer = folderWindow(desktop, ComputerFolder);
        computer.pathField()->setText("./Users/User1/Home/Documents/");
        computer.goToTypedPath();
        rightPressAndChoose(computer, indexOf(computer.navigator().grid(), "c.pdf"), FolderMenuEntry::Rename);
        computer.renameField()->setText("d.pdf");
        QTest::keyClick(computer.renameField(), Qt::Key_Return);
        QVERIFY(QFile::exists(kHome + "Documents/d.pdf"));
    }

    // A right press on a file, Escape, another folder, a right press on the free
    // area: the menu offers only Paste and New folder, in the Trash only "Incolla".
    void freeAreaMenusOfferOnlyTheFolderEntries()
    {
        DesktopFixture desktop;
        writeFile(kHome + "Documents/a.txt", "a");
        QDir().mkpath(kHome + "Documents/Sub");
        writeFile(kHome + "Documents/Sub/b.txt", "b");
        writeFile(kHome + "Trash/old.txt", "old");
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        documents.navigator().list();
        documents.show();
        const IconGrid& grid = documents.navigator().grid();
        // Lies to the right of the icon columns in a window 396 wide, so no pair is hit.
        const QPoint freeArea(380, 250);

        // Makes a.txt the target and then leaves the menu by Escape. Neither the following change
        // of folder nor the press on the free area may leave this target behind.
        QTest::mousePress(documents.view(), Qt::RightButton, {}, pictureCentre(grid, indexOf(grid, "a.txt")));
        QTRY_VERIFY(documents.contextMenu()->isVisible());
        QTest::keyClick(documents.contextMenu(), Qt::Key_Escape);
        documents.openPair(indexOf(grid, "Sub"));
        QTest::mousePress(documents.view(), Qt::RightButton, {}, freeArea);
        QTRY_VERIFY(documents.contextMenu()->isVisible());
        QCOMPARE(shownEntries(*documents.contextMenu()), (QStringList{"Paste", "New folder"}));
        // Triggered although it is hidden: with no entry under the press it must remove nothing.
        // If the earlier target were still held, a file would turn up in the Trash below.
        documents.menuAction(FolderMenuEntry::Remove)->trigger();
        documents.menuAction(FolderMenuEntry::NewFolder)->trigger();
        documents.contextMenu()->hide();
        // NewDir was made in Sub, the folder being shown, not in the window's root. Capitals sort
        // before small letters here.
        QCOMPARE(sorted(entriesOf(kHome + "Documents/Sub")), (QStringList{"NewDir", "b.txt"}));
        QCOMPARE(entriesOf(kHome + "Trash"), QStringList{"old.txt"});

        TrashWindow& trash = windowOf<TrashWindow>(desktop, Trash);
        trash.show();
        QTest::mousePress(trash.view(), Qt::RightButton, {}, pictureCentre(trash.listing().grid(), 0));
        QTRY_VERIFY(trash.contextMenu()->isVisible());
        QTest::keyClick(trash.contextMenu(), Qt::Key_Escape);
        QTest::mousePress(trash.view(), Qt::RightButton, {}, freeArea);
        QTRY_VERIFY(trash.contextMenu()->isVisible());
        QCOMPARE(shownEntries(*trash.contextMenu()), QStringList{"Incolla"});
        // Pair 0 was the target before Escape. Deleting from the free area must leave it alone,
        // and old.txt is still there afterwards.
        trash.iconMenuAction(TrashWindow::IconEntry::Delete)->trigger();
        trash.contextMenu()->hide();
        QCOMPARE(entriesOf(kHome + "Trash"), QStringList{"old.txt"});
        QVERIFY(desktop.errors.isEmpty());
    }

    // Two windows remove files of one name at once: the name the first claimed in
    // the Trash stays claimed until its move is done, and both files end in the
    // Trash, neither replacing the other.
    void removalsOfOneNameBothReachTheTrash()
    {
        DesktopFixture desktop;
        QVERIFY(QDir().mkpath(kHome + "Download"));
        QVERIFY(writeFile(kHome + "Documents/note.txt", "from documents"));
        QVERIFY(writeFile(kHome + "Download/note.txt", "from download"));
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        FolderWindow& download = folderWindow(desktop, DownloadFolder);
        documents.navigator().list();
        download.navigator().list();
        const ClaimedNames& claimed = desktop.session().claimedNames();

        rightPressAndChoose(documents, indexOf(documents.navigator().grid(), "note.txt"), FolderMenuEntry::Remove);
        // The move has been started but is not done. No events may be handled before the second
        // removal, or the first could finish and release its claim, and the case of two at once
        // would not arise.
        QVERIFY(claimed.holds(kHome + "Trash/note.txt"));
        rightPressAndChoose(download, indexOf(download.navigator().grid(), "note.txt"), FolderMenuEntry::Remove);
        // The second window has to avoid names that are claimed as well as files that exist, since
        // note.txt may not have reached the Trash yet.
        QVERIFY(claimed.holds(kHome + "Trash/note (2).txt"));
        QTRY_VERIFY(!documents.transferring() && !download.transferring());
        // Both claims are released once the moves are done. One left behind would keep its name
        // blocked for later removals.
        QVERIFY(!claimed.holds(kHome + "Trash/note.txt") && !claimed.holds(kHome + "Trash/note (2).txt"));
        QCOMPARE(readFile(kHome + "Trash/note.txt"), QByteArray("from documents"));
        QCOMPARE(readFile(kHome + "Trash/note (2).txt"), QByteArray("from download"));
        QVERIFY(desktop.errors.isEmpty());
    }

    // Remove in Documents, "Taglia" in the Trash, Paste in Documents: the file is back,
    // and the Trash lists what the folder holds each time it is shown.
    void restoreRoundTripThroughTheTrash()
    {
        DesktopFixture desktop;
        writeFile(kHome + "Documents/letter.txt", "dear");
        // Takes the name in the Trash beforehand, so the removed letter has to come in as "letter
        // (2).txt".
        writeFile(kHome + "Trash/letter.txt", "older");
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        TrashWindow& trash = windowOf<TrashWindow>(desktop, Trash);
        documents.navigator().list();
        QCOMPARE(trash.listing().grid().count(), 0); // listed at start-up, before the files came

        rightPressAndChoose(documents, indexOf(documents.navigator().grid(), "letter.txt"), FolderMenuEntry::Remove);
        QTRY_VERIFY(!documents.transferring());
        // The window lists its folder again once the move is done; the test does not call list()
        // for it.
        QCOMPARE(documents.navigator().grid().count(), 0);
        QCOMPARE(sorted(entriesOf(kHome + "Trash")), (QStringList{"letter (2).txt", "letter.txt"}));

        trash.show();
        QCOMPARE(sorted(captions(trash.listing().grid())), (QStringList{"letter (2).txt", "letter.txt"}));
        rightPressAndChoose(trash, indexOf(trash.listing().grid(), "letter (2).txt"), TrashWindow::IconEntry::Cut);
        // The clipboard keeps the path in the Trash's own spelling, with backslashes, and Paste in
        // another window has to understand it.
        QCOMPARE(desktop.session().clipboard().path, QString(".\\Users\\User1\\Home\\Trash\\letter (2).txt"));

        documents.pressIcon(0, QPoint()); // no entry there: Paste works all the same
        documents.contextMenu()->hide();
        documents.chooseMenuEntry(FolderMenuEntry::Paste);
        QTRY_VERIFY(!documents.transferring());
        // The file keeps the name it got in the Trash; its former name is not restored. Its
        // content "dear" shows that it is the right one of the two.
        QCOMPARE(captions(documents.navigator().grid()), QStringList{"letter (2).txt"});
        QCOMPARE(readFile(kHome + "Documents/letter (2).txt"), QByteArray("dear"));
        QCOMPARE(entriesOf(kHome + "Trash"), QStringList{"letter.txt"});
        QVERIFY(desktop.errors.isEmpty());
    }

    // In the installed layout the Trash is the one other programs share: a Paste in
    // the Trash window gives what it brings in a record, as a removal does.
    void pasteInTheSharedTrashRecordsTheEntry()
    {
        // The layout and the error list are declared before the desktop and so are destroyed after
        // it, which matters because the desktop is given a pointer to the list.
        const InstalledLayout layout;
        QStringList errors;
        auto desktop = startInstalledDesktop(layout, &errors);
        writeFile(layout.home("Papers/note.txt"), "kept");
        // A cast to a reference throws if the window has another type, so no null test is needed.
        auto& documents = dynamic_cast<FolderWindow&>(desktop->window(DocumentsFolder));
        auto& trash = dynamic_cast<TrashWindow&>(desktop->window(Trash));
        documents.navigator().list();
        trash.show();

        // In the installed layout the Documents window shows the folder "Papers". Cut only notes
        // the file; the Paste below moves it.
        rightPressAndChoose(documents, indexOf(documents.navigator().grid(), "note.txt"), FolderMenuEntry::Cut);
        trash.pressFreeArea(QPoint());
        trash.contextMenu()->hide();
        trash.chooseIconEntry(TrashWindow::IconEntry::Paste);
        QTRY_VERIFY(!trash.transferring());

        const QString trashFolder = layout.home("data/Trash/");
        // The shared Trash keeps an entry in two places: the file itself under "files", and a
        // record of the same name with ".trashinfo" added under "info".
        QCOMPARE(entriesOf(trashFolder + "files"), QStringList{"note.txt"});
        QCOMPARE(readFile(trashFolder + "info/note.txt.trashinfo").split('\n').value(1),
                 "Path=" + QFile::encodeName(layout.home("Papers/note.txt")));
        QCOMPARE(captions(trash.listing().grid()), QStringList{"note.txt"});
        QVERIFY(errors.isEmpty());
    }

    // Paste over a file of the same name asks through the window's question; a
    // copy that fails is listed and then reported in one error box.
    void pasteAsksBeforeReplacingAndReportsFailures()
    {
        DesktopFixture desktop;
        writeFile(kHome + "Documents/a.txt", "new");
        writeFile(kHome + "Trash/a.txt", "old");
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        TrashWindow& trash = windowOf<TrashWindow>(desktop, Trash);
        QStringList asked;
        // Both windows write to one list, so its order shows which questions came and how many.
        // Each window has a fixed answer and no dialog opens.
        documents.setReplaceQuestion(answering(ReplaceChoice::KeepBoth, asked));
        trash.setReplaceQuestion(answering(ReplaceChoice::Cancel, asked));
        documents.navigator().list();
        trash.show();

        rightPressAndChoose(documents, indexOf(documents.navigator().grid(), "a.txt"), FolderMenuEntry::Copy);
        rightPressAndChoose(trash, 0, TrashWindow::IconEntry::Paste);
        QTRY_VERIFY(!trash.transferring());
        // Cancel leaves the file in the Trash as it was.
        QCOMPARE(readFile(kHome + "Trash/a.txt"), QByteArray("old"));

        rightPressAndChoose(trash, 0, TrashWindow::IconEntry::Copy);
        // Paste goes into the folder shown, so a press on the free area is enough. With KeepBoth
        // the incoming file becomes "a (2).txt" and a.txt keeps "new".
        documents.pressFreeArea(QPoint());
        documents.contextMenu()->hide();
        documents.chooseMenuEntry(FolderMenuEntry::Paste);
        QTRY_VERIFY(!documents.transferring());
        QCOMPARE(asked, (QStringList{"a.txt", "a.txt"}));
        QCOMPARE(readFile(kHome + "Documents/a.txt"), QByteArray("new"));
        QCOMPARE(readFile(kHome + "Documents/a (2).txt"), QByteArray("old"));
        QVERIFY(desktop.errors.isEmpty());

        // The clipboard still names this file after the earlier copy, so the next Paste finds its
        // source gone.
        QVERIFY(QFile::remove(kHome + "Trash/a.txt"));
        documents.chooseMenuEntry(FolderMenuEntry::Paste);
        QTRY_VERIFY(!documents.transferring());
        QCOMPARE(desktop.errors.size(), 1);
        // Only the ending is compared, which is the system's reason; the start of the message is
        // left open.
        QVERIFY2(desktop.errors[0].endsWith(": No such file or directory"), qPrintable(desktop.errors[0]));
        // The failed copy leaves no partial file, and the two earlier files are still listed.
        QCOMPARE(sorted(captions(documents.navigator().grid())), (QStringList{"a (2).txt", "a.txt"}));
    }

    // New folder where "NewDir" is already: the error box gives the reason.
    void newFolderErrorGivesTheReason()
    {
        DesktopFixture desktop;
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        QTest::mouseClick(documents.newFolderButton(), Qt::LeftButton);
        // The first click made NewDir. The second reports the clash and does not look for a free
        // name.
        QTest::mouseClick(documents.newFolderButton(), Qt::LeftButton);
        QCOMPARE(desktop.errors,
                 QStringList{"Unable to create directory \"./Users/User1/Home/Documents/NewDir\": File exists"});
    }

    // "Elimina" and "Delete all" delete folders whole, and links themselves: nothing
    // a link leads to outside the Trash is touched, however deep the link lies.
    void trashMenuDeletesFoldersButNothingLinksLeadTo()
    {
        DesktopFixture desktop;
        QTemporaryDir outside;
        writeFile(outside.filePath("keep.txt"), "keep");
        QDir().mkpath(outside.filePath("deep"));
        writeFile(outside.filePath("deep/kept.txt"), "kept");
        QDir().mkpath(kHome + "Trash/old.files/sub");
        writeFile(kHome + "Trash/old.files/sub/inner.txt", "inner");
        // A link two levels down inside a folder that gets deleted whole: the deletion must remove
        // the link and not go through it.
        QFile::link(outside.path(), kHome + "Trash/old.files/sub/out");
        QDir().mkpath(kHome + "Trash/Recipes");
        writeFile(kHome + "Trash/a.png", "a");
        writeFile(kHome + "Trash/b.txt", "b");
        writeFile(kHome + "Trash/c", "c");
        QFile::link(outside.filePath("keep.txt"), kHome + "Trash/link.txt");
        QFile::link(outside.path(), kHome + "Trash/outside");
        TrashWindow& trash = windowOf<TrashWindow>(desktop, Trash);
        trash.show();
        const IconGrid& grid = trash.listing().grid();
        // Two folders, three files and two links lie at the top level; what is inside old.files
        // does not count.
        QCOMPARE(grid.count(), 7);
        QCOMPARE(grid.pair(indexOf(grid, "c")).icon, Icon::Unknown); // a file, whatever its name
        QCOMPARE(grid.pair(indexOf(grid, "old.files")).icon, Icon::Folder);
        // Only the one entry is there until the first press on an icon. After the presses below
        // the menu has six.
        QCOMPARE(trash.contextMenu()->actions().size(), 1); // the designed "Paste"

        // Pictures open through the host, not in the Album, under the host's path.
        desktop.log->clear();
        QTest::mouseDClick(trash.view(), Qt::LeftButton, {}, pictureCentre(grid, indexOf(grid, "a.png")));
        const QString opened = hostPath(".\\Users\\User1\\Home\\Trash\\a.png");
        // The Album is left out here even for ".png", which a folder window would send there.
        QCOMPARE(desktop.log->matching("open "), std::vector<std::string>{"open document " + opened.toStdString()});
        QVERIFY(!desktop.window(Album).isVisible());

        rightPressAndChoose(trash, indexOf(grid, "b.txt"), TrashWindow::IconEntry::Rename); // no action
        QVERIFY(QFile::exists(kHome + "Trash/b.txt"));
        rightPressAndChoose(trash, indexOf(grid, "b.txt"), TrashWindow::IconEntry::Delete);
        rightPressAndChoose(trash, indexOf(grid, "Recipes"), TrashWindow::IconEntry::Delete);
        // Seven less the file and the folder just deleted. The grid follows each deletion without
        // a call of list() here, so indices are looked up again each time.
        QCOMPARE(grid.count(), 5);
        QVERIFY(!QFile::exists(kHome + "Trash/b.txt"));
        QVERIFY(!QFile::exists(kHome + "Trash/Recipes"));
        QCOMPARE(trash.contextMenu()->actions().size(), 6);

        // What is left includes both kinds of link at the top level, to a file and to a folder,
        // and the one nested in old.files.
        QTest::mouseClick(trash.deleteAllLink(), Qt::LeftButton);
        QCOMPARE(entriesOf(kHome + "Trash"), QStringList());
        QCOMPARE(grid.count(), 0);
        // Reached by link.txt directly and by the two folder links, so following any of them would
        // have deleted it.
        QCOMPARE(readFile(outside.filePath("keep.txt")), QByteArray("keep"));
        QCOMPARE(readFile(outside.filePath("deep/kept.txt")), QByteArray("kept"));
        QVERIFY(desktop.errors.isEmpty());
    }

    void trashPastesInAndListsPastItsFirstPairs()
    {
        DesktopFixture desktop;
        // 150 entries must all be listed, however many pairs the grid was given at first.
        for (int i = 0; i < 150; ++i)
            writeFile(kHome + QString("Trash/%1.txt").arg(i), "x");
        writeFile(kHome + "Documents/doc.txt", "doc");
        TrashWindow& trash = windowOf<TrashWindow>(desktop, Trash);
        trash.show();
        QCOMPARE(trash.listing().grid().count(), 150);

        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        documents.navigator().list();
        rightPressAndChoose(documents, 0, FolderMenuEntry::Cut);
        // The press is on an existing file, but Paste still puts the new one into the Trash folder
        // and does not touch the pressed entry.
        rightPressAndChoose(trash, 0, TrashWindow::IconEntry::Paste);
        QTRY_VERIFY(!trash.transferring());
        QCOMPARE(readFile(kHome + "Trash/doc.txt"), QByteArray("doc"));
        // A cut file leaves its old folder once it has been pasted.
        QVERIFY(!QFile::exists(kHome + "Documents/doc.txt"));
    }

    void homeAndDesktopShowTheirWindows()
    {
        DesktopFixture desktop;
        auto& home = windowOf<PlaceWindow>(desktop, Home);
        const struct {
            int icon;
            WindowId shows;
        } homeRoutes[] = {{0, DownloadFolder},  {1, MusicFolder}, {2, VideoFolder},
                          {3, DocumentsFolder}, {4, WebFolder},   {5, ImagesFolder}};
        for (const auto& route : homeRoutes) {
            QTest::mouseDClick(home.picture(route.icon), Qt::LeftButton);
            QVERIFY(desktop.window(route.shows).isVisible());
            // A window opened from an icon comes up at its designed position from the table of
            // windows.
            QCOMPARE(desktop.window(route.shows).pos(), windowRow(route.shows).design.topLeft());
        }
        QCOMPARE(home.caption(1)->text(), QString("Musica"));

        QTest::mouseClick(home.picture(1), Qt::LeftButton);
        QTest::mouseClick(home.picture(4), Qt::LeftButton);
        // The filled background marks the selected caption. Clicking icon 4 has to clear it on
        // icon 1, so one caption at most is marked.
        QVERIFY(!home.caption(1)->autoFillBackground());
        QVERIFY(home.caption(4)->autoFillBackground());

        auto& places = windowOf<PlaceWindow>(desktop, DesktopPlace);
        // Hidden first, so that the route from icon 0 really has to show it again.
        desktop.window(Home).hide();
        const struct {
            int icon;
            WindowId shows;
        } desktopRoutes[] = {{0, Home}, {1, ComputerFolder}, {2, Trash}};
        for (const auto& route : desktopRoutes) {
            QTest::mouseDClick(places.picture(route.icon), Qt::LeftButton);
            QVERIFY(desktop.window(route.shows).isVisible());
        }

        // Each window's grip resizes that window alone.
        places.show();
        const QSize homeSize = home.size();
        QTest::mousePress(places.pieces().rightBorder, Qt::LeftButton, {}, QPoint(1, 10));
        QTest::mouseMove(places.pieces().rightBorder, QPoint(101, 230));
        QTest::mouseRelease(places.pieces().rightBorder, Qt::LeftButton, {}, QPoint(101, 230));
        // The width is 393 + 101 + 3 = 497: the border's old left edge, the pointer's position in
        // it and the border's own width. The height is 230 + 270 - 240 = 260. The point where the
        // border was pressed is not subtracted.
        QCOMPARE(places.size(), QSize(393 + 101 + 3, 230 + 270 - 240));
        QCOMPARE(home.size(), homeSize);
        QCOMPARE(places.pieces().rightBorder->x(), places.width() - 3);
        QVERIFY(desktop.errors.isEmpty());
    }

    // Past "< Prev" and "Next >": a wheel notch pages a row, End and Home go to the
    // last and the first row at once.
    void wheelAndEndKeyPageTheGrid()
    {
        DesktopFixture desktop;
        FolderWindow& documents = shownDocumentsOfEightFiles(desktop);
        const IconGrid& grid = documents.navigator().grid();
        const int last = grid.count() - 1;
        // Index 7 in three columns is in row 2, counted from 0, so it lies two row steps below the
        // first row at 80.
        QCOMPARE(grid.pair(last).picture.y(), 80 + 2 * IconGrid::kRowStep); // three columns, three rows

        const QPoint at = pictureCentre(grid, 0);
        // A delta of -120 is one notch towards the user, which moves on by one row.
        QWheelEvent notch(at, documents.view()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(documents.view(), &notch);
        // Paging shifts the pictures up and leaves the indices alone: the first row now lies one
        // step above the visible top.
        QCOMPARE(grid.pair(0).picture.y(), 80 - IconGrid::kRowStep);

        QTest::keyClick(&documents, Qt::Key_End);
        // End brings the last row to the top of the view, not to its bottom.
        QCOMPARE(grid.pair(last).picture.y(), 80);
        QVERIFY(grid.pair(last).visible && !grid.pair(0).visible);
        QTest::keyClick(&documents, Qt::Key_Home);
        QCOMPARE(grid.pair(0).picture.y(), 80);
        QVERIFY(grid.pair(0).visible);
        QVERIFY(desktop.errors.isEmpty());
    }

    // What other programs do in a shown folder reaches its listing within a moment,
    // keeping the selected entry and the page; F5 lists at once. A hidden window
    // catches up when shown; a rename under way holds the new listing back.
    void listingsFollowTheDisk()
    {
        DesktopFixture desktop;
        const QString folder = kHome + "Documents/";
        FolderWindow& documents = shownDocumentsOfEightFiles(desktop);
        const IconGrid& grid = documents.navigator().grid();
        // Gives an empty string when nothing is selected. The name is compared and not the index,
        // because a new listing may move the entry.
        const auto selectedName = [&] {
            for (const IconPair& pair : grid.inUse())
                if (pair.selected)
                    return pair.caption;
            return QString();
        };
        QTest::mouseClick(documents.view(), Qt::LeftButton, {}, pictureCentre(grid, indexOf(grid, "2.txt")));
        // Moves the grid on by one row. This offset has to outlast the listing that F5 makes.
        QTest::keyClick(&documents, Qt::Key_PageDown);

        QVERIFY(writeFile(folder + "8.txt", "x"));
        QTest::keyClick(&documents, Qt::Key_F5); // before the change has been heard of
        QVERIFY(captions(grid).contains("8.txt"));
        QCOMPARE(selectedName(), QString("2.txt"));
        QCOMPARE(grid.pair(0).picture.y(), 80 - IconGrid::kRowStep);

        constexpr int kWithinMs = 1000;
        QVERIFY(QFile::rename(folder + "0.txt", folder + "zero.txt"));
        QVERIFY(QFile::remove(folder + "1.txt"));
        // Both changes are awaited together, as they may arrive in one new listing or in two.
        QTRY_VERIFY_WITH_TIMEOUT(captions(grid).contains("zero.txt") && !captions(grid).contains("1.txt"), kWithinMs);
        QVERIFY(!captions(grid).contains("0.txt"));
        // Two entries changed or left the folder, and the selection still follows its file by
        // name.
        QCOMPARE(selectedName(), QString("2.txt"));

        documents.hide();
        QVERIFY(writeFile(folder + "late.txt", "x"));
        // Three gathering periods are long enough for a change to be taken up, so its absence
        // shows that a hidden window does not list.
        QTest::qWait(3 * FolderWatch::kGatherMs);
        QVERIFY(!captions(grid).contains("late.txt"));
        documents.show();
        // Checked without waiting: show() itself has to read the folder.
        QVERIFY(captions(grid).contains("late.txt"));
        // A listing of its own while hidden (New folder) leaves the watch awake.
        documents.hide();
        QVERIFY(writeFile(folder + "later.txt", "x"));
        QTest::qWait(3 * FolderWatch::kGatherMs);
        documents.chooseMenuEntry(FolderMenuEntry::NewFolder);
        documents.show();
        QVERIFY(writeFile(folder + "latest.txt", "x"));
        // This change comes after the window is shown, so only the watch can bring it in. It fails
        // if the listing made while hidden has put the watch to sleep for good.
        QTRY_VERIFY_WITH_TIMEOUT(captions(grid).contains("latest.txt"), kWithinMs);

        rightPressAndChoose(documents, indexOf(grid, "5.txt"), FolderMenuEntry::Rename);
        QVERIFY(documents.renameField()->isVisible());
        QVERIFY(QFile::remove(folder + "3.txt"));
        QTest::qWait(3 * FolderWatch::kGatherMs);
        // The file is gone from disk, but its entry stays while the field is open. A new listing
        // could move the pair that the rename belongs to.
        QVERIFY(captions(grid).contains("3.txt"));
        // Escape ends the rename without changing a name and lets the held-back listing go ahead.
        QTest::keyClick(documents.renameField(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!captions(grid).contains("3.txt"), kWithinMs);

        TrashWindow& trash = windowOf<TrashWindow>(desktop, Trash);
        trash.show();
        QVERIFY(writeFile(kHome + "Trash/dropped.txt", "x"));
        QTRY_VERIFY_WITH_TIMEOUT(captions(trash.listing().grid()).contains("dropped.txt"), kWithinMs);
        QVERIFY(desktop.errors.isEmpty());
    }

    // The table of advances gives the widths the font gives, so captions are placed
    // by the width they are drawn at.
    void captionWidthsAreTheFontsWidths()
    {
        const QFontMetrics metrics(captionFont());
        // Pairs such as "AV", "WA" and "Yo" are moved closer together in many fonts, and the last
        // two names go beyond ASCII. Adding up the widths of single letters would be wrong for
        // such names; one pixel is allowed for rounding.
        for (const QString name :
             {"document 12345.txt", "AVATAR WAVE.doc", "Tr Yo.pdf", "Stra\u00dfe.txt", "\u65e5\u672c.txt"})
            QVERIFY2(qAbs(newCaptionMeasure()(name) - metrics.horizontalAdvance(name)) <= 1, qPrintable(name));
    }

    // The grip of a folder window: its right edge follows the pointer, the labels
    // follow the edge and the grid is placed again for the new width.
    void folderGripReplacesTheGrid()
    {
        DesktopFixture desktop;
        for (int i = 0; i < 6; ++i)
            writeFile(kHome + QString("Documents/%1.txt").arg(i), "x");
        FolderWindow& documents = folderWindow(desktop, DocumentsFolder);
        documents.navigator().list();
        documents.show();
        const IconGrid& grid = documents.navigator().grid();
        // Pair 2 is the last of the first row, so pair 3 starts the second one until the window
        // grows.
        QCOMPARE(grid.pair(2).picture.y(), 80); // three columns at 396
        documents.grip()->movePointer({0, 0});  // not held: the grid is placed again only
        QCOMPARE(documents.size(), QSize(396, 300));
        QTest::mousePress(documents.pieces().rightBorder, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseMove(documents.pieces().rightBorder, QPoint(301, 400));
        // The width is 393 + 301 + 3 = 697 and the height 400 + 30 = 430. The button is still
        // held, so the window follows each move and does not wait for the release.
        QCOMPARE(documents.size(), QSize(393 + 301 + 3, 400 + 30));
        // The links keep their distance from the right edge: 697 - 103 = 594 here, as 396 - 103 =
        // 293 at the design size.
        QCOMPARE(documents.previousLink()->x(), documents.width() - 103);
        QCOMPARE(documents.pieces().helpLink->x(), documents.width() - 45);
        // Pair 3 has moved up into the first row, so the grid was placed again during the drag.
        QCOMPARE(grid.pair(3).picture, QPoint(500, 80)); // four columns now
        QTest::mouseRelease(documents.pieces().rightBorder, Qt::LeftButton, {}, QPoint(301, 400));
    }
};

// Unlike the navigation tests these need a full QApplication, because they show widgets, menus and
// fonts.
QTEST_MAIN(FolderWindowsTest)
#include "test_folder_windows.moc"
