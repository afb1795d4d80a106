#!/usr/bin/env python3
"""Drives the running desktop as a screen reader's user would, through AT-SPI alone.

Finds the desktop's "Applications" entry, presses it by its action (the menu opens
with its first entry highlighted, which assistive tools must hear of as the focus),
opens the Accessories submenu by its entry's action, and starts the Calculator
("Calcolatrice") from there; then waits for the Calculator's window to be shown.
Then presses 7 + 8 = by the keys' actions and waits to be told the result "15":
text inserted in a hidden text object under the control with the focus, which
screen readers speak (the display's own new text, which is shown, does not count).
Needs DBUS_SESSION_BUS_ADDRESS of the bus the desktop's accessibility runs on.
Exits 0 when all of it happened, else with a line telling what did not.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Brambleden"
TIMEOUT_S = 30
POLL_S = 0.1
# The desktop hears of a new event listener through the registry, a little later.
LISTENER_KNOWN_S = 1.0
WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG)

focused = []  # (role, name) of every object the desktop said took the focus
told = []  # every text inserted into an object that is not shown


def pump():
    """Delivers the AT-SPI events that have come in."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find):
    end = time.monotonic() + TIMEOUT_S
    while time.monotonic() < end:
        pump()
        try:
            found = find()
        except GLib.Error:
            found = None  # an object went away while being read: look again
        if found is not None:
            return found
        time.sleep(POLL_S)
    sys.exit(f"not found through AT-SPI within {TIMEOUT_S} s: {what}")


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def desktop_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == APPLICATION:
            return application
    return None


def shown_descendant(root, role, name):
    """The first shown object of `role` and `name` below `root`; hidden windows are skipped."""
    for child in root:
        if child is None or not showing(child):
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = shown_descendant(child, role, name)
        if found is not None:
            return found
    return None


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        sys.exit(f"{accessible.name!r} offers no press action, only {names}")
    action.doAction(names.index("press"))


def on_focus(event):
    if event.detail1:
        focused.append((event.source.getRole(), event.source.name))


def on_text_inserted(event):
    if not showing(event.source):
        told.append(event.any_data)


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_text_inserted, "object:text-changed:insert")
    application = wait_for("the desktop's application", desktop_application)
    end = time.monotonic() + LISTENER_KNOWN_S
    while time.monotonic() < end:
        pump()
        time.sleep(POLL_S)
    menu_item = lambda name: wait_for(
        f"the menu entry {name!r}", lambda: shown_descendant(application, pyatspi.ROLE_MENU_ITEM, name)
    )

    press(menu_item("Applications"))
    wait_for(
        "the focus on the first entry, Accessories",
        lambda: True if (pyatspi.ROLE_MENU_ITEM, "Accessories") in focused else None,
    )
    press(menu_item("Accessories"))
    press(menu_item("Calcolatrice"))
    calculator = wait_for(
        "the Calculator's window",
        lambda: next(
            (w for w in application if w is not None and w.getRole() in WINDOW_ROLES and w.name == "Calculator"
             and showing(w)),
            None,
        ),
    )
    for key in ("7", "+", "8", "="):
        press(wait_for(f"the key {key!r}", lambda: shown_descendant(calculator, pyatspi.ROLE_PUSH_BUTTON, key)))
    wait_for("the result 15 told", lambda: True if "15" in told else None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
