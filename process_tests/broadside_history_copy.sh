#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# On a real (virtual) X screen: draws made by clicking Broadside's window
# are in its history. Ctrl+H opens "Broadside History", and Ctrl+A, Ctrl+C
# there put the column names and one "Draw" row per draw on the clipboard,
# whose "Hull boxes" are what the window showed: each draw's hull boxes are
# read off the window by dragging the mouse over the box, as a player
# selects text, which puts them in the X primary selection.
# Usage: broadside_history_copy.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_screen_test "$1" xclip
# No card calls for a reshuffle here, so the hull boxes stay in view after
# every draw (the banner would cover them).
sed -i 's/^Reshuffle\(\r\{0,1\}\)$/Shuffle later\1/' "$work/program"/*Data.txt
start_on_screen
window="$(wait_for_window "$broadside_title")"
sleep 0.5

ships=("Battleship (BB)" "Heavy Cruiser (CA)" "Light Cruiser (CL)" "Destroyer (DD)")
ranges=(Short Medium Long)

# firing target range factor
draws=("1 3 1 14" "0 1 0 20" "3 0 2 7" "3 0 2 7")
shown=()
for draw in "${draws[@]}"; do
  read -r f g r factor <<< "$draw"
  click "$window" "$broadside_firing_x" "${broadside_ship_y[$f]}"
  click "$window" "$broadside_target_x" "${broadside_ship_y[$g]}"
  click "$window" "$broadside_range_x" "${broadside_range_y[$r]}"
  click "$window" "${broadside_factor[@]}"
  xdotool key ctrl+a
  xdotool type --delay 30 "$factor"
  click "$window" "${broadside_draw[@]}"
  hull="$(shown_text "$window" 62 110 234)"  # across txtHullBoxes
  [[ "$hull" =~ ^-?[0-9]+$ ]] || fail "draw '$draw': the hull boxes box showed '$hull'"
  shown+=("${ships[$f]}	${ships[$g]}	${ranges[$r]}	$factor	$hull")
done
echo "the window showed hull boxes: $(printf '%s\n' "${shown[@]}" | cut -f5 | tr '\n' ' ')"

copied="$(copied_history "$window" "Broadside History")"
header="Time	Event	Firing	Target	Range	Factor	Card	Row	Hull boxes	Special damage"
[ "$(echo "$copied" | head -n 1)" = "$header" ] || {
  echo "$copied" >&2
  fail "the copied text does not begin with the column names"
}
# Firing, target, range, factor and hull boxes of each "Draw" row.
copied_draws="$(echo "$copied" | awk -F'\t' '$2 == "Draw" { print $3 "\t" $4 "\t" $5 "\t" $6 "\t" $9 }')"
expected="$(printf '%s\n' "${shown[@]}")"
[ "$copied_draws" = "$expected" ] || {
  echo "copied:"; echo "$copied"; echo "the window showed:"; echo "$expected"
  fail "the copied draws are not the draws the window showed"
} >&2
# The four opening shuffles come first.
[ "$(echo "$copied" | sed -n 2,5p | cut -f2 | sort -u)" = "Shuffle (opening)" ] ||
  fail "the copied text does not open with the four opening shuffles"
echo "Ctrl+H, Ctrl+A, Ctrl+C copied the column names and ${#draws[@]} draws as shown"
