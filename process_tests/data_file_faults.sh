#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Each broken data file makes the program end with status 1 within a few
# seconds, naming the file on standard error; it never hangs or crashes.
# LIMIT is how many seconds "a few" may be: an unoptimised build parses a
# 10 MB file several times slower than a player's optimised one.
# Usage: data_file_faults.sh EXECUTABLE LIMIT DATA_FILE...
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
executable="$1"
limit="$2"
shift 2
program="$(basename "$executable")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each fault: a name and a command that breaks "$file" in the current dir.
break_file() {
  local fault="$1" file="$2"
  case "$fault" in
    missing) rm "$file" ;;
    truncated) head -c "$(($(stat -c %s "$file") / 2))" "$file" > cut &&
                 mv cut "$file" ;;
    # Fixed-seed random bytes (no NUL, so the reader gets past its first
    # check), so a failure can be repeated.
    random_bytes) LC_ALL=C awk 'BEGIN { srand(20261213);
                    for (i = 0; i < 8192; i++) printf "%c", 1 + int(rand() * 255) }' \
                    > "$file" ;;
    # 50 MB is refused by its size; 10 MB goes through the parser.
    huge_digits) rm "$file" && { yes '1234567890,' | tr -d '\n' |
                   head -c 52428800 > "$file" || true; } ;;
    large_digits) rm "$file" && { yes '1234567890,' | tr -d '\n' |
                    head -c 10485760 > "$file" || true; } ;;
    directory) rm "$file" && mkdir "$file" ;;
    nul_bytes) printf '1,2,3\0,4\n' > "$file" && cat "$file.orig" >> "$file" ;;
  esac
}

checked=0
for file in "$@"; do
  for fault in missing truncated random_bytes huge_digits large_digits directory \
      nul_bytes; do
    dir="$work/$fault-$file"
    make_program_dir "$executable" "$dir"
    make_home "$dir/home"
    cp "$dir/$file" "$dir/$file.orig"
    (cd "$dir" && break_file "$fault" "$file")
    status=0
    start=$SECONDS
    run_in_home "$dir/home" $((limit * 4)) "$dir/$program" 2> "$dir/stderr" || status=$?
    elapsed=$((SECONDS - start))
    [ "$status" -eq 1 ] || {
      cat "$dir/stderr" >&2
      fail "$program with $fault $file: exit status $status, expected 1"
    }
    grep -qF "$dir/$file" "$dir/stderr" || {
      cat "$dir/stderr" >&2
      fail "$program with $fault $file: standard error does not name $dir/$file"
    }
    [ "$elapsed" -le "$limit" ] || fail "$program with $fault $file took ${elapsed}s"
    echo "$program, $fault $file: $(head -n 1 "$dir/stderr")"
    checked=$((checked + 1))
    rm -rf "$dir"
  done
done
echo "$checked faults, each refused with the file named"
