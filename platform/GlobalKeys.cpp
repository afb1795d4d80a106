/*
 * Turns a key chord into readable text and puts that text into the message for a chord that could
 * not be grabbed.
 */
#include "GlobalKeys.h"

#include <iostream>

namespace platform {

namespace {

struct ModifierName {
    Modifiers modifier;
    const char* name;
};
// In the order people write them.
constexpr ModifierName kModifierNames[] = {
    {.modifier = Modifiers::Control, .name = "Ctrl"},
    {.modifier = Modifiers::Alt, .name = "Alt"},
    {.modifier = Modifiers::Shift, .name = "Shift"},
    {.modifier = Modifiers::Super, .name = "Super"},
};

std::string keyName(Key key)
{
    if (const char letter = letterOf(key))
        return std::string(1, letter);
    // The index counts from 0, so F12 has index 11 and is written as 11 + 1.
    if (const int index = functionKeyIndex(key); index >= 0)
        return std::string(1, 'F').append(std::to_string(index + 1));
    switch (key) {
    case Key::Delete:
        return "Delete";
    case Key::Tab:
        return "Tab";
    default:
        return "?";
    }
}

} // namespace

std::string chordName(const KeyChord& chord)
{
    std::string name;
    // The table's order decides the text, not the order the flags were combined in: Alt | Control
    // with Delete gives "Ctrl+", then "Alt+", then "Delete".
    for (const ModifierName& m : kModifierNames)
        if (holds(chord.modifiers, m.modifier))
            name.append(m.name).append(1, '+');
    return name.append(keyName(chord.key));
}

void reportChordTaken(const KeyChord& chord)
{
    std::cerr << "brambleden: " << chordName(chord)
              << " is already taken by another program; the desktop goes on without it\n";
}

} // namespace platform
