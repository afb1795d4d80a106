// What the launcher accepts before it hands a typed text to the host shell, decided
// in a temporary program folder.
#include "accessories/launcher/LaunchRule.h"
#include "base/core/Error.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Calls chooseLaunch() on typed texts and checks either the message it raises or the choice it
// returns. The texts are relative names, so initTestCase() fills a temporary folder and makes it
// the current one before any row runs. The host is passed in as a value, which lets the Windows
// and Wine rows run on any machine. checks() passes no installed applications and looks at the
// message alone; byName() adds a list of applications and a PATH of its own and compares the whole
// LaunchChoice.
Q_DECLARE_METATYPE(LaunchHost)
Q_DECLARE_METATYPE(LaunchChoice)

namespace {
// The members are set by position: first whether the host is Windows, then whether Wine is there.
// Swapping them in LaunchHost would still compile and turn these hosts into each other.
const LaunchHost kLinuxWithWine{false, true};
const LaunchHost kLinuxWithoutWine{false, false};
const LaunchHost kWindows{true, false};

// The file stays empty, since the rows depend on its name and permissions. A failing QVERIFY
// leaves this helper but not its caller, so set-up goes on with the test already marked as failed.
void touch(const QString& path, QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.setPermissions(permissions));
}

// "Viewer" and the program viewer in byName_data() differ in letter case alone, and example-editor
// is never created on PATH. The rows there depend on both.
const std::vector<platform::InstalledApplication> kApplications = {
    {.id = "org.example.Editor.desktop", .name = "Text Editor", .command = "example-editor"},
    {.id = "viewer.desktop", .name = "Viewer", .command = "viewer"},
};

// The message raised, or "" when the text is accepted.
QString refusal(const QString& typed, const LaunchHost& host)
{
    try {
        chooseLaunch(typed, host, {});
    } catch (const EError& error) {
        return QString::fromUtf8(error.what());
    }
    // A null QString compares equal to the "" of the tables, so an accepted text matches its row.
    return {};
}

QString notFound(const QString& typed)
{
    return QStringLiteral("Unable to find \"%1\": no such program or file").arg(typed);
}
} // namespace

class LaunchRuleTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir programFolder_;
    QString previousFolder_;

private slots:
    void initTestCase()
    {
        // Kept so that cleanupTestCase() can leave the folder before QTemporaryDir deletes it;
        // Windows does not delete a directory that is still current.
        previousFolder_ = QDir::currentPath();
        QVERIFY(programFolder_.isValid());
        QVERIFY(QDir::setCurrent(programFolder_.path()));
        QVERIFY(QDir().mkpath("bin"));
        QVERIFY(QDir().mkpath("archive.exe"));
        // "app.exe -s" is one file name with a blank in it. "app.exe -x" has no such file and is
        // refused although app.exe exists, which shows that the text is not split at blanks.
        for (const char* name : {"app.exe", "picture.png", "bin/tool.exe", "app.exe -s"})
            touch(QString::fromUtf8(name));
    }

    void cleanupTestCase() { QDir::setCurrent(previousFolder_); }

    void checks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<LaunchHost>("host");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("Type the path of a program or a file to start");
        for (const auto& [name, host] :
             {std::pair{"with Wine", kLinuxWithWine}, std::pair{"without Wine", kLinuxWithoutWine}}) {
            // Structured bindings are not captured by every compiler yet.
            const char* const hostName = name;
            // The return type is spelled out because plain auto would try to copy the QTestData,
            // which cannot be copied. The host goes into the row name, giving "program, with
            // Wine", so that the two passes do not produce equal names.
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s, %s", what, hostName); };
            row("program") << "app.exe" << host << "";
            row("document") << "picture.png" << host << "";
            row("folder") << "archive.exe" << host << "";
            row("backslash path") << ".\\bin\\tool.exe" << host << "";
            row("text after the program is part of the name") << "app.exe -s" << host << "";
            row("empty") << "" << host << empty;
            row("missing") << "missing.exe" << host << notFound("missing.exe");
            row("program and arguments") << "app.exe -x" << host << notFound("app.exe -x");
            row("leading blank, not trimmed") << " app.exe" << host << notFound(" app.exe");
            row("trailing blank, not trimmed") << "app.exe " << host << notFound("app.exe ");
            // Refused even with Wine: a drive letter is not enough, as the accepted drive paths
            // below end in .exe.
            row("drive path of a document") << "C:\\notes.txt" << host << notFound("C:\\notes.txt");
        }
        // Wine finds programs on its own drives; nothing here can see them.
        QTest::newRow("drive path, Wine") << "C:\\Windows\\notepad.exe" << kLinuxWithWine << "";
        // Forward slashes and a capital .EXE must be recognised just like the backslash form
        // above.
        QTest::newRow("drive path in capitals, Wine") << "D:/GAMES/SETUP.EXE" << kLinuxWithWine << "";
        QTest::newRow("drive path, no Wine")
            << "C:\\Windows\\notepad.exe" << kLinuxWithoutWine << notFound("C:\\Windows\\notepad.exe");
        // The Windows shell reports its own failures.
        QTest::newRow("Windows: missing file") << "nothing.exe" << kWindows << "";
        QTest::newRow("Windows: empty text") << "" << kWindows << "";
    }

    void checks()
    {
        QFETCH(QString, typed);
        QFETCH(LaunchHost, host);
        QTEST(refusal(typed, host), "message");
    }

    // Names that are no path: a program on PATH (a folder of this test's), else an
    // installed application.
    void byName_data()
    {
        const QString commands = programFolder_.filePath("commands");
        QVERIFY(QDir().mkpath(commands));
        const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        touch(commands + "/fixture-tool", executable);
        touch(commands + "/viewer", executable);
        touch(commands + "/not-a-program");
        // Replaces PATH instead of extending it, so that a viewer or example-editor installed on
        // the machine cannot change a result.
        qputenv("PATH", commands.toLocal8Bit());

        QTest::addColumn<QString>("typed");
        QTest::addColumn<LaunchChoice>("chosen"); // empty: refused
        QTest::newRow("command") << "fixture-tool" << LaunchChoice{.path = commands + "/fixture-tool"};
        QTest::newRow("a path is taken as typed") << "app.exe" << LaunchChoice{.path = "app.exe"};
        QTest::newRow("an application where no command has its name")
            << "Viewer" << LaunchChoice{.application = "viewer.desktop"};
        // PATH comes before the applications: "viewer" would also fit the id viewer.desktop, yet
        // the program wins. "Viewer" has no program in that letter case and falls through to the
        // application.
        QTest::newRow("command in its own letter case") << "viewer" << LaunchChoice{.path = commands + "/viewer"};
        QTest::newRow("application's name, other case")
            << "text editor" << LaunchChoice{.application = "org.example.Editor.desktop"};
        QTest::newRow("application's id")
            << "org.example.Editor" << LaunchChoice{.application = "org.example.Editor.desktop"};
        QTest::newRow("application's file id")
            << "org.example.Editor.desktop" << LaunchChoice{.application = "org.example.Editor.desktop"};
        QTest::newRow("command with arguments") << "fixture-tool -x" << LaunchChoice{};
        QTest::newRow("not executable") << "not-a-program" << LaunchChoice{};
        // Applications are matched by name or id, not by the command they run.
        QTest::newRow("command of an application") << "example-editor" << LaunchChoice{};
        QTest::newRow("a relative path is no name") << "commands/missing" << LaunchChoice{};
    }

    void byName()
    {
        QFETCH(QString, typed);
        QFETCH(LaunchChoice, chosen);
        LaunchChoice choice;
        try {
            choice = chooseLaunch(typed, kLinuxWithoutWine, kApplications);
        } catch (const EError& error) {
            // A refusal is right only for rows that expect the default LaunchChoice; for the
            // others, the message raised explains the failure.
            QVERIFY2(chosen == LaunchChoice{}, error.what());
            return;
        }
        QVERIFY2(choice == chosen, qPrintable(choice.path + " " + QString::fromStdString(choice.application)));
    }
};

QTEST_GUILESS_MAIN(LaunchRuleTest)
#include "test_launch_rule.moc"
