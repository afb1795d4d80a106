// The whole desktop built for Windows, run under Wine in a private prefix on a
// private Xvfb, inside Wine's own desktop with its taskbar (Shell_TrayWnd) as the
// host's: driven with real input (xdotool), looked at through window_probe.exe
// (the windows as Windows programs see them) and through screenshots.
//
//   test_desktop_wine <wine64> <wineserver> <program folder> <window_probe.exe> <screenshot.png>
#include "WinePrefix.h"
#include "support/CalculatorKeys.h"
#include "support/FolderCopy.h"
#include "support/PrivateXvfb.h"
#include "support/TestHelpers.h"
#include "support/XInput.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <optional>

namespace {

constexpr int kSw = 1280;
constexpr int kSh = 1024;
// The top panel, the bottom panel and the three desktop icons.
constexpr int kStartWindows = 5;
// A first start under Wine loads every DLL from a cold cache.
constexpr int kStartLimitMs = 120000;
constexpr int kProbeLimitMs = 30000;
constexpr int kWindowLimitMs = 30000;

// The menus' places, as on every host: each entry 48 pixels high under the panel.
constexpr QPoint kApplications{60, 11};
constexpr QPoint kSystem{180, 11};
constexpr int kPanelHeight = 23;
constexpr int kMenuEntryHeight = 48;
QPoint menuEntry(int left, int row)
{
    return {left + 60, kPanelHeight + kMenuEntryHeight * row + 24};
}
constexpr int kTopMenuLeft = 0;
constexpr int kAccessoriesLeft = 154;
constexpr int kSystemMenuLeft = 152;

// Where things stand inside a framed window, from its top-left corner.
constexpr QPoint kMinimizeButton{297, 13};
constexpr QPoint kMemoName{187, 67};
constexpr QPoint kMemoText{120, 150};
constexpr QPoint kMemoSave{196, 276};
constexpr QRect kCalculatorDisplay{40, 64, 315, 31};
// The first button of the bottom panel's taskbar.
constexpr QRect kTaskbarSlot{40, kSh - 23, 75, 23};

// A shown window of the desktop's, as window_probe.exe lists it.
struct ShownWindow {
    QRect geometry;
    int alpha = 255;
    QString title;
};
struct DesktopView {
    QString taskbar; // "shown", "hidden" or "missing"
    QList<ShownWindow> windows;
    std::optional<ShownWindow> find(const QString& title) const
    {
        for (const ShownWindow& window : windows)
            if (window.title == title)
                return window;
        return std::nullopt;
    }
};

// Waits until `holds` does, by the clock: each look through window_probe.exe takes
// a while, which QTRY's count of its own pauses leaves out.
template <typename Holds>
bool eventually(Holds holds, int limitMs = kWindowLimitMs)
{
    return QTest::qWaitFor(holds, limitMs);
}

// A part of the screen with more than one colour in it: something is drawn there.
bool drawn(const QImage& screen, const QRect& area)
{
    const QRgb first = screen.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (screen.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

class DesktopWineTest : public QObject {
    Q_OBJECT
public:
    DesktopWineTest(const QStringList& arguments) : arguments_(arguments) {}

private:
    QStringList arguments_;
    std::unique_ptr<winetest::WinePrefix> prefix_;
    QString folder_; // the copy of the program folder the desktop runs from
    testsupport::ChildProcess desktop_;
    QImage before_; // Wine's desktop with its taskbar, before ours starts

    QString wine() const { return arguments_.at(1); }
    QString probe() const { return arguments_.at(4); }

    // Wine's programs see this process's environment, less the Qt platform of
    // the test's own connection to the X server.
    QProcessEnvironment wineEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return environment;
    }
    testsupport::ChildProcess startInWine(const QStringList& command, const QString& workingFolder) const
    {
        testsupport::ChildProcess process(new QProcess);
        process->setProcessEnvironment(wineEnvironment());
        process->setWorkingDirectory(workingFolder);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(wine(), command);
        return process;
    }
    QString runInWine(const QStringList& command) const
    {
        testsupport::ChildProcess process = startInWine(command, QString::fromStdString(prefix_->scratch()));
        if (!process->waitForFinished(kProbeLimitMs))
            return QStringLiteral("<no answer from %1>").arg(command.join(u' '));
        return QString::fromUtf8(process->readAll()).remove(u'\r');
    }

    DesktopView look() const
    {
        DesktopView view;
        for (const QString& line : runInWine({probe(), "list"}).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList words = line.split(u' ');
            if (words.value(0) == "taskbar")
                view.taskbar = words.value(1);
            else if (words.value(0) == "window" && words.size() >= 6)
                view.windows.append({QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt()),
                                     words[5].toInt(), words.mid(6).join(u' ')});
        }
        return view;
    }
    bool taskbarIs(const char* state) const { return look().taskbar == QLatin1String(state); }

    static QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

    // Opens an entry of the Accessories menu with the pointer, as a person does.
    void openFromAccessories(int row) const
    {
        testsupport::pointTo(kApplications);
        QTest::qWait(500);
        testsupport::pointTo(menuEntry(kTopMenuLeft, 0)); // "Accessories"
        QTest::qWait(500);
        testsupport::pointTo(menuEntry(kAccessoriesLeft, row) - QPoint(40, 0)); // along the row into it
        testsupport::clickAt(menuEntry(kAccessoriesLeft, row));
    }
    std::optional<ShownWindow> waitForWindow(const QString& title) const
    {
        std::optional<ShownWindow> window;
        if (!QTest::qWaitFor([&] { return (window = look().find(title)).has_value(); }, kWindowLimitMs))
            return std::nullopt;
        return window;
    }

    bool startDesktop()
    {
        desktop_ = startInWine({QDir(folder_).filePath("brambleden.exe")}, folder_);
        return desktop_->waitForStarted() &&
               QTest::qWaitFor([&] { return look().windows.size() == kStartWindows; }, kStartLimitMs);
    }

private slots:
    void initTestCase()
    {
        prefix_ =
            std::make_unique<winetest::WinePrefix>(arguments_.at(1).toStdString(), arguments_.at(2).toStdString());
        QVERIFY2(prefix_->ok(), prefix_->error().c_str());
        // Every program of the prefix joins one Wine desktop the size of the screen,
        // with the shell's taskbar, instead of placing its windows straight on X.
        const QString explorer = QStringLiteral("HKCU\\Software\\Wine\\Explorer");
        runInWine({"reg", "add", explorer, "/v", "Desktop", "/d", "shell", "/f"});
        runInWine({"reg", "add", explorer + "\\Desktops", "/v", "shell", "/d",
                   QStringLiteral("%1x%2").arg(kSw).arg(kSh), "/f"});
        // A crash ends the program with its trace on its output, not in a dialog.
        runInWine({"reg", "add", "HKCU\\Software\\Wine\\WineDbg", "/v", "ShowCrashDialog", "/t", "REG_DWORD", "/d", "0",
                   "/f"});
        folder_ = QString::fromStdString(prefix_->scratch() / "Brambleden");
        testsupport::copyFolder(arguments_.at(3), folder_);
        QVERIFY(QFile::exists(QDir(folder_).filePath("brambleden.exe")));

        // The first program started opens Wine's desktop and its taskbar.
        QVERIFY(eventually([&] { return taskbarIs("shown"); }, kStartLimitMs));
        QTest::qWait(1000);
        before_ = screen();
    }

    void startShowsTheFiveWindowsAndHidesTheTaskbar()
    {
        QVERIFY(startDesktop());
        QVERIFY(eventually([&] { return taskbarIs("hidden"); }));
        const DesktopView view = look();
        QList<QRect> places;
        for (const ShownWindow& window : view.windows)
            places << window.geometry;
        QVERIFY(places.contains(QRect(0, 0, kSw, kPanelHeight)));
        QVERIFY(places.contains(QRect(0, kSh - kPanelHeight, kSw, kPanelHeight)));

        // What the screen shows: both panels and the three icons are drawn, and
        // the bottom panel stands where Wine's taskbar stood.
        QTest::qWait(2000);
        const QImage shot = screen();
        shot.save(arguments_.at(5));
        const QRect topPanel(0, 0, kSw, kPanelHeight);
        const QRect bottomPanel(0, kSh - kPanelHeight, kSw, kPanelHeight);
        QVERIFY(drawn(shot, topPanel));
        QVERIFY(drawn(shot, bottomPanel));
        QVERIFY(shot.copy(bottomPanel) != before_.copy(bottomPanel));
        QVERIFY(shot.copy(topPanel) != before_.copy(topPanel));
        for (const QRect& icon : {QRect(32, 32, 108, 90), QRect(31, 190, 108, 90), QRect(32, 336, 108, 90)}) {
            QVERIFY(drawn(shot, icon));
            QVERIFY(shot.copy(icon) != before_.copy(icon));
        }
    }

    // A menu opens, and Memo shows through its fade: its opacity climbs in steps
    // to whole.
    void memoFadesInFromTheMenus()
    {
        testsupport::ChildProcess fade = startInWine({probe(), "fade", "Memo", QString::number(kWindowLimitMs)},
                                                     QString::fromStdString(prefix_->scratch()));
        QVERIFY(fade->waitForReadyRead(kProbeLimitMs));
        QVERIFY(fade->readLine().startsWith("ready"));

        const qsizetype shown = look().windows.size();
        testsupport::pointTo(kApplications);
        QVERIFY(eventually([&] { return look().windows.size() == shown + 1; })); // the menu
        openFromAccessories(0);                                                  // "Memo"
        QVERIFY(fade->waitForFinished(kWindowLimitMs + kProbeLimitMs));
        const QStringList alphas = QString::fromUtf8(fade->readAll()).trimmed().split(u' ').mid(1);
        qInfo() << "Memo's opacity as it showed:" << alphas.join(u' ');
        QVERIFY2(alphas.size() >= 4, "no fade: the window showed at once");
        QVERIFY(alphas.first().toInt() < 128);
        QCOMPARE(alphas.last().toInt(), 255);
        for (int i = 1; i < alphas.size(); ++i)
            QVERIFY(alphas[i].toInt() > alphas[i - 1].toInt());
    }

    void memoMinimizesToTheTaskbarAndComesBack()
    {
        const std::optional<ShownWindow> memo = waitForWindow("Memo");
        QVERIFY(memo);
        const QImage emptySlot = screen().copy(kTaskbarSlot);
        testsupport::clickAt(memo->geometry.topLeft() + kMinimizeButton);
        QVERIFY(eventually([&] { return !look().find("Memo"); }));
        QTRY_VERIFY(screen().copy(kTaskbarSlot) != emptySlot); // its button stands in the taskbar

        testsupport::clickAt(kTaskbarSlot.center());
        QVERIFY(waitForWindow("Memo"));
        QCOMPARE(look().find("Memo")->geometry.topLeft(), memo->geometry.topLeft());
    }

    void memoSavesIntoTheProgramFoldersDocuments()
    {
        const std::optional<ShownWindow> memo = waitForWindow("Memo");
        QVERIFY(memo);
        const QPoint at = memo->geometry.topLeft();
        testsupport::clickAt(at + kMemoName);
        testsupport::xdotool({"key", "ctrl+a"});
        testsupport::xdotool({"type", "--delay", "40", "wine.txt"});
        testsupport::clickAt(at + kMemoText);
        testsupport::xdotool({"type", "--delay", "40", "Written on Windows"});
        testsupport::clickAt(at + kMemoSave);
        const QString saved = QDir(folder_).filePath("Users/User1/Home/Documents/wine.txt");
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::fileContents(saved), QByteArray("Written on Windows"), kWindowLimitMs);
    }

    // The display after a computation shows what it shows after typing the
    // expected number: the same pixels.
    void calculatorComputesFromClicks()
    {
        openFromAccessories(1); // "Calcolatrice"
        const std::optional<ShownWindow> calculator = waitForWindow("Calculator");
        QVERIFY(calculator);
        QTest::qWait(1000); // the fade ends
        const QPoint at = calculator->geometry.topLeft();
        const auto shownAfter = [&](const QString& keys) {
            for (const QString& key : ("C " + keys).split(u' '))
                testsupport::clickAt(at + testsupport::calculatorKeyCentre(key));
            QTest::qWait(500);
            return screen().copy(kCalculatorDisplay.translated(at));
        };
        const QImage zero = shownAfter(QString());
        for (const auto& [computed, typed] :
             {std::pair{"7 * 8 =", "5 6"}, std::pair{"9 Sqrt", "3"}, std::pair{"1 , 5 + 1 , 5 =", "3"}}) {
            const QImage result = shownAfter(QLatin1String(computed));
            QVERIFY2(result != zero, computed);
            QVERIFY2(result == shownAfter(QLatin1String(typed)), computed);
        }
    }

    void returnToWindowsGivesTheTaskbarBack()
    {
        testsupport::pointTo(kSystem);
        QTest::qWait(500);
        testsupport::clickAt(menuEntry(kSystemMenuLeft, 3)); // "Close session"
        const QPoint dialog((kSw - 396) / 2, (kSh - 300) / 2);
        QTest::qWait(2000);                                        // the dialog fades in
        testsupport::clickAt(dialog + QPoint(240 + 68, 168 + 20)); // "Return to Windows"
        QVERIFY(desktop_->waitForFinished(kWindowLimitMs));
        QVERIFY(eventually([&] { return taskbarIs("shown"); }));
        QVERIFY(look().windows.isEmpty());
    }

    // Killed, the desktop gives nothing back itself: its guardian does.
    void aKilledDesktopsGuardianGivesTheTaskbarBack()
    {
        QVERIFY(startDesktop());
        QVERIFY(eventually([&] { return taskbarIs("hidden"); }));
        desktop_->kill();
        QVERIFY(desktop_->waitForFinished(kWindowLimitMs));
        QVERIFY(eventually([&] { return taskbarIs("shown"); }));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && desktop_)
            qInfo().noquote() << "The desktop's output so far:\n" << QString::fromUtf8(desktop_->readAll());
    }

    void cleanupTestCase()
    {
        desktop_.reset();
        prefix_.reset();
    }
};

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fputs(
            "usage: test_desktop_wine <wine64> <wineserver> <program folder> <window_probe.exe> <screenshot.png>\n",
            stderr);
        return 2;
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    testsupport::PrivateXvfb xvfb(kSw, kSh);
    if (!xvfb.ok()) {
        std::fputs("could not start a private Xvfb\n", stderr);
        return 1;
    }
    xvfb.makeCurrent();
    QApplication app(argc, argv);
    DesktopWineTest test(arguments);
    // The test's own arguments are not Qt Test's.
    return QTest::qExec(&test, QStringList{arguments.front()});
}

#include "test_desktop_wine.moc"
