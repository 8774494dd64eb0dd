#!/usr/bin/env bash
# Builds the Debian package and checks its files and dependencies.
# Usage: deb_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") ||
  { cat "$out/cpack.log" >&2; fail "cpack"; }
deb="$(ls "$out"/*.deb)"
[ "$(basename "$deb")" = "vantor-table-aids_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "unexpected package file $(basename "$deb")"

[ "$(dpkg-deb --field "$deb" Package)" = vantor-table-aids ] || fail "Package"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version"
[ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "Maintainer"
[ -n "$(dpkg-deb --field "$deb" Description)" ] || fail "Description"
depends="$(dpkg-deb --field "$deb" Depends)"
for dependency in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -q "\b$dependency\b" <<< "$depends" || fail "Depends lacks $dependency: $depends"
done

contents="$(dpkg-deb --contents "$deb")"
for path in ./usr/lib/vantor/Broadside ./usr/lib/vantor/Helmplot \
    ./usr/lib/vantor/BBData.txt ./usr/lib/vantor/CAData.txt \
    ./usr/lib/vantor/CLData.txt ./usr/lib/vantor/LightData.txt \
    ./usr/lib/vantor/BMDOrdersData.txt ./usr/lib/vantor/BMDHexData.txt \
    ./usr/share/applications/vantor-broadside.desktop \
    ./usr/share/applications/vantor-helmplot.desktop \
    ./usr/share/icons/hicolor/32x32/apps/vantor.png \
    ./usr/share/icons/hicolor/scalable/apps/vantor.svg; do
  grep -q " $path\$" <<< "$contents" || fail "$path is not in the package"
done
for program in Broadside Helmplot; do
  grep -q " ./usr/bin/$program -> ../lib/vantor/$program\$" <<< "$contents" ||
    fail "./usr/bin/$program is not a link to the program"
done
echo "package $(basename "$deb"): ok"
