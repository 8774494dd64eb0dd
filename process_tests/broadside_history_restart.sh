#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# On a real (virtual) X screen: Broadside's draws survive the end of the
# program. After draws made by clicking, the program is ended, either by
# closing its window or by SIGKILL, and started again; its history then
# copies every row of the first start in order, a "— started again —" row,
# and the new start's four opening shuffles.
# Usage: broadside_history_restart.sh close|kill EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
how="$1"
on_screen_test "$2" xclip python3
# No card calls for a reshuffle here, so every draw goes through.
sed -i 's/^Reshuffle\(\r\{0,1\}\)$/Shuffle later\1/' "$work/program"/*Data.txt
start_on_screen
window="$(wait_for_window "$broadside_title")"
sleep 0.5

# firing target range factor, by option index (see broadside_history_copy.sh).
ship_y=(38 62 86 110)
range_y=(40 64 88)
for draw in "1 3 1 14" "0 1 0 20" "3 0 2 7"; do
  read -r f g r factor <<< "$draw"
  click "$window" 30 "${ship_y[$f]}"
  click "$window" 165 "${ship_y[$g]}"
  click "$window" 305 "${range_y[$r]}"
  click "$window" 50 173
  xdotool key ctrl+a
  xdotool type --delay 30 "$factor"
  click "$window" 182 170   # DRAW
done
first="$(copied_history "$window" "Broadside History")"
first_rows="$(echo "$first" | tail -n +2)"
[ "$(echo "$first_rows" | grep -c '	Draw	')" = 3 ] || {
  echo "$first" >&2
  fail "the first start did not log its three draws"
}

restart_program "$how" "$window" Broadside "$broadside_title"
second="$(copied_history "$window" "Broadside History")"
count="$(echo "$first_rows" | wc -l)"
[ "$(echo "$second" | sed -n "2,$((count + 1))p")" = "$first_rows" ] || {
  echo "first start:"; echo "$first"; echo "second start:"; echo "$second"
  fail "the second start does not show the first start's rows in order"
} >&2
marker="$(echo "$second" | sed -n "$((count + 2))p" | cut -f2)"
[ "$marker" = "— started again —" ] || {
  echo "$second" >&2
  fail "no '— started again —' row after the first start's rows (found '$marker')"
}
[ "$(echo "$second" | sed -n "$((count + 3)),$((count + 6))p" | cut -f2 | sort -u)" = "Shuffle (opening)" ] ||
  fail "the second start's opening shuffles do not follow the marker"
[ ! -s "$work/stderr" ] || { cat "$work/stderr" >&2; fail "the program reported a problem"; }
echo "after the program was ended ($how), the next start showed the $count earlier rows, the marker and its own"
