// The Memo's documents on disk, in a temporary program folder.
#include "accessories/memo/MemoDocuments.h"
#include "base/core/Error.h"
#include "base/core/Places.h"
#include "tests/support/TestHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

namespace {
// Relative, so it leads into the temporary folder only while init() has made that the current one.
const QString kDocuments = QStringLiteral("Users/User1/Home/Documents/");

// The "<missing>" text keeps an absent file apart from an empty one; with an empty result for
// both, a save that wrote nothing would pass the "empty" row.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // WriteOnly cuts an existing file to nothing first. The bytes reach the disk when the QFile is
    // destroyed at the end of this function, so callers can read the file straight away.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every path below the folder with its content: shows what a failed action left.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    // Sorted by path, so two snapshots compare equal whatever order the folder is walked in.
    QMap<QString, QByteArray> files;
    // Hidden entries are included so that a temporary file with a leading dot would show up as a
    // difference.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        if (entry.isDir())
            files.insert(entry.filePath(), "<folder>");
        else
            files.insert(entry.filePath(), entry.isFile() ? fileBytes(entry.filePath()) : "<not a file>");
    }
    return files;
}

// Gives "<no error>" rather than an empty text, so that an error with an empty message would still
// be told apart from success. Exceptions other than EError pass through and fail the test.
QString raisedBy(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EError& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("<no error>");
}
} // namespace

// Lets an encoding be a column of the test tables. The macro specialises a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TextEncoding)

class MemoDocumentsTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir programFolder_;
    QString previousFolder_;
    // Built once, before init() changes the current folder. That works because its paths stay
    // relative ("./Users/...") and are resolved anew at each call.
    const MemoDocuments documents_{PlaceMap::programFolder().folder(PlaceFolder::Documents)};

private slots:
    // Qt Test calls this before each data row as well as each plain test, so no row sees the files
    // of an earlier one.
    void init()
    {
        previousFolder_ = QDir::currentPath();
        QVERIFY(programFolder_.isValid());
        QVERIFY(QDir::setCurrent(programFolder_.path()));
        QVERIFY(QDir().mkpath(kDocuments + "letters"));
        // Lies one level above Documents, exactly where "../secret" leads; the failure rows check
        // that its content survives.
        writeBytes("Users/User1/Home/secret", "kept");
        // Nobody ever writes to it: opening it for reading would wait for ever.
        QCOMPARE(mkfifo(QFile::encodeName(kDocuments + "pipe").constData(), 0600), 0);
    }

    void cleanup()
    {
        QDir::setCurrent(previousFolder_);
        // Deletes the root folder too, but programFolder_ serves the whole class, so the next line
        // puts an empty one back. If the old tree stayed, mkfifo() in init() would fail on the
        // existing pipe.
        QDir(programFolder_.path()).removeRecursively();
        QDir().mkpath(programFolder_.path());
    }

    // A new document: UTF-8 without a mark, lines ending the platform's way.
    void savedTextComesBackUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("one line") << "hello" << QByteArray("hello");
        QTest::newRow("lines") << "one\ntwo\nthree" << QByteArray("one\ntwo\nthree");
        QTest::newRow("break at the end") << "one\n" << QByteArray("one\n");
        QTest::newRow("blank lines") << "\n\nmiddle\n\n" << QByteArray("\n\nmiddle\n\n");
        QTest::newRow("not ASCII") << QString::fromUtf8("città\n日本")
                                   << QByteArray("citt\xc3\xa0\n\xe6\x97\xa5\xe6\x9c\xac");
    }

    void savedTextComesBackUnchanged()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(raisedBy([&] { documents_.save("note", text); }), QStringLiteral("<no error>"));
        // The bytes are checked apart from the round trip below, where a mistake in save() and its
        // mirror image in open() would cancel out.
        QCOMPARE(fileBytes(kDocuments + "note"), bytes);
        QCOMPARE(documents_.open("note").text, text);
    }

    // A text that already holds CR LF or CR (pasted from another editor) is saved
    // with one break of the format's per line, never CR CR LF.
    void breaksInTheTextAreOneLineBreakEach()
    {
        DocumentFormat crLf;
        // Sets the break that save() writes. The text below holds CR LF, LF, CR and CR LF, four
        // breaks in three forms, and must come out as four CR LF.
        crLf.usual = LineBreak::CrLf;
        QCOMPARE(raisedBy([&] { documents_.save("note", "one\r\ntwo\nthree\rfour\r\n", crLf); }),
                 QStringLiteral("<no error>"));
        QCOMPARE(fileBytes(kDocuments + "note"), QByteArray("one\r\ntwo\r\nthree\r\nfour\r\n"));
        QCOMPARE(documents_.open("note").text, QStringLiteral("one\ntwo\nthree\nfour\n"));
    }

    // What a file is read as. A line added past the file's own ends with its most
    // frequent break (the first met of equally frequent ones).
    void formatOfWhatOpens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QByteArray>("savedWithALineMore");
        using enum TextEncoding;
        // Rows whose file has no break at all fall back to the platform's, so their expected bytes
        // are built from the constant and hold on either platform.
        const QByteArray platform = DocumentFormat::kPlatformBreak == LineBreak::Lf ? "\n" : "\r\n";
        QTest::newRow("empty") << QByteArray() << "" << Utf8 << false << platform + "+";
        QTest::newRow("one line") << QByteArray("x") << "x" << Utf8 << false << "x" + platform + "+";
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << "a\nb" << Utf8 << false << QByteArray("a\r\nb\r\n+");
        // One CR LF against two LF, so the added line gets LF. The first line keeps its CR LF: the
        // breaks that were read are written back as they were.
        QTest::newRow("mostly LF") << QByteArray("a\r\nb\nc\n") << "a\nb\nc\n"
                                   << Utf8 << false << QByteArray("a\r\nb\nc\n\n+");
        // One CR and one LF: the tie goes to CR, which comes first in the file.
        QTest::newRow("as many CR as LF")
            << QByteArray("a\rb\nc") << "a\nb\nc" << Utf8 << false << QByteArray("a\rb\nc\r+");
        // The three bytes of the mark are left out of the text, remembered in the format and
        // written in front again on saving.
        QTest::newRow("mark") << QByteArray("\xef\xbb\xbfm") << "m" << Utf8 << true << "\xef\xbb\xbfm" + platform + "+";
        // The length is given because a C string would end at the NUL: a, NUL and the two bytes of
        // é make 4.
        QTest::newRow("NUL in UTF-8") << QByteArray("a\0\xc3\xa9", 4) << QString::fromUtf8("a\0é", 4) << Utf8 << false
                                      << QByteArray("a\0\xc3\xa9", 4) + platform + "+";
        // The byte E9 followed by a line feed is not valid UTF-8, so the file is read as
        // Windows-1252. Latin1 is never the expected result in this table, whatever the row is
        // called.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9\n") << QString::fromUtf8("café\n") << Windows1252 << false
                                 << QByteArray("caf\xe9\n\n+");
        // The E9 makes the whole file invalid as UTF-8, so its first three bytes are no mark but
        // the characters ï»¿, and the flag stays false. Saving must still give the same bytes
        // back.
        QTest::newRow("mark, then not UTF-8") << QByteArray("\xef\xbb\xbf\xe9") << QString::fromUtf8("ï»¿é")
                                              << Windows1252 << false << "\xef\xbb\xbf\xe9" + platform + "+";
        // Bytes Windows-1252 has no character for stand for themselves.
        QTest::newRow("Windows-1252") << QByteArray("\x80\x81") << QString::fromUtf8("€\u0081") << Windows1252 << false
                                      << "\x80\x81" + platform + "+";
    }

    void formatOfWhatOpens()
    {
        QFETCH(QByteArray, bytes);
        writeBytes(kDocuments + "other", bytes);
        const DecodedDocument opened = documents_.open("other");
        QTEST(opened.text, "text");
        QTEST(opened.format.encoding, "encoding");
        QTEST(opened.format.byteOrderMark, "mark");
        // The text holds plain "\n" breaks, so the format from open() has to carry the encoding,
        // the mark and the file's own breaks. Saving with a default format would lose them.
        documents_.save("other", opened.text + "\n+", opened.format);
        QTEST(fileBytes(kDocuments + "other"), "savedWithALineMore");
    }

    // A character the document's encoding has no byte for is refused by name, and
    // the file stays as it was.
    void saveRefusesWhatTheEncodingCannotStore_data()
    {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refused");
        // Windows-1252 has bytes for é and ü, so the refusal must skip the é and name the emoji.
        // That is two UTF-16 units, reported as the one character U+1F600.
        QTest::newRow("Windows-1252, far past the start")
            << TextEncoding::Windows1252 << QString(5000, 'x') + QString::fromUtf8("é😀ü")
            << QString::fromUtf8("\"😀\" (U+1F600)");
        // Windows-1252 does have a byte for the euro sign and Latin-1 does not, so this row keeps
        // the two encodings apart.
        QTest::newRow("Latin-1") << TextEncoding::Latin1 << QString::fromUtf8("5 €")
                                 << QString::fromUtf8("\"€\" (U+20AC)");
        // Half a surrogate pair has no UTF-8 form, not even for the message, which shows "?" and
        // leaves the code to identify it.
        QTest::newRow("UTF-8, a lone surrogate")
            << TextEncoding::Utf8 << QString(QChar(0xd800)) + "x" << QStringLiteral("\"?\" (U+D800)");
    }

    void saveRefusesWhatTheEncodingCannotStore()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, text);
        QFETCH(QString, refused);
        writeBytes(kDocuments + "note", "old");
        DocumentFormat format;
        format.encoding = encoding;
        QCOMPARE(
            raisedBy([&] { documents_.save("note", text, format); }),
            QStringLiteral("Unable to create file \"./Users/User1/Home/Documents/note\": the file's encoding, %1, has "
                           "no %2")
                .arg(encodingName(encoding), refused));
        QCOMPARE(fileBytes(kDocuments + "note"), QByteArray("old"));
    }

    // The Memo opens what its text field shows at once: a larger file or a longer
    // line is refused with the reason, and never read whole (a 200 MB file is sparse
    // here, and its bytes would take seconds to lay out).
    void limitsOfWhatOpens_data()
    {
        QTest::addColumn<QByteArray>("lineBytes"); // repeated up to the size
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("reason"); // empty: it opens
        const QByteArray line = QByteArray(70, 'x') + "\r\n";
        // The limit itself is allowed: 1,048,576 bytes open and 1,048,577 do not. With lines of 72
        // bytes the last one is cut to 40, so the file ends in the middle of a line.
        QTest::newRow("1 MiB") << line << qint64(1 << 20) << "";
        QTest::newRow("a byte more") << line << qint64((1 << 20) + 1) << ": the file is too large (more than 1 MiB)";
        QTest::newRow("200 MB") << QByteArray() << qint64(200'000'000) << ": the file is too large (more than 1 MiB)";
        // The line break does not count towards the limit: these lines take 8194 bytes on disk,
        // 8192 of them text, and open. One more x is refused.
        QTest::newRow("8 KiB lines") << QByteArray(8192, 'x') + "\r\n" << qint64(100'000) << "";
        QTest::newRow("a longer line") << QByteArray(8193, 'x') + "\n"
                                       << qint64(100'000) << ": a line of the file is too long (more than 8 KiB)";
        // A lone CR has to end a line here. Otherwise the 100,000 bytes would be a single line and
        // be refused as too long.
        QTest::newRow("lines ending in CR") << QByteArray(70, 'x') + "\r" << qint64(100'000) << "";
        QTest::newRow("a longer line ending in CR")
            << QByteArray(8193, 'x') + "\r" << qint64(100'000) << ": a line of the file is too long (more than 8 KiB)";
    }

    void limitsOfWhatOpens()
    {
        QFETCH(QByteArray, lineBytes);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        QFile file(kDocuments + "big");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The last piece is shortened to what is left, so the size is met exactly. Without line
        // bytes nothing is written and resize() below makes the whole file a hole.
        for (qint64 left = size; !lineBytes.isEmpty() && left > 0; left -= lineBytes.size())
            file.write(lineBytes.left(left));
        QVERIFY(file.resize(size));
        // Closed before open() reads it, so that no bytes are still waiting in this object's
        // buffer.
        file.close();
        const QString opened = raisedBy([&] { documents_.open("big"); });
        if (reason.isEmpty())
            QCOMPARE(opened, QStringLiteral("<no error>"));
        else
            QCOMPARE(opened, QStringLiteral("Unable to open file \"./Users/User1/Home/Documents/big\"") + reason);
    }

    void nameIsUsedAsTyped()
    {
        documents_.save("Memo 31 may ", "x");
        // The blank at the end is kept and no extension is added. QDir::Files lists neither the
        // pipe nor the letters folder, so the document stands alone.
        QCOMPARE(QDir(kDocuments).entryList(QDir::Files), QStringList{"Memo 31 may "});
        QCOMPARE(documents_.path("Memo 31 may "), QStringLiteral("./Users/User1/Home/Documents/Memo 31 may "));
    }

    // Also a name as long as names go, which leaves no room for a temporary name
    // made from it: the document keeps its permissions and nothing is left beside it.
    void saveReplacesWithoutAsking_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "note";
        // File names on Linux commonly end at 255 bytes. This one leaves six, one too few for a
        // seven-character suffix such as the ".XXXXXX" that QSaveFile appends.
        QTest::newRow("249 bytes") << QString(249, 'n');
        QTest::newRow("255 bytes") << QString(255, 'n');
        // 127 characters of two bytes in UTF-8 and an "n" make 255 bytes but only 128 characters,
        // so code that measured the name in characters would see room where there is none.
        QTest::newRow("255 bytes, two per character") << QString(127, QChar(0xe9)) + "n";
    }
    void saveReplacesWithoutAsking()
    {
        QFETCH(QString, name);
        // Longer than the second text, so that overwriting in place without cutting the file would
        // leave a tail behind "short".
        documents_.save(name, "a much longer first text");
        QVERIFY(QFile::setPermissions(kDocuments + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QCOMPARE(raisedBy([&] { documents_.save(name, "short"); }), QStringLiteral("<no error>"));
        QCOMPARE(fileBytes(kDocuments + name), QByteArray("short"));
        // Qt reports the rights of the current user next to those of the owner, hence the User
        // flags that were not set above. Group reading shows that the permissions survived the
        // replacement.
        QCOMPARE(QFile::permissions(kDocuments + name),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
        QCOMPARE(QDir(kDocuments).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void namesReachIntoSubFolders()
    {
        documents_.save("letters/today", "slash");
        // Saved with one separator and opened with the other, then the reverse, so both spellings
        // must reach the same file.
        QCOMPARE(documents_.open("letters\\today").text, QStringLiteral("slash"));
        documents_.save("letters\\today", "backslash");
        QCOMPARE(fileBytes(kDocuments + "letters/today"), QByteArray("backslash"));
        documents_.save("./letters/./dots", "inside");
        QCOMPARE(fileBytes(kDocuments + "letters/dots"), QByteArray("inside"));
        // Down and back up again stays inside.
        documents_.save("letters/../back", "stayed");
        QCOMPARE(fileBytes(kDocuments + "back"), QByteArray("stayed"));
        QCOMPARE(documents_.open("letters\\..\\back").text, QStringLiteral("stayed"));
    }

    // Each failing action raises its message with the full relative path and
    // leaves every file and folder as it was.
    void failures_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString create = QStringLiteral("Unable to create file \"./Users/User1/Home/Documents/%1\"");
        const QString open = QStringLiteral("Unable to open file \"./Users/User1/Home/Documents/%1\"");

        QTest::newRow("open missing") << false << "nothing here" << open.arg("nothing here");
        // An empty name leaves just the folder's path with its final slash in the message.
        QTest::newRow("open empty name") << false << "" << open.arg("");
        QTest::newRow("save empty name") << true << "" << create.arg("");
        QTest::newRow("open a folder") << false << "letters" << open.arg("letters");
        QTest::newRow("save over a folder") << true << "letters" << create.arg("letters");
        QTest::newRow("save into missing folder") << true << "drafts/x" << create.arg("drafts/x");
        // Has to be refused before it is opened for reading; otherwise this row would hang instead
        // of failing.
        QTest::newRow("open a pipe") << false << "pipe" << open.arg("pipe");
        // A name that leaves the folder is refused with the reason.
        const QString leaves = QStringLiteral(": the name must lead into the Documents folder");
        QTest::newRow("open parent step") << false << "../secret" << open.arg("../secret") + leaves;
        QTest::newRow("save parent step") << true << "../secret" << create.arg("../secret") + leaves;
        QTest::newRow("save backslash parent") << true << "..\\secret" << create.arg("..\\secret") + leaves;
        // Steps are followed to the end: letters goes one down, the first ".." returns to
        // Documents and the second leaves it. "letters/../back" stops at Documents and is accepted
        // elsewhere in this class.
        QTest::newRow("save down then out")
            << true << "letters/../../secret" << create.arg("letters/../../secret") + leaves;
        // Absolute, yet within the temporary folder, so a file written there by mistake would be
        // found by failures() and removed by cleanup().
        const QString absolute = programFolder_.path() + "/outside";
        QTest::newRow("save absolute") << true << absolute << create.arg(absolute) + leaves;
        QTest::newRow("open absolute root") << false << "/etc/hostname" << open.arg("/etc/hostname") + leaves;
        // Refused on Linux too, where a file could legally be called "C:\notes".
        QTest::newRow("open on a drive") << false << "C:\\notes" << open.arg("C:\\notes") + leaves;
    }

    void failures()
    {
        QFETCH(bool, saving);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Taken after init() and before the action, so any file that is added, removed or changed
        // shows up in the comparison.
        const auto before = snapshot(programFolder_.path());
        if (saving)
            QCOMPARE(raisedBy([&] { documents_.save(name, "new text"); }), message);
        else
            QCOMPARE(raisedBy([&] { documents_.open(name); }), message);
        QCOMPARE(snapshot(programFolder_.path()), before);
        QVERIFY(!QFile::exists(programFolder_.path() + "/outside"));
    }

    // A disk that fills up or a file-size limit midway: the save fails and the old
    // document stays whole, with no temporary file left beside it.
    void saveCutShortKeepsTheOldDocument_data()
    {
        QTest::addColumn<qsizetype>("size");
        // So few bytes can wait in a write buffer, and the limit is then met only on flushing or
        // closing. A save that checked nothing but its write calls would report success here.
        QTest::newRow("held back until the end") << qsizetype(1000);
        QTest::newRow("written at once") << qsizetype(200'000);
    }

    void saveCutShortKeepsTheOldDocument()
    {
        QFETCH(qsizetype, size);
        writeBytes(kDocuments + "note", "old text");
        const auto before = snapshot(programFolder_.path());
        {
            // The inner block ends the limit's lifetime before the snapshot is taken. Both sizes
            // in the table are above 100, so neither save can complete.
            testsupport::FileSizeLimit limit(100);
            QCOMPARE(raisedBy([&] { documents_.save("note", QString(size, 'x')); }),
                     QStringLiteral("Unable to create file \"./Users/User1/Home/Documents/note\""));
        }
        QCOMPARE(snapshot(programFolder_.path()), before);
    }

    void missingDocumentsFolderFailsBothWays()
    {
        QVERIFY(QDir(kDocuments).removeRecursively());
        QCOMPARE(raisedBy([this] { documents_.save("note", "x"); }),
                 QStringLiteral("Unable to create file \"./Users/User1/Home/Documents/note\""));
        QCOMPARE(raisedBy([this] { documents_.open("note"); }),
                 QStringLiteral("Unable to open file \"./Users/User1/Home/Documents/note\""));
        // Neither call may create the folder again: a missing Documents folder is an error for
        // saving as well as for opening.
        QVERIFY(!QDir(kDocuments).exists());
    }
};

QTEST_GUILESS_MAIN(MemoDocumentsTest)
#include "test_memo_documents.moc"
