// Copy, Cut, Paste, Rename and Remove between folder windows sharing one file
// clipboard, against real temporary folders; and the context menu's target.
#include "FolderFixture.h"
#include "folders/model/FolderListing.h"
#include "folders/trash/TrashListing.h"
#include "base/core/Failure.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

class FileOperationsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    QString download; // each ends with "/"
    QString documents;
    QString trash;
    FileClipboard clipboard;
    AlbumRequest album;

    std::unique_ptr<FolderListing> listingOf(const QString& folder)
    {
        return std::make_unique<FolderListing>(folder, DESIGN_SIZE, measureCaption, clipboard, album, trash);
    }
    // A right press on the entry's icon.
    static void press(FolderListing& listing, const QString& caption)
    {
        const int i = indexOf(listing.grid(), caption);
        QVERIFY2(i >= 0, qPrintable(caption));
        listing.pressIcon(i);
    }

private slots:
    void init()
    {
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        download = tmp->path() + "/Download/";
        documents = tmp->path() + "/Documents/";
        trash = tmp->path() + "/Trash/";
        for (const QString& folder : {download, documents, trash})
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(download + "a.txt", "hello"));
        clipboard = {};
    }

    void pasteInAnotherWindow_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("copy") << false;
        QTest::newRow("cut") << true;
    }
    void pasteInAnotherWindow()
    {
        QFETCH(bool, cut);
        auto from = listingOf(download);
        auto to = listingOf(documents);
        press(*from, "a.txt");
        cut ? from->cutTarget() : from->copyTarget();
        QCOMPARE(clipboard.path, download + "a.txt");
        QCOMPARE(clipboard.name, QStringLiteral("a.txt"));
        QCOMPARE(clipboard.cut, cut);
        QCOMPARE(entriesOf(download), QStringList{"a.txt"}); // nothing happens before Paste

        QCOMPARE(to->paste(), CopyOutcome::Copied);
        QCOMPARE(readFile(documents + "a.txt"), QByteArray("hello"));
        QCOMPARE(captions(to->grid()), QStringList{"a.txt"});
        QCOMPARE(QFile::exists(download + "a.txt"), !cut);
        QCOMPARE(clipboard.destination, documents);
        QCOMPARE(clipboard.path, download + "a.txt"); // the pick stays for another Paste
    }

    void pasteOntoItselfKeepsTheFile_data() { pasteInAnotherWindow_data(); }
    void pasteOntoItselfKeepsTheFile()
    {
        QFETCH(bool, cut);
        auto listing = listingOf(download);
        press(*listing, "a.txt");
        cut ? listing->cutTarget() : listing->copyTarget();
        QCOMPARE(listing->paste(), CopyOutcome::SameFile);
        QCOMPARE(readFile(download + "a.txt"), QByteArray("hello"));
        QCOMPARE(entriesOf(download), QStringList{"a.txt"});
    }

    void pasteReplacesSameNameWithCompleteCopy()
    {
        QVERIFY(writeFile(documents + "a.txt", "older and longer"));
        auto from = listingOf(download);
        auto to = listingOf(documents);
        press(*from, "a.txt");
        from->copyTarget();
        QCOMPARE(to->paste(), CopyOutcome::Copied);
        QCOMPARE(readFile(documents + "a.txt"), QByteArray("hello"));
        QCOMPARE(entriesOf(documents), QStringList{"a.txt"}); // no scratch file left behind
    }

    void secondPasteAfterCutFindsNoSource()
    {
        auto from = listingOf(download);
        auto to = listingOf(documents);
        press(*from, "a.txt");
        from->cutTarget();
        QCOMPARE(to->paste(), CopyOutcome::Copied);
        QCOMPARE(to->paste(), CopyOutcome::Failed);
        QCOMPARE(readFile(documents + "a.txt"), QByteArray("hello"));
    }

    void failedCopyKeepsCutSource()
    {
        QVERIFY(QDir().mkpath(documents + "a.txt")); // a folder in the way
        auto from = listingOf(download);
        auto to = listingOf(documents);
        press(*from, "a.txt");
        from->cutTarget();
        QCOMPARE(to->paste(), CopyOutcome::Failed);
        QCOMPARE(readFile(download + "a.txt"), QByteArray("hello"));
        QVERIFY(QFileInfo(documents + "a.txt").isDir());
    }

    // A long copy runs on a worker with progress; the listing follows it.
    void pasteInHalvesOnAWorker()
    {
        const QByteArray big(3 * (1 << 20) + 5, 'b');
        QVERIFY(writeFile(download + "big.bin", big));
        auto from = listingOf(download);
        auto to = listingOf(documents);
        press(*from, "big.bin");
        from->cutTarget();
        const std::optional<Transfer> transfer = to->pasteTransfer();
        QVERIFY(transfer);
        QCOMPARE(transfer->destination, documents + "big.bin");

        QList<qint64> progress;
        qint64 reportedTotal = 0;
        CopyOutcome outcome = CopyOutcome::Failed;
        std::thread worker([&] {
            outcome = runTransfer(*transfer, [&](qint64 copied, qint64 total) {
                reportedTotal = total;
                progress << copied;
            });
        });
        worker.join();
        QCOMPARE(outcome, CopyOutcome::Copied);
        QCOMPARE(reportedTotal, big.size());
        QCOMPARE(progress.size(), 4);
        QCOMPARE(progress.last(), big.size());
        QCOMPARE(to->grid().count(), 0); // not listed until the window says so
        to->list();
        QCOMPARE(captions(to->grid()), QStringList{"big.bin"});
        QCOMPARE(readFile(documents + "big.bin"), big);
        QVERIFY(!QFile::exists(download + "big.bin"));
    }

    void pasteWithNothingPickedCopiesNothing()
    {
        auto to = listingOf(documents);
        QCOMPARE(to->paste(), CopyOutcome::Failed);
        QCOMPARE(entriesOf(documents), QStringList());
    }

    void foldersAreNeitherCopiedNorRemoved()
    {
        QVERIFY(QDir().mkpath(download + "sub"));
        QVERIFY(writeFile(download + "sub/inner.txt", "x"));
        auto from = listingOf(download);
        auto to = listingOf(documents);
        press(*from, "sub");
        from->cutTarget();
        QCOMPARE(to->paste(), CopyOutcome::Failed);
        press(*from, "sub");
        QCOMPARE(from->removeTarget(), QString());
        QCOMPARE(entriesOf(download + "sub"), QStringList{"inner.txt"});
        QCOMPARE(entriesOf(documents), QStringList());
        QCOMPARE(entriesOf(trash), QStringList());
    }

    void renameChangesCaptionInPlace()
    {
        auto listing = listingOf(download);
        press(*listing, "a.txt");
        const std::optional<RenameField> field = listing->renameTarget();
        QVERIFY(field);
        QCOMPARE(field->text, QStringLiteral("a.txt"));
        QCOMPARE(field->position, QPoint(50, 140));
        QVERIFY(listing->finishRename("a.pdf"));
        QVERIFY(!listing->renaming());
        QCOMPARE(entriesOf(download), QStringList{"a.pdf"});
        QCOMPARE(listing->grid().pair(0).caption, QStringLiteral("a.pdf"));
        QCOMPARE(listing->grid().pair(0).icon, Icon::Text); // until the next listing
        listing->list();
        QCOMPARE(listing->grid().pair(0).icon, Icon::Pdf);
    }

    void renameRefusesToReplaceOrToTakeAPath_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("error");
        QTest::newRow("taken") << "b.txt" << R"(Unable to rename "a.txt" to "b.txt": "b.txt" already exists)";
        QTest::newRow("slash") << "../b.txt" << R"(Unable to rename "a.txt" to "../b.txt": a name cannot contain "/" or "\")";
        QTest::newRow("backslash") << "x\\b.txt" << R"(Unable to rename "a.txt" to "x\b.txt": a name cannot contain "/" or "\")";
    }
    void renameRefusesToReplaceOrToTakeAPath()
    {
        QFETCH(QString, newName);
        QFETCH(QString, error);
        QVERIFY(writeFile(download + "b.txt", "other"));
        auto listing = listingOf(download);
        press(*listing, "a.txt");
        QVERIFY(listing->renameTarget());
        try {
            listing->finishRename(newName);
            QFAIL("no error raised");
        } catch (const EError& e) {
            QCOMPARE(QString::fromStdString(e.what()), error);
        }
        QVERIFY(!listing->renaming());
        QCOMPARE(readFile(download + "a.txt"), QByteArray("hello"));
        QCOMPARE(readFile(download + "b.txt"), QByteArray("other"));
        QCOMPARE(sorted(captions(listing->grid())), (QStringList{"a.txt", "b.txt"}));
        QCOMPARE(entriesOf(tmp->path()), (QStringList{"Documents", "Download", "Trash"}));
    }

    void renameOfAFolder()
    {
        QVERIFY(QDir().mkpath(download + "old"));
        auto listing = listingOf(download);
        press(*listing, "old");
        QVERIFY(listing->renameTarget());
        QVERIFY(listing->finishRename("new"));
        QVERIFY(QFileInfo(download + "new").isDir());
    }

    // A rename begun on one pair must not land on whatever that pair shows next.
    void renameIsDroppedByListingAndFreeAreaClick()
    {
        QVERIFY(QDir().mkpath(download + "sub"));
        QVERIFY(writeFile(download + "sub/a.txt", "c"));
        auto listing = listingOf(download);
        press(*listing, "a.txt");
        QVERIFY(listing->renameTarget());
        listing->open(indexOf(listing->grid(), "sub"));
        QVERIFY(!listing->finishRename("moved.txt"));
        QVERIFY(listing->back());

        press(*listing, "a.txt");
        QVERIFY(listing->renameTarget());
        listing->clickFreeArea();
        QVERIFY(!listing->finishRename("b.txt"));
        QCOMPARE(sorted(entriesOf(download)), (QStringList{"a.txt", "sub"}));
        QCOMPARE(entriesOf(download + "sub"), QStringList{"a.txt"});
    }

    void removeKeepsBothWhenTrashHoldsTheName()
    {
        QVERIFY(writeFile(trash + "a.txt", "first"));
        QVERIFY(writeFile(trash + "a (2).txt", "second"));
        auto listing = listingOf(download);
        press(*listing, "a.txt");
        QCOMPARE(listing->removeTarget(), QStringLiteral("a (3).txt"));
        QCOMPARE(entriesOf(download), QStringList());
        QCOMPARE(listing->grid().count(), 0);
        QCOMPARE(readFile(trash + "a.txt"), QByteArray("first"));
        QCOMPARE(readFile(trash + "a (2).txt"), QByteArray("second"));
        QCOMPARE(readFile(trash + "a (3).txt"), QByteArray("hello"));
    }

    // A name at the length limit has no room for " (2)": its stem gives way, whole
    // characters at a time, and the file still leaves the folder for the Trash.
    void removeOfLongestNameWhenTrashHoldsIt_data()
    {
        QTest::addColumn<QString>("stemCharacter");
        QTest::newRow("one byte per character") << "a";
        QTest::newRow("two bytes per character") << "\u00e9";
        QTest::newRow("four bytes per character") << "\U0001F600";
    }
    void removeOfLongestNameWhenTrashHoldsIt()
    {
        QFETCH(QString, stemCharacter);
        constexpr int LONGEST = 255;
        const QString ending = ".txt";
        QString name;
        while (QFile::encodeName(name + stemCharacter + ending).size() <= LONGEST)
            name += stemCharacter;
        name += ending;
        QVERIFY(writeFile(download + name, "hello") && writeFile(trash + name, "first"));

        auto listing = listingOf(download);
        press(*listing, name);
        const QString inTrash = listing->removeTarget();
        QVERIFY(inTrash.endsWith(" (2)" + ending));
        QVERIFY(QFile::encodeName(inTrash).size() <= LONGEST);
        QVERIFY(name.startsWith(inTrash.chopped(ending.size() + 4)));
        QCOMPARE(entriesOf(download), QStringList{"a.txt"});
        QCOMPARE(readFile(trash + name), QByteArray("first"));
        QCOMPARE(readFile(trash + inTrash), QByteArray("hello"));
    }

    void freeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("free");
        QTest::newRow("own name free") << "b.txt" << "b.txt";
        QTest::newRow("ending kept") << "a.txt" << "a (2).txt";
        QTest::newRow("last ending only") << "x.tar.gz" << "x.tar (2).gz";
        QTest::newRow("no ending") << "README" << "README (2)";
        QTest::newRow("hidden name") << ".profile" << ".profile (2)";
    }
    void freeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, free);
        for (const char* taken : {"a.txt", "x.tar.gz", "README", ".profile"})
            QVERIFY(writeFile(trash + taken, "t"));
        QCOMPARE(freeName(trash, name), free);
    }

    void removeOfPictureKeepsOtherFiles()
    {
        QVERIFY(writeFile(download + "b.png", "png"));
        auto listing = listingOf(download);
        press(*listing, "b.png");
        QCOMPARE(listing->removeTarget(), QStringLiteral("b.png"));
        QCOMPARE(entriesOf(download), QStringList{"a.txt"});
        QCOMPARE(entriesOf(trash), QStringList{"b.png"});
        QCOMPARE(captions(listing->grid()), QStringList{"a.txt"});
    }

    // Where a name may hold a "\\", the file system's names are used as they are:
    // only the separators the desktop writes itself count as separators.
    void namesHoldingABackslashAreTakenAsTheyAre()
    {
        if (QDir::separator() == QLatin1Char('\\'))
            QSKIP("no name holds a \\ on this host");
        const QString file = "a\\b.txt";
        const QString folder = "x\\y";
        QVERIFY(writeFile(download + file, "named") && QDir().mkpath(download + folder));
        QVERIFY(writeFile(download + folder + "/in.txt", "inside"));
        auto listing = listingOf(download);

        QCOMPARE(listing->open(indexOf(listing->grid(), folder)).action, OpenAction::EnteredFolder);
        QCOMPARE(listing->currentFolder(), download + folder + "\\");
        QCOMPARE(captions(listing->grid()), QStringList{"in.txt"});
        QVERIFY(listing->back());

        press(*listing, file);
        listing->copyTarget();
        QCOMPARE(listingOf(documents)->paste(), CopyOutcome::Copied);
        QCOMPARE(readFile(documents + file), QByteArray("named"));

        press(*listing, file);
        QVERIFY(listing->renameTarget());
        QVERIFY(listing->finishRename("c.txt"));
        QCOMPARE(readFile(download + "c.txt"), QByteArray("named"));

        auto docs = listingOf(documents);
        press(*docs, file);
        QCOMPARE(docs->removeTarget(), file);
        QCOMPARE(entriesOf(documents), QStringList());
        QCOMPARE(readFile(trash + file), QByteArray("named"));

        TrashListing bin(DESIGN_SIZE, measureCaption, clipboard, trash);
        bin.pressIcon(indexOf(bin.grid(), file));
        bin.deleteTarget();
        QCOMPARE(entriesOf(trash), QStringList());
    }

    void menuEnableRules()
    {
        auto listing = listingOf(download);
        QVERIFY(!listing->entryEnabled(FolderMenuEntry::Paste));
        listing->clickFreeArea();
        QVERIFY(!listing->hasMenu());

        listing->pressIcon(0);
        for (FolderMenuEntry entry : {FolderMenuEntry::Open, FolderMenuEntry::Copy, FolderMenuEntry::Cut, FolderMenuEntry::Paste,
                                FolderMenuEntry::Rename, FolderMenuEntry::Remove})
            QVERIFY(listing->entryEnabled(entry));
        listing->clickFreeArea();
        QVERIFY(listing->entryEnabled(FolderMenuEntry::Paste));
        QVERIFY(!listing->entryEnabled(FolderMenuEntry::Copy));
        QVERIFY(!listing->entryEnabled(FolderMenuEntry::Remove));
        listing->paste();
        QVERIFY(listing->entryEnabled(FolderMenuEntry::Copy));
    }

    // The target is the pair pressed; after a listing it is whatever that pair shows now.
    void targetFollowsThePairNotTheName()
    {
        QVERIFY(QDir().mkpath(download + "sub"));
        QVERIFY(writeFile(download + "sub/z.txt", "z"));
        auto listing = listingOf(download);
        listing->pressIcon(indexOf(listing->grid(), "sub"));
        listing->openTarget();
        QCOMPARE(listing->grid().count(), 1);

        listing->pressIcon(0);
        QVERIFY(listing->back());
        listing->copyTarget();
        QCOMPARE(clipboard.name, listing->grid().pair(0).caption);

        clipboard = {};
        listing->pressIcon(1);
        QVERIFY(listing->forward());
        listing->copyTarget(); // pair 1 shows nothing in "sub"
        QCOMPARE(clipboard.path, QString());
        QCOMPARE(listing->removeTarget(), QString());
        QCOMPARE(entriesOf(download + "sub"), QStringList{"z.txt"});
    }
};

QTEST_GUILESS_MAIN(FileOperationsTest)
#include "test_file_operations.moc"
