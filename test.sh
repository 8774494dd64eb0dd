#!/usr/bin/env bash
# Installs what is missing (scripts/packages/: run, package and test), builds
# everything with warnings as errors in build/test and runs the whole test
# suite. Window tests run headless. Under CI, after that main suite, the logic
# libraries are also built and tested with AddressSanitizer and UBSan, every
# fuzz target runs for ten seconds, the rules are tested with the other
# toolchains, and the Windows downloads and the browser pages are built and
# tested; each of these runs even when an earlier one failed, so every
# result is seen, and the script ends by naming the failed steps.
# Exits non-zero when any step failed.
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
  "$@" || failed+=("$name")
}

main_suite() {
  local build="$root/build/test"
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

# Whether Qt for Windows was already built before this run (see below).
windows_qt_cached=false
if [ -n "${CI:-}" ] && "$root/scripts/qt_for.sh" windows --check > /dev/null; then
  windows_qt_cached=true
fi

step "main suite (build/test)" main_suite

if [ -n "${CI:-}" ]; then
  step "rules with sanitizers (build/sanitize)" sanitized_rules
  # A short fuzz of every parser on each change.
  step "fuzzers (scripts/fuzz.sh 10)" "$root/scripts/fuzz.sh" 10
  # The rules on clang/libc++ and emscripten + Node; the Windows step below
  # runs them (and the window suites) on MinGW-w64 + Wine.
  step "other toolchains (scripts/portability.sh clang wasm)" "$root/scripts/portability.sh" clang wasm
  # The Windows downloads, and the browser pages in headless Chromium. Each
  # needs its own Qt, built once from Debian's source and cached: most of an
  # hour cold. One run never builds both cold, so it stays well inside CI's
  # time: when this run builds the Windows one, a later run builds the web one.
  step "Windows downloads under Wine (scripts/windows.sh)" "$root/scripts/windows.sh"
  if "$root/scripts/qt_for.sh" web --check > /dev/null || $windows_qt_cached; then
    step "browser pages in Chromium (scripts/web.sh --test)" "$root/scripts/web.sh" --test
  else
    echo "test.sh: the browser pages were NOT built or tested: this run built Qt for Windows, and one run builds one Qt at most; the next run builds Qt for the browser and tests the pages"
  fi
  if [ "${#failed[@]}" -eq 0 ]; then
    echo "test.sh: every step passed"
  fi
fi

if [ "${#failed[@]}" -gt 0 ]; then
  echo "test.sh: FAILED: ${failed[*]}" >&2
  exit 1
fi
