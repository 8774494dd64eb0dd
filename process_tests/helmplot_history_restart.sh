#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# On a real (virtual) X screen: Helmplot's results survive the end of the
# program. After results got by clicking, the program is ended, either by
# closing its window or by SIGKILL, and started again; its history then
# copies every row of the first start in order and a "— started again —"
# row, with nothing after it until a new result.
# Usage: helmplot_history_restart.sh close|kill EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
how="$1"
on_screen_test "$2" xclip python3
start_on_screen
window="$(wait_for_window "$helmplot_title")"
sleep 0.5

click "$window" 255 118   # the sector box
xdotool type --delay 30 "7"
for _ in 1 2 3; do
  click "$window" 464 268   # Get Result
done
first="$(copied_history "$window" "Helmplot History")"
first_rows="$(echo "$first" | tail -n +2)"
[ "$(echo "$first_rows" | awk -F'\t' '$2 == "Basic" && $3 == "7"' | wc -l)" = 3 ] || {
  echo "$first" >&2
  fail "the first start did not log its three results"
}

restart_program "$how" "$window" Helmplot "$helmplot_title"
second="$(copied_history "$window" "Helmplot History")"
[ "$(echo "$second" | sed -n '2,4p')" = "$first_rows" ] || {
  echo "first start:"; echo "$first"; echo "second start:"; echo "$second"
  fail "the second start does not show the first start's rows in order"
} >&2
[ "$(echo "$second" | sed -n '5p' | cut -f2)" = "— started again —" ] || {
  echo "$second" >&2
  fail "no '— started again —' row after the first start's rows"
}
[ "$(echo "$second" | wc -l)" = 5 ] || {
  echo "$second" >&2
  fail "the second start shows rows of its own before any result"
}
[ ! -s "$work/stderr" ] || { cat "$work/stderr" >&2; fail "the program reported a problem"; }
echo "after the program was ended ($how), the next start showed the 3 earlier results and the marker"
