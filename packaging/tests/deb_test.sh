#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Checks the Debian package's fields, files and dependencies.
# Usage: deb_test.sh OUT_DIR VERSION CHANGELOG
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools dpkg-deb dpkg-parsechangelog file readelf
out="$1"
version="$2"
changelog="$3"
deb="$out/vantor-table-aids_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package $deb; found: $(ls "$out")"

[ "$(dpkg-deb --field "$deb" Package)" = vantor-table-aids ] || fail "Package"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "Section"
[ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "Maintainer"
[ -n "$(dpkg-deb --field "$deb" Description)" ] || fail "Description"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
  fail "the changelog's latest entry is not $version"
depends="$(dpkg-deb --field "$deb" Depends)"
# Debian 13 names Qt's core library libqt6core6t64 (its 64-bit time).
for dependency in fonts-liberation libqt6widgets6 'libqt6core6(t64)?' libqt6gui6 libc6 'libstdc\+\+6'; do
  grep -Eq "(^|[ ,|])$dependency( |,|$)" <<< "$depends" || fail "Depends lacks $dependency: $depends"
done
for dependency in libgtest libgmock clang xvfb; do
  ! grep -q "\b$dependency" <<< "$depends" || fail "Depends has $dependency: $depends"
done
# Qt's Wayland platform, for a Wayland desktop without Xwayland.
recommends="$(dpkg-deb --field "$deb" Recommends)"
grep -Eq "(^|[ ,])qt6-wayland( |,|$)" <<< "$recommends" ||
  fail "Recommends lacks qt6-wayland: '$recommends'"
# The broker a shared table needs, and its configurations as examples.
suggests="$(dpkg-deb --field "$deb" Suggests)"
grep -Eq "(^|[ ,])mosquitto( |,|$)" <<< "$suggests" ||
  fail "Suggests lacks mosquitto: '$suggests'"

contents="$(dpkg-deb --contents "$deb")"
for path in ./usr/lib/vantor/Broadside ./usr/lib/vantor/Helmplot \
    ./usr/lib/vantor/BBData.txt ./usr/lib/vantor/CAData.txt \
    ./usr/lib/vantor/CLData.txt ./usr/lib/vantor/LightData.txt \
    ./usr/lib/vantor/BMDOrdersData.txt ./usr/lib/vantor/BMDHexData.txt \
    ./usr/share/applications/vantor-broadside.desktop \
    ./usr/share/applications/vantor-helmplot.desktop \
    ./usr/share/metainfo/vantor.table_aids.broadside.metainfo.xml \
    ./usr/share/metainfo/vantor.table_aids.helmplot.metainfo.xml \
    ./usr/share/man/man6/broadside.6.gz ./usr/share/man/man6/helmplot.6.gz \
    ./usr/lib/vantor/vantor-table-check \
    ./usr/share/man/man6/vantor-table-check.6.gz \
    ./usr/share/doc/vantor-table-aids/copyright \
    ./usr/share/doc/vantor-table-aids/changelog.gz \
    ./usr/share/doc/vantor-table-aids/examples/vantor-table.conf \
    ./usr/share/doc/vantor-table-aids/examples/vantor-table.acl \
    ./usr/share/doc/vantor-table-aids/examples/try-one-computer.conf \
    ./usr/share/icons/hicolor/32x32/apps/vantor.png \
    ./usr/share/icons/hicolor/scalable/apps/vantor.svg; do
  grep -q " $path\$" <<< "$contents" || fail "$path is not in the package"
done
for program in Broadside Helmplot vantor-table-check; do
  grep -q " ./usr/games/${program,,} -> ../lib/vantor/$program\$" <<< "$contents" ||
    fail "./usr/games/${program,,} is not a link to the program"
done

# The executables are stripped of their symbols and of the compiler's
# .comment section, as Debian's own packaging strips them.
unpacked="$out/unpacked"
rm -rf "$unpacked"
dpkg-deb --extract "$deb" "$unpacked"
for program in Broadside Helmplot vantor-table-check; do
  file "$unpacked/usr/lib/vantor/$program" | grep -q ', stripped' ||
    fail "$program is not stripped"
  ! readelf --section-headers "$unpacked/usr/lib/vantor/$program" | grep -q '\.comment' ||
    fail "$program keeps its .comment section"
  # Its libraries are the system's: a search path of its own only makes the
  # loader look elsewhere first, and an empty entry is the current folder.
  ! readelf --dynamic "$unpacked/usr/lib/vantor/$program" | grep -Eq '\((RPATH|RUNPATH)\)' ||
    fail "$program names a library search path"
done
echo "package $(basename "$deb"): ok"
