#!/usr/bin/env bash
# Installs what is missing (scripts/packages/: run, package and test), builds
# everything with warnings as errors in build/test and runs the whole test
# suite. Window tests run headless. Under CI, after that main suite, the logic
# libraries are also built and tested with AddressSanitizer and UBSan, every
# fuzz target runs for ten seconds, and the rules are tested with the other
# toolchains; each of these runs even when an earlier one failed, so every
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

step "main suite (build/test)" main_suite

if [ -n "${CI:-}" ]; then
  step "rules with sanitizers (build/sanitize)" sanitized_rules
  # A short fuzz of every parser on each change.
  step "fuzzers (scripts/fuzz.sh 10)" "$root/scripts/fuzz.sh" 10
  # The rules on clang/libc++, MinGW-w64 + Wine, emscripten + Node.
  step "other toolchains (scripts/portability.sh)" "$root/scripts/portability.sh"
  if [ "${#failed[@]}" -eq 0 ]; then
    echo "test.sh: every step passed"
  fi
fi

if [ "${#failed[@]}" -gt 0 ]; then
  echo "test.sh: FAILED: ${failed[*]}" >&2
  exit 1
fi
