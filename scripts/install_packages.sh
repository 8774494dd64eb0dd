#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages of the named lists in scripts/packages/ (run,
# package, test, fuzz) and any packages named with --also NAME, whichever are
# missing. Quick when nothing is missing: apt is only asked then.
#   scripts/install_packages.sh LIST... [--also PACKAGE]...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

source "$root/scripts/shell_helpers.sh"

wanted=()
# "PACKAGE unless PATH": wanted only where PATH is missing once the others
# are in (a file that another release ships in another package).
conditional=()
while [ "$#" -gt 0 ]; do
  if [ "$1" = --also ]; then
    wanted+=("$2")
    shift 2
    continue
  fi
  list="$root/scripts/packages/$1.txt"
  [ -f "$list" ] || { echo "No package list $list" >&2; exit 2; }
  while IFS= read -r line || [ -n "$line" ]; do
    line="${line%%#*}"
    read -r package word path _ <<< "$line" || true
    [ -n "${package:-}" ] || continue
    if [ "${word:-}" = unless ]; then
      conditional+=("$package $path")
    else
      wanted+=("$package")
    fi
  done < "$list"
  shift
done

install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2> /dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_missing "${wanted[@]}"
then_wanted=()
for entry in "${conditional[@]}"; do
  [ -e "${entry#* }" ] || then_wanted+=("${entry%% *}")
done
if [ "${#then_wanted[@]}" -gt 0 ]; then install_missing "${then_wanted[@]}"; fi
