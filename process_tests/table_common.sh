# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Shared by the process tests that put programs at a table: the network
# namespace they run in, the broker they start there and a headless Linux
# device (table_fault_device) driven by its standard input. Source
# common.sh first. The caller's EXIT trap ends what these start:
# $broker_pid and $device_pid.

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

# device_gone: what wait_for_device does when the device ended or the
# caller's other process did; the caller may set it to check its own.
device_gone() { ! kill -0 "$device_pid" 2> /dev/null && echo "the Linux device ended"; }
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
