#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Start-up cost by hand: for Broadside, Helmplot and a minimal Qt Widgets
# window (startup_minimal_window), the time from start to the first window
# shown and the peak memory (maximum resident set size), as medians of
# interleaved runs (Broadside, Helmplot, minimal, Broadside, ...), and each
# program's ratio to the minimal window. Not a test: it reports only.
#
# Usage: bench/startup/run.sh [--x11] BUILD_DIR [RUNS]  (RUNS defaults to 15)
#   e.g. bench/startup/run.sh build/dev 21
#
# Each program runs headless (QT_QPA_PLATFORM=offscreen) with
# VANTOR_QUIT_WHEN_SHOWN set, so it quits right after its first window is
# shown (ui_common/quit_when_shown.h); the time is the whole run,
# start to exit. With --x11 each runs instead as on a desktop: on a virtual
# X screen (Xvfb), with a session bus (dbus-daemon), until its window is
# mapped and first exposed. Every run gets a fresh, empty HOME and XDG folders under a
# temporary folder, so the player's own settings, history and lock are never
# touched and no run starts from what another left. Needs /usr/bin/time
# (GNU).
set -euo pipefail

x11=false
if [ "${1:-}" = --x11 ]; then x11=true; shift; fi
[ "$#" -ge 1 ] || { sed -n '2,20p' "$0" >&2; exit 2; }
build="$(cd "$1" && pwd)"
bin="$build/bin"
runs="${2:-15}"
programs=(Broadside Helmplot startup_minimal_window)
# The programs in bin/, the minimal window in bench/ (not among the
# programs players copy).
path_of() {
  if [ "$1" = startup_minimal_window ]; then echo "$build/bench/$1"; else echo "$bin/$1"; fi
}
for program in "${programs[@]}"; do
  [ -x "$(path_of "$program")" ] || { echo "no $(path_of "$program") (build it)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "needs GNU time in /usr/bin/time" >&2; exit 2; }

work="$(mktemp -d)"
# A desktop session's runtime folder (where Broadside keeps its lock) is in
# memory (/run/user/<uid>, a tmpfs): so is this one, or the lock's flush to
# disk would be timed as if it were part of starting.
runtime_base="$work"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then runtime_base="$(mktemp -d -p /dev/shm)"; fi
trap 'rm -rf "$work" "$runtime_base"' EXIT

# What a desktop gives a program: a display and a session bus.
platform=(QT_QPA_PLATFORM=offscreen)
if $x11; then
  for tool in Xvfb dbus-daemon; do
    command -v "$tool" > /dev/null || { echo "--x11 needs $tool" >&2; exit 2; }
  done
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset \
    > "$work/display" 2> /dev/null &
  xvfb_pid=$!
  dbus-daemon --session --fork --print-address=1 --print-pid=1 > "$work/bus"
  bus_pid="$(sed -n 2p "$work/bus")"
  trap 'kill "$xvfb_pid" "$bus_pid" 2> /dev/null; rm -rf "$work" "$runtime_base"' EXIT
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  platform=(QT_QPA_PLATFORM=xcb DISPLAY=":$(head -n 1 "$work/display")"
            DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")")
fi

# One run of $1: prints "milliseconds kilobytes", the time to a tenth of a
# millisecond: a start takes a few dozen.
run_once() {
  local home="$work/home"
  local runtime="$runtime_base/runtime"
  rm -rf "$home" "$runtime"
  mkdir -p "$home"/{config,data,cache} "$runtime"
  chmod 700 "$runtime"
  local start end
  start=$(date +%s%N)
  env -i PATH="$PATH" HOME="$home" USER="${USER:-bench}" LANG=C.UTF-8 \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$runtime" \
    "${platform[@]}" VANTOR_QUIT_WHEN_SHOWN=1 \
    /usr/bin/time -f %M -o "$work/rss" "$(path_of "$1")" > /dev/null 2> "$work/err" ||
    { echo "$1 failed:" >&2; cat "$work/err" >&2; exit 1; }
  end=$(date +%s%N)
  echo "$(awk -v ns=$((end - start)) 'BEGIN { printf "%.1f", ns / 1e6 }') $(tail -1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END {
  print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One untimed round first: the files and libraries come into the cache.
for program in "${programs[@]}"; do run_once "$program" > /dev/null; done
for ((i = 1; i <= runs; i++)); do
  for program in "${programs[@]}"; do
    run_once "$program" >> "$work/$program.runs"
  done
done

echo "runs: $runs each, interleaved; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
base_ms=$(cut -d' ' -f1 "$work/startup_minimal_window.runs" | median)
base_kb=$(cut -d' ' -f2 "$work/startup_minimal_window.runs" | median)
printf '%-24s %10s %12s %9s %9s\n' program "time (ms)" "max RSS (kB)" "time x" "memory x"
for program in "${programs[@]}"; do
  ms=$(cut -d' ' -f1 "$work/$program.runs" | median)
  kb=$(cut -d' ' -f2 "$work/$program.runs" | median)
  printf '%-24s %10s %12s %9s %9s\n' "$program" "$ms" "$kb" \
    "$(awk -v a="$ms" -v b="$base_ms" 'BEGIN { printf "%.3f", a / b }')" \
    "$(awk -v a="$kb" -v b="$base_kb" 'BEGIN { printf "%.3f", a / b }')"
done
