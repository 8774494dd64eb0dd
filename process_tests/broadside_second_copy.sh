#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# On a real (virtual) X screen: a second Broadside, refused while one runs,
# says so in its box; after OK the running copy's window comes to the front,
# raised above the window that covered it and holding the keyboard focus.
# A running copy that cannot answer (stopped) keeps the refused one waiting
# no more than a second after OK.
# Usage: broadside_second_copy.sh BROADSIDE HELMPLOT
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_screen_test "$1" xwininfo
cp "$2" "$work/program/"
# Every program this test starts is ended with it.
started=()
trap 'kill -CONT "${started[@]}" 2> /dev/null || true
      kill "${started[@]}" 2> /dev/null || true
      end_on_screen_test' EXIT

start_on_screen
started+=("$program_pid")
first_pid="$program_pid"
first="$(wait_for_window "$broadside_title")"

# above A B: whether window A is stacked above window B (xwininfo lists the
# screen's top-level windows topmost first).
above() {
  xwininfo -root -children | awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '
    $1 == a { ia = NR } $1 == b { ib = NR } END { exit !(ia && ib && ia < ib) }'
}
focused() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

# Another program's window over Broadside's, with the keyboard.
start_program "$work/program/Helmplot"
started+=("$program_pid")
cover="$(wait_for_window "$helmplot_title")"
xdotool windowraise "$cover" windowfocus --sync "$cover"
above "$cover" "$first" || fail "the other window did not cover Broadside's"
focused "$cover" || fail "the other window did not take the focus"

# refused_copy: starts Broadside again, waits for its box and presses OK;
# sets second_pid.
refused_copy() {
  start_program "$work/program/Broadside"
  second_pid="$program_pid"
  started+=("$second_pid")
  local box
  box="$(wait_for_window "^Multiple Instance Error\$")"
  xdotool windowfocus --sync "$box" key Return
  ok_at="$(date +%s%N)"
}
# ended_within TENTHS: waits for the refused copy to end with status 0.
ended_within() {
  for _ in $(seq 1 "$1"); do
    kill -0 "$second_pid" 2> /dev/null || break
    sleep 0.1
  done
  kill -0 "$second_pid" 2> /dev/null && fail "the refused copy kept running after OK"
  wait "$second_pid" || fail "the refused copy ended with status $?"
}

refused_copy
ended_within 50
grep -q "Application already running" "$work/stderr" || fail "the refused copy did not say why"
for _ in $(seq 1 20); do
  above "$first" "$cover" && focused "$first" && break
  sleep 0.1
done
above "$first" "$cover" || fail "the running copy's window was not raised"
focused "$first" || fail "the running copy's window did not take the focus"

# A running copy that cannot answer: the refused one waits a second at most.
kill -STOP "$first_pid"
refused_copy
ended_within 30
waited_ms=$(( ($(date +%s%N) - ok_at) / 1000000 ))
kill -CONT "$first_pid"
echo "raised and focused after OK; with no answer the refused copy ended ${waited_ms} ms after OK"
