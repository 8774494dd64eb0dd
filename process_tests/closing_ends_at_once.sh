#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# On a real (virtual) X screen: closing the window ends the program at once,
# with what it keeps written first (today's history file with the result,
# and Broadside's placement), even while it owns a selection (the text
# selected in an entry box) and a clipboard manager is there that takes its
# time: Qt, taken down, would offer the selection to the manager and wait
# up to five seconds for an answer.
# Usage: closing_ends_at_once.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_screen_test "$1" python3
name="$(basename "$program")"
start_xvfb "$work" 1024x768
manager_pid=""
trap 'kill $manager_pid 2> /dev/null || true; end_on_screen_test' EXIT
python3 "$(dirname "${BASH_SOURCE[0]}")/silent_clipboard_manager.py" 120 > "$work/manager" &
manager_pid=$!
for _ in $(seq 1 50); do
  grep -q ready "$work/manager" 2> /dev/null && break
  sleep 0.1
done
grep -q ready "$work/manager" || fail "the stand-in clipboard manager did not start"
start_program
case "$name" in
  Helmplot)
    window="$(wait_for_window "$helmplot_title")"
    sleep 0.5
    click "$window" "$helmplot_entry_x" "${helmplot_entry_y[0]}"   # the sector box
    xdotool type --delay 30 "5"
    click "$window" "${helmplot_get_result[@]}"
    click "$window" "$helmplot_entry_x" "${helmplot_entry_y[0]}"
    row='	Basic	' ;;
  Broadside)
    window="$(wait_for_window "$broadside_title")"
    sleep 0.5
    click "$window" "$broadside_firing_x" "${broadside_ship_y[0]}"
    click "$window" "$broadside_target_x" "${broadside_ship_y[1]}"
    click "$window" "$broadside_range_x" "${broadside_range_y[0]}"
    click "$window" "${broadside_factor[@]}"
    xdotool type --delay 30 "14"
    click "$window" "${broadside_draw[@]}"
    click "$window" "${broadside_factor[@]}"
    row='	Draw	' ;;
esac
# The box's text selected: the program owns the selection.
xdotool key ctrl+a
sleep 0.3
# Bounded at three seconds, well within the five Qt would wait.
end_program close "$window" 3
program_pid=""
file="$(history_file "$name")"
grep -q "$row" "$file" || { cat "$file" >&2; fail "today's history file lacks the result"; }
if [ "$name" = Broadside ]; then
  grep -q '^MainLeft=' "$work/home/.config/Vantor/Broadside.conf" ||
    fail "the placement was not stored"
fi
[ ! -e "$work/home/run/$name.lock" ] || fail "$name left its lock behind"
echo "$name ended as its window closed, its history and placement written"
