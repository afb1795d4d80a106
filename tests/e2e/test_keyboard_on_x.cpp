// The real desktop on a private X server used from the keyboard alone: every
// input is an xdotool key event, and the pointer never moves. The steps run in
// order, each from where the one before left the desktop, as a person goes:
// the Documents window from the menus, a file renamed and put into the Trash,
// the launcher, the Calculator, and a window closed with its fade. The test owns
// the compositing manager's selection, so that the desktop fades its windows.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/TestHelpers.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/XvfbTestMain.h"

#include <QDir>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kWaitMs = 10000;
// Where the menus stand, from the top panel's titles.
constexpr QRect kApplicationsMenu{0, 23, 154, 288};
constexpr QRect kPlacesMenu{105, 23, 154, 288};
// The Calculator's display, inside its window.
constexpr QRect kCalculatorDisplay{42, 66, 311, 27};
// An opacity step of a fade: more than a few of them, less than 256.
constexpr int kFadeStepsAtLeast = 50;

const QString kFileName = QStringLiteral("notes.txt");
const QString kNewName = QStringLiteral("renamed.txt");

// Presses keys one after the other, as xdotool names them ("alt+F1", "Down").
void press(const QStringList& keys)
{
    testsupport::xdotool(QStringList{"key", "--delay", "80"} + keys);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Watches one window from a connection of its own: how often its opacity
// changes until it is unmapped.
class FadeWatch {
public:
    explicit FadeWatch(xcb_window_t window) : x_(xcb_connect(nullptr, nullptr))
    {
        const char name[] = "_NET_WM_WINDOW_OPACITY";
        Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, sizeof name - 1, name), nullptr), &std::free);
        opacity_ = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, window, XCB_CW_EVENT_MASK, &events);
        xcb_flush(x_);
    }
    ~FadeWatch() { xcb_disconnect(x_); }
    FadeWatch(const FadeWatch&) = delete;
    FadeWatch& operator=(const FadeWatch&) = delete;

    // The opacity changes seen before the window was unmapped; -1 when it was not
    // unmapped in time.
    int opacityChangesUntilUnmapped()
    {
        int changes = 0;
        const bool unmapped = QTest::qWaitFor(
            [&] {
                while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(x_), &std::free}) {
                    const auto type = event->response_type & 0x7f;
                    if (type == XCB_UNMAP_NOTIFY)
                        return true;
                    if (type == XCB_PROPERTY_NOTIFY &&
                        reinterpret_cast<xcb_property_notify_event_t*>(event.get())->atom == opacity_)
                        ++changes;
                }
                return false;
            },
            kWaitMs);
        return unmapped ? changes : -1;
    }

private:
    xcb_connection_t* x_;
    xcb_atom_t opacity_ = XCB_ATOM_NONE;
};
} // namespace

class KeyboardOnXTest : public QObject {
    Q_OBJECT
public:
    explicit KeyboardOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    testsupport::ChildProcess desktop_;
    XWindows x_;

    qint64 pid() const { return desktop_->processId(); }
    QString documents(const QString& name = {}) const { return folder_.filePath("Users/User1/Home/Documents/" + name); }
    QString trash(const QString& name) const { return folder_.filePath("Users/User1/Home/Trash/" + name); }

    std::optional<XWindows::Window> shown(const QString& title)
    {
        const auto window = x_.find(pid(), title);
        return window && window->mapped ? window : std::nullopt;
    }
    // The desktop's mapped window standing exactly there.
    std::optional<XWindows::Window> shownAt(QRect geometry)
    {
        for (const XWindows::Window& window : x_.windowsOf(pid()))
            if (window.mapped && window.geometry == geometry)
                return window;
        return std::nullopt;
    }
    xcb_window_t inputFocus()
    {
        Reply<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(x_.connection(), xcb_get_input_focus(x_.connection()), nullptr), &std::free);
        return focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    }
    bool hasTheKeyboard(const std::optional<XWindows::Window>& window)
    {
        return window && QTest::qWaitFor([&] { return inputFocus() == window->id; }, kWaitMs);
    }

    // Stands in for a compositing manager: the desktop fades its windows while
    // somebody owns this selection.
    void ownCompositorSelection()
    {
        xcb_connection_t* c = x_.connection();
        const xcb_window_t owner = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, x_.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const char name[] = "_NET_WM_CM_S0";
        Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr), &std::free);
        QVERIFY(atom);
        xcb_set_selection_owner(c, owner, atom->atom, XCB_CURRENT_TIME);
        xcb_flush(c);
    }

    // Alt+F4 on the focused window: it fades out, then goes.
    void closesWithItsFade(const QString& title)
    {
        const auto window = shown(title);
        QVERIFY2(window, qPrintable(title + " is not on screen"));
        QVERIFY(hasTheKeyboard(window));
        FadeWatch watch(window->id);
        press({"alt+F4"});
        const int steps = watch.opacityChangesUntilUnmapped();
        QVERIFY2(steps >= kFadeStepsAtLeast, qPrintable(QStringLiteral("%1 opacity steps").arg(steps)));
        QVERIFY(!shown(title));
    }

    // The Calculator's display, as the screen shows it.
    QByteArray calculatorDisplay()
    {
        const auto calculator = shown(QStringLiteral("Calculator"));
        return calculator ? x_.screenPixels(kCalculatorDisplay.translated(calculator->geometry.topLeft()))
                          : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        QVERIFY(folder_.isValid());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        // One file alone in Documents: the first arrow key reaches it, whatever
        // the order of the grid.
        QDir(documents()).removeRecursively();
        QVERIFY(QDir().mkpath(documents()));
        testsupport::writeFile(documents(kFileName), "a note\n");
        ownCompositorSelection();
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path());
        QVERIFY(desktop_);
    }

    void altF1OpensTheApplicationsMenuWithTheKeyboard()
    {
        press({"alt+F1"});
        QTRY_VERIFY_WITH_TIMEOUT(shownAt(kApplicationsMenu), kWaitMs);
        QVERIFY(hasTheKeyboard(shownAt(kApplicationsMenu)));
    }

    // Left twice, round by the System menu, to the Places menu; its first entry is
    // highlighted, the Documents entry four below it.
    void menuKeysOpenTheDocumentsWindow()
    {
        press({"alt+F1", "Left", "Left"});
        QTRY_VERIFY_WITH_TIMEOUT(shownAt(kPlacesMenu), kWaitMs);
        QVERIFY(!shownAt(kApplicationsMenu));
        press({"Down", "Down", "Down", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Documents")), kWaitMs);
        QVERIFY(!shownAt(kPlacesMenu));
        QVERIFY(hasTheKeyboard(shown(QStringLiteral("Documents"))));
    }

    void folderKeysRenameAFile()
    {
        QVERIFY(shown(QStringLiteral("Documents")));
        press({"Right", "F2", "ctrl+a"});
        testsupport::xdotool({"type", "--delay", "40", kNewName});
        press({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(documents(kNewName)), kWaitMs);
        QVERIFY(!QFile::exists(documents(kFileName)));
    }

    // The renamed file is still the one selected.
    void deleteMovesTheFileIntoTheTrash()
    {
        QVERIFY(QFile::exists(documents(kNewName)));
        press({"Delete"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(trash(kNewName)), kWaitMs);
        QVERIFY(!QFile::exists(documents(kNewName)));
    }

    void altF2OpensTheLauncher()
    {
        press({"alt+F2"});
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Windows")), kWaitMs);
        QVERIFY(hasTheKeyboard(shown(QStringLiteral("Windows"))));
    }

    void altF4ClosesTheLauncherWithItsFade() { closesWithItsFade(QStringLiteral("Windows")); }

    // Applications > Accessories (highlighted as the menu opens) > Calcolatrice, the
    // submenu's second entry, then 12 * 3 =. The result must look exactly as a 36
    // typed in, and unlike the 0 before.
    void calculatorComputesFromTypedKeys()
    {
        press({"alt+F1", "Right", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Calculator")), kWaitMs);
        QVERIFY(hasTheKeyboard(shown(QStringLiteral("Calculator"))));
        press({"Escape"}); // the C key
        const QByteArray zero = calculatorDisplay();
        press({"1", "2", "asterisk", "3", "equal"});
        QTest::qWait(300);
        const QByteArray result = calculatorDisplay();
        press({"Escape", "3", "6"});
        QTest::qWait(300);
        QVERIFY(!zero.isEmpty());
        QVERIFY2(result != zero, "the display still shows 0");
        QVERIFY2(result == calculatorDisplay(), "the display does not show 36");
    }

    void altF4ClosesTheCalculatorWithItsFade() { closesWithItsFade(QStringLiteral("Calculator")); }

    void cleanupTestCase() { desktop_.reset(); }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(KeyboardOnXTest, kSw, kSh)

#include "test_keyboard_on_x.moc"
