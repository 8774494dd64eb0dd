#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# A program that never joins a table loads nothing for it: started and
# shown with the table's plugin beside it, as the package installs it, it
# loads neither the plugin nor Qt Network nor Qt WebSockets. The dynamic
# loader names every object it loads, dlopen()ed plugins included
# (LD_DEBUG=files).
# Usage: no_table_at_start.sh EXECUTABLE PLUGIN
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
plugin="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
make_program_dir "$executable" "$work/program"
cp "$plugin" "$work/program/"
make_home "$work/home"
program="$work/program/$(basename "$executable")"
status=0
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loaded" VANTOR_QUIT_WHEN_SHOWN=1 \
  run_in_home "$work/home" 30 "$program" > /dev/null 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "$(basename "$executable") ended with status $status"
ls "$work"/loaded.* > /dev/null 2>&1 || fail "the loader wrote no list of what it loaded"
grep -h "file=.*Qt6Widgets" "$work"/loaded.* > /dev/null ||
  fail "the loader's list does not name Qt Widgets: it is not the list sought"
for library in vantor_table_plugin Qt6Network Qt6WebSockets; do
  if grep -h "file=[^ ]*$library" "$work"/loaded.* > /dev/null; then
    fail "$(basename "$executable") loaded $library at start"
  fi
done
echo "PASS: $(basename "$executable") started without the table"
