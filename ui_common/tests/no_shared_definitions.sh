#!/usr/bin/env bash
# Fails when a vantor:: function is defined in more than one of the given
# static libraries: code both windows need belongs in ui_common, once.
# Usage: no_shared_definitions.sh LIBRARY LIBRARY...
set -euo pipefail
[ "$#" -ge 2 ] || { echo "usage: $0 LIBRARY LIBRARY..." >&2; exit 2; }

definitions() {
  # Code symbols, demangled: global and file-local functions, and inline
  # functions and templates that a library keeps a copy of (weak).
  nm -C --defined-only "$1" | awk '$2 ~ /^[TtWw]$/' |
    cut -d' ' -f3- | grep '^vantor::' | sort -u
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
