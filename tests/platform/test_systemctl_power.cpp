// Power through systemctl, with a fake systemctl alone on PATH: the real one is
// never reached, and nothing is switched off.
#include "platform/x11/X11Backends.h"
#include "tests/support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace std::chrono_literals;

// Lets the test data carry the action as a column of its own type.
Q_DECLARE_METATYPE(platform::PowerAction)

class SystemctlPowerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QByteArray savedPath_;

    QString fakes() const { return dir_.filePath("fakes"); }
    // The fake notes here what it was called with. It lies beside the fakes folder, not in it, so
    // it is never on PATH.
    QString argumentsFile() const { return dir_.filePath("arguments.txt"); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir().mkpath(fakes()));
        savedPath_ = qgetenv("PATH");
        // Nothing else is on PATH from here on, so the fake scripts may use only what the shell
        // has built in, such as echo and kill, or full paths such as /bin/sleep.
        qputenv("PATH", fakes().toUtf8());
    }

    void cleanupTestCase() { qputenv("PATH", savedPath_); }

    // Runs after each row. The "missing" row needs the fake of the row before to be gone, and old
    // arguments must not pass for new ones.
    void cleanup()
    {
        QFile::remove(fakes() + "/systemctl");
        QFile::remove(argumentsFile());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("script"); // the fake's body; empty: no systemctl at all
        QTest::addColumn<PowerAction>("action");
        QTest::addColumn<QString>("refusal"); // a pattern of the whole refusal; empty: none
        QTest::addColumn<QString>("arguments");
        const QString noted = "echo \"$@\" > '" + argumentsFile() + "'\n";
        QTest::newRow("power off taken on") << noted + "exit 0" << PowerAction::PowerOff << ""
                                            << "poweroff";
        QTest::newRow("reboot taken on") << noted + "exit 0" << PowerAction::Reboot << ""
                                         << "reboot";
        QTest::newRow("refused, with a reason") << noted + "echo 'Call to PowerOff failed: Access denied' >&2\nexit 1"
                                                << PowerAction::PowerOff << "Call to PowerOff failed: Access denied"
                                                << "poweroff";
        // With nothing on standard error to pass on, the refusal names the exit status instead.
        QTest::newRow("refused, without a word")
            << noted + "exit 4" << PowerAction::Reboot << "systemctl ended with exit status 4"
            << "reboot";
        // $$ is the shell's own process id, so the fake kills itself and ends by a signal, not
        // with an exit status.
        QTest::newRow("killed") << noted + "kill -9 $$" << PowerAction::Reboot << "systemctl crashed"
                                << "reboot";
        // No fake is written for this row, so no arguments are noted either; "<missing>" is the
        // text expected from fileContents() for a file that is not there.
        QTest::newRow("missing") << "" << PowerAction::PowerOff << "systemctl could not be started: .+"
                                 << "<missing>";
        // exec puts sleep in the place of the shell, so there is one process to end and no child
        // left sleeping. The 0.5 seconds are the 500ms given to SystemctlPower in the test.
        QTest::newRow("no answer in time")
            << noted + "exec /bin/sleep 30" << PowerAction::PowerOff << "systemctl gave no answer within 0.5 seconds"
            << "poweroff";
    }

    void answers()
    {
        QFETCH(QString, script);
        QFETCH(PowerAction, action);
        QFETCH(QString, refusal);
        QFETCH(QString, arguments);
        if (!script.isEmpty()) {
            QFile fake(fakes() + "/systemctl");
            QVERIFY(fake.open(QIODevice::WriteOnly));
            fake.write(("#!/bin/sh\n" + script + "\n").toUtf8());
            // Closed before it is run: this writes out the buffered text, and Linux refuses to
            // execute a file that is still open for writing.
            fake.close();
            QVERIFY(fake.setPermissions(fake.permissions() | QFile::ExeOwner));
        }
        x11::SystemctlPower power(500ms);
        int answers = 0;
        std::optional<std::string> heard;
        // The callback writes to locals of this test. An empty answer means that systemctl took
        // the request; otherwise it holds the reason.
        power.request(action, [&](const std::optional<std::string>& answer) {
            ++answers;
            heard = answer;
        });
        // The interface thread goes on while systemctl runs.
        if (!script.isEmpty())
            QCOMPARE(answers, 0);
        QTRY_COMPARE(answers, 1);
        if (refusal.isEmpty()) {
            QVERIFY2(!heard, heard ? heard->c_str() : "");
        } else {
            QVERIFY(heard);
            const QString said = QString::fromStdString(*heard);
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(refusal)).match(said).hasMatch(),
                     qPrintable(said));
        }
        // Trimmed because echo ends its line.
        QCOMPARE(testsupport::fileContents(argumentsFile()).trimmed(), arguments.toUtf8());
        // Gives a second answer time to come. A process that crashes reports both an error and its
        // end, and the two must not become two answers.
        QTest::qWait(50);
        QCOMPARE(answers, 1); // once only
    }
};

QTEST_MAIN(SystemctlPowerTest)
#include "test_systemctl_power.moc"
