#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Takes the README's screenshots from the real programs, run with the shipped
# data on a virtual X screen and driven with xdotool like a player would,
# with the process tests' screen helpers and click positions
# (process_tests/common.sh). Needs xvfb, xdotool and imagemagick (import).
# Writes docs/*.png.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/process_tests/common.sh"
bin="${1:-$root/build/release}/bin"
command -v import > /dev/null || fail "import is needed (apt-get install imagemagick)"
# The programs run from a copy of the build's bin directory with its data
# files, in a home of their own; on exit the program and the X server this
# script started are ended.
on_screen_test "$bin/Broadside"
make_program_dir "$bin/Helmplot" "$work/program"
start_xvfb "$work" 1024x768

start_program "$work/program/Broadside"
window="$(wait_for_window "$broadside_title")"
sleep 1
click "$window" "$broadside_firing_x" "${broadside_ship_y[1]}"  # CA fires
click "$window" "$broadside_target_x" "${broadside_ship_y[3]}"  # at a DD
click "$window" "$broadside_range_x" "${broadside_range_y[1]}"  # Medium
click "$window" "${broadside_factor[@]}"
xdotool type --delay 50 "14"
click "$window" "${broadside_draw[@]}"
import -window "$window" "$root/docs/broadside.png"
click "$window" "$broadside_firing_x" "${broadside_ship_y[0]}"  # BB fires
click "$window" "$broadside_target_x" "${broadside_ship_y[0]}"  # at a BB
click "$window" "$broadside_range_x" "${broadside_range_y[0]}"  # Short
click "$window" "${broadside_factor[@]}"
xdotool key ctrl+a
xdotool type --delay 50 "24"
click "$window" "${broadside_draw[@]}"
click "$window" "${broadside_draw[@]}"
# The history window, opened as a player does.
xdotool key ctrl+h
history="$(wait_for_window "Broadside History")"
sleep 1
import -window "$history" "$root/docs/broadside-history.png"
kill "$program_pid"
wait "$program_pid" 2> /dev/null || true

start_program "$work/program/Helmplot"
window="$(wait_for_window "$helmplot_title")"
sleep 1
click "$window" "$helmplot_entry_x" "${helmplot_entry_y[0]}"  # sector
xdotool type --delay 50 "5"
click "$window" "${helmplot_get_result[@]}"
import -window "$window" "$root/docs/helmplot.png"
click "$window" "${helmplot_get_result[@]}"  # another Basic result
click "$window" "${helmplot_standard[@]}"
# Zone, ships, distance to the reference ship and to the edge, US ships.
texts=(2 9 12 10 2)
for i in 0 1 2 3 4; do
  click "$window" "$helmplot_entry_x" "${helmplot_entry_y[$((i + 1))]}"
  xdotool type --delay 50 "${texts[$i]}"
done
click "$window" "${helmplot_get_result[@]}"
xdotool key ctrl+h
history="$(wait_for_window "Helmplot History")"
sleep 1
import -window "$history" "$root/docs/helmplot-history.png"
echo "docs/broadside.png, docs/helmplot.png and their history windows written"
