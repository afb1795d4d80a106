/*
 * Ties each desktop-wide key chord to the action its press runs. One constant table is walked
 * once, giving the host a callback per row. A press runs its row's function under guard(), so an
 * error there ends only that press.
 */
#include "DesktopKeys.h"

#include "Desktop.h"
#include "base/widgets/Guard.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/PanelFocus.h"
#include "shell/panels/TopPanel.h"

namespace {
using platform::Key;
using platform::Modifiers;

// Chooses the menu entry that shows the window, as a click on it does.
void chooseEntryShowing(Desktop& desktop, WindowId window)
{
    // Ids are cast from 0 to kMenuCount - 1, so the MenuId values must stay contiguous from zero.
    // The first matching entry wins, and without a match the press does nothing.
    for (int id = 0; id < kMenuCount; ++id) {
        const MenuTable& table = menuTable(static_cast<MenuId>(id));
        for (std::size_t entry = 0; entry < table.entries.size(); ++entry)
            if (table.entries[entry].target == MenuTarget(window)) {
                desktop.menu(table.id).choose(static_cast<int>(entry));
                return;
            }
    }
}

struct DesktopKeyRow {
    platform::KeyChord chord;
    // A plain function pointer: the lambdas in the table must capture nothing, so the desktop
    // comes in as the argument.
    void (*press)(Desktop&);
};

constexpr DesktopKeyRow kDesktopKeys[] = {
    {.chord = {Modifiers::Alt, Key::F1},
     .press = [](Desktop& desktop) { desktop.topPanel().openMenuByKeyboard(MenuId::Applications); }},
    {.chord = {Modifiers::Alt, Key::F2},
     .press = [](Desktop& desktop) { chooseEntryShowing(desktop, WindowId::Launcher); }},
    {.chord = {Modifiers::Super, platform::letterKey('D')},
     .press = [](Desktop& desktop) { desktop.bottomPanel().minimizeAll(); }},
    {.chord = {Modifiers::Control | Modifiers::Alt, Key::Delete},
     .press = [](Desktop& desktop) { chooseEntryShowing(desktop, WindowId::ShutDown); }},
    {.chord = {Modifiers::Control | Modifiers::Alt, platform::Key::Tab},
     .press = [](Desktop& desktop) { desktop.panelFocus().moveOn(); }},
};
} // namespace

void grabDesktopKeys(Desktop& desktop)
{
    platform::GlobalKeys& keys = *desktop.session().host().keys;
    // Each callback keeps a reference to the desktop, which must therefore outlive the grabs.
    for (const DesktopKeyRow& row : kDesktopKeys)
        keys.grab(row.chord, [&desktop, press = row.press] { guard([&] { press(desktop); }); });
}
