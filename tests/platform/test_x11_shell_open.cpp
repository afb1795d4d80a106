// The x11 "open" verb, documents' types and their programs, and office start. The
// XDG folders are the test's own, holding one fake opener program set for a few
// types, and a fake soffice comes first on PATH, so no test ever reaches the
// machine's programs.
#include "platform/x11/X11Backends.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

// An executable shell script that writes its arguments, one per line, and its
// working folder to `marker`. The marker appears whole or not at all: a test that
// looks at it while the script runs never sees it half written. (The Wine rows run
// it with a PATH of fakes only, hence the full path of mv.)
void writeScript(const QString& path, const QString& marker)
{
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + marker +
                  ".part' && /bin/mv '" + marker + ".part' '" + marker + "'\n")
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The types the fake opener is set for, as a user's mimeapps.list sets them.
const QByteArrayList kOpenedTypes = {"text/plain", "inode/directory", "application/x-shellscript",
                                     "application/x-ms-dos-executable"};

// How a zip file, an office document among them, begins.
const QByteArray kZipStart("PK\x03\x04\x14\0\0\0", 8);

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class ShellOpenTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
    x11::X11ShellOpen shell_;

    QString at(const QString& name) const { return dir_.filePath(name); }
    QString fakes() const { return at("fakes"); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir().mkpath(fakes()));
        writeScript(fakes() + "/opener", at("opener.txt"));
        writeScript(fakes() + "/soffice", at("office.txt"));
        // The MIME database of the machine, and no program but the fake opener.
        for (const char* folder : {"data/applications", "config", "share"})
            QVERIFY(QDir().mkpath(at(folder)));
        QVERIFY(QFile::link("/usr/share/mime", at("share/mime")));
        writeText(at("data/applications/opener.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Opener\nExec=\"" + fakes().toUtf8() +
                      "/opener\" %f\nMimeType=" + kOpenedTypes.join(';') + ";\n");
        QByteArray defaults = "[Default Applications]\n";
        for (const QByteArray& type : kOpenedTypes)
            defaults += type + "=opener.desktop\n";
        writeText(at("config/mimeapps.list"), defaults);
        qputenv("XDG_DATA_HOME", at("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", at("config").toUtf8());
        qputenv("XDG_DATA_DIRS", at("share").toUtf8());
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", fakes().toUtf8() + ":" + savedPath_);
    }

    void cleanupTestCase() { qputenv("PATH", savedPath_); }

    void cleanup()
    {
        for (const char* marker : {"program.txt", "opener.txt", "office.txt", "wine.txt"})
            QFile::remove(at(marker));
    }

    void opensByKindOfFile_data()
    {
        QTest::addColumn<QString>("target"); // what is opened, below the temp folder
        QTest::addColumn<bool>("backslashes");
        QTest::addColumn<QString>("expected"); // the marker written, or "" for none
        QTest::newRow("program") << "tool dir/my tool" << false << "program.txt";
        QTest::newRow("program, backslashes") << "tool dir/my tool" << true << "program.txt";
        QTest::newRow("document") << "letter.txt" << false << "opener.txt";
        QTest::newRow("folder") << "tool dir" << false << "opener.txt";
        QTest::newRow("missing") << "nothing here" << false << "";
        QTest::newRow("program with arguments") << "tool dir/my tool --help" << false << "";
    }

    void opensByKindOfFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, backslashes);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath(at("tool dir")));
        writeScript(at("tool dir/my tool"), at("program.txt"));
        QFile letter(at("letter.txt"));
        QVERIFY(letter.open(QIODevice::WriteOnly));
        letter.close();

        QString path = at(target);
        if (backslashes)
            path.replace(u'/', u'\\');
        QCOMPARE(shell_.open(path.toStdString()), !expected.isEmpty());

        if (expected.isEmpty()) {
            QTest::qWait(300);
            QVERIFY(!QFile::exists(at("program.txt")));
            QVERIFY(!QFile::exists(at("opener.txt")));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!linesOf(at(expected)).isEmpty(), 5000);
        const QStringList lines = linesOf(at(expected));
        QCOMPARE(lines.first(), QDir::currentPath()); // started in our own folder
        if (expected == "program.txt")
            QCOMPARE(lines.size(), 1); // no arguments
        else
            QCOMPARE(lines.mid(1), QStringList{at(target)});
    }

    // A document is never started itself, whatever its permissions: a program
    // opened as a document goes to the opener; a missing file starts nothing.
    void openDocumentNeverRunsTheFile()
    {
        QVERIFY(QDir().mkpath(at("tool dir")));
        writeScript(at("tool dir/my tool"), at("program.txt"));
        QVERIFY(shell_.openDocument(at("tool dir/my tool").toStdString()));
        QTRY_COMPARE_WITH_TIMEOUT(linesOf(at("opener.txt")).mid(1), QStringList{at("tool dir/my tool")}, 5000);
        QVERIFY(!shell_.openDocument(at("nothing here").toStdString()));
        QTest::qWait(300);
        QVERIFY(!QFile::exists(at("program.txt")));
    }

    // A fake Wine comes first on PATH only where the row asks for it.
    void windowsProgramsGoThroughWine_data()
    {
        QTest::addColumn<QString>("typed"); // relative to the temp folder unless a drive path
        QTest::addColumn<bool>("wine");
        QTest::addColumn<QString>("expected"); // the marker written, or "" for none
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("program") << "app.exe" << true << "wine.txt" << QStringList{at("app.exe")};
        QTest::newRow("suffix in capitals") << "SETUP.EXE" << true << "wine.txt" << QStringList{at("SETUP.EXE")};
        QTest::newRow("drive path, as typed")
            << "C:\\Windows\\notepad.exe" << true << "wine.txt" << QStringList{"C:\\Windows\\notepad.exe"};
        QTest::newRow("missing program") << "missing.exe" << true << "" << QStringList{};
        QTest::newRow("no Wine: program file opened")
            << "app.exe" << false << "opener.txt" << QStringList{at("app.exe")};
        QTest::newRow("no Wine: drive path") << "C:\\Windows\\notepad.exe" << false << "" << QStringList{};
    }

    void windowsProgramsGoThroughWine()
    {
        QFETCH(QString, typed);
        QFETCH(bool, wine);
        QFETCH(QString, expected);
        QFETCH(QStringList, arguments);
        QVERIFY(QDir().mkpath(at("wine")));
        writeScript(at("wine/wine"), at("wine.txt"));
        for (const char* name : {"app.exe", "SETUP.EXE"}) {
            QFile program(at(name));
            QVERIFY(program.open(QIODevice::WriteOnly));
        }
        // Only the fakes: a Wine of the machine must not answer the "no Wine" rows.
        qputenv("PATH", (wine ? at("wine") + ":" : QString()).toUtf8() + fakes().toUtf8());

        const bool drive = typed.startsWith("C:");
        shell_.open((drive ? typed : at(typed)).toStdString());
        qputenv("PATH", fakes().toUtf8() + ":" + savedPath_);

        if (expected.isEmpty()) {
            QTest::qWait(300);
            for (const char* marker : {"wine.txt", "opener.txt"})
                QVERIFY(!QFile::exists(at(marker)));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(linesOf(at(expected)).mid(1), arguments, 5000);
    }

    void officeStartsTheSuiteByKind_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("option");
        QTest::newRow("word processor") << int(OfficeProgram::WordProcessor) << "--writer";
        QTest::newRow("spreadsheet") << int(OfficeProgram::Spreadsheet) << "--calc";
        QTest::newRow("presentation") << int(OfficeProgram::Presentation) << "--impress";
    }

    void officeStartsTheSuiteByKind()
    {
        QFETCH(int, program);
        QFETCH(QString, option);
        shell_.startOffice(static_cast<OfficeProgram>(program));
        QTRY_COMPARE_WITH_TIMEOUT(linesOf(at("office.txt")).mid(1), QStringList{option}, 5000);
    }

    // A document of a type no program is set for starts nothing, and open() says
    // so; a program still starts.
    void withoutOpenerOnlyProgramsStart()
    {
        QVERIFY(QDir().mkpath(at("tool dir")));
        writeScript(at("tool dir/my tool"), at("program.txt"));
        writeText(at("sheet.ods"), kZipStart);
        QVERIFY(!shell_.open(at("sheet.ods").toStdString()));
        QVERIFY(!shell_.openDocument(at("sheet.ods").toStdString()));
        QVERIFY(shell_.open(at("tool dir/my tool").toStdString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(at("program.txt")), 5000);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(at("opener.txt")));
    }

    // The type comes from the name, or from the content where the name says
    // nothing; whether a program opens it, from the user's settings.
    void documentTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<bool>("hasProgram");
        QTest::newRow("text, set") << "notes.txt" << QByteArray("hello\n") << DocumentKind::Text << true;
        QTest::newRow("text by its content") << "README" << QByteArray("plain words\n") << DocumentKind::Text << true;
        // HTML is a kind of text: the program set for text opens it too.
        QTest::newRow("html, through text") << "page.html" << QByteArray("<html></html>") << DocumentKind::Html << true;
        QTest::newRow("picture, not set") << "photo.gif" << QByteArray("GIF89a") << DocumentKind::Picture << false;
        QTest::newRow("other, not set") << "sheet.ods" << kZipStart << DocumentKind::Other << false;
        QTest::newRow("missing") << "" << QByteArray() << DocumentKind::Other << false;
    }
    void documentTypes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(DocumentKind, kind);
        QFETCH(bool, hasProgram);
        if (!name.isEmpty())
            writeText(at(name), content);
        const DocumentType type = shell_.documentType(at(name.isEmpty() ? "nothing here" : name).toStdString());
        QCOMPARE(type.kind, kind);
        QCOMPARE(type.hasProgram, hasProgram);
        QCOMPARE(type.description.empty(), name.isEmpty());
    }

    void officeWithoutSuiteDoesNothing()
    {
        qputenv("PATH", fakes().toUtf8() + "/missing");
        shell_.startOffice(OfficeProgram::WordProcessor);
        qputenv("PATH", fakes().toUtf8() + ":" + savedPath_);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(at("office.txt")));
    }
};

QTEST_GUILESS_MAIN(ShellOpenTest)
#include "test_x11_shell_open.moc"
