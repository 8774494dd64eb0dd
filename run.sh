#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Installs what building and running need (scripts/packages/run.txt) where it
# is missing, builds the programs alone in a Release build (no tests, no
# benchmark) and starts them. Warnings do not stop this build: a newer
# compiler may know more.
#   ./run.sh Broadside | ./run.sh Helmplot | ./run.sh   (both)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$root/build/release"
"$root/scripts/install_packages.sh" run
# Only the programs: nothing else lands in their folder, which players copy.
"$root/scripts/build.sh" "$build" -DBUILD_TESTING=OFF -DVANTOR_WERROR=OFF \
  -- Broadside Helmplot

programs=("$@")
[ "${#programs[@]}" -eq 0 ] && programs=(Broadside Helmplot)

pids=()
for name in "${programs[@]}"; do
  case "$name" in
    Broadside|Helmplot) ;;
    *) echo "Unknown program '$name'; choose Broadside or Helmplot." >&2; exit 2 ;;
  esac
  exe="$build/bin/$name"
  if [ ! -x "$exe" ]; then
    echo "$name is not built yet." >&2
    exit 1
  fi
  "$exe" &
  pids+=("$!")
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=$?
done
exit "$status"
