// The real desktop on a private X server with the real Orca screen reader beside it,
// both on a private session and accessibility bus, driven by xdotool keys alone.
// Orca runs with a settings folder of the test's own: no speech server and no
// braille, so it only writes what it would say to its debug file ("SPEECH OUTPUT"
// lines), which the test reads, waiting for each utterance it expects. Its home and
// XDG folders are in the test's temporary folder, so no user's settings are touched.
// Switching the computer off only leaves a note: the desktop finds a stand-in for
// systemctl first, and the shut-down dialog is left by Escape.
#include "support/AccessibilityBus.h"
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/TestHelpers.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/XvfbTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
// Orca and the desktop share the machine with other tests: generous deadlines.
constexpr int kOrcaReadyMs = 90000;
constexpr int kSaidMs = 30000;
constexpr int kWindowMs = 20000;
// The system's own Python, the one apt installs Orca's modules for.
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kOrca = QStringLiteral("/usr/bin/orca");
// Orca's words for the roles the checks listen for.
const QString kMenuRole = QStringLiteral("menu");
const QString kFolderWord = QStringLiteral("folder");
const QString kPushButtonRole = QStringLiteral("push button");

const QString kFolderName = QStringLiteral("Letters");

void press(const QStringList& keys)
{
    testsupport::xdotool(QStringList{"key", "--delay", "100"} + keys);
}

// What Orca says, read from its debug file: every utterance is a line
// "<time> - SPEECH OUTPUT: '<text>'<voice>".
class Utterances {
public:
    explicit Utterances(QString debugFile) : file_(std::move(debugFile)) {}

    // From now on only what Orca says after this is looked at.
    void mark()
    {
        readNew();
        from_ = said_.size();
    }

    // Waits until Orca has said, since the mark, something `wanted` accepts; its
    // text, or nothing.
    std::optional<QString> waitFor(const std::function<bool(const QString&)>& wanted, int limitMs = kSaidMs)
    {
        std::optional<QString> found;
        const bool heard = QTest::qWaitFor(
            [&] {
                readNew();
                for (qsizetype i = from_; i < said_.size() && !found; ++i)
                    if (wanted(said_[i]))
                        found = said_[i];
                return found.has_value();
            },
            limitMs);
        return heard ? found : std::nullopt;
    }

    // Everything said since the mark, for a failure's message.
    QString sinceMark() const { return "Orca said: [" + said_.mid(from_).join("] [") + "]"; }

private:
    void readNew()
    {
        QFile file(file_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(readUpTo_))
            return;
        const QByteArray bytes = file.readAll();
        const qsizetype lastLineEnd = bytes.lastIndexOf('\n');
        if (lastLineEnd < 0)
            return; // a line still being written is read once it is whole
        readUpTo_ += lastLineEnd + 1;
        static const QRegularExpression utterance(QStringLiteral("SPEECH OUTPUT: '(.*)'"));
        for (const QByteArray& line : bytes.left(lastLineEnd).split('\n')) {
            const QRegularExpressionMatch match = utterance.match(QString::fromUtf8(line));
            if (match.hasMatch())
                said_.append(match.captured(1));
        }
    }

    QString file_;
    qint64 readUpTo_ = 0;
    QStringList said_;
    qsizetype from_ = 0;
};

// An utterance that holds every one of `words`, as whole words.
std::function<bool(const QString&)> saying(const QStringList& words)
{
    return [words](const QString& said) {
        for (const QString& word : words)
            if (!QRegularExpression("\\b" + QRegularExpression::escape(word) + "\\b").match(said).hasMatch())
                return false;
        return true;
    };
}
} // namespace

class OrcaOnXTest : public QObject {
    Q_OBJECT
public:
    explicit OrcaOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    std::unique_ptr<testsupport::AccessibilityBus> bus_;
    testsupport::ChildProcess desktop_;
    testsupport::ChildProcess orca_;
    XWindows x_;
    std::unique_ptr<Utterances> said_;

    QString path(const QString& name) const { return folder_.filePath(name); }
    QString documents() const { return path(QStringLiteral("Users/User1/Home/Documents")); }
    QString standInNote() const { return path(QStringLiteral("stand-in-called")); }

    bool shown(const QString& title)
    {
        const auto window = x_.find(desktop_->processId(), title);
        return window && window->mapped;
    }

    // The desktop's environment: the buses, its accessibility on, and a systemctl
    // that only leaves a note.
    QProcessEnvironment desktopEnvironment() const
    {
        const QString bin = path(QStringLiteral("stand-ins"));
        QDir().mkpath(bin);
        const QString systemctl = bin + "/systemctl";
        testsupport::writeFile(systemctl, "#!/bin/sh\necho \"$0 $*\" >> " + standInNote().toUtf8() + "\n");
        QFile::setPermissions(systemctl, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = bus_->environment();
        env.insert(QStringLiteral("PATH"), bin + ":" + qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return env;
    }

    // Orca's environment: the buses, and a home, XDG folders and settings of its own.
    QProcessEnvironment orcaEnvironment() const
    {
        QProcessEnvironment env = bus_->environment();
        const QString home = path(QStringLiteral("orca-home"));
        const QStringList folders{"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
        for (const QString& variable : folders) {
            const QString folder = variable == "HOME" ? home : home + "/" + variable.toLower();
            QDir().mkpath(folder);
            env.insert(variable, folder);
        }
        QFile::setPermissions(env.value("XDG_RUNTIME_DIR"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        return env;
    }

    bool startOrca()
    {
        const QString settings = path(QStringLiteral("orca-settings"));
        QDir().mkpath(settings);
        // Orca writes its settings back: a copy of the fixture, never the fixture.
        const QString conf = settings + "/user-settings.conf";
        if (!QFile::copy(QStringLiteral(BRAMBLEDEN_ORCA_SETTINGS), conf))
            return false;
        QFile::setPermissions(conf, QFile::ReadOwner | QFile::WriteOwner);
        const QString debugFile = path(QStringLiteral("orca-debug.out"));
        said_ = std::make_unique<Utterances>(debugFile);
        orca_ =
            xvfb_.start(kPython, {QStringLiteral(BRAMBLEDEN_ORCA_RUNNER), "-u", settings, "--debug-file", debugFile},
                        folder_.path(), orcaEnvironment());
        return orca_->waitForStarted();
    }

    // Waits for an utterance since the last mark, failing with what was said instead.
    void expect(const QStringList& words)
    {
        const auto found = said_->waitFor(saying(words));
        QVERIFY2(found, qPrintable("nothing with \"" + words.join("\", \"") + "\"; " + said_->sinceMark()));
    }

    void closeWithAltF4(const QString& title)
    {
        press({"alt+F4"});
        QTRY_VERIFY_WITH_TIMEOUT(!shown(title), kWindowMs);
    }

private slots:
    void initTestCase()
    {
        for (const QString& needed : {kPython, kOrca})
            QVERIFY2(QFileInfo(needed).isExecutable(), qPrintable(needed + " is missing: run scripts/setup.sh"));
        QVERIFY(x_.ok());
        QVERIFY(folder_.isValid());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        // One folder alone in Documents: the first arrow key reaches it.
        QDir(documents()).removeRecursively();
        QVERIFY(QDir().mkpath(documents() + "/" + kFolderName));

        bus_ = std::make_unique<testsupport::AccessibilityBus>(xvfb_, folder_.path());
        QVERIFY2(bus_->ok(), "no private session and accessibility bus: run scripts/setup.sh");
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path(), desktopEnvironment());
        QVERIFY(desktop_);
        QVERIFY(startOrca());
        // Orca tells it is on once it listens (the first words it says).
        const auto on = said_->waitFor(saying({"Screen", "reader", "on"}), kOrcaReadyMs);
        QVERIFY2(on, qPrintable("Orca did not come up; " + said_->sinceMark() + "; " +
                                QString::fromUtf8(orca_->readAllStandardError())));
    }

    // Alt+F1 opens the Applications menu: its name with its role.
    void altF1SpeaksTheApplicationsMenu()
    {
        said_->mark();
        press({"alt+F1"});
        expect({"Applications", kMenuRole});
    }

    // Right opens the highlighted Accessories' submenu on its first entry.
    void rightSpeaksTheSubmenusFirstEntry()
    {
        said_->mark();
        press({"Right"});
        expect({"Memo"});
        press({"Escape", "Escape"});
    }

    // The result after "=", told on the display that has the keys; after Enter too.
    void theCalculatorSpeaksItsResult()
    {
        said_->mark();
        press({"alt+F1", "Right", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Calculator")), kWindowMs);
        expect({"Display"});
        said_->mark();
        press({"7", "plus", "8", "equal"});
        expect({"15"});
        said_->mark();
        press({"Escape", "2", "plus", "3", "Return"});
        expect({"5"});
        closeWithAltF4(QStringLiteral("Calculator"));
    }

    // Games > Tria; the user begins the first game. 5 marks the middle cell, and the
    // computer's answer is told though the focus stays where it was.
    void triaSpeaksTheComputersMove()
    {
        said_->mark();
        press({"alt+F1", "Down", "Right", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Tria")), kWindowMs);
        expect({"Row", "column", "empty"}); // the first cell has the keys
        said_->mark();
        press({"5"});
        expect({"O", "Row", "column"});
        closeWithAltF4(QStringLiteral("Tria"));
    }

    // Places > Documents, and the arrow onto its one entry, a folder.
    void aFolderEntrySpeaksItsNameAndKind()
    {
        said_->mark();
        press({"alt+F1", "Left", "Left"});
        press({"Down", "Down", "Down", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Documents")), kWindowMs);
        expect({"List"}); // the grid has the keys
        said_->mark();
        press({"Right"});
        expect({kFolderName, kFolderWord});
        // A folder made is told, though the grid keeps the keys.
        said_->mark();
        press({"ctrl+shift+n"});
        expect({"Folder", "NewDir", "made"});
        closeWithAltF4(QStringLiteral("Documents"));
    }

    // The shut-down dialog opens on Cancel: the first button Orca names is Cancel.
    // Escape leaves it, and nothing is switched off.
    void theShutDownDialogSpeaksCancelFirst()
    {
        said_->mark();
        press({"ctrl+alt+Delete"});
        const auto button = said_->waitFor(saying({kPushButtonRole}));
        QVERIFY2(button, qPrintable("no button named; " + said_->sinceMark()));
        QVERIFY2(saying({"Cancel"})(*button), qPrintable(said_->sinceMark()));
        press({"Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!x_.find(desktop_->processId(), "Close session").value_or(XWindows::Window{}).mapped,
                                 kWindowMs);
        QVERIFY(!QFile::exists(standInNote()));
    }

    void cleanupTestCase()
    {
        orca_.reset();
        desktop_.reset();
        bus_.reset();
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(OrcaOnXTest, kSw, kSh)

#include "test_orca_on_x.moc"
