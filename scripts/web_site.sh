#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Lays out the browser build's folder of static files from the module built
# for WebAssembly (TableAids: its .js, .wasm and .data, both programs in
# one, web/CMakeLists.txt), Qt's loader and the pages in web/: see
# scripts/web.sh, which calls it, and prints the sizes a player downloads.
#
# The programs, their windows' sizes and their data files come from
# programs.txt, which CMake writes beside BIN_DIR (vantor_program in
# cmake/VantorProgram.cmake): "<program> <width> <height> <data files...>"; what the
# pages tell of each program, from its record in program_records.tsv there:
# "<program> <display name> <summary> <version> <licence> <desktop file
# name>", tab-separated.
#
# The files the pages load by name (the module, Qt's loader, page.js and
# page.css) carry a hash of their contents in their names, and the module's
# .js names its own .wasm and .data that way: a browser that holds an old
# file, in its cache or the service worker's, can never pair it with a new
# one, since a new build asks for other names.
#
# Usage: scripts/web_site.sh BIN_DIR QTLOADER_JS OUT_DIR
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/shell_helpers.sh"
bin="$1"
qtloader="$2"
out="$3"
programs="$bin/../programs.txt"
records="$bin/../program_records.tsv"
for file in "$programs" "$records"; do
  [ -f "$file" ] || { echo "no $file: configure the build first" >&2; exit 1; }
done

module=TableAids
rm -rf "$out"
mkdir -p "$out"

# FILE's name with the first 12 hex digits of its SHA-256 before the
# extension: page.js -> page-0123456789ab.js.
hashed_name() {
  local name="${1##*/}"
  echo "${name%.*}-$(sha256sum "$1" | cut -c1-12).${name##*.}"
}
# Copies FILE into the folder under its hashed name and prints that name.
copy_hashed() {
  local name
  name="$(hashed_name "$1")"
  cp "$1" "$out/$name"
  echo "$name"
}
wasm="$(copy_hashed "$bin/$module.wasm")"
data="$(copy_hashed "$bin/$module.data")"
# The module's .js asks for its .wasm and .data by name: those names become
# the hashed ones, and a .js that does not name both is not the module's.
for file in wasm data; do
  count="$(grep -c "$module\.$file" "$bin/$module.js" || true)"
  [ "$count" -gt 0 ] || { echo "$bin/$module.js never names $module.$file" >&2; exit 1; }
done
sed -e "s/\b$module\.wasm\b/$wasm/g" -e "s/\b$module\.data\b/$data/g" \
  "$bin/$module.js" > "$out/$module.js"
module_js="$(hashed_name "$out/$module.js")"
mv "$out/$module.js" "$out/$module_js"
qtloader_js="$(copy_hashed "$qtloader")"
web="$root/web"
page_js="$(copy_hashed "$web/page.js")"
page_css="$(copy_hashed "$web/page.css")"
# A page with the shared head (web/head.html) in place of its @HEAD@ line.
with_head() {
  sed -e "/<!-- @HEAD@/{r $web/head.html" -e 'd;}' "$1" | sed -e "s|@PAGE_CSS@|$page_css|g"
}
# TEXT made safe as the replacement of a sed s command.
sed_text() { sed -e 's/[\\|&]/\\&/g' <<< "$1"; }
# What the pages say of every program, from its record: the start page's
# choices, the bar's links and the manifest's shortcuts, each made into a
# file of lines, which with_part puts in place of the line that names it.
parts="$(mktemp -d)"
trap 'rm -rf "$parts"' EXIT
while IFS=$'\t' read -r program display_name summary _; do
  echo "  <a class=\"choice\" href=\"$program.html\"><strong>$display_name</strong> $summary.</a>" >> "$parts/CHOICES"
  echo "    <a class=\"program\" href=\"$program.html\">$display_name</a>" >> "$parts/PROGRAM_LINKS"
  [ ! -s "$parts/SHORTCUTS" ] || sed -i '$s/$/,/' "$parts/SHORTCUTS"
  echo "    { \"name\": \"$display_name\", \"description\": \"$summary\", \"url\": \"$program.html\" }" >> "$parts/SHORTCUTS"
done < "$records"
# Standard input with its line holding @KEY@ replaced by the part KEY.
with_part() { sed -e "/@$1@/{r $parts/$1" -e 'd;}'; }
with_part SHORTCUTS < "$web/manifest.webmanifest" > "$out/manifest.webmanifest"
cp "$root/data/icons/vantor.svg" "$out/"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$root/data/icons/vantor.svg" -o "$out/vantor-$size.png"
done
cp "$root/LICENSE" "$out/LICENSE.txt"
# Qt's browser platform is under the GPL version 3 only, so the pages as a
# whole are: they carry its text and the source they were built from (this
# project's beside them; the index page names the Debian source package of
# the Qt). The notices of the third-party code in the module: Qt's, from its
# bill of materials; emscripten's runtime (the C and C++ libraries and the
# JavaScript support it builds into a module from its own sources) and
# fast_float (compiled into the rules), each from its Debian package's
# copyright file.
cp /usr/share/common-licenses/GPL-3 "$out/LICENSE-GPL-3.0.txt"
qt_prefix="$(cd "$(dirname "$qtloader")/../.." && pwd)"
emscripten="$(em-config EMSCRIPTEN_ROOT)"
fast_float="$(sed -n 's/^FAST_FLOAT_INCLUDE_DIR:[A-Z]*=//p' "$bin/../CMakeCache.txt")"
python3 "$root/scripts/third_party_notices.py" --qt "$qt_prefix" \
  --used "$emscripten/system/lib" --used "$emscripten/src" \
  --used "$fast_float/fast_float/fast_float.h" --output "$out/THIRD-PARTY-NOTICES.txt"
project_version="$(project_version "$root")"
source_archive="$(source_archive "$root" "$out")"
qt_source_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
with_head "$web/index.html" | with_part CHOICES |
  sed -e "s|@VERSION@|$project_version|g" -e "s|@SOURCE_ARCHIVE@|$source_archive|g" \
    -e "s|@QT_SOURCE_VERSION@|$qt_source_version|g" \
    -e "s|@QT_SOURCE_VERSION_URL@|${qt_source_version//+/%2B}|g" > "$out/index.html"
# The fonts are files of their own in the module's data, each under its own
# licence: the copyright file of each font's package (fonts.txt lists the
# files the module preloads: web/CMakeLists.txt). Qt's browser platform
# compiles in DejaVu Sans, its fallback font, where the module still
# carries it: its notice from Qt's bill of materials. rcc keeps a
# resource's name in UTF-16, big-endian.
fonts=()
while IFS= read -r font; do fonts+=(--used "$font"); done < "$bin/../fonts.txt"
[ "${#fonts[@]}" -gt 0 ] || { echo "$bin/../fonts.txt names no font" >&2; exit 1; }
dejavu=()
if python3 -c 'import sys; sys.exit("DejaVuSans.ttf".encode("utf-16-be") not in open(sys.argv[1], "rb").read())' \
    "$out/$wasm"; then
  dejavu=(--qt "$qt_prefix" --qt-part "DejaVu Fonts")
fi
{
  echo "FONTS"
  echo
  echo "The programs draw their texts in the Liberation Sans faces listed below"
  echo "(\"Used:\"), which the pages carry as files of their own, apart from"
  echo "the programs' code, in the module's data ($data)."
  echo "Each font stays under its own licence, given below by its Debian"
  echo "package's copyright file, whatever the licence of the pages as a whole."
  if [ "${#dejavu[@]}" -gt 0 ]; then
    echo
    echo "Qt's browser platform, inside the module, carries DejaVu Sans, Qt's"
    echo "fallback font (\"DejaVu Fonts\" below), under its own licence too."
  fi
  python3 "$root/scripts/third_party_notices.py" --heading "" "${dejavu[@]}" "${fonts[@]}"
} > "$out/LICENSE-fonts.txt"

# A page per program, each loading the one module. In a browser Qt shows a
# program's window full-screen, its controls at the window's top left: the
# page scales the screen so that the controls' area, in pixels, fills it
# before Qt starts.
while read -r program width height files; do
  IFS=$'\t' read -r _ display_name summary _ < <(grep "^$program"$'\t' "$records") || true
  [ -n "$display_name" ] || { echo "$records holds no record of $program" >&2; exit 1; }
  with_head "$web/program.html" | with_part PROGRAM_LINKS |
    sed -e "s|@PROGRAM@|$program|g" -e "s|@WIDTH@|$width|g" -e "s|@HEIGHT@|$height|g" \
      -e "s|@DISPLAY_NAME@|$(sed_text "$display_name")|g" \
      -e "s|@SUMMARY@|$(sed_text "$summary")|g" \
      -e "s|@FILES@|$files|g" -e "s|@MODULE_JS@|$module_js|g" \
      -e "s|@QTLOADER_JS@|$qtloader_js|g" -e "s|@PAGE_JS@|$page_js|g" > "$out/$program.html"
done < "$programs"

# The service worker keeps every file; its version is a hash over them all,
# so each build replaces the cache of the one before.
(
  cd "$out"
  # The source archive is for reading, not for playing offline.
  version="$(find . -type f ! -name service-worker.js -print0 | LC_ALL=C sort -z |
    xargs -0 sha256sum | sha256sum | cut -c1-16)"
  list="\"./\""
  while IFS= read -r file; do
    list="$list, \"${file#./}\""
  done < <(find . -type f ! -name service-worker.js ! -name "$source_archive" | LC_ALL=C sort)
  sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" "$web/service-worker.js" > service-worker.js
)

# What a player downloads: the module, and the whole site the service
# worker keeps (all but the source archive), as stored and as a server
# that compresses sends it (gzip -9).
gzipped() { gzip -9c "$1" | wc -c; }
echo "$out is ready to serve:"
for file in "$wasm" "$module_js" "$data"; do
  printf '  %-28s %9s bytes, %9s gzipped\n' "$file" "$(stat -c %s "$out/$file")" "$(gzipped "$out/$file")"
done
site_bytes=0 site_gzipped=0 site_files=0
while IFS= read -r file; do
  site_bytes=$((site_bytes + $(stat -c %s "$file")))
  site_gzipped=$((site_gzipped + $(gzipped "$file")))
  site_files=$((site_files + 1))
done < <(find "$out" -type f ! -name "$source_archive")
printf '  %-28s %9s bytes, %9s gzipped\n' "the module" \
  "$(cat "$out/$wasm" "$out/$module_js" "$out/$data" | wc -c)" \
  "$(( $(gzipped "$out/$wasm") + $(gzipped "$out/$module_js") + $(gzipped "$out/$data") ))"
printf '  %-28s %9s bytes, %9s gzipped\n' "the site ($site_files files)" "$site_bytes" "$site_gzipped"
echo "  with the source archive      $(du -sb "$out" | cut -f1) bytes"
# What a tablet on a slow line may be asked for, the table's part and its
# Qt Network and Qt WebSockets included: the .wasm within 4 MB gzipped, and
# all a page downloads (the site its service worker keeps) within 4.5 MB.
wasm_limit=4000000 site_limit=4500000
wasm_gzipped="$(gzipped "$out/$wasm")"
echo "  limits: the .wasm $wasm_gzipped of $wasm_limit, the site $site_gzipped of $site_limit bytes gzipped"
if [ "$wasm_gzipped" -gt "$wasm_limit" ] || [ "$site_gzipped" -gt "$site_limit" ]; then
  echo "The pages are larger than a tablet should be asked to download." >&2
  exit 1
fi
