#!/usr/bin/env bash
# Installs the Debian packages of the named lists in scripts/packages/ (run,
# package, test, fuzz) and any packages named with --also NAME, whichever are
# missing. Quick when nothing is missing: apt is only asked then.
#   scripts/install_packages.sh LIST... [--also PACKAGE]...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

wanted=()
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
    line="$(echo "$line" | tr -d '[:space:]')"
    [ -n "$line" ] && wanted+=("$line")
  done < "$list"
  shift
done

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2> /dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
