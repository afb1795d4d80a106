/*
 * Translates a key press into the icon command it stands for by searching one table of key and
 * modifiers. Several keys may share a command, as Return and Enter do.
 */
#include "IconKeys.h"

#include <QKeyEvent>

namespace {
struct KeyRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    IconKey means;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

const KeyRow kKeyRows[] = {
    {Qt::Key_Left, kNone, IconKey::Left},
    {Qt::Key_Right, kNone, IconKey::Right},
    {Qt::Key_Up, kNone, IconKey::Up},
    {Qt::Key_Down, kNone, IconKey::Down},
    {Qt::Key_Return, kNone, IconKey::Open},
    {Qt::Key_Enter, kNone, IconKey::Open},
    {Qt::Key_Backspace, kNone, IconKey::Back},
    {Qt::Key_Left, Qt::AltModifier, IconKey::Back},
    {Qt::Key_Right, Qt::AltModifier, IconKey::Forward},
    {Qt::Key_PageUp, kNone, IconKey::PreviousRow},
    {Qt::Key_PageDown, kNone, IconKey::NextRow},
    {Qt::Key_Home, kNone, IconKey::FirstRow},
    {Qt::Key_End, kNone, IconKey::LastRow},
    {Qt::Key_Delete, kNone, IconKey::Remove},
    {Qt::Key_F2, kNone, IconKey::Rename},
    {Qt::Key_F5, kNone, IconKey::Refresh},
    {Qt::Key_C, kCtrl, IconKey::Copy},
    {Qt::Key_X, kCtrl, IconKey::Cut},
    {Qt::Key_V, kCtrl, IconKey::Paste},
    {Qt::Key_N, kCtrl | Qt::ShiftModifier, IconKey::NewFolder},
    {Qt::Key_L, kCtrl, IconKey::PathField},
};
} // namespace

std::optional<IconKey> iconKeyFor(const QKeyEvent& event)
{
    // The keypad's arrows and Enter count as the others.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // The modifiers must match exactly, so Alt+Left means Back while plain Left moves left, and
    // Shift+Delete finds no row. No key and modifier pair occurs twice, so the order of the rows
    // does not matter.
    for (const KeyRow& row : kKeyRows)
        if (event.key() == row.key && modifiers == row.modifiers)
            return row.means;
    // With no command found, IconWindow::keyPressEvent hands the key to its base class.
    return std::nullopt;
}
