#include "KeyboardMap.h"

#include "XConnection.h"

#include <algorithm>

namespace platform::x11 {

namespace {
// Key symbols of X11/keysymdef.h.
constexpr xcb_keysym_t kSymbolF1 = 0xffbe;
constexpr xcb_keysym_t kSymbolDelete = 0xffff;
constexpr xcb_keysym_t kSymbolTab = 0xff09;
constexpr xcb_keysym_t kSymbolAltLeft = 0xffe9;
constexpr xcb_keysym_t kSymbolAltRight = 0xffea;
constexpr xcb_keysym_t kSymbolSuperLeft = 0xffeb;
constexpr xcb_keysym_t kSymbolSuperRight = 0xffec;
constexpr xcb_keysym_t kSymbolNumLock = 0xff7f;
constexpr int kModifierCount = 8; // Shift, Lock, Control, Mod1 to Mod5
} // namespace

xcb_keysym_t keySymbolOf(Key key)
{
    if (const char letter = letterOf(key))
        return static_cast<xcb_keysym_t>('a' + (letter - 'A'));
    if (const int index = functionKeyIndex(key); index >= 0)
        return kSymbolF1 + static_cast<xcb_keysym_t>(index);
    return key == Key::Tab ? kSymbolTab : kSymbolDelete;
}

KeyboardMap KeyboardMap::read(xcb_connection_t* connection)
{
    KeyboardMap map;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto keyCount = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto keysAsked = xcb_get_keyboard_mapping(connection, setup->min_keycode, keyCount);
    const auto modifiersAsked = xcb_get_modifier_mapping(connection);

    Reply<xcb_get_keyboard_mapping_reply_t> keys(xcb_get_keyboard_mapping_reply(connection, keysAsked, nullptr));
    Reply<xcb_get_modifier_mapping_reply_t> modifiers(
        xcb_get_modifier_mapping_reply(connection, modifiersAsked, nullptr));
    if (!keys || !modifiers)
        return map;
    map.firstKeycode_ = setup->min_keycode;
    map.symbolsPerKey_ = keys->keysyms_per_keycode;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(keys.get());
    map.symbols_.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(keys.get()));

    const xcb_keycode_t* modifierKeys = xcb_get_modifier_mapping_keycodes(modifiers.get());
    const std::vector<xcb_keycode_t> keysOfModifiers(
        modifierKeys, modifierKeys + xcb_get_modifier_mapping_keycodes_length(modifiers.get()));
    const int perModifier = modifiers->keycodes_per_modifier;
    map.alt_ = map.modifierHolding(keysOfModifiers, perModifier, {kSymbolAltLeft, kSymbolAltRight}, map.alt_);
    map.super_ = map.modifierHolding(keysOfModifiers, perModifier, {kSymbolSuperLeft, kSymbolSuperRight}, map.super_);
    map.numLock_ = map.modifierHolding(keysOfModifiers, perModifier, {kSymbolNumLock}, 0);
    return map;
}

bool KeyboardMap::makes(xcb_keycode_t key, xcb_keysym_t symbol) const
{
    if (key < firstKeycode_ || symbolsPerKey_ == 0)
        return false;
    const auto first = static_cast<std::size_t>(key - firstKeycode_) * static_cast<std::size_t>(symbolsPerKey_);
    if (first >= symbols_.size())
        return false;
    // The first group's symbols, without and with Shift.
    const std::size_t end = std::min(symbols_.size(), first + std::min(symbolsPerKey_, 2));
    for (std::size_t i = first; i < end; ++i)
        if (symbols_[i] == symbol)
            return true;
    return false;
}

xcb_keycode_t KeyboardMap::keycodeOf(xcb_keysym_t symbol) const
{
    const int keyCount = symbolsPerKey_ ? static_cast<int>(symbols_.size()) / symbolsPerKey_ : 0;
    for (int i = 0; i < keyCount; ++i)
        if (const auto key = static_cast<xcb_keycode_t>(firstKeycode_ + i); makes(key, symbol))
            return key;
    return 0;
}

std::uint16_t KeyboardMap::modifierHolding(const std::vector<xcb_keycode_t>& modifierKeys, int keysPerModifier,
                                           std::initializer_list<xcb_keysym_t> symbols, std::uint16_t usual) const
{
    for (int modifier = 0; modifier < kModifierCount; ++modifier)
        for (int i = 0; i < keysPerModifier; ++i) {
            const int index = modifier * keysPerModifier + i;
            const auto at = static_cast<std::size_t>(index);
            const xcb_keycode_t key = at < modifierKeys.size() ? modifierKeys[at] : 0;
            if (key && std::ranges::any_of(symbols, [&](xcb_keysym_t s) { return makes(key, s); }))
                return static_cast<std::uint16_t>(1u << modifier);
        }
    return usual;
}

std::uint16_t KeyboardMap::maskOf(Modifiers modifiers) const
{
    std::uint16_t mask = 0;
    mask |= holds(modifiers, Modifiers::Shift) ? XCB_MOD_MASK_SHIFT : 0;
    mask |= holds(modifiers, Modifiers::Control) ? XCB_MOD_MASK_CONTROL : 0;
    mask |= holds(modifiers, Modifiers::Alt) ? alt_ : 0;
    mask |= holds(modifiers, Modifiers::Super) ? super_ : 0;
    return mask;
}

std::uint16_t KeyboardMap::chordBits() const
{
    return maskOf(Modifiers::Shift | Modifiers::Control | Modifiers::Alt | Modifiers::Super);
}

std::vector<std::uint16_t> KeyboardMap::lockCombinations() const
{
    std::vector<std::uint16_t> combinations{0, XCB_MOD_MASK_LOCK};
    if (numLock_) {
        combinations.push_back(numLock_);
        combinations.push_back(static_cast<std::uint16_t>(numLock_ | XCB_MOD_MASK_LOCK));
    }
    return combinations;
}

} // namespace platform::x11
