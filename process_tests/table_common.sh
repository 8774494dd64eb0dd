# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Shared by the process tests that put programs at a table: the network
# namespace they run in, the broker they start there, a headless Linux
# device (table_fault_device) driven by its standard input, and the set-up
# of a test that plays a Windows program under Wine against it. Source
# common.sh first. The caller's EXIT trap ends what these start:
# $broker_pid and $device_pid (wine_table_test's does).

table_tests_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The project's one-computer broker configuration, and where it listens.
try_broker_config="$table_tests_dir/../packaging/mosquitto/try-one-computer.conf"
try_broker_url="ws://localhost:8080"
broker_pid="" device_pid=""

# in_private_network SCRIPT ARGUMENTS...: unless already there, runs the
# script again, whole, in a network namespace of its own with only
# loopback, so that the broker it starts listens nowhere beyond the
# machine (Debian 12's mosquitto binds its WebSockets listener to every
# interface).
in_private_network() {
  [ -n "${VANTOR_PRIVATE_NETWORK:-}" ] && return 0
  VANTOR_PRIVATE_NETWORK=1 exec bash \
    "$table_tests_dir/../table/testing/private_network.sh" bash "$@"
}

# start_broker CONFIG LOG PORT...: starts mosquitto with CONFIG, writing
# to LOG, sets broker_pid, and waits (bounded) until it listens on every
# PORT of loopback.
start_broker() {
  local config="$1" log="$2"
  shift 2
  command -v mosquitto > /dev/null || fail "mosquitto is needed"
  mosquitto -c "$config" > "$log" 2>&1 &
  broker_pid=$!
  local port listening
  for port in "$@"; do
    listening=""
    for _ in $(seq 1 100); do
      if (exec 4<> "/dev/tcp/127.0.0.1/$port") 2> /dev/null; then
        listening=1
        break
      fi
      kill -0 "$broker_pid" 2> /dev/null || break
      sleep 0.1
    done
    [ -n "$listening" ] || { cat "$log" >&2; fail "mosquitto did not listen on $port"; }
  done
}

# has_checked_row COPIED FIRST PLAYER: whether the copied history COPIED
# holds a row whose first program cell (after "Time") is FIRST, made by
# PLAYER and checked: "Player" and "Check" are the last two columns at a
# table.
has_checked_row() {
  awk -F'\t' -v first="$2" -v by="$3" '
    $2 == first && $(NF - 1) == by && $NF == "Checked" { found = 1 }
    END { exit !found }' <<< "$1"
}

# start_device DEVICE URL PLAYER DIR [helmplot]: starts the headless Linux
# device DEVICE as PLAYER on a new sitting at URL, with its files in DIR,
# and waits for it to be ready. It reads its commands from DIR/device.in,
# held open on descriptor 3 (say_to_device), and writes what happens to
# DIR/device.out, which wait_for_device reads. Sets device_pid.
start_device() {
  local device="$1" url="$2" player="$3" dir="$4"
  shift 4
  mkdir -p "$dir"
  mkfifo "$dir/device.in"
  "$device" "$url" "$player" "$dir" open "$@" < "$dir/device.in" \
    > "$dir/device.out" 2> "$dir/device.err" &
  device_pid=$!
  device_dir="$dir"
  exec 3> "$dir/device.in"
  wait_for_device '^ready ' 60
}

say_to_device() { echo "$*" >&3; }

# The process a test plays against the device, if any: its pid, and what
# to call it when it ends before the device said what was waited for.
partner_pid="" partner_name=""
# device_gone: why wait_for_device waits in vain, if it does: the device
# or the partner ended.
device_gone() {
  if ! kill -0 "$device_pid" 2> /dev/null; then
    echo "the Linux device ended"
  elif [ -n "$partner_pid" ] && ! kill -0 "$partner_pid" 2> /dev/null; then
    echo "$partner_name ended first"
  fi
}
# show_table_logs FILE...: the tail of each file there, for a failure.
show_table_logs() {
  local log
  for log in "$@"; do
    [ -f "$log" ] && { echo "--- $log"; tail -n 30 "$log"; }
  done >&2
  return 0
}
# table_logs: the files show_table_logs shows; the caller may add its own.
table_logs=()

# wait_for_device PATTERN SECONDS: waits (bounded) for a line of the
# device's output; fails when device_gone says why it cannot come.
wait_for_device() {
  local tenths=$(($2 * 10)) gone
  for _ in $(seq 1 "$tenths"); do
    grep -qE "$1" "$device_dir/device.out" 2> /dev/null && return 0
    gone="$(device_gone || true)"
    if [ -n "$gone" ]; then
      show_table_logs "${table_logs[@]}" "$device_dir/device.out" "$device_dir/device.err"
      fail "$gone"
    fi
    sleep 0.1
  done
  show_table_logs "${table_logs[@]}" "$device_dir/device.out" "$device_dir/device.err"
  fail "the Linux device did not say /$1/ within $2 s"
}

# device_asks OTHER: the device asks for a result once OTHER answers it,
# asking again (bounded) while OTHER is still sitting down (the device
# gives up on one ask after 20 s); prints the k asked for. The caller
# waits for "accepted <player> <k>".
device_asks() {
  local other="$1" said k=""
  for _ in $(seq 1 15); do
    said="$(grep -cE '^(asked|failed) ' "$device_dir/device.out" || true)"
    say_to_device "ask $other"
    for _ in $(seq 1 300); do
      [ "$(grep -cE '^(asked|failed) ' "$device_dir/device.out" || true)" -gt "$said" ] && break
      sleep 0.1
    done
    k="$(grep -E '^(asked|failed) ' "$device_dir/device.out" | tail -n 1 |
      sed -n 's/^asked \([0-9]*\)$/\1/p')"
    [ -n "$k" ] && break
  done
  [ -n "$k" ] || {
    show_table_logs "${table_logs[@]}" "$device_dir/device.out"
    fail "the Linux device could not ask with $other answering"
  }
  echo "$k"
}

# wine_table_test: the set-up of a test that plays a Windows program under
# Wine against the Linux device: a temporary folder `work` with a fresh
# Wine prefix in it (Qt's messages to standard error, no Mono or Gecko
# installers), and an EXIT trap that ends the partner, the device, the
# broker, the prefix's Wine processes and the X screen, if started, and
# removes the folder.
wine_table_test() {
  work="$(mktemp -d)"
  xvfb_pid=""
  export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    WINEQT_FORCE_STDERR_LOGGING=1
  trap end_wine_table_test EXIT
}
end_wine_table_test() {
  exec 3>&- 2> /dev/null || true
  local pid
  for pid in "$partner_pid" "$device_pid" "$broker_pid"; do
    [ -z "$pid" ] || kill "$pid" 2> /dev/null || true
  done
  /usr/lib/wine/wineserver64 -k 2> /dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
