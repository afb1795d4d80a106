#!/usr/bin/env python3
"""The menus as a screen reader hears them when the keys open them, through AT-SPI.

Alt+F1 must move the focus to the first entry, "Accessories", of a menu named
"Applications", and leave it there (not on the menu's window after it); the menu's
entries must be there once each, as menu items named by their captions, the focused
one alone selected. Right must move the focus to "Memo", the first entry of the menu
named "Accessories". Escape twice closes the menus again.
Needs DBUS_SESSION_BUS_ADDRESS of the bus the desktop's accessibility runs on and
DISPLAY of its X server. Exits 0 when all of it held, else with a line telling what
did not.
"""
import subprocess
import sys
import time

import pyatspi

from atspi_open_calculator import LISTENER_KNOWN_S, POLL_S, desktop_application, pump, showing, wait_for

APPLICATIONS_ENTRIES = ["Accessories", "Games", "Graphics", "Internet", "Office", "Programs"]
MENU_ROLES = (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)
# Long enough for a later focus event of the same key press to come in.
SETTLE_S = 1.0

focus_moves = []  # every object the desktop said took the focus, in order


def on_focus(event):
    if event.detail1:
        focus_moves.append(event.source)


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def settle():
    end = time.monotonic() + SETTLE_S
    while time.monotonic() < end:
        pump()
        time.sleep(POLL_S)


def describe(accessible):
    parent = accessible.parent
    return f"{accessible.getRoleName()} {accessible.name!r} in {parent.getRoleName() if parent else None} " + (
        repr(parent.name) if parent else ""
    )


def is_entry_of(accessible, entry, menu):
    parent = accessible.parent
    return (
        accessible.getRole() == pyatspi.ROLE_MENU_ITEM
        and accessible.name == entry
        and parent is not None
        and parent.getRole() in MENU_ROLES
        and parent.name == menu
    )


def focus_stays_on(entry, menu):
    """Waits for the focus on `entry` of `menu`; it must still be there once the key's events are in."""
    found = wait_for(
        f"the focus on {entry!r} of the menu {menu!r}",
        lambda: next((a for a in reversed(focus_moves) if is_entry_of(a, entry, menu)), None),
    )
    settle()
    if not is_entry_of(focus_moves[-1], entry, menu):
        sys.exit(f"the focus went on from {entry!r} to {describe(focus_moves[-1])}")
    return found


def check_entries(menu, names, focused):
    told = [(child.getRole(), child.name) for child in menu if child is not None]
    if told != [(pyatspi.ROLE_MENU_ITEM, name) for name in names]:
        sys.exit(f"the menu {menu.name!r} tells its entries as {[(r.value_nick, n) for r, n in told]}")
    for child in menu:
        selected = child.getState().contains(pyatspi.STATE_SELECTED)
        if selected != (child.name == focused):
            sys.exit(f"{child.name!r} is {'' if selected else 'not '}told selected")
    if not menu[names.index(focused)].getState().contains(pyatspi.STATE_FOCUSED):
        sys.exit(f"{focused!r} is not told focused")


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    wait_for("the desktop's application", desktop_application)
    end = time.monotonic() + LISTENER_KNOWN_S
    while time.monotonic() < end:
        pump()
        time.sleep(POLL_S)

    keys("alt+F1")
    accessories = focus_stays_on("Accessories", "Applications")
    applications = accessories.parent
    if applications.getRole() != pyatspi.ROLE_POPUP_MENU:
        sys.exit(f"the Applications menu is told as {applications.getRoleName()}")
    check_entries(applications, APPLICATIONS_ENTRIES, "Accessories")

    keys("Right")
    memo = focus_stays_on("Memo", "Accessories")
    check_entries(memo.parent, ["Memo", "Calcolatrice", "Windows"], "Memo")

    keys("Escape", "Escape")
    wait_for("the Applications menu closed", lambda: True if not showing(applications) else None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
