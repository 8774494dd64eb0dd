#!/usr/bin/env bash
# Shared build step of run.sh, test.sh and scripts/package.sh: configures and
# builds one build folder as a Release build. Fast when nothing changed: CMake
# rebuilds only what changed. The packages it needs are installed beforehand
# by scripts/install_packages.sh.
#
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
shift
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" > /dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
