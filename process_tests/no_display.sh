#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Started where there is no display (a server's terminal, a fresh machine
# without a desktop), or where the display named cannot be opened, the
# program says so and that it needs a desktop session, and ends with status
# 1: no abort, no core dump, nothing about reinstalling. A headless platform
# chosen by argument is still honoured: the program then gets as far as its
# data files.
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

# run_bare SECONDS ARGUMENT...: the program in its own home, with no platform
# chosen in the environment and no display but those in the array displays.
displays=()
run_bare() {
  local seconds="$1"
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${displays[@]}" \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/home/run" \
    timeout -k 2 "$seconds" "$work/program/$program" "$@" 2> "$work/stderr"
}

# expect_refused CASE FIRST_WORDS: run as CASE, the program ended with status
# 1, its message starting with FIRST_WORDS and asking for a desktop session,
# with none of Qt's own advice (reinstalling, the platform plugin).
expect_refused() {
  local case="$1" first_words="$2"
  [ "$status" -eq 1 ] || {
    cat "$work/stderr" >&2
    fail "$program $case: exit status $status, expected 1 (above 128 is a signal)"
  }
  grep -q "^$program: $first_words" "$work/stderr" ||
    { cat "$work/stderr" >&2; fail "$program $case did not say \"$first_words\""; }
  grep -q "needs a desktop session" "$work/stderr" ||
    { cat "$work/stderr" >&2; fail "$program $case did not say that it needs a desktop session"; }
  ! grep -qiE "reinstall|platform plugin" "$work/stderr" ||
    { cat "$work/stderr" >&2; fail "$program $case let Qt's own message through"; }
  echo "$program $case: $(head -n 1 "$work/stderr")"
}

status=0
run_bare 20 || status=$?
expect_refused "without a display" "No display was found"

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
displays=(DISPLAY="$free_display" WAYLAND_DISPLAY=vantor-no-such-socket)
status=0
run_bare 20 || status=$?
expect_refused "with DISPLAY=$free_display and no Wayland socket" \
  "No display could be opened (WAYLAND_DISPLAY is \"vantor-no-such-socket\", DISPLAY is \"$free_display\")"
displays=()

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
