#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Builds every fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given number of seconds
# (default 60), starting from the committed seed corpus in fuzz/corpus/.
# Fails on any finding; the input that caused it is kept in build/fuzz/.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$root/build/fuzz"

"$root/scripts/install_packages.sh" run fuzz
# libFuzzer and the sanitizer runtimes of the clang that is installed.
clang_major="$(clang++ -dumpversion | cut -d. -f1)"
"$root/scripts/install_packages.sh" --also "libclang-rt-$clang_major-dev"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_FUZZ=ON -DVANTOR_BUILD_UI=OFF \
  -DBUILD_TESTING=OFF -DVANTOR_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  > /dev/null
cmake --build "$build" --parallel "$(nproc)"

mkdir -p "$build/artifacts"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for corpus in "$root"/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  work="$build/corpus/$name"
  mkdir -p "$work"
  echo "== fuzz_$name for ${seconds}s"
  "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name-" "$work" "$corpus" \
    2> "$build/fuzz_$name.log" || {
      tail -n 60 "$build/fuzz_$name.log" >&2
      echo "fuzz_$name found a fault; see $build/artifacts/" >&2
      exit 1
    }
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/fuzz_$name.log"
done
echo "All fuzz targets ran clean for ${seconds}s each."
