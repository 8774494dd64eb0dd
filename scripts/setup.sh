#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages listed in
# scripts/packages.txt that are missing, then configures and builds one build
# folder. Fast when nothing changed: apt is only asked when a package is
# missing, and CMake rebuilds only what changed.
#
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  local wanted=() missing=()
  while IFS= read -r line; do
    line="${line%%#*}"
    line="$(echo "$line" | tr -d '[:space:]')"
    [ -n "$line" ] && wanted+=("$line")
  done < "$root/scripts/packages.txt"
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

configure_and_build() {
  local build_dir="$1"; shift
  cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" > /dev/null
  cmake --build "$build_dir" --parallel "$(nproc)"
}

install_missing_packages
if [ "$#" -ge 1 ]; then
  configure_and_build "$@"
fi
