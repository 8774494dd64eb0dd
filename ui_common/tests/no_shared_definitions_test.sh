#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# no_shared_definitions.sh on two small libraries made here, unoptimised as a
# Debug build makes them, so inline functions keep their weak copies:
#   - both call one inline function and one template of a shared header:
#     written once, so the check passes;
#   - both define the same function in their own source: the check fails
#     and names it.
# Usage: no_shared_definitions_test.sh COMPILER
set -euo pipefail
compiler="$1"
check="$(dirname "${BASH_SOURCE[0]}")/no_shared_definitions.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat > "$work/shared.h" <<'CODE'
namespace vantor {
inline int Twice(int x) { return 2 * x; }
template <class T> T Half(T x) { return x / 2; }
}
CODE
# library NAME SOURCE: compiles SOURCE at -O0 into libNAME.a.
library() {
  printf '%s\n' "$2" > "$work/$1.cpp"
  "$compiler" -std=c++20 -O0 -c -I "$work" "$work/$1.cpp" -o "$work/$1.o"
  ar rcs "$work/lib$1.a" "$work/$1.o"
}
library gunnery '#include "shared.h"
namespace vantor { int Gunnery(int x) { return Twice(x) + Half(x); } }'
library movement '#include "shared.h"
namespace vantor { int Movement(int x) { return Twice(x) - Half(x); } }'
library movement_too '#include "shared.h"
namespace vantor { int Gunnery(int x) { return Twice(x) + Half(x); } }'

nm -C "$work/libgunnery.a" | grep -q ' W vantor::Twice(int)' ||
  fail "the compiler kept no weak copy of the inline function, so nothing is tested"

bash "$check" "$work/libgunnery.a" "$work/libmovement.a" > "$work/out" 2>&1 || {
  cat "$work/out" >&2
  fail "two libraries that share only a header's inline functions were refused"
}
status=0
bash "$check" "$work/libgunnery.a" "$work/libmovement_too.a" > "$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || { cat "$work/out" >&2; fail "a function defined twice passed (status $status)"; }
grep -qx 'vantor::Gunnery(int)' "$work/out" || { cat "$work/out" >&2; fail "the report does not name vantor::Gunnery(int)"; }
! grep -q 'Twice\|Half' "$work/out" || { cat "$work/out" >&2; fail "the report names the header's inline functions"; }
echo "weak copies of inline functions pass; a function written twice is named"
