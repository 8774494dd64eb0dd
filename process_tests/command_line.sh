#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The command line a player may give. --help and --version (and -h, -v)
# answer on standard output and end with status 0, where no display is,
# before anything else happens: no lock, no settings, no history left in
# the home. An option or argument that neither the program nor Qt takes is
# refused by name on standard error, status 1, before the data files are
# read or the lock is taken.
# Usage: command_line.sh EXECUTABLE VERSION SUMMARY
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
version="$2"
summary="$3"
program="$(basename "$executable")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
make_program_dir "$executable" "$work/program"
# A damaged data file: a run that got as far as reading it would say so.
echo "x" > "$work/program/$(ls "$work/program" | grep '\.txt$' | head -n 1)"

# run ENVIRONMENT... -- ARGUMENT...: the program in a fresh home with the
# environment given, its output in $work/stdout and $work/stderr; sets
# `status`.
run() {
  local environment=()
  while [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  shift
  rm -rf "$work/home"
  make_home "$work/home"
  status=0
  env "${environment[@]}" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/home/run" \
    timeout -k 2 20 "$work/program/$program" "$@" > "$work/stdout" 2> "$work/stderr" ||
    status=$?
}
# What the run left in its home besides the empty folders make_home made.
left_behind() {
  (cd "$work/home" && find . -mindepth 1 ! -path ./.config ! -path ./.local \
                          ! -path ./.local/share ! -path ./run)
}
no_display=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

for option in --version -v; do
  run "${no_display[@]}" -- "$option"
  [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "$program $option: status $status"; }
  [ "$(cat "$work/stdout")" = "$program $version" ] ||
    fail "$program $option printed '$(cat "$work/stdout")', not '$program $version'"
  [ ! -s "$work/stderr" ] || { cat "$work/stderr" >&2; fail "$program $option wrote to standard error"; }
  [ -z "$(left_behind)" ] || fail "$program $option left $(left_behind)"
done
echo "$program --version: $(cat "$work/stdout")"

for option in --help -h; do
  run "${no_display[@]}" -- "$option"
  [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "$program $option: status $status"; }
  for wanted in "Usage: " "$summary." "-h, --help" "-v, --version"; do
    grep -qF -- "$wanted" "$work/stdout" ||
      { cat "$work/stdout" >&2; fail "$program $option does not say '$wanted'"; }
  done
  [ ! -s "$work/stderr" ] || { cat "$work/stderr" >&2; fail "$program $option wrote to standard error"; }
  [ -z "$(left_behind)" ] || fail "$program $option left $(left_behind)"
done
echo "$program --help: $(head -n 2 "$work/stdout" | tr '\n' ' ')"

# Refused by name, whatever Qt's own options stand beside it; the damaged
# data file is never read.
for case in "--frobnicate|Unknown option '--frobnicate'." \
            "notes.txt|Unexpected argument 'notes.txt'."; do
  argument="${case%%|*}" expected="${case#*|}"
  run QT_QPA_PLATFORM=offscreen -- -style fusion "$argument"
  [ "$status" -eq 1 ] || { cat "$work/stderr" >&2; fail "$program $argument: status $status, expected 1"; }
  grep -qF "$program: $expected" "$work/stderr" ||
    { cat "$work/stderr" >&2; fail "$program $argument: no \"$expected\" on standard error"; }
  ! grep -q '\.txt:' "$work/stderr" || { cat "$work/stderr" >&2; fail "$program $argument read the data files"; }
  [ -z "$(left_behind)" ] || fail "$program $argument left $(left_behind)"
  echo "$program $argument: $(head -n 1 "$work/stderr")"
done
