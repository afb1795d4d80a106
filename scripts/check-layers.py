#!/usr/bin/env python3
"""Checks that no include runs up a floor or sideways between programs.

Floors, lowest first: the host layer and the compiled artwork (and with them
base/core's OffThreadWork, the one way work runs off the interface thread, which
the host layer uses too), base/core,
base/session, base/widgets, base/frame, then the shell, the file manager and the
programs side by side, and app/ on top. A file may include its own floor and the
floors below it. On the programs' floor each program is a unit of its own
(accessories/memo, games/tria, graphics/album, browser, folders, shell, ...): a
unit includes none of the others, except the files that stand at the root of its
group (graphics/PictureFile.h for graphics/album and graphics/paint).
Prints every offending include and exits 1 when there is one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FLOORS = [
    # The one way work runs off the interface thread serves the host layer too.
    ("base/core/OffThreadWork.h", 0), ("base/core/OffThreadWork.cpp", 0),
    ("platform", 0), ("data/artwork", 0),
    ("base/core", 1), ("base/session", 2), ("base/widgets", 3), ("base/frame", 4),
    ("shell", 5), ("folders", 5), ("browser", 5),
    ("accessories", 5), ("games", 5), ("graphics", 5),
    ("app", 6),
]
GROUPS = ("accessories", "games", "graphics")  # their sub-folders are programs
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def place(relative):
    """The floor and program unit of a project path, or None outside the floors."""
    parts = relative.split("/")
    for prefix, floor in FLOORS:
        if relative == prefix or relative.startswith(prefix + "/"):
            if parts[0] in GROUPS:
                unit = "/".join(parts[:2]) if len(parts) > 2 else parts[0]
            else:
                unit = parts[0] if floor == 5 else prefix
            return floor, unit
    return None


def offences():
    sources = {path for prefix, _ in FLOORS for path in (ROOT / prefix).rglob("*")}
    for source in sorted(sources):
        if source.suffix not in (".h", ".cpp"):
            continue
        relative = source.relative_to(ROOT).as_posix()
        own = place(relative)
        if own is None:
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = (source.parent / match.group(1)).resolve()
            if not target.exists():
                target = ROOT / match.group(1)
            if not target.exists():
                continue
            other = place(target.relative_to(ROOT).as_posix())
            if other is None:
                continue
            if other[0] > own[0]:
                yield f"{relative}:{number}: includes {match.group(1)}, a floor above"
            elif other[0] == own[0] == 5 and other[1] != own[1]:
                group_root = other[1] in GROUPS and own[1].startswith(other[1] + "/")
                if not group_root:
                    yield f"{relative}:{number}: includes {match.group(1)}, another program"


def main():
    found = list(offences())
    for offence in found:
        print(offence)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
