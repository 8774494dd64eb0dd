#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Window tests run headless. Under CI the logic libraries are also built and
# tested with AddressSanitizer and UBSan, and every fuzz target runs for ten
# seconds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$root/scripts/setup.sh"
"$root/scripts/ensure_locale.sh"

export QT_QPA_PLATFORM=offscreen

if [ -n "${CI:-}" ]; then
  sanitized="$root/build/sanitize"
  "$root/scripts/setup.sh" "$sanitized" -DVANTOR_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
  (cd "$sanitized" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure --parallel "$(nproc)")
  # A short fuzz of every parser on each change.
  "$root/scripts/fuzz.sh" 10
fi

build="$root/build/release"
"$root/scripts/setup.sh" "$build"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
