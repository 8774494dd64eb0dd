#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The installed manual pages format without a warning, give whatis a name
# line, and tell what a player needs: where the data files are read from,
# the settings, the exit status and the files.
# Usage: manual_test.sh STAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools man lexgrog
man6="$1/root/usr/share/man/man6"

# man -l PAGE formats without a warning and gives whatis its name line.
formats() {
  local page="$man6/$1.6.gz" warnings
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 > /dev/null)" ||
    fail "man -l $page failed: $warnings"
  [ -z "$warnings" ] || fail "man -l $page warns: $warnings"
  lexgrog "$page" | grep -q "\"$1 - " || fail "lexgrog finds no name line in $page"
}

for command in broadside helmplot; do
  page="$man6/$command.6.gz"
  formats "$command"
  text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2> /dev/null)"
  for wanted in "SYNOPSIS" "Data files" "Settings" "EXIT STATUS" "FILES" \
      "/usr/lib/vantor/" "/usr/games/$command"; do
    grep -qF "$wanted" <<< "$text" || fail "$page does not mention $wanted"
  done
done
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man6/broadside.6.gz" 2> /dev/null |
  grep -qF "~/.config/Vantor/Broadside.conf" ||
  fail "broadside.6 does not name the settings file"
# The checking command's page tells where a log is and how to give the
# passphrase.
formats vantor-table-check
text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man6/vantor-table-check.6.gz" 2> /dev/null)"
for wanted in "SYNOPSIS" "EXIT STATUS" "FILES" "VANTOR_TABLE_PASSPHRASE" \
    "~/.local/share/Vantor/Broadside/tables/" "/usr/lib/vantor/" \
    "/usr/games/vantor-table-check"; do
  grep -qF "$wanted" <<< "$text" ||
    fail "vantor-table-check.6 does not mention $wanted"
done
echo "manual pages: ok"
