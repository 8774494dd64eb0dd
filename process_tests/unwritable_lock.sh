#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# When the lock file that tells a running copy cannot be written (no runtime
# directory, and a temporary directory the user may not write to), Broadside
# runs unguarded rather than refusing to start: started from a folder that
# lacks a card file, it gets as far as loading the cards, and says so.
# Usage: unwritable_lock.sh EXECUTABLE DATA_FILE
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
missing="$2"
program="$(basename "$executable")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
make_program_dir "$executable" "$work/program"
rm "$work/program/$missing"
mkdir -p "$work/home/.config" "$work/closed"
[ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$work/home"
chmod 555 "$work/closed"

status=0
env -u XDG_RUNTIME_DIR HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  TMPDIR="$work/closed" QT_QPA_PLATFORM=offscreen \
  timeout -k 2 20 "${unprivileged[@]}" "$work/program/$program" 2> "$work/stderr" ||
  status=$?
[ -z "$(find "$work" -name "$program*.lock")" ] ||
  fail "a lock file was written after all, so nothing is tested: $(find "$work" -name "$program*.lock")"
[ "$status" -eq 1 ] || {
  cat "$work/stderr" >&2
  fail "with no place for its lock file, $program ended with status $status, expected 1"
}
! grep -q "Application already running" "$work/stderr" ||
  fail "with no place for its lock file, $program claimed a copy was running"
grep -qF "$work/program/$missing" "$work/stderr" || {
  cat "$work/stderr" >&2
  fail "$program did not get as far as loading the cards"
}
echo "no place for the lock file: $program ran on to loading the cards"
