#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Installs what is missing (scripts/packages/: run, package and test), builds
# everything with warnings as errors in build/test and runs the whole test
# suite. Window tests run headless. Under CI, after that main suite, the logic
# libraries are also built and tested with AddressSanitizer and UBSan, every
# fuzz target runs for ten seconds, the rules are tested with the other
# toolchains, the main suite runs again in the Debian 13 build root, the
# Windows downloads and the browser pages are built and tested there (the
# root and both Qts are made the first time, and cached), and
# scripts/release.sh gathers every download into one release folder; each
# of these runs even when an earlier one failed, so every result is seen,
# and the script ends by naming the failed steps, each step saying how long
# it took. Exits non-zero when any step failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$root/scripts/install_packages.sh" run package test
"$root/scripts/ensure_locale.sh"

export QT_QPA_PLATFORM=offscreen

failed=()
# step NAME COMMAND...: runs COMMAND and notes a failure instead of stopping,
# so the steps after it still run. COMMAND runs with errexit off (it is
# tested), so the functions below chain their commands with &&.
step() {
  local name="$1"
  shift
  local start=$SECONDS
  "$@" || failed+=("$name")
  echo "test.sh: $name: $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
}

main_suite() {
  # In the Debian 13 build root the same suite builds against that system's
  # Qt, in a folder of its own.
  local build="$root/build/${VANTOR_BUILD_ROOT:+root-}test"
  "$root/scripts/build.sh" "$build" -DBUILD_TESTING=ON -DVANTOR_WERROR=ON &&
    (cd "$build" && ctest --output-on-failure --no-tests=error --parallel "$(nproc)")
}

sanitized_rules() {
  local build="$root/build/sanitize"
  "$root/scripts/build.sh" "$build" -DVANTOR_WERROR=ON -DVANTOR_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all" &&
    (cd "$build" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --output-on-failure --parallel "$(nproc)")
}

step "main suite (build/test)" main_suite

if [ -n "${CI:-}" ]; then
  step "rules with sanitizers (build/sanitize)" sanitized_rules
  # A short fuzz of every parser on each change.
  step "fuzzers (scripts/fuzz.sh 10)" "$root/scripts/fuzz.sh" 10
  # The rules on clang/libc++ and emscripten + Node; the Windows step below
  # runs them (and the window suites) on MinGW-w64 + Wine.
  step "other toolchains (scripts/portability.sh clang wasm)" "$root/scripts/portability.sh" clang wasm
  # The same main suite against Debian 13's Qt, in the build root (made
  # here the first time).
  step "main suite in the Debian 13 root (build/root-test)" "$root/scripts/build_root.sh" env CI= ./test.sh
  # The Windows downloads under Wine and the browser pages in Chromium,
  # WebKit and Firefox, both built in the root, each with a Qt of its own
  # (made the first time, and kept).
  step "Qt for Windows (scripts/qt_for.sh windows)" "$root/scripts/build_root.sh" scripts/qt_for.sh windows
  step "Windows downloads under Wine (scripts/windows.sh)" "$root/scripts/windows.sh"
  step "Qt for the browser (scripts/qt_for.sh web)" "$root/scripts/build_root.sh" scripts/qt_for.sh web
  step "browser pages in three engines (scripts/web.sh --test)" "$root/scripts/web.sh" --test
  # Every download in one release folder, with its checksums: the two steps
  # above built and tested the Windows downloads and the pages, which it
  # takes as they are if made from this very source.
  step "release folder (scripts/release.sh --reuse)" "$root/scripts/release.sh" --reuse
  if [ "${#failed[@]}" -eq 0 ]; then
    echo "test.sh: every step passed"
  fi
fi

if [ "${#failed[@]}" -gt 0 ]; then
  echo "test.sh: FAILED: ${failed[*]}" >&2
  exit 1
fi
