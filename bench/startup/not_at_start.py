#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""Whether a start runs any of the code kept apart from it, by hand.

Usage: bench/startup/not_at_start.py BUILD_DIR

The Linux programs carry the code no start runs in a section of its own,
.text.not_at_start, after the rest of their code (cmake/not_at_start.ld).
For Broadside and Helmplot in turn this starts the program under
callgrind, headless, until its first window is shown
(VANTOR_QUIT_WHEN_SHOWN), twice in one temporary home: the first start
in it, then a start as on an evening's later ones, with today's history
from the first and a window placement stored. It prints the size of the
code ahead of the section and of the section, the 64 kB blocks of code
a start maps (Linux maps a program's code in blocks around each page a
start runs), and every function of the section either start ran: each
one costs every such start the block it lies in. Exit status 1 if a
start ran any. Needs valgrind and binutils (nm, readelf). Not a test:
it reports only.
"""

import os
import subprocess
import sys
import tempfile

PROGRAMS = ("Broadside", "Helmplot")
SECTION = ".text.not_at_start"
BLOCK = 64 * 1024


def sections(program):
    """Name to (address, size) of each section of the program."""
    found = {}
    listing = subprocess.run(["readelf", "-SW", program], check=True,
                             capture_output=True, text=True).stdout
    for line in listing.splitlines():
        fields = line.replace("[ ", "[").split()
        if len(fields) > 5 and fields[0].startswith("["):
            try:
                found[fields[1]] = (int(fields[3], 16), int(fields[5], 16))
            except ValueError:
                continue
    return found


def functions_in(program, start, end):
    """The names of the program's functions from start to end."""
    names = set()
    listing = subprocess.run(["nm", "-C", "--defined-only", program],
                             check=True, capture_output=True,
                             text=True).stdout
    for line in listing.splitlines():
        fields = line.split(" ", 2)
        if len(fields) == 3 and fields[1] in "tTwW":
            if start <= int(fields[0], 16) < end:
                names.add(fields[2])
    return names


def functions_run(program, work):
    """The names of the program's own functions a start in `work` ran."""
    home = os.path.join(work, "home")
    for folder in ("config", "data", "cache", "runtime"):
        os.makedirs(os.path.join(home, folder), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    out = os.path.join(work, "callgrind.out")
    if os.path.exists(out):
        os.remove(out)
    environment = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home, "LANG": "C.UTF-8",
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "QT_QPA_PLATFORM": "offscreen", "VANTOR_QUIT_WHEN_SHOWN": "1",
    }
    subprocess.run(["valgrind", "--tool=callgrind",
                    "--callgrind-out-file=" + out, program],
                   check=True, env=environment, timeout=300,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    report = subprocess.run(["callgrind_annotate", "--threshold=100", out],
                            check=True, capture_output=True,
                            text=True).stdout
    ran = set()
    tail = " [" + os.path.realpath(program) + "]"
    for line in report.splitlines():
        if line.endswith(tail) and "???:" in line:
            ran.add(line[line.index("???:") + 4:-len(tail)])
    return ran


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = sys.argv[1]
    status = 0
    for name in PROGRAMS:
        program = os.path.join(build, "bin", name)
        found = sections(program)
        if SECTION not in found:
            print(f"{name}: no {SECTION} section (not linked for Linux?)")
            status = 1
            continue
        text_start = found[".text"][0]
        start, size = found[SECTION]
        end = start + size
        with tempfile.TemporaryDirectory() as work:
            ran = functions_run(program, work)
            # Where QSettings keeps the program's settings on Linux.
            settings = os.path.join(work, "home", "config", "Vantor",
                                    name + ".conf")
            os.makedirs(os.path.dirname(settings), exist_ok=True)
            with open(settings, "w", encoding="utf-8") as stored:
                stored.write("[Settings]\nMainLeft=1500\nMainTop=1200\n")
            ran |= functions_run(program, work)
        ran &= functions_in(program, start, end)
        blocks_ahead = -(-start // BLOCK) - text_start // BLOCK
        print(f"{name}: code ahead {(start - text_start) // 1024} kB "
              f"({blocks_ahead} blocks of 64 kB, {(start % BLOCK) // 1024} kB "
              f"into the last), kept apart "
              f"{size // 1024} kB; run by a start of it: {len(ran)}")
        for function in sorted(ran):
            print("  " + function)
        if ran:
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
