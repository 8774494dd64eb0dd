#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Configures and builds one build folder: the shared build step of run.sh,
# test.sh and scripts/package.sh. A Release build unless the extra arguments
# name another CMAKE_BUILD_TYPE. Fast when nothing changed: CMake rebuilds
# only what changed. The packages it needs are installed beforehand
# by scripts/install_packages.sh.
#
# Usage: scripts/build.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
shift
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" > /dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
