#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# On a real (virtual) X screen: a program whose data folder cannot be made
# (a file stands where the folder "Vantor" should be, which stops even a
# test run as root) says so in one box over its window, once; after OK it
# plays on, keeps every result in memory and shows no other box. Standard
# error holds the same message on one line; the history a line above it.
# Usage: history_unwritable_folder.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_screen_test "$1" xclip
name="$(basename "$program")"
echo "not a folder" > "$work/home/.local/share/Vantor"
start_on_screen
box_title="^History Not Saved\$"
case "$name" in
  Helmplot) window="$(wait_for_window "$helmplot_title")" ;;
  Broadside) window="$(wait_for_window "$broadside_title")" ;;
esac
box="$(wait_for_window "$box_title")"
xdotool windowfocus --sync "$box" key Return   # OK
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name "$box_title" 2> /dev/null)" ] ||
  fail "OK did not close the box"
case "$name" in
  Helmplot)
    click "$window" 255 118   # the sector box
    xdotool type --delay 30 "5"
    for _ in 1 2 3; do click "$window" 464 268; done   # Get Result
    expected=3 ;;
  Broadside)
    click "$window" 30 62; click "$window" 165 110; click "$window" 305 40
    click "$window" 50 173
    xdotool type --delay 30 "14"
    click "$window" 182 170   # DRAW
    expected=5 ;;  # four opening shuffles and the draw
esac
kill -0 "$program_pid" 2> /dev/null || fail "$name ended"
[ -z "$(xdotool search --onlyvisible --name "$box_title" 2> /dev/null)" ] ||
  fail "a second box stands in the way of play"
copied="$(copied_history "$window" "$name History")"
rows="$(echo "$copied" | tail -n +2 | wc -l)"
[ "$rows" = "$expected" ] || { echo "$copied" >&2; fail "the history holds $rows rows, not $expected"; }
[ "$(wc -l < "$work/stderr")" = 1 ] || { cat "$work/stderr" >&2; fail "not exactly one message"; }
folder="$work/home/.local/share/Vantor/$name"
grep -qxF "History Not Saved: $name cannot save today's history. Cannot make the history folder $folder. The history is kept in memory only, until the program is closed. Play goes on. The history folder is: $folder" "$work/stderr" ||
  { cat "$work/stderr" >&2; fail "not the message expected"; }
echo "$name told once in a box and played on: $(cat "$work/stderr")"

# "History folder…" (the right-click menu's second entry) hands no file
# manager a folder that is not there: a box shows the path and why.
python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" \
  "$(wait_for_window "^$name History\$")"
sleep 0.3
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 4 4 click 3
sleep 0.5
xdotool key Down Down Return
folder_box="$(wait_for_window "^History Folder\$")"
xdotool windowfocus --sync "$folder_box" key Return   # OK
sleep 0.3
line="$(tail -n 1 "$work/stderr")"
case "$line" in
  "History Folder: The history folder cannot be opened: "*". The history folder is: $folder") ;;
  *) cat "$work/stderr" >&2; fail "History folder… did not say why the folder cannot be opened" ;;
esac
echo "$name: $line"
