#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Configures and builds one build folder: the shared build step of run.sh,
# test.sh and scripts/package.sh. A Release build unless the extra arguments
# name another CMAKE_BUILD_TYPE. Fast when nothing changed: CMake rebuilds
# only what changed. The packages it needs are installed beforehand
# by scripts/install_packages.sh.
#
# Usage: scripts/build.sh BUILD_DIR [extra cmake arguments...] [-- TARGET...]
#   Targets after "--" build only those (run.sh builds only the programs);
#   without them, everything.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
shift
arguments=()
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
  arguments+=("$1")
  shift
done
[ "$#" -gt 0 ] && shift
targets=()
[ "$#" -gt 0 ] && targets=(--target "$@")
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "${arguments[@]}" > /dev/null
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
