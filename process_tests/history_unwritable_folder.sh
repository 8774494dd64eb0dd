#!/usr/bin/env bash
# On a real (virtual) X screen: a program whose data folder cannot be made
# (a file stands where the folder "Vantor" should be, which stops even a
# test run as root) plays on. It says so once, on standard error, and in a
# line above its history, shows no box, and keeps every result in memory.
# Usage: history_unwritable_folder.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_screen_test "$1" xclip
name="$(basename "$program")"
echo "not a folder" > "$work/home/.local/share/Vantor"
start_on_screen
case "$name" in
  Helmplot)
    window="$(wait_for_window "Battle Movemnt Display")"
    sleep 0.5
    click "$window" 255 118   # the sector box
    xdotool type --delay 30 "5"
    for _ in 1 2 3; do click "$window" 464 268; done   # Get Result
    expected=3 ;;
  Broadside)
    window="$(wait_for_window "Vantor Gunnery Cards")"
    sleep 0.5
    click "$window" 30 62; click "$window" 165 110; click "$window" 305 40
    click "$window" 50 173
    xdotool type --delay 30 "14"
    click "$window" 182 170   # DRAW
    expected=5 ;;  # four opening shuffles and the draw
esac
kill -0 "$program_pid" 2> /dev/null || fail "$name ended"
[ -z "$(xdotool search --onlyvisible --name "^$name\$" 2> /dev/null)" ] ||
  fail "a message box stands in the way of play"
copied="$(copied_history "$window" "$name History")"
rows="$(echo "$copied" | tail -n +2 | wc -l)"
[ "$rows" = "$expected" ] || { echo "$copied" >&2; fail "the history holds $rows rows, not $expected"; }
[ "$(wc -l < "$work/stderr")" = 1 ] || { cat "$work/stderr" >&2; fail "not exactly one message"; }
grep -qx "$name: Cannot make the history folder $work/home/.local/share/Vantor/$name. The history is kept in memory only, until the program is closed." "$work/stderr" ||
  { cat "$work/stderr" >&2; fail "not the message expected"; }
echo "$name played on with one message: $(cat "$work/stderr")"
