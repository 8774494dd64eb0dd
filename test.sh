#!/usr/bin/env bash
# Installs what is missing (scripts/packages/: run, package and test), builds
# everything with warnings as errors in build/test and runs the whole test
# suite. Window tests run headless. Under CI the logic libraries are also
# built and tested with AddressSanitizer and UBSan, and every fuzz target runs
# for ten seconds; after the main suite the Windows downloads are built and
# tested under Wine (scripts/windows.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$root/scripts/install_packages.sh" run package test
"$root/scripts/ensure_locale.sh"

export QT_QPA_PLATFORM=offscreen

if [ -n "${CI:-}" ]; then
  sanitized="$root/build/sanitize"
  "$root/scripts/setup.sh" "$sanitized" -DVANTOR_WERROR=ON -DVANTOR_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
  (cd "$sanitized" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure --parallel "$(nproc)")
  # A short fuzz of every parser on each change.
  "$root/scripts/fuzz.sh" 10
  "$root/scripts/portability.sh"  # the rules on clang/libc++, MinGW-w64 + Wine, emscripten + Node
fi

build="$root/build/test"
"$root/scripts/setup.sh" "$build" -DBUILD_TESTING=ON -DVANTOR_WERROR=ON
cd "$build"
ctest --output-on-failure --no-tests=error --parallel "$(nproc)"

# Under CI, after the main suite: the Windows downloads, built and tested
# under Wine (the first run builds Qt for Windows, most of an hour).
if [ -n "${CI:-}" ]; then
  "$root/scripts/windows.sh"
fi
