// The x11 global keys against a private Xvfb, pressed for real through xdotool:
// each chord reaches what grabbed it whatever the lock keys, other chords reach
// nothing, and a chord another client holds stays with it, said in one line on
// standard error. The test's own xcb connection plays the other client.
#include "platform/x11/X11Backends.h"
#include "support/XInput.h"
#include "support/XvfbTestMain.h"

#include <QAbstractEventDispatcher>
#include <QtTest>

#include <iostream>
#include <map>
#include <sstream>

using namespace platform;
using platform::x11::KeyboardMap;
using platform::x11::XConnection;

namespace {

// Pressed after the keys a row checks: once it has come, every earlier press has.
constexpr KeyChord kLastChord{Modifiers::Alt, Key::F12};

// What std::cerr receives while it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~StandardErrorCapture() { std::cerr.rdbuf(previous_); }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

} // namespace

class X11GlobalKeysTest : public QObject {
    Q_OBJECT
private:
    std::map<std::string, int> presses_;

    // Grabs the chord, counting its presses under its name.
    bool grabCounting(x11::X11GlobalKeys& keys, KeyChord chord)
    {
        return keys.grab(chord, [this, name = chordName(chord)] { ++presses_[name]; });
    }

    // Presses the keys as xdotool names them, then the last chord, and waits for it.
    bool pressAndSettle(const QStringList& actions)
    {
        testsupport::xdotool(actions);
        const int last = presses_[chordName(kLastChord)];
        testsupport::xdotool({"key", "alt+F12"});
        return QTest::qWaitFor([&] { return presses_[chordName(kLastChord)] == last + 1; }, 5000);
    }

private slots:
    void init() { presses_.clear(); }

    void pressedChordsReachTheirGrabs_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("reached"); // the chord pressed once; empty: none
        const QStringList withNumLock{"key", "Num_Lock"};
        QTest::newRow("Alt+F1") << QStringList{"key", "alt+F1"} << "Alt+F1";
        QTest::newRow("Alt+F2, the right Alt") << QStringList{"key", "Alt_R+F2"} << "Alt+F2";
        QTest::newRow("Super+D") << QStringList{"key", "super+d"} << "Super+D";
        QTest::newRow("Ctrl+Alt+Delete") << QStringList{"key", "ctrl+alt+Delete"} << "Ctrl+Alt+Delete";
        QTest::newRow("Ctrl+Alt+Tab") << QStringList{"key", "ctrl+alt+Tab"} << "Ctrl+Alt+Tab";
        QTest::newRow("with Num Lock on") << QStringList{"key", "Num_Lock", "alt+F1", "Num_Lock"} << "Alt+F1";
        QTest::newRow("with Caps Lock on") << QStringList{"key", "Caps_Lock", "super+d", "Caps_Lock"} << "Super+D";
        QTest::newRow("with both locks on")
            << QStringList{"key", "Caps_Lock", "Num_Lock", "ctrl+alt+Delete", "Num_Lock", "Caps_Lock"}
            << "Ctrl+Alt+Delete";
        QTest::newRow("held down a while counts once")
            << QStringList{"keydown", "alt+F2", "sleep", "1.5", "keyup", "F2", "keyup", "alt"} << "Alt+F2";
        QTest::newRow("F1 alone") << QStringList{"key", "F1"} << "";
        QTest::newRow("Ctrl+F1") << QStringList{"key", "ctrl+F1"} << "";
        QTest::newRow("Shift+Alt+F1") << QStringList{"key", "shift+alt+F1"} << "";
        QTest::newRow("Super+Shift+D") << QStringList{"key", "super+shift+d"} << "";
    }

    void pressedChordsReachTheirGrabs()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, reached);
        x11::X11GlobalKeys keys;
        const KeyChord chords[] = {{Modifiers::Alt, Key::F1},
                                   {Modifiers::Alt, Key::F2},
                                   {Modifiers::Super, letterKey('D')},
                                   {Modifiers::Control | Modifiers::Alt, Key::Delete},
                                   {Modifiers::Control | Modifiers::Alt, Key::Tab},
                                   kLastChord};
        for (const KeyChord& chord : chords)
            QVERIFY(grabCounting(keys, chord));

        QVERIFY(pressAndSettle(actions));
        for (const KeyChord& chord : chords)
            if (chord != kLastChord)
                QCOMPARE(presses_[chordName(chord)], chordName(chord) == reached.toStdString() ? 1 : 0);
    }

    void aChordAnotherClientHoldsStaysWithIt()
    {
        XConnection other;
        QVERIFY(other.ok());
        const KeyChord held{Modifiers::Alt, Key::F3};
        const KeyboardMap keyboard = KeyboardMap::read(other.get());
        const xcb_keycode_t f3 = keyboard.keycodeOf(x11::keySymbolOf(Key::F3));
        QVERIFY(f3 != 0);
        // As many programs grab: without the lock keys' variants.
        xcb_grab_key(other.get(), 0, other.root(), keyboard.maskOf(held.modifiers), f3, XCB_GRAB_MODE_ASYNC,
                     XCB_GRAB_MODE_ASYNC);
        other.sync();

        x11::X11GlobalKeys keys;
        std::string said;
        {
            const StandardErrorCapture standardError;
            QVERIFY(!grabCounting(keys, held));
            QVERIFY(grabCounting(keys, kLastChord));
            said = standardError.text();
        }
        QCOMPARE(QString::fromStdString(said),
                 QStringLiteral("brambleden: Alt+F3 is already taken by another program; the desktop goes on "
                                "without it\n"));

        QVERIFY(pressAndSettle({"key", "alt+F3"}));
        QCOMPARE(presses_["Alt+F3"], 0);
        other.sync();
        bool otherGotIt = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(other.get())) {
            otherGotIt = otherGotIt || (event->response_type & 0x7f) == XCB_KEY_PRESS;
            std::free(event);
        }
        QVERIFY(otherGotIt);
    }

    // With detectable auto-repeat (Qt asks for it) a held chord comes as presses
    // without releases: it counts once until it is let go, then once more. The
    // events are handed to the program's filters as the server would send them.
    void aHeldChordRepeatingWithoutReleasesCountsOnce()
    {
        x11::X11GlobalKeys keys;
        const KeyChord chord{Modifiers::Alt, Key::F7};
        QVERIFY(grabCounting(keys, chord));
        XConnection x;
        QVERIFY(x.ok());
        const KeyboardMap keyboard = KeyboardMap::read(x.get());
        xcb_timestamp_t time = 1000;
        const auto send = [&](std::uint8_t type, xcb_timestamp_t after) {
            xcb_key_press_event_t key{};
            key.response_type = type;
            key.detail = keyboard.keycodeOf(x11::keySymbolOf(Key::F7));
            key.state = static_cast<std::uint16_t>(keyboard.maskOf(chord.modifiers));
            key.event = x.root();
            key.root = x.root();
            key.time = time += after;
            qintptr result = 0;
            QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &key, &result);
        };
        for (int repeat = 0; repeat < 5; ++repeat)
            send(XCB_KEY_PRESS, 30);
        QTest::qWait(50); // the presses are handed on from the event loop
        QCOMPARE(presses_[chordName(chord)], 1);
        send(XCB_KEY_RELEASE, 30);
        send(XCB_KEY_PRESS, 200);
        QTRY_COMPARE(presses_[chordName(chord)], 2);
    }

    // As setxkbmap does: F5 moves to another key, and its grab moves along.
    void aChordFollowsItsKeyToANewKeycode()
    {
        XConnection x;
        QVERIFY(x.ok());
        const KeyboardMap before = KeyboardMap::read(x.get());
        const xcb_keysym_t f5 = x11::keySymbolOf(Key::F5);
        const xcb_keycode_t oldKey = before.keycodeOf(f5);
        const xcb_keycode_t newKey = before.keycodeOf(x11::keySymbolOf(Key::F6));
        QVERIFY(oldKey && newKey);
        x11::X11GlobalKeys keys;
        const KeyChord chord{Modifiers::Alt, Key::F5};
        QVERIFY(grabCounting(keys, chord));
        QVERIFY(grabCounting(keys, kLastChord));

        // F6's key makes F5 now, and F5's old key nothing.
        const auto remap = [&](xcb_keycode_t key, xcb_keysym_t symbol) {
            const xcb_keysym_t symbols[] = {symbol, symbol};
            xcb_change_keyboard_mapping(x.get(), 1, key, 2, symbols);
        };
        remap(newKey, f5);
        remap(oldKey, 0);
        x.sync();
        QTest::qWait(200); // the desktop hears of the change from its event loop
        const bool pressed = pressAndSettle({"key", "alt+F5"});
        remap(oldKey, f5);
        remap(newKey, x11::keySymbolOf(Key::F6));
        x.sync();
        QVERIFY(pressed);
        QCOMPARE(presses_[chordName(chord)], 1);
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN(X11GlobalKeysTest)
#include "test_x11_global_keys.moc"
