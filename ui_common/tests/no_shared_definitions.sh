#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Fails when a vantor:: function is defined in more than one of the given
# static libraries: code both windows need belongs in ui_common, once.
# Usage: no_shared_definitions.sh LIBRARY LIBRARY...
set -euo pipefail
[ "$#" -ge 2 ] || { echo "usage: $0 LIBRARY LIBRARY..." >&2; exit 2; }

definitions() {
  # Code symbols, demangled: global (T) and file-local (t) functions, the
  # ones written in the library's own source files. An inline function or a
  # template instance that a library keeps a copy of is weak (W, or V for
  # objects), and an unoptimised build keeps one in every library that calls
  # it; the linker keeps one of them, and its source is written once, in a
  # header, so those do not count.
  nm -C --defined-only "$1" | awk '$2 ~ /^[Tt]$/' |
    cut -d' ' -f3- | grep '^vantor::' | sort -u || true
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
index=0
for library in "$@"; do
  [ -f "$library" ] || { echo "no such library: $library" >&2; exit 2; }
  index=$((index + 1))
  definitions "$library" > "$work/$index.symbols"
  echo "$(basename "$library"): $(wc -l < "$work/$index.symbols") vantor:: functions"
done
shared="$(sort "$work"/*.symbols | uniq -d)"
if [ -n "$shared" ]; then
  echo "defined in more than one library:" >&2
  echo "$shared" >&2
  exit 1
fi
echo "no vantor:: function is defined twice"
