#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# On a real (virtual) X screen: results got by clicking Helmplot's window
# are in its history. Ctrl+H opens "Helmplot History", and Ctrl+A, Ctrl+C
# there put the column names and one row per result on the clipboard, whose
# "Die roll", "Orders" and "Hex side" are what the window showed. The die
# roll and orders are read off the window by dragging the mouse over their
# boxes (the X primary selection); the hex side by the colour of each side's
# middle on the screen: the lit side is yellow.
# Usage: helmplot_history_copy.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_screen_test "$1" xclip od
start_on_screen
window="$(wait_for_window "$helmplot_title")"
sleep 0.5

# The middle of each hex side in client coordinates: picHex lies at 464, 48.
side_x=(32 72 92 72 32 12)
side_y=(20 20 52 84 84 52)
lit_side() {
  local origin_x origin_y
  read -r origin_x origin_y <<< "$(window_origin "$window")"
  local lit="none"
  for side in 0 1 2 3 4 5; do
    local pixel
    pixel="$(screen_pixel $((origin_x + 464 + side_x[side])) $((origin_y + 48 + side_y[side])))"
    [ "$pixel" = "255 255 0" ] && lit="$side"
  done
  echo "$lit"
}

click "$window" "$helmplot_entry_x" "${helmplot_entry_y[0]}"  # the sector box
xdotool type --delay 30 "5"
[ "$(lit_side)" = none ] || fail "a side is lit before any result"
shown=()
for _ in 1 2 3 4; do
  click "$window" "${helmplot_get_result[@]}"
  roll="$(shown_text "$window" 346 455 102)"      # across txtDieRoll
  orders="$(shown_text "$window" 346 575 204)"    # across txtOrders
  [[ "$roll" =~ ^([2-9]|10)$ ]] || fail "the die roll box showed '$roll'"
  [ "$orders" != "(nothing)" ] || fail "nothing could be selected in the orders box"
  side="$(lit_side)"
  shown+=("$roll	$orders	$side")
done
echo "the window showed:"; printf '%s\n' "${shown[@]}"

copied="$(copied_history "$window" "Helmplot History")"
header="Time	Rules	Sector	Zone	Ships	Dist to ref	Dist to edge	US ships	Mission	Ship size	Die roll	Orders	Hex side"
[ "$(echo "$copied" | head -n 1)" = "$header" ] || {
  echo "$copied" >&2
  fail "the copied text does not begin with the column names"
}
copied_results="$(echo "$copied" | awk -F'\t' 'NR > 1 { print $11 "\t" $12 "\t" $13 }')"
expected="$(printf '%s\n' "${shown[@]}")"
[ "$copied_results" = "$expected" ] || {
  echo "copied:"; echo "$copied"; echo "the window showed:"; echo "$expected"
  fail "the copied results are not the results the window showed"
} >&2
[ "$(echo "$copied" | awk -F'\t' 'NR > 1 { print $2 "/" $3 }' | sort -u)" = "Basic/5" ] ||
  fail "the copied rows do not name the Basic rules and sector 5"
echo "Ctrl+H, Ctrl+A, Ctrl+C copied the column names and ${#shown[@]} results as shown"
