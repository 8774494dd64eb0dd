#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# A Windows program at a table on the Linux broker: the project's
# one-computer mosquitto configuration (packaging/mosquitto/), a headless
# Linux Broadside device (table_fault_device, driven by its standard
# input) and, under Wine, a Windows gunnery window with the table part
# linked in as in Broadside.exe (gunnery_remote_table_tests.exe), all in
# one network namespace with only loopback. The window joins through its
# "Table" dialog and draws; the Linux device checks that draw, then draws
# itself, and the window sees that one checked.
# Run by scripts/windows.sh.
# Usage: windows_table.sh WINDOWS_BIN_DIR LINUX_DEVICE FONTS_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${VANTOR_PRIVATE_NETWORK:-}" ]; then
  VANTOR_PRIVATE_NETWORK=1 exec bash "$here/../table/testing/private_network.sh" \
    bash "$here/windows_table.sh" "$@"
fi
source "$here/common.sh"
bin_dir="$1" device="$2" fonts="$3"
config="$here/../packaging/mosquitto/try-one-computer.conf"
broker_url="ws://localhost:8080"
command -v mosquitto > /dev/null || fail "mosquitto is needed"

work="$(mktemp -d)"
broker_pid="" device_pid="" wine_pid=""
export WINEPREFIX="$work/prefix"
end_test() {
  exec 3>&- 2> /dev/null || true
  for pid in "$wine_pid" "$device_pid" "$broker_pid"; do
    [ -z "$pid" ] || kill "$pid" 2> /dev/null || true
  done
  /usr/lib/wine/wineserver64 -k 2> /dev/null || true
  rm -rf "$work"
}
trap end_test EXIT
# show_logs: what each side said, for a failure.
show_logs() {
  for log in broker.log device.out device.err window.log; do
    [ -f "$work/$log" ] && { echo "--- $log"; tail -n 30 "$work/$log"; }
  done >&2
}
# wait_for_line PATTERN SECONDS: waits (bounded) for a line of the
# device's output; fails if the device or the window's test ended first.
wait_for_line() {
  local tenths=$(($2 * 10))
  for _ in $(seq 1 "$tenths"); do
    grep -qE "$1" "$work/device.out" 2> /dev/null && return 0
    kill -0 "$device_pid" 2> /dev/null || { show_logs; fail "the Linux device ended"; }
    if [ -n "$wine_pid" ] && ! kill -0 "$wine_pid" 2> /dev/null; then
      show_logs
      fail "the Windows window's test ended first"
    fi
    sleep 0.1
  done
  show_logs
  fail "the Linux device did not say /$1/ within $2 s"
}

mosquitto -c "$config" > "$work/broker.log" 2>&1 &
broker_pid=$!
listening=""
for _ in $(seq 1 100); do
  if (exec 4<> /dev/tcp/127.0.0.1/8080) 2> /dev/null; then
    listening=1
    break
  fi
  sleep 0.1
done
[ -n "$listening" ] || { show_logs; fail "mosquitto did not listen on 8080"; }

# The device reads its commands from a pipe this script holds open.
mkdir "$work/bob"
mkfifo "$work/device.in"
"$device" "$broker_url" Bob "$work/bob" open < "$work/device.in" \
  > "$work/device.out" 2> "$work/device.err" &
device_pid=$!
exec 3> "$work/device.in"
wait_for_line '^ready ' 60
echo "the Linux device Bob opened a sitting on $broker_url"

# Wine hands no QT_ variable to a program; WINEQT_... arrives as QT_... .
(cd "$bin_dir" && env -u DISPLAY WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  WINEQT_QPA_FONTDIR="Z:$fonts" WINEQT_FORCE_STDERR_LOGGING=1 \
  VANTOR_TABLE_BROKER="$broker_url" VANTOR_TABLE_OTHER=Bob \
  timeout -k 10 600 /usr/lib/wine/wine64 ./gunnery_remote_table_tests.exe) \
  > "$work/window.log" 2>&1 &
wine_pid=$!

# The window's draw, checked on Linux.
wait_for_line '^accepted Anna [0-9]+$' 420
echo "the Windows window's draw is checked on the Linux device"
echo "ask Anna" >&3
wait_for_line '^asked [0-9]+$' 120
k="$(sed -n 's/^asked \([0-9]*\)$/\1/p' "$work/device.out" | head -n 1)"
wait_for_line "^accepted Bob $k\$" 120
echo "the Linux device's draw $k is in"

status=0
wait "$wine_pid" || status=$?
wine_pid=""
grep -E '^\[ *(OK|FAILED|PASSED) ' "$work/window.log" || true
if [ "$status" -ne 0 ]; then
  show_logs
  fail "the Windows window's test ended with $status"
fi
! grep -q '^refused' "$work/device.out" || { show_logs; fail "the Linux device refused a message"; }
echo "a Windows window and a Linux device played at one table, each draw checked by the other"
