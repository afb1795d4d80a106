#pragma once
// Keys of the whole screen: a chord grabbed from the host reaches the desktop
// whichever window holds the keyboard focus, one of ours or another program's.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The modifiers a chord holds down, combined with |.
enum class Modifiers : std::uint8_t {
    None = 0,
    Shift = 1,
    Control = 2,
    Alt = 4,
    Super = 8, // the "Windows" key
};

constexpr Modifiers operator|(Modifiers a, Modifiers b)
{
    return static_cast<Modifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool holds(Modifiers set, Modifiers one)
{
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(one)) != 0;
}

// The key a chord ends on. The letters 'A' to 'Z' stand for themselves (letterKey);
// the named keys lie above them.
enum class Key : std::uint16_t {
    F1 = 0x100,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Delete,
    Tab,
};

constexpr Key letterKey(char upperCase)
{
    return static_cast<Key>(upperCase);
}

// The letter of a letter key, or 0 for a named key.
constexpr char letterOf(Key key)
{
    const auto code = static_cast<std::uint16_t>(key);
    return code >= 'A' && code <= 'Z' ? static_cast<char>(code) : '\0';
}

// 0 for F1 to 11 for F12; -1 for any other key.
constexpr int functionKeyIndex(Key key)
{
    const int index = static_cast<int>(key) - static_cast<int>(Key::F1);
    return index >= 0 && index < 12 ? index : -1;
}

struct KeyChord {
    Modifiers modifiers;
    Key key;
    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// As people write it: "Alt+F1", "Super+D", "Ctrl+Alt+Delete", "Ctrl+Alt+Tab".
std::string chordName(const KeyChord& chord);

// The one line on standard error for a chord another program holds.
void reportChordTaken(const KeyChord& chord);

class GlobalKeys {
public:
    using Pressed = std::function<void()>;

    virtual ~GlobalKeys() = default;

    // Grabs the chord from the host for as long as this lives: each press runs
    // `pressed` from the event loop of the thread that grabbed, wherever the focus
    // is and whether Caps Lock or Num Lock are on or not; a key held down counts
    // once. A chord another program holds stays with it and its line goes to
    // standard error: then the answer is false, and the desktop goes on without
    // it. Grabbing a chord again replaces what it does.
    virtual bool grab(KeyChord chord, Pressed pressed) = 0;
};

} // namespace platform
