// What the launcher starts for a typed text, decided in a temporary program folder.
#include "accessories/launcher/LaunchRule.h"
#include "base/core/Failure.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using Kind = LaunchPlan::Kind;
Q_DECLARE_METATYPE(LaunchHost)

namespace {
const QString WINE = QStringLiteral("/usr/bin/wine");
const LaunchHost LINUX_WITH_WINE{false, WINE};
const LaunchHost LINUX_WITHOUT_WINE{false, QString()};
const LaunchHost WINDOWS{true, QString()};

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QString absolute(const QString& relative)
{
    return QDir::current().absoluteFilePath(relative);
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
        previousFolder_ = QDir::currentPath();
        QVERIFY(programFolder_.isValid());
        QVERIFY(QDir::setCurrent(programFolder_.path()));
        QVERIFY(QDir().mkpath("bin"));
        QVERIFY(QDir().mkpath("archive.exe"));
        for (const char* name : {"app.exe", "SETUP.EXE", "picture.png", "bin/tool.exe", "-option.exe", "app.exe -s", "my tools.exe"})
            touch(QString::fromUtf8(name));
    }

    void cleanupTestCase() { QDir::setCurrent(previousFolder_); }

    void plans_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<LaunchHost>("host");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");

        const auto wine = [&](const char* name, const QString& path) {
            QTest::newRow(name) << path << LINUX_WITH_WINE << Kind::StartProgram << WINE
                                << QStringList{absolute(path)} << QString();
        };
        const auto hostShell = [&](const char* name, const QString& path, const LaunchHost& host) {
            QTest::newRow(name) << path << host << Kind::OpenWithHostShell << QString() << QStringList() << path;
        };
        wine("program through Wine", "app.exe");
        wine("suffix in capitals", "SETUP.EXE");
        wine("name like an option", "-option.exe");
        wine("blank inside the name", "my tools.exe");
        QTest::newRow("backslash path") << ".\\bin\\tool.exe" << LINUX_WITH_WINE << Kind::StartProgram << WINE
                                        << QStringList{absolute("bin/tool.exe")} << QString();
        hostShell("program without Wine", "app.exe", LINUX_WITHOUT_WINE);
        hostShell("document", "picture.png", LINUX_WITH_WINE);
        hostShell("text after the program is part of the name", "app.exe -s", LINUX_WITH_WINE);
        hostShell("folder named like a program", "archive.exe", LINUX_WITH_WINE);
        hostShell("Windows: program", "C:\\Windows\\notepad.exe", WINDOWS);
        hostShell("Windows: missing file", "nothing.exe", WINDOWS);
        hostShell("Windows: empty text", "", WINDOWS);
        hostShell("Windows: text with blanks", " app.exe -s ", WINDOWS);
    }

    void plans()
    {
        QFETCH(QString, typed);
        QFETCH(LaunchHost, host);
        const LaunchPlan plan = planLaunch(typed, host);
        QTEST(plan.kind, "kind");
        QTEST(plan.program, "program");
        QTEST(plan.arguments, "arguments");
        QTEST(plan.file, "file");
    }

    // Outside Windows a text that names nothing gets a message instead of silence;
    // it is checked as typed, neither trimmed nor split.
    void textThatNamesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Type the path of a program or a file to start";
        QTest::newRow("missing") << "missing.exe" << "Unable to find \"missing.exe\": no such program or file";
        QTest::newRow("program and arguments") << "app.exe -x"
                                               << "Unable to find \"app.exe -x\": no such program or file";
        QTest::newRow("leading blank") << " app.exe" << "Unable to find \" app.exe\": no such program or file";
        QTest::newRow("Windows drive") << "C:\\Windows\\notepad.exe"
                                       << "Unable to find \"C:\\Windows\\notepad.exe\": no such program or file";
    }

    void textThatNamesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        for (const LaunchHost& host : {LINUX_WITH_WINE, LINUX_WITHOUT_WINE}) {
            QString raised;
            try {
                planLaunch(typed, host);
            } catch (const EError& error) {
                raised = QString::fromUtf8(error.what());
            }
            QCOMPARE(raised, message);
        }
    }
};

QTEST_GUILESS_MAIN(LaunchRuleTest)
#include "test_launch_rule.moc"
