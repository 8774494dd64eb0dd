#!/usr/bin/env bash
# Lays out the browser build's folder of static files from the programs
# built for WebAssembly (their .js, .wasm and .data), Qt's loader and the
# pages in web/: see scripts/web.sh, which calls it.
#
# The programs, their windows' sizes and their data files come from
# programs.txt, which CMake writes beside BIN_DIR (vantor_program in
# CMakeLists.txt): "<program> <width> <height> <data files...>".
#
# Usage: scripts/web_site.sh BIN_DIR QTLOADER_JS OUT_DIR
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$1"
qtloader="$2"
out="$3"
programs="$bin/../programs.txt"
[ -f "$programs" ] || { echo "no $programs: configure the build first" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
while read -r program _; do
  cp "$bin/$program.js" "$bin/$program.wasm" "$bin/$program.data" "$out/"
done < "$programs"
cp "$qtloader" "$out/"
web="$root/web"
# A page with the shared head (web/head.html) in place of its @HEAD@ line.
with_head() {
  sed -e "/<!-- @HEAD@/{r $web/head.html" -e 'd;}' "$1"
}
cp "$web/page.js" "$web/page.css" "$web/manifest.webmanifest" "$out/"
cp "$root/data/icons/vantor.svg" "$out/"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$root/data/icons/vantor.svg" -o "$out/vantor-$size.png"
done
cp "$root/LICENSE" "$out/LICENSE.txt"
# Qt's browser platform is under the GPL version 3, so the pages as a whole
# are: they carry its text, the notices of the third-party code inside that
# Qt, and the source they were built from (this project's beside them; the
# index page names the Debian source package of the Qt).
cp /usr/share/common-licenses/GPL-3 "$out/LICENSE-GPL-3.0.txt"
qt_prefix="$(cd "$(dirname "$qtloader")/../.." && pwd)"
python3 "$root/scripts/third_party_notices.py" "$qt_prefix" > "$out/THIRD-PARTY-NOTICES.txt"
project_version="$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
source_archive="vantor-table-aids-$project_version-source.tar.gz"
tar -C "$root" --exclude-vcs --exclude-vcs-ignores --exclude='./build*' \
  --transform "s|^\.|vantor-table-aids-$project_version|" -czf "$out/$source_archive" .
qt_source_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
with_head "$web/index.html" |
  sed -e "s|@VERSION@|$project_version|g" -e "s|@SOURCE_ARCHIVE@|$source_archive|g" \
    -e "s|@QT_SOURCE_VERSION@|$qt_source_version|g" \
    -e "s|@QT_SOURCE_VERSION_URL@|${qt_source_version//+/%2B}|g" > "$out/index.html"
{
  echo "The programs carry the Liberation Sans fonts (Regular, Bold, Narrow Bold)"
  echo "of Debian's fonts-liberation package. Their copyright and licence follow,"
  echo "then the GNU General Public License version 2 that licence refers to."
  echo
  cat /usr/share/doc/fonts-liberation/copyright
  echo
  cat /usr/share/common-licenses/GPL-2
} > "$out/LICENSE-fonts.txt"

# A page per program. In a browser Qt shows a program's window full-screen,
# its controls at the window's top left: the page scales the screen so that
# the controls' area, in pixels, fills it before Qt starts.
while read -r program width height files; do
  with_head "$web/program.html" |
    sed -e "s|@PROGRAM@|$program|g" -e "s|@WIDTH@|$width|g" -e "s|@HEIGHT@|$height|g" \
      -e "s|@FILES@|$files|g" > "$out/$program.html"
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

echo "$out is ready to serve:"
for kind in wasm js data; do
  while read -r program _; do
    file="$program.$kind"
    printf '  %-16s %8s bytes, %8s gzipped\n' "$file" "$(stat -c %s "$out/$file")" "$(gzip -9c "$out/$file" | wc -c)"
  done < "$programs"
done
echo "  all files       $(du -sb "$out" | cut -f1) bytes"

