#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Two Broadsides on one computer at one table, as the player's guide says
# to try one: the second runs under another user's home (HOME and XDG_*
# of its own, as a second user has), so the one-copy-per-user lock does
# not refuse it. Both are the real program, each in a process of its own
# on a virtual X screen, at a table on the project's one-computer
# mosquitto configuration, in a network namespace with only loopback.
# Each was at the table "Friday" when it last closed (its settings and
# the mark its table folder keeps say so), so each opens its Table dialog
# filled in and asking to join again, and Enter there joins, as a
# player's does. Once each device's log holds the other's commitment to
# its stream, a draw clicked in one shows in the other's title and
# history, checked, and is in the other's table log; then the other way
# round.
# Usage: broadside_two_homes_table.sh BROADSIDE TABLE_PLUGIN
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"
source "$here/table_common.sh"
in_private_network "$here/broadside_two_homes_table.sh" "$@"
on_screen_test "$1" xclip
# The plugin where the program looks for it: the folder "table" beside it.
mkdir "$work/program/table"
cp "$2" "$work/program/table/"
# No card calls for a reshuffle, so each deck deals on without a Shuffle.
sed -i 's/^Reshuffle\(\r\{0,1\}\)$/Shuffle later\1/' "$work/program"/*Data.txt
# Every process this test starts is ended with it.
started=()
trap 'kill "${started[@]}" "$broker_pid" 2> /dev/null || true
      end_on_screen_test' EXIT

start_broker "$try_broker_config" "$work/broker.log" 8080
start_xvfb "$work" 1024x768

# seated_before HOME PLAYER: HOME's Broadside was at the table "Friday" as
# PLAYER when it closed, and remembered the passphrase.
seated_before() {
  local home="$1" player="$2"
  make_home "$home"
  mkdir -p "$home/.config/Vantor" "$home/.local/share/Vantor/Broadside/tables"
  cat > "$home/.config/Vantor/Broadside.conf" <<EOF
[table]
broker=$try_broker_url/
name=Friday
player=$player
plays=true
remember=true
password=
passphrase=Three ships at dawn
EOF
  : > "$home/.local/share/Vantor/Broadside/tables/seated"
}
# start_in_home HOME: Broadside on the screen in HOME, on no session bus
# (another user's would be their own); sets program_pid. Its standard error
# goes to HOME/stderr.
start_in_home() {
  local home="$1"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
    XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=xcb \
    env -u DBUS_SESSION_BUS_ADDRESS "$program" 2> "$home/stderr" &
  program_pid=$!
  started+=("$program_pid")
}
# window_of PID NAME: the id of PID's visible window whose name matches,
# waiting at most ten seconds.
window_of() {
  local id=""
  for _ in $(seq 1 100); do
    id="$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2> /dev/null | head -n 1)" || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$1" 2> /dev/null || break
    sleep 0.1
  done
  fail "process $1 shows no window named '$2'"
}
# table_log HOME: the table log of HOME's Broadside.
table_log() {
  find "$1/.local/share/Vantor/Broadside" -name '*.jsonl' | head -n 1
}
# log_holds HOME TOPIC_PATTERN SECONDS: waits (bounded) for a message on a
# topic matching TOPIC_PATTERN (a regular expression) in HOME's table log.
log_holds() {
  local log
  for _ in $(seq 1 $(($3 * 10))); do
    log="$(table_log "$1")"
    [ -n "$log" ] && grep -qE "\"topic\": *\"$2\"" "$log" && return 0
    sleep 0.1
  done
  show_table_logs "$work/broker.log" "$1/stderr" ${log:+"$log"}
  fail "no message on /$2/ in $(basename "$1")'s table log within $3 s"
}
# title_says WINDOW TEXT SECONDS: waits (bounded) until WINDOW's title ends
# with TEXT.
title_says() {
  local title=""
  for _ in $(seq 1 $(($3 * 10))); do
    title="$(xdotool getwindowname "$1")"
    [[ "$title" == *"$2" ]] && return 0
    sleep 0.1
  done
  fail "the title says '$title', not '… $2'"
}
# draw WINDOW: a destroyer firing at a light cruiser, long range, factor 7.
# Both windows open at one place on a screen with no window manager: the
# one clicked is raised first, as a player's click would.
draw() {
  xdotool windowraise "$1" windowfocus --sync "$1"
  click "$1" "$broadside_firing_x" "${broadside_ship_y[3]}"
  click "$1" "$broadside_target_x" "${broadside_ship_y[2]}"
  click "$1" "$broadside_range_x" "${broadside_range_y[2]}"
  click "$1" "${broadside_factor[@]}"
  xdotool key ctrl+a
  xdotool type --delay 30 "7"
  click "$1" "${broadside_draw[@]}"
}

anna_home="$work/home" bob_home="$work/bob"
seated_before "$anna_home" Anna
seated_before "$bob_home" Bob
start_in_home "$anna_home"
anna_pid="$program_pid"
anna="$(window_of "$anna_pid" "^$broadside_title\$")"
start_in_home "$bob_home"
bob_pid="$program_pid"
bob="$(window_of "$bob_pid" "^$broadside_title\$")"
# The second copy is not refused: it holds a lock of its own.
sleep 1
kill -0 "$bob_pid" 2> /dev/null || { cat "$bob_home/stderr" >&2; fail "the second Broadside ended"; }
[ -z "$(xdotool search --onlyvisible --name '^Multiple Instance Error$' 2> /dev/null)" ] ||
  fail "the second Broadside was refused as a second copy"
! grep -q "Application already running" "$bob_home/stderr" ||
  fail "the second Broadside says another copy runs"
echo "a second Broadside runs beside the first, under a home of its own"

# Anna opens the sitting; Bob joins it once the broker holds its
# announcement, as a second player comes to a table already laid.
xdotool windowfocus --sync "$(window_of "$anna_pid" '^Table$')" key Return
mosquitto_sub -h 127.0.0.1 -p 1884 -t vantor/Friday/Anna/sitting -C 1 -W 30 > /dev/null ||
  fail "Anna's Broadside announced no sitting within 30 s"
xdotool windowfocus --sync "$(window_of "$bob_pid" '^Table$')" key Return
# Each device commits to the other's stream once it has seen its join.
log_holds "$anna_home" "vantor/Friday/Bob/[^/\"]+/broadside/commit/Anna/[0-9]+" 60
log_holds "$bob_home" "vantor/Friday/Anna/[^/\"]+/broadside/commit/Bob/[0-9]+" 60
for pid in "$anna_pid" "$bob_pid"; do
  xdotool windowfocus --sync "$(window_of "$pid" '^Table$')" key Escape
done
echo "both sat at the table \"Friday\", each committed to the other's stream"

# played BY WINDOW OTHER_HOME OTHER_WINDOW: BY draws in WINDOW; the other
# device's title and copied history show it checked, and its log holds it.
played() {
  local by="$1" window="$2" other_home="$3" other="$4" copied
  draw "$window"
  title_says "$other" "$by: Draw (checked)" 60
  log_holds "$other_home" "vantor/Friday/$by/[^/\"]+/broadside/result/1" 10
  copied="$(copied_history "$other" "Broadside History")"
  # Closed again, as a player does, so that it covers no window clicked.
  python3 "$here/close_window.py" "$(wait_for_window '^Broadside History$')"
  has_checked_row "$copied" Draw "$by" || {
    echo "$copied" >&2
    fail "the other's copied history has no draw by $by, checked"
  }
  echo "$by's draw shows in the other's title and history as checked, and is in its table log"
}
played Anna "$anna" "$bob_home" "$bob"
played Bob "$bob" "$anna_home" "$anna"
