#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Load time by hand: how long the browser pages take to show their window
# on a slow tablet on a café's network, against the floor of a minimal Qt
# Widgets page built with the same Qt and the same flags. Not a test: it
# reports only. See run.py for what is measured and how.
#
# Usage: bench/load_time/run.sh [RUNS]     (RUNS defaults to 5)
#
# Run scripts/web.sh first: this measures its build/web/ and builds the
# floor in its build folder, so both have the same Qt and flags. Runs in the
# Debian 13 build root, as scripts/web.sh does.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
script=bench/load_time/run.sh
source "$root/bench/web_build.sh"
site="$root/build/web"
cmake --build "$build" --parallel 2 --target load_time_floor

# The floor's site: its page, module and Qt's loader, and a service worker
# that keeps them, made as the pages' is (scripts/web_site.sh).
floor="$root/build/load-time-floor"
rm -rf "$floor"
mkdir -p "$floor"
cp "$build/bin/load_time_floor.js" "$build/bin/load_time_floor.wasm" \
  "$qt/plugins/platforms/qtloader.js" "$root/bench/load_time/floor.html" "$floor/"
version="$(cat "$floor"/* | sha256sum | cut -c1-16)"
sed -e "s|@VERSION@|$version|" \
  -e "s|@FILES@|\"floor.html\", \"load_time_floor.js\", \"load_time_floor.wasm\", \"qtloader.js\"|" \
  "$root/web/service-worker.js" > "$floor/service-worker.js"
for file in load_time_floor.wasm load_time_floor.js; do
  printf '  floor %-22s %9s bytes, %9s gzipped\n' "$file" "$(stat -c %s "$floor/$file")" \
    "$(gzip -9c "$floor/$file" | wc -c)"
done

/usr/bin/python3 "$root/bench/load_time/run.py" "$site" "$floor" "${1:-5}"
