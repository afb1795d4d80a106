#!/usr/bin/env python3
"""Runs the installed Orca (/usr/bin/orca) with the arguments given, for a test.

Orca itself, with its own options (-u, --debug-file, ...), with two changes that a
test on a private X server and private buses needs:
- Orca refuses to start while another Orca of the same user runs anywhere on the
  machine; the test's Orca reaches only the test's own buses and X server, so a
  concurrent test run's Orca is no reason to stop.
- Orca's debug file is written through a block buffer, so what it said last could
  stay unwritten while it waits; here every line reaches the file when it is said.
"""
import functools
import runpy
import sys

ORCA = "/usr/bin/orca"

orca = runpy.run_path(ORCA, run_name="orca_for_a_test")
launcher = orca["main"].__globals__
launcher["otherOrcas"] = lambda: []
launcher["open"] = functools.partial(open, buffering=1)
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher["main"]())
