#!/usr/bin/env python3
"""Reads the browser's shown page as a screen reader does, through AT-SPI.

The browser shows a page with the headings "Brambles" (level 1) and "More" (level 2)
and the links "the first page" and "the second page". Of the browser's page views,
only the shown tab's may say it is showing; that one must hold the two headings and
the two links, each with its role and name. Then Tab (sent with xdotool) goes from
the address field on until the first link is said to have the focus, and once more
to the second link.
Needs DBUS_SESSION_BUS_ADDRESS of the bus the desktop's accessibility runs on.
Exits 0 when all of it held, else with a line telling what did not.
"""
import subprocess
import sys
import time

import pyatspi

from atspi_open_calculator import (APPLICATION, LISTENER_KNOWN_S, POLL_S, WINDOW_ROLES, desktop_application,
                                   pump, showing, wait_for)

LINKS = ["the first page", "the second page"]
HEADINGS = [("Brambles", "level 1"), ("More", "level 2")]
MOST_TABS = 12

focused = []  # (role, name) of every object the desktop said took the focus


def on_focus(event):
    if event.detail1:
        focused.append((event.source.getRole(), event.source.name))


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def documents(window):
    return [d for d in descendants(window) if d.getRole() in (pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_DOCUMENT_TEXT)]


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    application = wait_for(APPLICATION, desktop_application)
    browser = wait_for(
        "the browser's window",
        lambda: next((w for w in application if w is not None and w.getRole() in WINDOW_ROLES and w.name == "Web"
                      and showing(w)), None),
    )
    pages = documents(browser)
    if len(pages) < 2:
        sys.exit(f"the browser shows {len(pages)} page views, not one per tab")
    shown = [p for p in pages if showing(p)]
    if len(shown) != 1:
        sys.exit(f"{len(shown)} of the {len(pages)} page views say they are showing, not only the shown tab's")
    page = shown[0]
    links = [c.name for c in page if c is not None and c.getRole() == pyatspi.ROLE_LINK]
    if links != LINKS:
        sys.exit(f"the page's links are {links}, not {LINKS}")
    headings = [(c.name, c.description) for c in page if c is not None and c.getRole() == pyatspi.ROLE_HEADING]
    if headings != HEADINGS:
        sys.exit(f"the page's headings are {headings}, not {HEADINGS}")

    end = time.monotonic() + LISTENER_KNOWN_S
    while time.monotonic() < end:
        pump()
        time.sleep(POLL_S)
    for _ in range(MOST_TABS):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        time.sleep(0.3)
        pump()
        if (pyatspi.ROLE_LINK, LINKS[0]) in focused:
            break
    else:
        sys.exit(f"Tab never brought the focus to the link {LINKS[0]!r}; heard {focused}")
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for(f"the focus on the link {LINKS[1]!r}",
             lambda: True if (pyatspi.ROLE_LINK, LINKS[1]) in focused else None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
