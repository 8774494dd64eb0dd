#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Builds the rules libraries (common, gunnery, movement), the shared table's
# MQTT codec (plain C++, table/mqtt) and their GoogleTest suites with three
# more toolchains than the everyday GCC build, runs every suite, and fails if
# any test fails:
#   clang   clang with libc++ (the C++ library of macOS), run natively;
#   mingw   MinGW-w64, statically linked Windows executables, run under Wine;
#   wasm    emscripten's WebAssembly, run under Node on the real file system.
# GoogleTest is built from the sources Debian ships, once per toolchain.
# Installs the Debian packages it needs when they are missing (the lists run,
# test and portability in scripts/packages/). ./test.sh runs it under CI; a
# developer can run it alone, for all toolchains or some:
#
# Usage: scripts/portability.sh [clang] [mingw] [wasm]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/portability"
jobs="$(nproc)"
toolchains=("$@")
[ "${#toolchains[@]}" -gt 0 ] || toolchains=(clang mingw wasm)

source "$root/scripts/cross_steps.sh"

# Release builds at -O1: optimised like a player's build, but about twice as
# quick to build as -O3 (emscripten's -O3 link alone takes many seconds).
release=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
         -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG")

# Builds GoogleTest, then the rules and their suites, with one toolchain.
# Usage: build NAME TOOLCHAIN_FILE [extra cmake arguments for GoogleTest...]
build() {
  local name="$1" toolchain="$root/cmake/toolchains/$2"; shift 2
  local dir="$out/$name"
  build_googletest "$dir" "$toolchain" "${release[@]}" "$@"
  # The rules find fast_float in a folder holding nothing else: a cross
  # compiler must never see the build machine's /usr/include.
  quietly "$dir/rules.log" cmake -S "$root" -B "$dir/rules" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${release[@]}" \
    -DVANTOR_BUILD_UI=OFF -DBUILD_TESTING=ON -DVANTOR_WERROR=ON \
    -DFAST_FLOAT_INCLUDE_DIR="$out/include" \
    -DGTest_DIR="$dir/googletest-install/lib/cmake/GTest" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
  quietly "$dir/rules.log" cmake --build "$dir/rules" --parallel "$jobs"
}

failures=0
declare -A counts  # suite -> test count of the first toolchain that ran it

# Runs each suite once and prints its count, outcome and every skip reason.
# Usage: run_suites NAME LABEL SUFFIX [runner...]
run_suites() {
  local name="$1" label="$2" suffix="$3"; shift 3
  local dir="$out/$name"
  echo "== $label (built in $((SECONDS - toolchain_start)) s)"
  for suite in common_tests gunnery_tests movement_tests mqtt_tests; do
    local status=0 total
    run_gtest_suite "$dir" "$dir/rules/bin" "$suite" "$suffix" "$@" || status=$?
    total="$suite_total"
    if [ "$status" -ne 0 ]; then
      echo "   $suite FAILED on $label (exit $status)"
      failures=$((failures + 1))
    elif [ -n "${counts[$suite]:-}" ] && [ "${counts[$suite]}" != "$total" ]; then
      echo "   $suite ran $total tests here but ${counts[$suite]} on another toolchain"
      failures=$((failures + 1))
    fi
    counts[$suite]="${counts[$suite]:-$total}"
  done
}

# Wine in a throw-away prefix, quiet and without a display; the prefix is
# made on first start (some seconds; without the Mono and Gecko installers)
# and removed afterwards.
wine_prefix=""
cleanup() {
  if [ -n "$wine_prefix" ]; then
    WINEPREFIX="$wine_prefix" /usr/lib/wine/wineserver64 -w || true
    rm -rf "$wine_prefix"
  fi
}
trap cleanup EXIT

start=$SECONDS
"$root/scripts/install_packages.sh" run test portability
mkdir -p "$out/include"
ln -sfn /usr/include/fast_float "$out/include/fast_float"

for toolchain in "${toolchains[@]}"; do
  toolchain_start=$SECONDS
  case "$toolchain" in
    clang)
      build clang clang-libcxx.cmake
      run_suites clang "clang $(clang -dumpversion) with libc++, native" ""
      ;;
    mingw)
      build mingw mingw-w64.cmake
      wine_prefix="$(mktemp -d)"
      run_suites mingw "MinGW-w64 g++ $(x86_64-w64-mingw32-g++-posix -dumpversion), static, under Wine" ".exe" \
        env -u DISPLAY WINEPREFIX="$wine_prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        /usr/lib/wine/wine64
      ;;
    wasm)
      # Linking runs emscripten's JavaScript optimiser, which needs Debian's
      # acorn module; a Node from elsewhere does not look in Debian's folder.
      export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
      # The WebAssembly here has no threads; GoogleTest does without.
      build wasm emscripten.cmake -Dgtest_disable_pthreads=ON
      run_suites wasm "emscripten $(emcc -dumpversion) WebAssembly, under Node $(node --version)" ".js" node
      ;;
    *)
      echo "Unknown toolchain '$toolchain' (use clang, mingw, wasm)" >&2
      exit 2
      ;;
  esac
done

echo "Portability: ${#toolchains[@]} toolchain(s) in $((SECONDS - start)) s, $failures failure(s)"
[ "$failures" -eq 0 ]
