#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# A data file that is there but that the player may not read (copied from
# another user's folder with its permissions) ends the start with status 1
# and the message "FILE cannot be opened.", naming the file by its path.
# Usage: unreadable_data_file.sh EXECUTABLE DATA_FILE...
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
shift
program="$(basename "$executable")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

for file in "$@"; do
  dir="$work/$file"
  make_program_dir "$executable" "$dir"
  make_home "$dir/home"
  [ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$dir/home"
  chmod 000 "$dir/$file"
  status=0
  run_in_home "$dir/home" 20 "${unprivileged[@]}" "$dir/$program" 2> "$dir/stderr" ||
    status=$?
  [ "$status" -eq 1 ] || {
    cat "$dir/stderr" >&2
    fail "$program with $file unreadable: exit status $status, expected 1"
  }
  grep -qxF "$program: $dir/$file cannot be opened." "$dir/stderr" || {
    cat "$dir/stderr" >&2
    fail "$program with $file unreadable: no \"$dir/$file cannot be opened.\""
  }
  echo "$program, $file unreadable: $(grep -F "$dir/$file" "$dir/stderr")"
done
