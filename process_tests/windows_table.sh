#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# A Windows program at a table on the Linux broker: the project's
# one-computer mosquitto configuration (packaging/mosquitto/), a headless
# Linux device of the same program (table_fault_device, driven by its
# standard input) and, under Wine, the program's Windows window with the
# table part linked in as in the .exe (gunnery_remote_table_tests.exe,
# movement_remote_table_tests.exe), all in one network namespace with only
# loopback. The window joins through its "Table" dialog; one result is
# made on each side and checked on both.
#   broadside: the window draws first; the Linux device checks that draw,
#     then draws itself, and the window sees that one checked.
#   helmplot: the Linux device gets a result first, once the window sits
#     at the table, and the window sees it checked; then the window gets
#     one, which the Linux device checks.
# Run by scripts/windows.sh.
# Usage: windows_table.sh broadside|helmplot WINDOWS_BIN_DIR LINUX_DEVICE FONTS_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"
source "$here/table_common.sh"
in_private_network "$here/windows_table.sh" "$@"
program="$1" bin_dir="$2" device="$3" fonts="$4"
case "$program" in
  broadside) suite=gunnery_remote_table_tests device_program=() ;;
  helmplot) suite=movement_remote_table_tests device_program=(helmplot) ;;
  *) fail "windows_table.sh: broadside or helmplot, not '$program'" ;;
esac

wine_table_test
table_logs=("$work/broker.log" "$work/window.log")
partner_name="the Windows window's test"

start_broker "$try_broker_config" "$work/broker.log" 8080
start_device "$device" "$try_broker_url" Bob "$work/bob" "${device_program[@]}"
echo "the Linux $program device Bob opened a sitting on $try_broker_url"

# Wine hands no QT_ variable to a program; WINEQT_... arrives as QT_... .
(cd "$bin_dir" && env -u DISPLAY WINEQT_QPA_FONTDIR="Z:$fonts" \
  VANTOR_TABLE_BROKER="$try_broker_url" VANTOR_TABLE_OTHER=Bob \
  timeout -k 10 600 /usr/lib/wine/wine64 "./$suite.exe") \
  > "$work/window.log" 2>&1 &
partner_pid=$!

# The Linux device's result: asked once the window answers it.
device_draws() {
  local k
  k="$(device_asks Anna)"
  wait_for_device "^accepted Bob $k\$" 120
  echo "the Linux device's result $k is in, answered by the Windows window"
}
case "$program" in
  broadside)
    wait_for_device '^accepted Anna [0-9]+$' 420
    echo "the Windows window's draw is checked on the Linux device"
    device_draws
    ;;
  helmplot)
    device_draws
    wait_for_device '^accepted Anna [0-9]+$' 300
    echo "the Windows window's result is checked on the Linux device"
    ;;
esac

status=0
wait "$partner_pid" || status=$?
partner_pid=""
grep -E '^\[ *(OK|FAILED|PASSED) ' "$work/window.log" || true
if [ "$status" -ne 0 ]; then
  show_table_logs "${table_logs[@]}" "$work/bob/device.out"
  fail "the Windows window's test ended with $status"
fi
! grep -q '^refused' "$work/bob/device.out" || {
  show_table_logs "$work/bob/device.out"
  fail "the Linux device refused a message"
}
echo "a Windows $program window and a Linux device played at one table, each result checked by the other"
