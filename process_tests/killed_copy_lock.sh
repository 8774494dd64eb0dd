#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# A copy killed with SIGKILL leaves its lock file behind; the next start
# must still open the window instead of claiming that a copy is running. A
# live copy, on the other hand, refuses a second one.
# Usage: killed_copy_lock.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
program="$(basename "$executable")"
work="$(mktemp -d)"
runner=""
first=""
third=""
# Only what this test started is ended: its runners and the copy below one.
trap 'kill -9 $first $runner $third 2> /dev/null || true; rm -rf "$work"' EXIT
make_program_dir "$executable" "$work/program"
make_home "$work/home"

lock="$work/home/run/$program.lock"
run_in_home "$work/home" 30 "$work/program/$program" 2> "$work/first.err" &
runner=$!

# Wait (at most ten seconds) for the lock's owner: the lock file names the
# process that holds it, which must be the copy this test started.
for _ in $(seq 100); do
  owner="$(head -n 1 "$lock" 2> /dev/null || true)"
  if [ -n "$owner" ] && [ "$(readlink "/proc/$owner/exe" 2> /dev/null)" = "$(readlink -f "$work/program/$program")" ]; then
    first="$owner"
    break
  fi
  kill -0 "$runner" 2> /dev/null || fail "the first copy ended: $(cat "$work/first.err")"
  sleep 0.1
done
[ -n "$first" ] || fail "the first copy did not take the lock $lock within ten seconds"

# While it runs, a second copy refuses to start.
status=0
run_in_home "$work/home" 10 "$work/program/$program" 2> "$work/second.err" ||
  status=$?
[ "$status" -ne 124 ] || fail "a second copy kept running beside the first"
grep -q "Application already running" "$work/second.err" ||
  fail "the second copy did not say why it ended"

# Kill the first without letting it clean up; its lock file stays.
kill -KILL "$first"
wait "$runner" 2> /dev/null || true
[ -f "$lock" ] || fail "the killed copy left no lock file, so nothing is tested"

run_in_home "$work/home" 3 "$work/program/$program" 2> "$work/third.err" &
third=$!
status=0
wait "$third" || status=$?
third=""
if [ "$status" -ne 124 ]; then
  cat "$work/third.err" >&2
  fail "after a killed copy, the next start ended with status $status"
fi
! grep -q "Application already running" "$work/third.err" ||
  fail "the lock of the killed copy blocked the next start"
echo "stale lock taken over, live copy respected"
