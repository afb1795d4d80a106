// Copy, Cut, Paste, Rename and Remove between folder windows sharing one file
// clipboard, against real temporary folders; and the context menu's target.
#include "FolderFixture.h"
#include "folders/model/EntryRename.h"
#include "folders/model/FolderNavigator.h"
#include "folders/model/IconMenus.h"
#include "folders/trash/TrashListing.h"
#include "base/core/Error.h"
#include "base/core/HostBytes.h"
#include "base/core/TextFile.h"
#include "tests/support/TestHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {
// A file that not even root can remove: the link to an open file that /proc keeps
// for the process. Reading it reads the file; removing it is refused.
struct UnremovableFile {
    // The entry under /proc/self/fd exists only while this descriptor is open, so the object has
    // to outlive each use of link().
    QFile file;
    // The constructor doesn't report a failed open, so the user checks file.isOpen() before
    // relying on the link.
    explicit UnremovableFile(const QString& path) : file(path) { file.open(QIODevice::ReadWrite); }
    QString linkFolder() const { return QStringLiteral("/proc/self/fd/"); }
    // The kernel names each entry of that folder after the descriptor's number, so with descriptor
    // 7 the link is "/proc/self/fd/7". The name says nothing of the file behind it.
    QString linkName() const { return QString::number(file.handle()); }
    QString link() const { return linkFolder() + linkName(); }
};

// A folder window's rules, wired as the window wires them.
struct FolderRules {
    // Declared before menu and rename because both are constructed from it, and members are
    // initialised in the order they are declared.
    FolderNavigator navigator;
    IconMenuRules menu;
    EntryRename rename;

    // The clipboard and the claimed names come from outside, so several FolderRules built on the
    // same pair act like windows of one desktop: what is cut in one can be pasted in another.
    FolderRules(const QString& folder, FileClipboard& clipboard, const ClaimedNames& claimed)
        : navigator(folder, kDesignSize, measureCaption),
          menu(kFolderMenu, navigator, clipboard, claimed),
          rename(navigator)
    {
    }
    // Rename from the menu: over its target only.
    std::optional<RenameField> startRename()
    {
        // The target is empty after a press on the free area or once the folder has been listed
        // anew. No rename starts then, and the caller gets nullopt.
        const std::optional<int> target = menu.target();
        return target ? std::optional(rename.start(*target)) : std::nullopt;
    }
    void clickFreeArea()
    {
        // The menu's target and a rename under way are separate states, so a click on the free
        // area has to end both. Clearing only the target would leave a later finish() able to
        // rename the file.
        menu.clickFreeArea();
        rename.drop();
    }
};

// The Trash's rules, wired as its window wires them.
struct TrashRules {
    // Comes before the menu, which is constructed from it. It is a TrashListing, not a
    // FolderNavigator: there is no rename here, and deleting goes through the listing itself.
    TrashListing listing;
    IconMenuRules menu;

    TrashRules(const QString& folder, FileClipboard& clipboard, const ClaimedNames& claimed)
        : listing(folder, kDesignSize, measureCaption),
          menu(kTrashMenu, listing, clipboard, claimed)
    {
    }
    void deleteTarget()
    {
        // Without a target nothing is deleted. This test keeps a stale or missing target from
        // deleting whatever pair has that index now.
        if (const std::optional<int> target = menu.target())
            listing.deleteEntry(*target);
        // Lists in either case, which also drops the target, so a second deleteTarget() without a
        // new press on an icon does nothing.
        listing.list();
    }
};

// Runs a Paste's or a Remove's transfer, then lists the folder, as a window does
// once its worker is done.
TransferResult runAndList(const std::optional<Transfer>& transfer, FolderNavigator& navigator)
{
    // No transfer means there was nothing to do. The default result stands for that: its outcome
    // is Failed and its error text is empty, which pasteWithNothingPickedCopiesNothing relies on.
    TransferResult result = transfer ? runTransfer(*transfer) : TransferResult{};
    // Runs after a failure too, so the grid shows what is on the disk and not what was hoped for.
    // It also drops the folder's menu target, so a test has to press an icon again before its next
    // action there.
    navigator.list();
    return result;
}
} // namespace

// Each test builds its windows with listingOf(), presses an icon to set a target, then acts
// through the menu, paste() or remove(), and compares both the grid and the disk. Qt Test runs all
// of them on this one object, so init() has to put every member back to its starting state.
class FileOperationsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString download_; // each ends with "/"
    QString documents_;
    QString trash_;
    // Shared by all the rules built in a test. A pick made in one window is therefore what the
    // next Paste in another window uses.
    FileClipboard clipboard_;
    ClaimedNames claimed_; // as the runners of the windows claim them

    // The folder is read during construction, so files have to be written before this call, or
    // navigator.list() called after it, for press() to find them.
    std::unique_ptr<FolderRules> listingOf(const QString& folder)
    {
        return std::make_unique<FolderRules>(folder, clipboard_, claimed_);
    }
    TransferResult paste(FolderRules& to, const AskReplace& ask)
    {
        // The question goes to pasteTransfer, which settles the destination before a byte is
        // copied. runTransfer then needs no answer from the user and can run on a worker.
        return runAndList(to.menu.pasteTransfer(ask), to.navigator);
    }
    // Remove from the menu: what came of it, and the name the file got in the Trash
    // (empty when nothing moved).
    struct Removal {
        // Kept whole so that a test can check the error text as well as the name.
        TransferResult result;
        QString nameInTrash;
    };
    Removal remove(FolderRules& from)
    {
        // The plan already carries the final path in the Trash, with any " (2)" added, so the name
        // can be read from it once the transfer has run.
        const std::optional<Transfer> transfer = from.menu.removeTransfer(trash_);
        const TransferResult result = runAndList(transfer, from.navigator);
        // A move that succeeds reports Copied as well; there is no separate outcome for it here.
        const bool moved = result.outcome == CopyOutcome::Copied;
        // Cuts the folder off the destination: "<tmp>/Trash/a (3).txt" gives "a (3).txt". The
        // transfer is only dereferenced after a success, which a missing transfer can't give, as
        // its default result is Failed.
        return {result, moved ? transfer->destination.mid(trash_.size()) : QString()};
    }
    // The Paste question answered with `choice`, the names it was asked about kept.
    QStringList asked_;
    // The returned function keeps a reference to asked_ and appends to it. The names add up over
    // all the pastes of one test until init() clears them.
    AskReplace answer(ReplaceChoice choice) { return answering(choice, asked_); }
    // A Paste that must not ask.
    AskReplace noQuestion() { return answer(ReplaceChoice::Cancel); }

    // A right press on the entry's icon.
    static void press(FolderRules& listing, const QString& caption)
    {
        // The caption has to be given as the grid holds it, not as it is shown. The two differ for
        // a name that is not valid UTF-8, which is why such tests pass fromHostBytes(name).
        const int i = indexOf(listing.navigator.grid(), caption);
        // A failed check returns from this helper only. The test is marked as failed, but its next
        // lines still run, without the press.
        QVERIFY2(i >= 0, qPrintable(caption));
        listing.menu.pressIcon(i);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows can't
    // see each other's files.
    void init()
    {
        // Assigning a new folder destroys the previous QTemporaryDir, which removes that folder
        // and its contents from the disk.
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
        download_ = tmp_->path() + "/Download/";
        documents_ = tmp_->path() + "/Documents/";
        trash_ = tmp_->path() + "/Trash/";
        for (const QString& folder : {download_, documents_, trash_})
            QVERIFY(QDir().mkpath(folder));
        // Every test starts with this one file in Download. That is why "a.txt" turns up in
        // expected listings of tests that never mention it otherwise.
        QVERIFY(writeFile(download_ + "a.txt", "hello"));
        // A pick left over from an earlier test would point into a folder that is gone, and the
        // tests that expect an empty clipboard would fail.
        clipboard_ = {};
        claimed_ = {};
        asked_.clear();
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
        auto from = listingOf(download_);
        auto to = listingOf(documents_);
        press(*from, "a.txt");
        // Both only record the pick. Cut differs from Copy by the clipboard's flag, and the source
        // stays in place until a Paste has succeeded.
        cut ? from->menu.cutTarget() : from->menu.copyTarget();
        QCOMPARE(clipboard_.path, download_ + "a.txt");
        QCOMPARE(clipboard_.name, QStringLiteral("a.txt"));
        QCOMPARE(clipboard_.cut, cut);
        QCOMPARE(entriesOf(download_), QStringList{"a.txt"}); // nothing happens before Paste

        QCOMPARE(paste(*to, noQuestion()).outcome, CopyOutcome::Copied);
        QCOMPARE(asked_, QStringList());
        QCOMPARE(readFile(documents_ + "a.txt"), QByteArray("hello"));
        QCOMPARE(captions(to->navigator.grid()), QStringList{"a.txt"});
        // After a copy (cut is false) the source must still exist; after a cut it must be gone.
        QCOMPARE(QFile::exists(download_ + "a.txt"), !cut);
        QCOMPARE(clipboard_.path, download_ + "a.txt"); // the pick stays for another Paste
    }

    // Takes the same two rows, since a cut pasted onto itself is the dangerous case: copying and
    // then removing the source would lose the only file.
    void pasteOntoItselfKeepsTheFile_data() { pasteInAnotherWindow_data(); }
    void pasteOntoItselfKeepsTheFile()
    {
        QFETCH(bool, cut);
        auto listing = listingOf(download_);
        press(*listing, "a.txt");
        cut ? listing->menu.cutTarget() : listing->menu.copyTarget();
        // The same file is recognised before the name counts as taken, so there is no question and
        // no "a (2).txt", and the cut source is not removed.
        QCOMPARE(paste(*listing, noQuestion()).outcome, CopyOutcome::SameFile);
        QCOMPARE(asked_, QStringList());
        QCOMPARE(readFile(download_ + "a.txt"), QByteArray("hello"));
        QCOMPARE(entriesOf(download_), QStringList{"a.txt"});
    }

    // A file of the same name is replaced only after a yes; Keep both pastes under
    // the Trash's "name (2).ext" form; Cancel changes nothing, a cut source stays.
    void pasteOverTheSameNameAsksFirst_data()
    {
        QTest::addColumn<ReplaceChoice>("choice");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("documentsAfter");
        QTest::addColumn<QByteArray>("oldFileAfter");
        // In sorted order "a (2).txt" comes first, because a space sorts before a dot.
        const QStringList both{"a (2).txt", "a.txt"};
        QTest::newRow("replace") << ReplaceChoice::Replace << false << QStringList{"a.txt"} << QByteArray("hello");
        QTest::newRow("keep both") << ReplaceChoice::KeepBoth << false << both << QByteArray("older and longer");
        QTest::newRow("cancel") << ReplaceChoice::Cancel << false << QStringList{"a.txt"}
                                << QByteArray("older and longer");
        QTest::newRow("cut, keep both") << ReplaceChoice::KeepBoth << true << both << QByteArray("older and longer");
        QTest::newRow("cut, cancel") << ReplaceChoice::Cancel << true << QStringList{"a.txt"}
                                     << QByteArray("older and longer");
    }
    void pasteOverTheSameNameAsksFirst()
    {
        QFETCH(ReplaceChoice, choice);
        QFETCH(bool, cut);
        QFETCH(QStringList, documentsAfter);
        QFETCH(QByteArray, oldFileAfter);
        // The old text is longer than "hello", so a replacement that wrote over it without cutting
        // it short would leave a visible tail.
        QVERIFY(writeFile(documents_ + "a.txt", "older and longer"));
        auto from = listingOf(download_);
        auto to = listingOf(documents_);
        press(*from, "a.txt");
        cut ? from->menu.cutTarget() : from->menu.copyTarget();
        const TransferResult result = paste(*to, answer(choice));
        // One question, with the bare name and not the path.
        QCOMPARE(asked_, QStringList{"a.txt"});
        QCOMPARE(result.error, QString());
        QCOMPARE(sorted(entriesOf(documents_)), documentsAfter); // no scratch file left behind
        QCOMPARE(readFile(documents_ + "a.txt"), oldFileAfter);
        if (choice == ReplaceChoice::KeepBoth)
            QCOMPARE(readFile(documents_ + "a (2).txt"), QByteArray("hello"));
        // The copy rows keep the source whatever the answer. Of the cut rows, "keep both" loses it
        // because the move went through, and "cancel" keeps it.
        QCOMPARE(QFile::exists(download_ + "a.txt"), !cut || choice == ReplaceChoice::Cancel);
        QCOMPARE(sorted(captions(to->navigator.grid())), documentsAfter);
    }

    // The clipboard keeps its pick after a cut, so a second Paste looks for a file that has
    // already moved.
    void secondPasteAfterCutFindsNoSource()
    {
        auto from = listingOf(download_);
        auto to = listingOf(documents_);
        press(*from, "a.txt");
        from->menu.cutTarget();
        QCOMPARE(paste(*to, noQuestion()).outcome, CopyOutcome::Copied);
        // Documents holds an "a.txt" by now. A Cancel would end with an empty error, as the cancel
        // rows above show, so the text checked next proves that the missing source is what gets
        // reported.
        const TransferResult second = paste(*to, noQuestion());
        QCOMPARE(second.outcome, CopyOutcome::Failed);
        // The two-argument arg() fills both places in one pass, so a "%1" inside a folder's path
        // would not be replaced a second time.
        QCOMPARE(
            second.error,
            QString("Unable to move \"%1a.txt\" to \"%2a.txt\": No such file or directory").arg(download_, documents_));
        QCOMPARE(readFile(documents_ + "a.txt"), QByteArray("hello"));
    }

    void failedCopyKeepsCutSource()
    {
        QVERIFY(QDir().mkpath(documents_ + "a.txt")); // a folder in the way
        auto from = listingOf(download_);
        auto to = listingOf(documents_);
        press(*from, "a.txt");
        from->menu.cutTarget();
        // Even a Replace answer must not remove a folder to make room for a file.
        const TransferResult result = paste(*to, answer(ReplaceChoice::Replace));
        QCOMPARE(result.outcome, CopyOutcome::Failed);
        QVERIFY2(result.error.endsWith(": a folder of that name is in the way"), qPrintable(result.error));
        QCOMPARE(readFile(download_ + "a.txt"), QByteArray("hello"));
        QVERIFY(QFileInfo(documents_ + "a.txt").isDir());
    }

    // A long copy runs on a worker with progress; the listing follows it.
    void pasteInHalvesOnAWorker()
    {
        // Three blocks of 1 MiB and five bytes, 3145733 in all, so the size is no multiple of a
        // block and the short tail is tested too.
        const QByteArray big(3 * (1 << 20) + 5, 'b');
        QVERIFY(writeFile(download_ + "big.bin", big));
        auto from = listingOf(download_);
        auto to = listingOf(documents_);
        press(*from, "big.bin");
        from->menu.copyTarget();
        // Planned on the calling thread, as the plan reads the clipboard and the listing. The
        // worker is handed nothing but the finished Transfer.
        const std::optional<Transfer> transfer = to->menu.pasteTransfer(noQuestion());
        QVERIFY(transfer);
        QCOMPARE(transfer->destination, documents_ + "big.bin");

        QList<qint64> progress;
        qint64 reportedTotal = 0;
        CopyOutcome outcome = CopyOutcome::Failed;
        // The worker writes to locals of this function through references, so it has to be joined
        // before they are read or go out of scope.
        std::thread worker([&] {
            outcome = runTransfer(*transfer, [&](qint64 copied, qint64 total) {
                          reportedTotal = total;
                          progress << copied;
                      }).outcome;
        });
        // Joining makes the worker's writes visible here, which is why progress, reportedTotal and
        // outcome need no lock.
        worker.join();
        QCOMPARE(outcome, CopyOutcome::Copied);
        QCOMPARE(reportedTotal, big.size());
        // One report for each started MiB: three full ones and one for the last five bytes. A
        // change of the copy's block size changes this count.
        QCOMPARE(progress.size(), 4);
        QCOMPARE(progress.last(), big.size());
        QCOMPARE(to->navigator.grid().count(), 0); // not listed until the window says so
        to->navigator.list();
        QCOMPARE(captions(to->navigator.grid()), QStringList{"big.bin"});
        QCOMPARE(readFile(documents_ + "big.bin"), big);
        QCOMPARE(readFile(download_ + "big.bin"), big);
    }

    void pasteWithNothingPickedCopiesNothing()
    {
        auto to = listingOf(documents_);
        const TransferResult result = paste(*to, noQuestion());
        QCOMPARE(result.outcome, CopyOutcome::Failed);
        QCOMPARE(result.error, QString()); // nothing to report
        QCOMPARE(entriesOf(documents_), QStringList());
    }

    // A folder is moved whole (Cut and Paste, Remove) but not copied, never into
    // itself and never over another entry, whatever the user answers.
    void foldersMoveWholeButAreNotCopied()
    {
        QVERIFY(QDir().mkpath(download_ + "sub/deeper"));
        QVERIFY(writeFile(download_ + "sub/inner.txt", "x"));
        // Taken before the refused pastes and compared after them and after each move, so a lost,
        // added or altered entry at any depth shows.
        const QStringList tree = treeOf(download_ + "sub");
        auto from = listingOf(download_);
        auto to = listingOf(documents_);
        press(*from, "sub");
        from->menu.copyTarget();
        QVERIFY(paste(*to, noQuestion()).error.endsWith(": only files are copied, not folders"));
        // No new press is needed: only the target window was listed by the paste, so the target in
        // this one still stands. The cut replaces the copied pick in the clipboard.
        from->menu.cutTarget();
        // The destination lies two levels below the source. Comparing the source with its direct
        // parent alone would not catch this.
        auto inside = listingOf(download_ + "sub/deeper/");
        QVERIFY(paste(*inside, noQuestion()).error.endsWith(": a folder cannot be moved into itself"));
        QVERIFY(QDir().mkpath(documents_ + "sub"));
        QStringList asked;
        // Uses a list of its own, so asked_ stays out of it. Replace is the most permissive
        // answer, and the folder must still be refused.
        QVERIFY(paste(*to, answering(ReplaceChoice::Replace, asked))
                    .error.endsWith(": a folder never takes the place of another entry"));
        QCOMPARE(treeOf(download_ + "sub"), tree);
        // With the obstacle gone the same pick can be pasted, which shows that the refusals did
        // not use up the clipboard.
        QVERIFY(QDir(documents_ + "sub").removeRecursively());

        QCOMPARE(paste(*to, noQuestion()).error, QString());
        QCOMPARE(treeOf(documents_ + "sub"), tree);
        QCOMPARE(entriesOf(download_), QStringList{"a.txt"});
        to->navigator.list();
        press(*to, "sub");
        QCOMPARE(remove(*to).result.error, QString());
        QCOMPARE(treeOf(trash_ + "sub"), tree);
        QCOMPARE(entriesOf(documents_), QStringList());
    }

    // A cut or Remove whose source cannot be removed undoes its copy and says why,
    // every time it is tried; a file it would have replaced stays as it was.
    void moveWhoseSourceStaysUndoesItsCopy()
    {
        QVERIFY(writeFile(download_ + "b.txt", "kept"));
        const UnremovableFile source(download_ + "b.txt");
        QVERIFY(source.file.isOpen());
        QVERIFY(writeFile(documents_ + "b.txt", "older"));
        // Filled by hand because the two parts have to disagree: the path is the descriptor's
        // link, while the name "b.txt" makes the Paste aim at the existing file in Documents.
        clipboard_ = {.path = source.link(), .name = "b.txt", .cut = true, .pathOnHost = source.link()};
        auto to = listingOf(documents_);
        const TransferResult pasted = paste(*to, answer(ReplaceChoice::Replace));
        QCOMPARE(pasted.outcome, CopyOutcome::Failed);
        QVERIFY2(pasted.error.startsWith(QString("Unable to move \"%1\" to \"%2b.txt\": \"%1\" cannot be removed: ")
                                             .arg(source.link(), documents_)),
                 qPrintable(pasted.error));
        // Undoing takes more than deleting the copy: the file that was to be replaced has to be
        // there with its old contents.
        QCOMPARE(readFile(documents_ + "b.txt"), QByteArray("older"));
        QCOMPARE(entriesOf(documents_), QStringList{"b.txt"});

        // Lists the process's open descriptors as if they were files. The source is still open, so
        // its number is among the captions.
        auto links = listingOf(source.linkFolder());
        // A second round shows that the first left nothing behind in the Trash that would change
        // the outcome. The press is repeated because remove() lists the folder and so drops the
        // target.
        for (int attempt = 0; attempt < 2; ++attempt) {
            press(*links, source.linkName());
            const QString error = remove(*links).result.error;
            QVERIFY2(error.contains("cannot be removed"), qPrintable(error));
            QCOMPARE(entriesOf(trash_), QStringList());
        }
        QCOMPARE(readFile(download_ + "b.txt"), QByteArray("kept"));
    }

    // A disk that takes no more: the error box says so and the old file stays.
    void pasteOntoAFullDiskSaysSo()
    {
        // 64 KiB against a limit of 4096 bytes, so the copy is stopped partway through and not at
        // its start.
        QVERIFY(writeFile(download_ + "big.bin", QByteArray(64 * 1024, 'n')));
        QVERIFY(writeFile(documents_ + "big.bin", "old"));
        auto from = listingOf(download_);
        auto to = listingOf(documents_);
        press(*from, "big.bin");
        from->menu.copyTarget();
        TransferResult result;
        {
            // Held in a block of its own so that it covers the paste and nothing else; the checks
            // below run without it.
            const testsupport::FileSizeLimit full(4096);
            result = paste(*to, answer(ReplaceChoice::Replace));
        }
        QCOMPARE(result.outcome, CopyOutcome::Failed);
        // The limit on file size gives the system's "File too large", where a disk that is really
        // full would say "No space left on device". What is tested is that the reason gets
        // through.
        QCOMPARE(result.error,
                 QString("Unable to copy \"%1big.bin\" to \"%2big.bin\": File too large").arg(download_, documents_));
        QCOMPARE(readFile(documents_ + "big.bin"), QByteArray("old"));
        QCOMPARE(entriesOf(documents_), QStringList{"big.bin"});
    }

    // Go, Open, Rename and New folder say what failed and the system's reason.
    void failuresGiveTheSystemsReason()
    {
        auto listing = listingOf(download_);
        // Turns an EError into its text so that one QCOMPARE checks both. An action that raises
        // nothing yields a marker that no expected text equals, and exceptions of other types are
        // not caught.
        const auto raised = [](const std::function<void()>& action) {
            try {
                action();
            } catch (const EError& e) {
                return QString(e.what());
            }
            return QString("<nothing raised>");
        };
        QCOMPARE(raised([&] { listing->navigator.goTo(download_ + "gone/"); }),
                 QString("Unable to open folder \"%1gone/\": No such file or directory").arg(download_));
        // A failed goTo must leave the window where it was, not in a folder that can't be listed.
        QCOMPARE(listing->navigator.currentFolder(), download_);

        // Deleted without the listing being told, so pair 0 still shows "a.txt" when it is opened.
        QVERIFY(QFile::remove(download_ + "a.txt"));
        QCOMPARE(raised([&] { listing->navigator.open(0); }),
                 QString("Unable to open file \"%1a.txt\": No such file or directory").arg(download_));

        QVERIFY(writeFile(download_ + "a.txt", "hello"));
        listing->navigator.list();
        press(*listing, "a.txt");
        QVERIFY(listing->startRename());
        // Names on the usual Linux file systems end at 255 bytes, so 300 characters are refused by
        // the system and not by the program's own checks.
        const QString tooLong(300, 'x');
        QCOMPARE(raised([&] { listing->rename.finish(tooLong); }),
                 QString("Unable to rename \"a.txt\" to \"%1\": File name too long").arg(tooLong));
        QCOMPARE(entriesOf(download_), QStringList{"a.txt"});

        // The first call creates "NewDir" and the second runs into it. New folder uses that one
        // name and adds no " (2)".
        listing->navigator.newFolder();
        QCOMPARE(raised([&] { listing->navigator.newFolder(); }),
                 QString("Unable to create directory \"%1NewDir\": File exists").arg(download_));
    }

    // The progress window names the file, not its path. A transfer runs between host
    // paths, where a "\" may belong to a name.
    void transferredNameIsTheFilesName()
    {
        QCOMPARE(transferredName({.source = "./Users/User1/Home/Trash/a b.txt", .destination = {}}),
                 QString("a b.txt"));
        // Only "/" separates in a host path, so the last part is "a\b.txt". Splitting at the
        // backslash too would show "b.txt".
        QCOMPARE(transferredName({.source = "./Users/User1/Home/Download/a\\b.txt", .destination = {}}),
                 QString("a\\b.txt"));
    }

    void renameChangesCaptionInPlace()
    {
        auto listing = listingOf(download_);
        press(*listing, "a.txt");
        const std::optional<RenameField> field = listing->startRename();
        QVERIFY(field);
        QCOMPARE(field->text, QStringLiteral("a.txt"));
        // The field's place for the first pair of a grid laid out for kDesignSize.
        QCOMPARE(field->position, QPoint(50, 140));
        // finish() returns true when the entry was renamed and false when there was nothing to do,
        // and it raises EError when the rename is refused.
        QVERIFY(listing->rename.finish("a.pdf"));
        QVERIFY(!listing->rename.active());
        QCOMPARE(entriesOf(download_), QStringList{"a.pdf"});
        QCOMPARE(listing->navigator.grid().pair(0).caption, QStringLiteral("a.pdf"));
        QCOMPARE(listing->navigator.grid().pair(0).icon, Icon::Text); // until the next listing
        listing->navigator.list();
        QCOMPARE(listing->navigator.grid().pair(0).icon, Icon::Pdf);
    }

    // The expected texts are raw strings, so the quotes and the backslash in them stand for
    // themselves.
    void renameRefusesToReplaceOrToTakeAPath_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("error");
        QTest::newRow("taken") << "b.txt"
                               << R"(Unable to rename "a.txt" to "b.txt": "b.txt" already exists)";
        QTest::newRow("slash") << "../b.txt"
                               << R"(Unable to rename "a.txt" to "../b.txt": a name cannot contain "/" or "\")";
        QTest::newRow("backslash") << "x\\b.txt"
                                   << R"(Unable to rename "a.txt" to "x\b.txt": a name cannot contain "/" or "\")";
    }
    void renameRefusesToReplaceOrToTakeAPath()
    {
        QFETCH(QString, newName);
        QFETCH(QString, error);
        QVERIFY(writeFile(download_ + "b.txt", "other"));
        auto listing = listingOf(download_);
        press(*listing, "a.txt");
        QVERIFY(listing->startRename());
        try {
            listing->rename.finish(newName);
            // Reached only if finish() raised nothing. QFAIL leaves the function, so the checks
            // after the catch block don't run then.
            QFAIL("no error raised");
        } catch (const EError& e) {
            QCOMPARE(QString::fromStdString(e.what()), error);
        }
        // A refused rename is over as well; the user has to start it again.
        QVERIFY(!listing->rename.active());
        QCOMPARE(readFile(download_ + "a.txt"), QByteArray("hello"));
        QCOMPARE(readFile(download_ + "b.txt"), QByteArray("other"));
        QCOMPARE(sorted(captions(listing->navigator.grid())), (QStringList{"a.txt", "b.txt"}));
        // Had "../b.txt" been taken as a path, the file would have landed here as a fourth entry
        // beside the three folders.
        QCOMPARE(entriesOf(tmp_->path()), (QStringList{"Documents", "Download", "Trash"}));
    }

    void renameOfAFolder()
    {
        QVERIFY(QDir().mkpath(download_ + "old"));
        auto listing = listingOf(download_);
        press(*listing, "old");
        QVERIFY(listing->startRename());
        QVERIFY(listing->rename.finish("new"));
        QVERIFY(QFileInfo(download_ + "new").isDir());
    }

    // A rename begun on one pair must not land on whatever that pair shows next.
    void renameIsDroppedByListingAndFreeAreaClick()
    {
        QVERIFY(QDir().mkpath(download_ + "sub"));
        // The subfolder holds a file with the same caption, so a rename that survived the change
        // of folder would find an "a.txt" to act on.
        QVERIFY(writeFile(download_ + "sub/a.txt", "c"));
        auto listing = listingOf(download_);
        press(*listing, "a.txt");
        QVERIFY(listing->startRename());
        listing->navigator.open(indexOf(listing->navigator.grid(), "sub"));
        // Entering the folder listed it, which dropped the rename. finish() then returns false and
        // raises nothing.
        QVERIFY(!listing->rename.finish("moved.txt"));
        QVERIFY(listing->navigator.back());

        press(*listing, "a.txt");
        QVERIFY(listing->startRename());
        listing->clickFreeArea();
        QVERIFY(!listing->rename.finish("b.txt"));
        QCOMPARE(sorted(entriesOf(download_)), (QStringList{"a.txt", "sub"}));
        QCOMPARE(entriesOf(download_ + "sub"), QStringList{"a.txt"});
    }

    void removeKeepsBothWhenTrashHoldsTheName()
    {
        QVERIFY(writeFile(trash_ + "a.txt", "first"));
        // With the first numbered name taken too, the count has to go on to "a (3).txt" and not
        // stop after one try.
        QVERIFY(writeFile(trash_ + "a (2).txt", "second"));
        auto listing = listingOf(download_);
        press(*listing, "a.txt");
        QCOMPARE(remove(*listing).nameInTrash, QStringLiteral("a (3).txt"));
        QCOMPARE(entriesOf(download_), QStringList());
        QCOMPARE(listing->navigator.grid().count(), 0);
        QCOMPARE(readFile(trash_ + "a.txt"), QByteArray("first"));
        QCOMPARE(readFile(trash_ + "a (2).txt"), QByteArray("second"));
        QCOMPARE(readFile(trash_ + "a (3).txt"), QByteArray("hello"));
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
        // The limit counts bytes, not characters, so the name is measured in its encoded form.
        constexpr int kLongest = 255;
        const QString ending = ".txt";
        QString name;
        // Adds characters while the whole name still fits. One-byte characters give 251 + 4 = 255
        // bytes, two-byte ones 125 * 2 + 4 = 254, and four-byte ones 62 * 4 + 4 = 252. Adding the
        // four bytes of " (2)" goes past 255 in all three cases.
        while (QFile::encodeName(name + stemCharacter + ending).size() <= kLongest)
            name += stemCharacter;
        name += ending;
        QVERIFY(writeFile(download_ + name, "hello") && writeFile(trash_ + name, "first"));

        auto listing = listingOf(download_);
        press(*listing, name);
        const QString inTrash = remove(*listing).nameInTrash;
        QVERIFY(inTrash.endsWith(" (2)" + ending));
        QVERIFY(QFile::encodeName(inTrash).size() <= kLongest);
        // Takes off eight characters, the four of ".txt" and the four of " (2)". What remains has
        // to be the beginning of the original stem, shortened only at its end.
        QVERIFY(name.startsWith(inTrash.chopped(ending.size() + 4)));
        QCOMPARE(entriesOf(download_), QStringList{"a.txt"});
        QCOMPARE(readFile(trash_ + name), QByteArray("first"));
        QCOMPARE(readFile(trash_ + inTrash), QByteArray("hello"));
    }

    void freeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("free");
        QTest::newRow("own name free") << "b.txt"
                                       << "b.txt";
        QTest::newRow("ending kept") << "a.txt"
                                     << "a (2).txt";
        // Only what follows the last dot counts as the ending, so the number goes between "x.tar"
        // and ".gz".
        QTest::newRow("last ending only") << "x.tar.gz"
                                          << "x.tar (2).gz";
        QTest::newRow("no ending") << "README"
                                   << "README (2)";
        // A leading dot starts no ending. Otherwise the result would be " (2).profile", which is
        // no longer a hidden name.
        QTest::newRow("hidden name") << ".profile"
                                     << ".profile (2)";
    }
    void freeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, free);
        // Each row's name is taken except "b.txt", which has to come back unchanged.
        for (const char* taken : {"a.txt", "x.tar.gz", "README", ".profile"})
            QVERIFY(writeFile(trash_ + taken, "t"));
        QCOMPARE(freeName(trash_, name), free);
    }

    void removeOfPictureKeepsOtherFiles()
    {
        QVERIFY(writeFile(download_ + "b.png", "png"));
        auto listing = listingOf(download_);
        press(*listing, "b.png");
        QCOMPARE(remove(*listing).nameInTrash, QStringLiteral("b.png"));
        QCOMPARE(entriesOf(download_), QStringList{"a.txt"});
        QCOMPARE(entriesOf(trash_), QStringList{"b.png"});
        QCOMPARE(captions(listing->navigator.grid()), QStringList{"a.txt"});
    }

    // Where a name may hold a "\\", the file system's names are used as they are:
    // only the separators the desktop writes itself count as separators.
    void namesHoldingABackslashAreTakenAsTheyAre()
    {
        // On Windows the backslash is a separator and can't be part of a name.
        if (QDir::separator() == QLatin1Char('\\'))
            QSKIP("no name holds a \\ on this host");
        const QString file = "a\\b.txt";
        const QString folder = "x\\y";
        QVERIFY(writeFile(download_ + file, "named") && QDir().mkpath(download_ + folder));
        QVERIFY(writeFile(download_ + folder + "/in.txt", "inside"));
        auto listing = listingOf(download_);

        QCOMPARE(listing->navigator.open(indexOf(listing->navigator.grid(), folder)).action, OpenAction::EnteredFolder);
        // The last backslash is the separator the desktop adds; the one inside "x\y" belongs to
        // the name. The text alone can't tell them apart, so the code can't simply turn every "\"
        // into "/".
        QCOMPARE(listing->navigator.currentFolder(), download_ + folder + "\\");
        QCOMPARE(captions(listing->navigator.grid()), QStringList{"in.txt"});
        // What is opened reaches the host and the Album under its own name.
        QVERIFY(writeFile(download_ + folder + "/p\\q.png", "picture"));
        // The picture was written after the folder had been entered, so it needs a new listing to
        // get a pair.
        listing->navigator.list();
        const OpenResult opened = listing->navigator.open(indexOf(listing->navigator.grid(), "in.txt"));
        QCOMPARE(opened.action, OpenAction::HostOpen);
        // Reading the contents back proves that pathOnHost leads to the right file, whichever way
        // its separators are spelled.
        QCOMPARE(readFile(existingHostPath(opened.pathOnHost)), QByteArray("inside"));
        const OpenResult picture = listing->navigator.open(indexOf(listing->navigator.grid(), "p\\q.png"));
        QCOMPARE(picture.action, OpenAction::ShowAlbum);
        QCOMPARE(readFile(existingHostPath(picture.pathOnHost)), QByteArray("picture"));
        QCOMPARE(picture.path, download_ + folder + "\\p\\q.png"); // as the desktop builds it
        QVERIFY(listing->navigator.back());

        press(*listing, file);
        listing->menu.copyTarget();
        // The temporary window lives until the end of the whole statement, long enough for the
        // paste and the listing after it.
        QCOMPARE(paste(*listingOf(documents_), noQuestion()).outcome, CopyOutcome::Copied);
        QCOMPARE(readFile(documents_ + file), QByteArray("named"));

        press(*listing, file);
        QVERIFY(listing->startRename());
        QVERIFY(listing->rename.finish("c.txt"));
        QCOMPARE(readFile(download_ + "c.txt"), QByteArray("named"));

        auto docs = listingOf(documents_);
        press(*docs, file);
        QCOMPARE(remove(*docs).nameInTrash, file);
        QCOMPARE(entriesOf(documents_), QStringList());
        QCOMPARE(readFile(trash_ + file), QByteArray("named"));

        TrashRules bin(trash_, clipboard_, claimed_);
        // The press() helper takes FolderRules, so the Trash's icon is pressed directly. The bin
        // was built after the Remove and therefore already lists the file.
        bin.menu.pressIcon(indexOf(bin.listing.grid(), file));
        bin.deleteTarget();
        QCOMPARE(entriesOf(trash_), QStringList());
    }

    // A name is carried as the file system's bytes: valid UTF-8 comes back as it
    // went, a byte outside it is kept on its own and shown as U+FFFD.
    void namesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("a.txt") << "a.txt";
        // Valid sequences of two and four bytes have to come through as the characters they are.
        QTest::newRow("UTF-8") << QByteArray("citt\xc3\xa0 \xf0\x90\x82\x80")
                               << QString::fromUtf8("citt\u00e0 \U00010080");
        // 0xE9 would open a three-byte sequence, but a dot follows. Only that byte is replaced,
        // and the dot is not swallowed.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.txt") << QString::fromUtf8("caf\ufffd.txt");
        // The first two bytes of a three-byte sequence. Each counts on its own, hence two marks
        // and not one.
        QTest::newRow("cut short") << QByteArray("a\xe2\x82") << QString::fromUtf8("a\ufffd\ufffd");
        // A two-byte spelling of "/". Decoding it would put a separator into a name.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QString::fromUtf8("\ufffd\ufffd");
        // These bytes would decode to U+D800, half of a surrogate pair, which UTF-8 does not
        // allow.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QString::fromUtf8("\ufffd\ufffd\ufffd");
        // Would decode to U+110000, the first value past the end of Unicode. The "z" shows that
        // decoding goes on properly after the four bad bytes.
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80z")
                                       << QString::fromUtf8("\ufffd\ufffd\ufffd\ufffdz");
    }
    void namesKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString carried = fromHostBytes(bytes);
        QCOMPARE(toHostBytes(carried), bytes);
        QCOMPARE(shownName(carried), shown);
        // The desktop's own "\" becomes "/", while the carried name passes through untouched, its
        // undecodable bytes included.
        QCOMPARE(hostPath("./a\\" + carried), "./a/" + carried);
    }

    // A name that is not valid UTF-8 is listed, copied, renamed, removed into a
    // Trash with records and deleted from it under its own bytes.
    void namesThatAreNotUtf8AreReachedByTheirBytes()
    {
        // Two bytes that can't be decoded, one before a space and one before the ending. QFile
        // can't reach such a name, hence the helpers that work on bytes.
        const QByteArray name = "caf\xe9 \xff.txt";
        // init() doesn't create this folder. It is there after the Remove below, so the removal
        // makes it when needed.
        const QString records = tmp_->path() + "/info/";
        QVERIFY(writeByteNamed(download_, name, "latin"));
        auto listing = listingOf(download_);
        const int i = indexOf(listing->navigator.grid(), fromHostBytes(name));
        QVERIFY(i >= 0);
        // The grid's caption holds the carried form, which still knows the bytes. shownName() is
        // for display only and can't be turned back into the file's name.
        QCOMPARE(shownName(listing->navigator.grid().pair(i).caption), QString::fromUtf8("caf\ufffd \ufffd.txt"));

        listing->menu.pressIcon(i);
        listing->menu.copyTarget();
        QCOMPARE(paste(*listingOf(documents_), noQuestion()).error, QString());
        QCOMPARE(readByteNamed(documents_, name), QByteArray("latin"));

        auto docs = listingOf(documents_);
        press(*docs, fromHostBytes(name));
        const std::optional<RenameField> field = docs->startRename();
        QVERIFY(field);
        // The field holds the shown text with U+FFFD in it. Taking that as a new name would rename
        // the file and lose its bytes, so an untouched field has to count as no change.
        QVERIFY(!docs->rename.finish(field->text)); // left as shown: unchanged
        QCOMPARE(byteEntriesOf(documents_), QList<QByteArray>{name});
        QVERIFY(docs->startRename());
        QVERIFY(docs->rename.finish("plain.txt"));
        QCOMPARE(readFile(documents_ + "plain.txt"), QByteArray("latin"));

        // The index found at the start still holds, because the pastes and renames since then have
        // listed only other windows.
        listing->menu.pressIcon(i);
        // Called directly because the remove() helper passes no folder for the records.
        const std::optional<Transfer> removal = listing->menu.removeTransfer(trash_, records);
        QCOMPARE(runAndList(removal, listing->navigator).error, QString());
        QCOMPARE(entriesOf(download_), QStringList{"a.txt"});
        QCOMPARE(byteEntriesOf(trash_), QList<QByteArray>{name});
        QCOMPARE(byteEntriesOf(records), QList<QByteArray>{name + ".trashinfo"});
        // In the record, bytes outside plain ASCII and the space are percent-encoded: 0xE9 becomes
        // %E9, the space %20 and 0xFF %FF. The folder's part is compared unescaped, which works as
        // long as the temporary path holds nothing that needs escaping.
        QVERIFY(readByteNamed(records, name + ".trashinfo")
                    .contains("\nPath=" + QFile::encodeName(download_) + "caf%E9%20%FF.txt\n"));

        // Given the records folder too, so that deleting the file takes its ".trashinfo" along. A
        // record left behind would describe a file that no longer exists.
        TrashListing bin(trash_, kDesignSize, measureCaption, records);
        bin.deleteEntry(indexOf(bin.grid(), fromHostBytes(name)));
        QCOMPARE(byteEntriesOf(trash_), QList<QByteArray>{});
        QCOMPARE(byteEntriesOf(records), QList<QByteArray>{});
    }

    // A name as long as names go leaves no room for a temporary name of its own
    // beside it: Replace still puts the copy in place, with nothing left over.
    void replaceOfTheLongestNames_data()
    {
        QTest::addColumn<QString>("name");
        // 245 + 4 = 249 bytes, six short of the limit: the name itself fits, but little can be
        // added to it.
        QTest::newRow("249 bytes") << QString(245, 'r') + ".txt";
        QTest::newRow("255 bytes") << QString(251, 'r') + ".txt";
        // 125 characters of two bytes make 250, and "r.txt" adds five, so the name reaches 255
        // bytes with only 130 characters.
        QTest::newRow("255 bytes, two per character") << QString(125, QChar(0xe9)) + "r.txt";
    }
    void replaceOfTheLongestNames()
    {
        QFETCH(QString, name);
        QVERIFY(writeFile(download_ + name, "new") && writeFile(documents_ + name, "old and longer"));
        auto from = listingOf(download_);
        press(*from, name);
        from->menu.copyTarget();
        QCOMPARE(paste(*listingOf(documents_), answer(ReplaceChoice::Replace)).error, QString());
        QCOMPARE(readFile(documents_ + name), QByteArray("new"));
        // A single entry, so whatever the copy used on its way is gone.
        QCOMPARE(entriesOf(documents_), QStringList{name});
    }

    // Entries that act on a file are offered only with a file under the pointer in
    // the listing shown; over the folder only Paste and New folder are.
    void menuOffersWhatAppliesWherePressed()
    {
        using enum FolderMenuEntry;
        // Paste is offered even though the clipboard is empty in this test: the menu doesn't look
        // at whether something was picked.
        const QList<int> onFile{int(Open), int(Copy), int(Cut), int(Paste), int(Rename), int(Remove)};
        const QList<int> onFolder{int(Paste), int(NewFolder)};
        auto offered = [](const FolderRules& listing) {
            QList<int> entries;
            // Walks the entries by value, so it relies on Open being the first, NewFolder the last
            // and the values between them having no gaps.
            for (int e = int(Open); e <= int(NewFolder); ++e)
                if (listing.menu.offered(FolderMenuEntry(e)))
                    entries << e;
            return entries;
        };
        auto listing = listingOf(download_);
        // A left click on the free area only drops the target and must not create the menu.
        listing->clickFreeArea();
        QVERIFY(!listing->menu.made());
        listing->menu.pressFreeArea();
        QVERIFY(listing->menu.made()); // a folder window's comes with the first right press
        QCOMPARE(offered(*listing), onFolder);
        press(*listing, "a.txt");
        QCOMPARE(offered(*listing), onFile);
        listing->menu.pressFreeArea();
        QCOMPARE(offered(*listing), onFolder);
        press(*listing, "a.txt");
        listing->clickFreeArea();
        QCOMPARE(offered(*listing), onFolder);
        press(*listing, "a.txt");
        // The same file is still at the same pair, yet the target is dropped: any listing ends it,
        // without comparing what was there before.
        listing->navigator.list();
        QCOMPARE(offered(*listing), onFolder);
        // The folder holds one file, so index 1 is past the end. It counts as a press on the free
        // area and does not keep the earlier target.
        listing->menu.pressIcon(1); // no entry there
        QCOMPARE(offered(*listing), onFolder);
    }

    // A right press on one file, Escape, another folder, a right press on the free
    // area: no entry acts on a file the user never pointed at.
    void staleTargetActsOnNothing()
    {
        QVERIFY(QDir().mkpath(download_ + "sub"));
        QVERIFY(writeFile(download_ + "sub/z.txt", "z"));
        auto listing = listingOf(download_);
        press(*listing, "a.txt");
        listing->navigator.open(indexOf(listing->navigator.grid(), "sub"));
        listing->menu.pressFreeArea();
        // No target means no transfer, so the result is the default one and the name is empty.
        QCOMPARE(remove(*listing).nameInTrash, QString());
        // Has to leave the clipboard alone. The check that its path is empty, further down, covers
        // this call as well as the cut.
        listing->menu.copyTarget();
        QVERIFY(!listing->startRename());
        QVERIFY(!listing->menu.target()); // Open opens nothing

        // The menu left open over a file while the folder is listed anew.
        press(*listing, "z.txt");
        // Going back lists the parent folder, where the same index now belongs to another entry.
        QVERIFY(listing->navigator.back());
        QCOMPARE(remove(*listing).nameInTrash, QString());
        listing->menu.cutTarget();
        QCOMPARE(clipboard_.path, QString());
        QCOMPARE(entriesOf(download_ + "sub"), QStringList{"z.txt"});
        QCOMPARE(sorted(entriesOf(download_)), (QStringList{"a.txt", "sub"}));
        QCOMPARE(entriesOf(trash_), QStringList());
    }

    // The Trash deletes for good: its menu follows the same rule.
    void trashMenuNeverActsOnAStaleTarget()
    {
        QVERIFY(writeFile(trash_ + "old.txt", "old"));
        QVERIFY(writeFile(trash_ + "older.txt", "older"));
        TrashRules bin(trash_, clipboard_, claimed_);
        bin.menu.pressFreeArea();
        QVERIFY(!bin.menu.made()); // the Trash's icon menu comes with the first press on an icon
        // Either file may be at pair 0; these checks don't depend on which.
        bin.menu.pressIcon(0);
        QVERIFY(bin.menu.made());
        for (TrashMenuEntry entry : {TrashMenuEntry::Open, TrashMenuEntry::Delete, TrashMenuEntry::Paste})
            QVERIFY(bin.menu.offered(entry));
        bin.menu.pressFreeArea();
        QVERIFY(!bin.menu.offered(TrashMenuEntry::Delete));
        QVERIFY(!bin.menu.offered(TrashMenuEntry::Copy));
        QVERIFY(bin.menu.offered(TrashMenuEntry::Paste));
        // Deletes nothing but still lists the Trash, so both files have to be there afterwards.
        bin.deleteTarget();
        QCOMPARE(sorted(entriesOf(trash_)), (QStringList{"old.txt", "older.txt"}));

        bin.menu.pressIcon(0);
        bin.listing.list(); // shown again: the listing may put another file at that pair
        QVERIFY(!bin.menu.offered(TrashMenuEntry::Delete));
        bin.deleteTarget();
        QCOMPARE(sorted(entriesOf(trash_)), (QStringList{"old.txt", "older.txt"}));
        QVERIFY(!bin.menu.target()); // Open opens nothing

        // Found by its caption, as this press is the one that really deletes and the check below
        // names the file that is left.
        bin.menu.pressIcon(indexOf(bin.listing.grid(), "old.txt"));
        bin.deleteTarget();
        QCOMPARE(entriesOf(trash_), QStringList{"older.txt"});
    }
};

// Runs on a QCoreApplication, so no display is needed. Captions are measured by measureCaption at
// 7 pixels a character, which spares the tests any font.
QTEST_GUILESS_MAIN(FileOperationsTest)
#include "test_file_operations.moc"
