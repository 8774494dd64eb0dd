#!/usr/bin/env bash
# A copy killed with SIGKILL leaves its lock file behind; the next start must
# still open the window instead of claiming that a copy is running. A live
# copy, on the other hand, refuses a second one.
# Usage: killed_copy_lock.sh EXECUTABLE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
program="$(basename "$executable")"
work="$(mktemp -d)"
trap 'kill -9 $(jobs -p) 2> /dev/null || true; rm -rf "$work"' EXIT
make_program_dir "$executable" "$work/program"
make_home "$work/home"

run_in_home "$work/home" 30 "$work/program/$program" 2> "$work/first.err" &
first=$!
sleep 2
kill -0 "$first" || fail "the first copy did not keep running"

# While it runs, a second copy refuses to start.
status=0
run_in_home "$work/home" 10 "$work/program/$program" 2> "$work/second.err" ||
  status=$?
[ "$status" -ne 124 ] || fail "a second copy kept running beside the first"
grep -q "Application already running" "$work/second.err" ||
  fail "the second copy did not say why it ended"

# Kill the first without letting it clean up; its lock file stays.
pkill -KILL -f "$work/program/$program" || true
wait "$first" 2> /dev/null || true
[ -n "$(find "$work/home" /tmp -maxdepth 2 -name "$program*.lock" 2> /dev/null)" ] ||
  echo "note: no lock file was left behind"

status=0
run_in_home "$work/home" 3 "$work/program/$program" 2> "$work/third.err" ||
  status=$?
if [ "$status" -ne 124 ]; then
  cat "$work/third.err" >&2
  fail "after a killed copy, the next start ended with status $status"
fi
! grep -q "Application already running" "$work/third.err" ||
  fail "the lock of the killed copy blocked the next start"
echo "stale lock taken over, live copy respected"
