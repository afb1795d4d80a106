#pragma once
// The server's keyboard as key grabs need it: which key makes a key symbol, and
// which of the eight modifier bits Alt, Super and Num Lock are on this keyboard.
#include "../GlobalKeys.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace platform::x11 {

// The X key symbol of a chord's key (a letter as its lower-case symbol).
xcb_keysym_t keySymbolOf(Key key);

class KeyboardMap {
public:
    // The mapping in force now; empty when the server does not answer.
    static KeyboardMap read(xcb_connection_t* connection);

    // The first key that makes the symbol, or 0 when no key does.
    xcb_keycode_t keycodeOf(xcb_keysym_t symbol) const;
    // The modifiers' bits in the key events' state.
    std::uint16_t maskOf(Modifiers modifiers) const;
    // Every bit that tells one chord from another: Lock and Num Lock are not among them.
    std::uint16_t chordBits() const;
    // The bits Caps Lock and Num Lock add, in every combination (none first).
    std::vector<std::uint16_t> lockCombinations() const;

private:
    bool makes(xcb_keycode_t key, xcb_keysym_t symbol) const;
    // The bit of the modifier that holds a key making one of the symbols.
    std::uint16_t modifierHolding(const std::vector<xcb_keycode_t>& modifierKeys, int keysPerModifier,
                                  std::initializer_list<xcb_keysym_t> symbols, std::uint16_t usual) const;

    xcb_keycode_t firstKeycode_ = 0;
    int symbolsPerKey_ = 0;
    std::vector<xcb_keysym_t> symbols_; // symbolsPerKey_ for each key from firstKeycode_
    std::uint16_t alt_ = XCB_MOD_MASK_1;
    std::uint16_t super_ = XCB_MOD_MASK_4;
    std::uint16_t numLock_ = XCB_MOD_MASK_2;
};

} // namespace platform::x11
