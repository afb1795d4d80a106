// The real desktop on a private X server started under a file-size limit, as from
// a shell after `ulimit -f`, with SIGXFSZ as a shell leaves it: a Memo save past
// the limit fails with its error box, like a full disk, and the desktop runs on.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/TestHelpers.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/XvfbTestMain.h"

#include <QDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kWaitMs = 15000;
constexpr rlim_t kFileSizeLimit = 4096;
const QString kProgramTitle = QStringLiteral("Brambleden"); // the error box's

void press(const QStringList& keys)
{
    testsupport::xdotool(QStringList{"key", "--delay", "80"} + keys);
}

void type(const QString& text)
{
    testsupport::xdotool({"type", "--delay", "20", text});
}
} // namespace

class FileSizeLimitOnXTest : public QObject {
    Q_OBJECT
public:
    explicit FileSizeLimitOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    XWindows x_;

    QString documents(const QString& name) const { return folder_.filePath("Users/User1/Home/Documents/" + name); }

    bool mapped(qint64 pid, const QString& title)
    {
        const auto window = x_.find(pid, title);
        return window && window->mapped;
    }

    // A window of the program's title that is not one of the panels.
    bool errorBoxShown(qint64 pid)
    {
        const std::vector<XWindows::Window> windows = x_.windowsOf(pid);
        return std::ranges::any_of(windows, [](const XWindows::Window& w) {
            return w.mapped && w.title == kProgramTitle && w.geometry.width() < kSw;
        });
    }

    // The desktop of the copied folder, its files limited as a shell's `ulimit -f`
    // limits them; SIGXFSZ as a shell leaves it, whatever this test does with it.
    testsupport::ChildProcess startLimited()
    {
        QProcessEnvironment env = xvfb_.environment();
        env.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
        testsupport::ChildProcess desktop(new QProcess);
        desktop->setProcessEnvironment(env);
        desktop->setWorkingDirectory(folder_.path());
        desktop->setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{kFileSizeLimit, kFileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        desktop->start(folder_.filePath("brambleden"), {});
        return desktop;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        QVERIFY(folder_.isValid());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
    }

    void aMemoSavePastTheLimitFailsAndTheDesktopRunsOn()
    {
        QByteArray text;
        while (text.size() < 2 * qsizetype(kFileSizeLimit))
            text += "A line of the document that is larger than the limit.\r\n";
        testsupport::writeFile(documents("large.txt"), text);
        testsupport::ChildProcess desktop = startLimited();
        QVERIFY(desktop->waitForStarted());
        const qint64 pid = desktop->processId();
        QVERIFY(QTest::qWaitFor([&] { return x_.mappedCount(pid) == testsupport::kDesktopStartWindows; }, kWaitMs));

        // Applications, its first entry's submenu (Accessories), its first entry (Memo).
        press({"alt+F1", "Right", "Return"});
        QVERIFY(QTest::qWaitFor([&] { return mapped(pid, "Memo"); }, kWaitMs));
        QTest::qWait(500); // the fade-in ends
        // From the text field back to the name field; Ctrl+O opens, Ctrl+S saves.
        press({"shift+Tab", "ctrl+a"});
        type("large.txt");
        press({"ctrl+o", "ctrl+a"});
        type("copy.txt");
        press({"ctrl+s"});

        QVERIFY2(
            QTest::qWaitFor([&] { return errorBoxShown(pid); }, kWaitMs),
            qPrintable(
                QStringLiteral("desktop state %1, exit status %2").arg(desktop->state()).arg(desktop->exitStatus())));
        QCOMPARE(desktop->state(), QProcess::Running);
        QVERIFY(!QFile::exists(documents("copy.txt")));
        QCOMPARE(QDir(documents("")).entryList({"*copy*"}, QDir::Files | QDir::Hidden), QStringList{});
        QCOMPARE(testsupport::fileContents(documents("large.txt")), text);
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(FileSizeLimitOnXTest, kSw, kSh)

#include "test_file_size_limit_on_x.moc"
