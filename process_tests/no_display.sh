#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Started where there is no display (a server's terminal, a fresh machine
# without a desktop), or where the display named cannot be opened, the
# program says so and that it needs a desktop session, and ends with status
# 1: no abort, no core dump, nothing about reinstalling. A headless platform chosen by argument is still honoured:
# the program then gets as far as its data files.
# Usage: no_display.sh EXECUTABLE DATA_FILE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
data_file="$2"
program="$(basename "$executable")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
make_program_dir "$executable" "$work/program"
make_home "$work/home"
# Should it abort after all, the core stays out of the way.
ulimit -c 0

# run_bare SECONDS ARGUMENT...: the program in its own home, with no display
# and no platform chosen in the environment.
run_bare() {
  local seconds="$1"
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/home/run" \
    timeout -k 2 "$seconds" "$work/program/$program" "$@" 2> "$work/stderr"
}

status=0
run_bare 20 || status=$?
[ "$status" -eq 1 ] || {
  cat "$work/stderr" >&2
  fail "$program without a display: exit status $status, expected 1 (above 128 is a signal)"
}
grep -q "^$program: No display was found" "$work/stderr" ||
  { cat "$work/stderr" >&2; fail "$program did not say that no display was found"; }
grep -q "needs a desktop session" "$work/stderr" ||
  { cat "$work/stderr" >&2; fail "$program did not say that it needs a desktop session"; }
! grep -qi "reinstall" "$work/stderr" ||
  { cat "$work/stderr" >&2; fail "$program still blames the installation"; }
echo "$program without a display: $(head -n 1 "$work/stderr")"

# A display named but not there: DISPLAY names no X server, WAYLAND_DISPLAY
# no Wayland socket (and the Wayland platform may not be installed). Qt
# tries each and fails; the program says so in its own words, status 1.
free_display=""
for n in $(seq 90 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    free_display=":$n"
    break
  fi
done
[ -n "$free_display" ] || fail "no free display number to name"
status=0
env -u QT_QPA_PLATFORM DISPLAY="$free_display" WAYLAND_DISPLAY=vantor-no-such-socket \
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_RUNTIME_DIR="$work/home/run" \
  timeout -k 2 20 "$work/program/$program" 2> "$work/stderr" || status=$?
[ "$status" -eq 1 ] || {
  cat "$work/stderr" >&2
  fail "$program with DISPLAY=$free_display and no Wayland socket: exit status $status, expected 1 (134 is Qt's abort)"
}
grep -q "^$program: No display could be opened (WAYLAND_DISPLAY is \"vantor-no-such-socket\", DISPLAY is \"$free_display\")" "$work/stderr" ||
  { cat "$work/stderr" >&2; fail "$program did not say which displays could not be opened"; }
grep -q "needs a desktop session" "$work/stderr" ||
  { cat "$work/stderr" >&2; fail "$program did not say that it needs a desktop session"; }
! grep -qiE "reinstall|platform plugin" "$work/stderr" ||
  { cat "$work/stderr" >&2; fail "$program let Qt's own message through"; }
echo "$program with no display at DISPLAY or WAYLAND_DISPLAY: $(head -n 1 "$work/stderr")"

# -platform offscreen, and a data file missing so that the start ends by
# itself: the message is the data file's, not the display's.
rm "$work/program/$data_file"
status=0
run_bare 20 -platform offscreen || status=$?
[ "$status" -eq 1 ] && grep -qF "$work/program/$data_file" "$work/stderr" || {
  cat "$work/stderr" >&2
  fail "$program -platform offscreen: status $status, expected 1 with $data_file named"
}
! grep -q "No display" "$work/stderr" ||
  fail "$program -platform offscreen was refused for want of a display"
echo "$program -platform offscreen without a display: got as far as $data_file"
