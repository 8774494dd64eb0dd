#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The installed checking command, started through its command in games/
# with no --data, finds the installed data files and checks a real table
# log: the log holds; with one byte of a message changed, or with another
# passphrase, it fails.
# Usage: table_check_test.sh STAGE_DIR LOG_WRITER
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
stage="$1"
writer="$2"
usr="$stage/root/usr"
command="$usr/games/vantor-table-check"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passphrase="Three ships at dawn"

[ -L "$command" ] || fail "games/vantor-table-check is not a link"
[ "$(readlink "$command")" = "../lib/vantor/vantor-table-check" ] ||
  fail "games/vantor-table-check points to $(readlink "$command")"
"$writer" "$usr/lib/vantor" "$passphrase" "$work/table.jsonl" ||
  fail "no table log was written"
printf '%s\n' "$passphrase" > "$work/passphrase"

# One byte changed, as a player who edits a copy would: the first digit of
# the card the last result dealt, so the line still reads as a message.
perl -pe 'if (eof) { s/(card\W+)(\d)/$1 . ($2 == 9 ? 8 : $2 + 1)/e }' \
  "$work/table.jsonl" > "$work/changed.jsonl"
[ "$(cmp -l "$work/table.jsonl" "$work/changed.jsonl" | wc -l)" -eq 1 ] ||
  fail "the changed log does not differ in one byte"

# check NAME STATUS LAST_LINE ARGUMENT...: the command, run from a folder
# without data files, ends with STATUS and its last line starts LAST_LINE.
check() {
  local name="$1" wanted="$2" last="$3" status=0
  shift 3
  (cd "$work" && timeout 60 "$command" "$@") > "$work/out" 2>&1 || status=$?
  if [ "$status" -eq "$wanted" ] && [[ "$(tail -n 1 "$work/out")" == "$last"* ]]; then
    return 0
  fi
  cat "$work/out" >&2
  fail "$name: status $status, wanted $wanted and \"$last\""
}
check "the log as written" 0 "The log holds." \
  --passphrase-file "$work/passphrase" "$work/table.jsonl"
grep -q "^Table Friday, sitting s1, broadside: " "$work/out" ||
  fail "no line naming the table: $(cat "$work/out")"
grep -q "^Anna's result 1 holds (checked with Bob): " "$work/out" ||
  fail "Anna's draw was not checked: $(cat "$work/out")"
check "the passphrase on standard input" 0 "The log holds." \
  "$work/table.jsonl" < "$work/passphrase"
check "one byte changed" 1 "The log fails:" \
  --passphrase-file "$work/passphrase" "$work/changed.jsonl"
VANTOR_TABLE_PASSPHRASE="Four ships at dusk" \
  check "another passphrase" 1 "The log fails:" "$work/table.jsonl"
check "a log that is not there" 2 "" \
  --passphrase-file "$work/passphrase" "$work/none.jsonl"
echo "installed checking command: ok"
