#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# On a real (virtual) X screen, Helmplot answers a refused input with its
# modal box and writes the same message to standard error; OK closes the box
# and the window runs on. Drives the window with xdotool as a player would.
# Usage: helmplot_refused_input.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_screen_test "$1"
start_on_screen
window="$(wait_for_window "$helmplot_title")"

# Basic rules with an empty sector: Get Result is refused.
click "$window" "${helmplot_get_result[@]}"
box="$(wait_for_window "^Data Missing$")"
expected="Data Missing: You must enter a valid Battle Movement Display zone number."
[ "$(cat "$work/stderr")" = "$expected" ] || {
  cat "$work/stderr" >&2
  fail "standard error does not hold exactly: $expected"
}
echo "box $box shown; standard error: $(cat "$work/stderr")"

# OK (Return, on the box, which has the focus as a modal box does) closes
# the box; the program runs on with its window.
[ "$(xdotool getwindowfocus)" = "$box" ] || xdotool windowfocus "$box"
xdotool key Return
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --name "^Data Missing$" > /dev/null 2>&1 || break
  sleep 0.1
done
! xdotool search --onlyvisible --name "^Data Missing$" > /dev/null 2>&1 ||
  fail "the box stayed after OK"
kill -0 "$program_pid" 2> /dev/null || fail "$(basename "$program") ended after the box"
xdotool search --onlyvisible --name "$helmplot_title" > /dev/null ||
  fail "the window is gone after the box"
echo "OK closed the box; $(basename "$program") runs on"
