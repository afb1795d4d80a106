// Listing real folders, the path history, New folder and what opening an entry does.
#include "FolderFixture.h"
#include "folders/model/FolderNavigator.h"
#include "folders/model/ProgramFile.h"
#include "base/core/Error.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

#include <sys/stat.h>

// Runs a FolderNavigator and the program check against real entries in a temporary folder and
// compares captions, history depth and open results with what is on disk. A case makes its files
// and folders first and builds the listing after them, because the navigator reads the folder when
// it is constructed and later only on list() or a move to another folder. Entries are then opened
// by caption, which is turned into a grid index. The history depth tells whether an opening
// entered a folder, since opening a file leaves it as it was.
class FolderNavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    // The closing separator is needed twice over: the helpers append names directly, and a listing
    // takes a path without it as the beginning of a name.
    QString root_; // ends with "/"
    // The folder is read during construction, so the entries have to exist before the call. No
    // order is passed, so the captions come as the folder gives them and have to be sorted before
    // they are compared.
    std::unique_ptr<FolderNavigator> listingOf(const QString& folder)
    {
        return std::make_unique<FolderNavigator>(folder, kDesignSize, measureCaption);
    }
    // Parents are made as well, and a folder that exists already counts as success. A failed check
    // leaves only this helper: the test is marked as failed but runs on.
    void makeFolder(const QString& path) { QVERIFY(QDir().mkpath(root_ + path)); }
    void makeFile(const QString& path) { QVERIFY(writeFile(root_ + path, "x")); }
    // Opens the entry by its caption in the current listing.
    OpenResult openByName(FolderNavigator& listing, const QString& name)
    {
        // The index is looked up for each opening, since a position in the grid means another
        // entry once a new folder is listed.
        return listing.open(indexOf(listing.grid(), name));
    }

private slots:
    void init()
    {
        // Qt calls init() before every test function and every data row. The new folder is made
        // before the assignment destroys the old one, which takes its contents with it, so no row
        // sees the files of another.
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
        root_ = tmp_->path() + "/";
    }

    void listsEveryEntryUnsortedWithHiddenOnes()
    {
        makeFile("a.txt");
        makeFile(".hidden");
        makeFile("README");
        makeFolder("sub");
        auto listing = listingOf(root_);
        QCOMPARE(sorted(captions(listing->grid())), entriesOf(root_));
        // Four entries were made and four are listed, so "." and ".." are not among them.
        QCOMPARE(listing->grid().count(), 4);
        QCOMPARE(listing->history().depth(), 0);
    }

    // The user's own files: folders first, then files, each in natural order.
    void sortedListingOfARealFolder()
    {
        for (const char* folder : {"Projects", "archive"})
            makeFolder(folder);
        for (const char* file : {"photo10.png", "photo9.png", ".profile", "Notes.txt"})
            makeFile(file);
        FolderNavigator listing(root_, kDesignSize, measureCaption, ListingOrder::FoldersFirstNatural);
        // "archive" comes before "Projects" although "P" has the lower character code, so case
        // does not count, and photo9 comes before photo10 because the digits compare as a number.
        QCOMPARE(captions(listing.grid()),
                 (QStringList{"archive", "Projects", ".profile", "Notes.txt", "photo9.png", "photo10.png"}));
        makeFile("photo2.png");
        listing.list();
        // Two folders, ".profile" and "Notes.txt" take places 0 to 3, so photo2 lands on 4, ahead
        // of photo9.
        QCOMPARE(captions(listing.grid()).indexOf("photo2.png"), 4);
    }

    void unreadableFolderGivesEmptyView()
    {
        auto listing = listingOf(root_ + "missing/");
        QCOMPARE(listing->grid().count(), 0);
        // Paging a grid without entries must be harmless, as there is no first or last pair to
        // measure from.
        listing->grid().nextRow();
        QCOMPARE(listing->grid().count(), 0);
    }

    // The listing appends "*.*" to what it is given: a folder path without its last
    // separator lists the parent's entries that begin with the folder's name.
    void pathWithoutSeparatorListsMatchingNames()
    {
        makeFolder("Windows");
        makeFile("Windows.txt");
        makeFile("other.txt");
        auto listing = listingOf(root_ + "Windows");
        // The pattern becomes "Windows*.*", and the folder "Windows" matches it without having a
        // dot, so "*.*" must not be read as asking for one.
        QCOMPARE(sorted(captions(listing->grid())), (QStringList{"Windows", "Windows.txt"}));
    }

    // A folder a little longer than the pairs made at start is listed whole.
    void largeFolderIsListedWhole()
    {
        // Four entries more than the grid has pairs for at first, so it has to grow during the
        // listing.
        const int entries = kFolderGrid.pairsAtStart + 4;
        for (int i = 0; i < entries; ++i)
            makeFile(QStringLiteral("f%1.txt").arg(i));
        auto listing = listingOf(root_);
        QCOMPARE(sorted(captions(listing->grid())), entriesOf(root_));
        QCOMPARE(listing->grid().count(), entries);
    }

    // A, then B inside it, Back twice, then C from the root: Forward goes to the slot
    // the earlier walk left behind.
    void forwardReturnsToSlotLeftByEarlierWalk()
    {
        makeFolder("A/B");
        makeFile("A/B/deep.txt");
        makeFolder("C");
        auto listing = listingOf(root_);
        QCOMPARE(openByName(*listing, "A").action, OpenAction::EnteredFolder);
        QCOMPARE(openByName(*listing, "B").action, OpenAction::EnteredFolder);
        // Each folder entered adds its name and a backslash, while the root keeps the separator it
        // was given: the path ends up mixed, and comparisons have to spell it that way.
        QCOMPARE(listing->currentFolder(), root_ + "A\\B\\");
        QVERIFY(listing->back());
        QVERIFY(listing->back());
        QCOMPARE(listing->currentFolder(), root_);
        // The two steps back led to depth 0, so C is written to slot 1. Slot 2 is not touched and
        // still holds A\B\.
        QCOMPARE(openByName(*listing, "C").action, OpenAction::EnteredFolder);
        // Forward goes from slot 1 to slot 2 and so to A\B\, not to anything below C. A history
        // that cleared the later slots on entering a folder would refuse here.
        QVERIFY(listing->forward());
        QCOMPARE(listing->history().depth(), 2);
        QCOMPARE(listing->currentFolder(), root_ + "A\\B\\");
        QCOMPARE(captions(listing->grid()), QStringList{"deep.txt"});
    }

    void historyStaysWithinItsSlots()
    {
        QString chain;
        // The chain is one level longer than the number of slots, so there is still a folder to
        // enter when the slots run out.
        for (int depth = 0; depth <= FolderHistory::kSlots; ++depth)
            chain += "d/";
        makeFolder(chain);
        auto listing = listingOf(root_);

        QVERIFY(!listing->back());
        QVERIFY(!listing->forward()); // never filled
        QCOMPARE(listing->currentFolder(), root_);

        for (int depth = 1; depth < FolderHistory::kSlots; ++depth)
            QCOMPARE(openByName(*listing, "d").action, OpenAction::EnteredFolder);
        // Depth counts from 0 at the root: ten openings fill slots 1 to 10, which are the last
        // ones.
        QCOMPARE(listing->history().depth(), 10);
        const QString deepest = listing->currentFolder();
        // The folder exists, but no slot is left for it. The opening is refused as a whole, and
        // path, depth and listing stay as they were.
        QCOMPARE(openByName(*listing, "d").action, OpenAction::Nothing);
        QCOMPARE(listing->history().depth(), 10);
        QCOMPARE(listing->currentFolder(), deepest);
        QVERIFY(!listing->forward());
        QCOMPARE(captions(listing->grid()), QStringList{"d"});
    }

    // What an entry really is decides its icon, what a screen reader calls it and
    // what opening it does, a link by what it leads to; its name decides nothing.
    void realKindsDecide_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("action"); // -1: opening raises
        const auto row = [](const char* name, const char* kind, Icon icon, int action) {
            QTest::newRow(name) << QString(name) << QString(kind) << static_cast<int>(icon) << action;
        };
        const int entered = static_cast<int>(OpenAction::EnteredFolder);
        const int host = static_cast<int>(OpenAction::HostOpen);
        row("README", "file", Icon::Unknown, host);
        // The dot in the name would pass for a file ending, yet the entry is a folder. "shots.old"
        // checks the same through a link.
        row("project.v2", "folder", Icon::Folder, entered);
        row("readme-link", "link to a file", Icon::Unknown, host);
        // The link and its target both end in ".png", so this row does not tell which of the two
        // names picks the icon.
        row("cover.png", "link to a file", Icon::Picture, static_cast<int>(OpenAction::ShowAlbum));
        row("shots.old", "link to a folder", Icon::Folder, entered);
        // There is no target to look at, and the text icon still comes from the ending. Only
        // opening the entry raises.
        row("gone.txt", "link that leads nowhere", Icon::Text, -1);
        // A link to itself can never be resolved and is treated like one whose target is missing.
        row("loop", "link that leads nowhere", Icon::Unknown, -1);
        row("pipe", "special file", Icon::Unknown, host);
    }
    void realKindsDecide()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, icon);
        QFETCH(int, action);
        namespace fs = std::filesystem;
        const fs::path root = hostFsPath(root_);
        makeFile("README");
        makeFile("real.png");
        makeFolder("project.v2");
        makeFile("project.v2/inside.txt");
        // Relative targets are resolved from the folder the link lies in, not from the working
        // directory.
        fs::create_symlink("README", root / "readme-link");
        fs::create_symlink("real.png", root / "cover.png");
        fs::create_symlink("project.v2", root / "shots.old");
        fs::create_symlink("nowhere", root / "gone.txt");
        fs::create_symlink("loop", root / "loop");
        // A plain open for reading would wait until something writes to the pipe, so neither
        // listing nor opening the entry may wait for its content.
        QCOMPARE(::mkfifo((root / "pipe").c_str(), 0600), 0);

        auto listing = listingOf(root_);
        // The pair is checked before anything is opened, because entering a folder fills the grid
        // with other entries.
        const IconPair& pair = listing->grid().pair(indexOf(listing->grid(), name));
        QCOMPARE(kindName(pair.type), kind);
        QCOMPARE(static_cast<int>(pair.icon), icon);
        if (action < 0) {
            QVERIFY_THROWS_EXCEPTION(EError, openByName(*listing, name));
            QCOMPARE(listing->history().depth(), 0);
            return;
        }
        const OpenResult result = openByName(*listing, name);
        QCOMPARE(static_cast<int>(result.action), action);
        if (result.action == OpenAction::EnteredFolder) {
            QCOMPARE(result.path, root_ + name + "\\");
            QCOMPARE(captions(listing->grid()), QStringList{"inside.txt"});
            // Going back makes the count of nine below hold for folder rows too; the other rows
            // never left the root.
            QVERIFY(listing->back());
        }
        QCOMPARE(listing->grid().count(), 9);
    }

    void goMakesNewRoot()
    {
        makeFolder("A/B");
        auto listing = listingOf(root_);
        // Entering A brings the depth to 1, so the reset to 0 after goTo() shows that the history
        // was started afresh.
        openByName(*listing, "A");
        listing->goTo(root_ + "A/");
        QCOMPARE(listing->history().depth(), 0);
        QCOMPARE(captions(listing->grid()), QStringList{"B"});
        QVERIFY(!listing->back());
    }

    void newFolderOnceOnly()
    {
        auto listing = listingOf(root_);
        listing->newFolder();
        // The new entry shows without a call of list(), so newFolder() reads the folder again
        // itself.
        QCOMPARE(captions(listing->grid()), QStringList{"NewDir"});
        QVERIFY(QFileInfo(root_ + "NewDir").isDir());
        QVERIFY_THROWS_EXCEPTION(EError, listing->newFolder());
        QCOMPARE(entriesOf(root_), QStringList{"NewDir"});
    }

    void newFolderInUnwritableFolderFails()
    {
        auto listing = listingOf(root_ + "missing/");
        // The error is caught by hand because its text matters: the full path, then the system's
        // reason. The parent folder is missing here, not write-protected, hence this reason.
        try {
            listing->newFolder();
            QFAIL("no error raised");
        } catch (const EError& error) {
            QCOMPARE(QString::fromStdString(error.what()),
                     QStringLiteral("Unable to create directory \"%1missing/NewDir\": No such file or directory")
                         .arg(root_));
        }
    }

    void openRouting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("action");
        const auto album = static_cast<int>(OpenAction::ShowAlbum);
        const auto host = static_cast<int>(OpenAction::HostOpen);
        for (const char* name : {"holiday.png", "scan.bmp", "photo.jpg"})
            QTest::newRow(name) << QString(name) << album;
        // The Album's endings are matched exactly: "photo.jpg" goes there, while "photo.JPG" and
        // "photo.jpeg" go to the host.
        for (const char* name : {"photo.JPG", "photo.jpeg", "anim.gif", "report.pdf", "song.mp3", "page.html"})
            QTest::newRow(name) << QString(name) << host;
    }
    void openRouting()
    {
        QFETCH(QString, name);
        QFETCH(int, action);
        makeFolder("sub");
        makeFile("sub/" + name);
        auto listing = listingOf(root_);
        openByName(*listing, "sub");
        const QString path = root_ + "sub\\" + name;

        const OpenResult result = openByName(*listing, name);
        QCOMPARE(static_cast<int>(result.action), action);
        QCOMPARE(result.path, path);
        // The same file has two spellings: for "scan.bmp", path ends in "sub\scan.bmp" and
        // pathOnHost in "sub/scan.bmp". Only the second names the file for the host's own calls.
        QCOMPARE(result.pathOnHost, root_ + "sub/" + name);
        QCOMPARE(listing->history().depth(), 1);
    }

    void openOutsidePairsInUseDoesNothing()
    {
        makeFile("a.png");
        auto listing = listingOf(root_);
        // One entry is in use, at index 0, so 1 is the first index past it. The grid may have a
        // pair made there already, but it stands for no entry.
        QCOMPARE(listing->open(1).action, OpenAction::Nothing);
        QCOMPARE(listing->open(-1).action, OpenAction::Nothing);
    }

    // A program is a file the host can start whose content begins as a program
    // does; the name and the execute permission alone decide nothing. Only a
    // program is asked about, and only a yes runs it.
    void programsAreKnownByTheirContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("program");
        QTest::newRow("script named as a document") << "report.pdf" << QByteArray("#!/bin/sh\n") << true << true;
        // The literal is split after \x7f because a hex escape takes in all hex digits that
        // follow, and the "E" of "ELF" would be one of them.
        QTest::newRow("compiled program") << "tool"
                                          << QByteArray("\x7f"
                                                        "ELF\x02\x01")
                                          << true << true;
        QTest::newRow("document with the permission") << "notes.txt" << QByteArray("plain") << true << false;
        QTest::newRow("empty file with the permission") << "empty" << QByteArray() << true << false;
        QTest::newRow("script without the permission") << "run.sh" << QByteArray("#!/bin/sh\n") << false << false;
        // Three of the four signature bytes: content shorter than the signature must be compared
        // without reading past its end.
        QTest::newRow("almost a program") << "elf.txt"
                                          << QByteArray("\x7f"
                                                        "EL")
                                          << true << false;
    }
    void programsAreKnownByTheirContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, executable);
        QFETCH(bool, program);
        QVERIFY(writeFile(root_ + name, content));
        const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner;
        // The call sets the whole set of permissions, so the rows without ExeOwner surely have no
        // execute permission for the owner.
        QVERIFY(QFile::setPermissions(root_ + name, executable ? readable | QFile::ExeOwner : readable));
        QVERIFY(QFile::link(root_ + name, root_ + "link"));
        QCOMPARE(isProgramFile(root_ + name), program);
        QCOMPARE(isProgramFile(root_ + "link"), program); // a link is what it leads to

        QStringList asked;
        for (const RunChoice answer : {RunChoice::Run, RunChoice::Open, RunChoice::Cancel}) {
            const HostOpening opening = hostOpening(root_ + name, [&](const QString& shown) {
                asked << shown;
                return answer;
            });
            // For a document the answer plays no part. For a program Run starts it, Open hands it
            // over as a document and Cancel does nothing.
            const HostOpening expected = !program                    ? HostOpening::Document
                                         : answer == RunChoice::Run  ? HostOpening::Program
                                         : answer == RunChoice::Open ? HostOpening::Document
                                                                     : HostOpening::Nothing;
            QCOMPARE(opening, expected);
        }
        // The question is given the bare name, not the path, and comes once for each of the three
        // calls. For a document it is not asked at all.
        QCOMPARE(asked, program ? (QStringList{name, name, name}) : QStringList());
    }

    void foldersAndMissingFilesAreNoPrograms()
    {
        makeFolder("bin.d");
        // Folders usually carry the execute permission too, where it means that they may be
        // entered, so the permission must not be enough.
        QVERIFY(!isProgramFile(root_ + "bin.d"));
        QVERIFY(!isProgramFile(root_ + "missing"));
    }
};

// Runs on a QCoreApplication without a display, so nothing used here may need widgets or fonts.
// The moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(FolderNavigationTest)
#include "test_folder_navigation.moc"
