#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The release folder's check (release_test.py) on a folder laid out as
# scripts/release.sh lays one out, from this tree's real source archive and
# small stand-ins for the builds: it passes the whole folder, and fails one
# with a file changed after its checksum was taken, a file missing, or a
# zip carrying another source archive, naming what is wrong.
# Usage: release_check_test.sh PROJECT_DIR VERSION
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
project="$1" version="$2"
require_tools dpkg-deb python3 tar gzip sha256sum
root="$project"
source "$project/scripts/shell_helpers.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
name="vantor-table-aids-$version"
release="$work/release-$version"
mkdir -p "$release"
source_file="$(source_archive "$project" "$release")"

# A Debian package with a copyright file.
mkdir -p "$work/deb/DEBIAN" "$work/deb/usr/share/doc/vantor-table-aids"
printf 'Package: vantor-table-aids\nVersion: %s\nArchitecture: amd64\nMaintainer: nobody <nobody@invalid>\nDescription: stand-in\n' \
  "$version" > "$work/deb/DEBIAN/control"
cp "$project/packaging/copyright" "$work/deb/usr/share/doc/vantor-table-aids/"
dpkg-deb --root-owner-group -b "$work/deb" "$release/vantor-table-aids_${version}_amd64.deb" > /dev/null

# The zip and the site, carrying the source archive; an installer's head.
python3 - "$release" "$name" "$source_file" <<'PY'
import pathlib, sys, zipfile
release, name, source = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
folder = f"{name}-windows-x64"
with zipfile.ZipFile(release / f"{folder}.zip", "w") as z:
    for file in ("Broadside.exe", "Helmplot.exe", "LICENSE.txt", "LICENSE-LGPL-3.0.txt",
                 "LICENSE-GPL-3.0.txt", "THIRD-PARTY-NOTICES.txt"):
        z.writestr(f"{folder}/{file}", "stand-in")
    z.writestr(f"{folder}/README.txt", f"The programs' source is in this folder: {source}.\r\n"
               "https://snapshot.debian.org/package/qt6-base/6.8.2%2Bdfsg-9/\r\n")
    z.write(release / source, f"{folder}/{source}")
(release / f"{folder}-setup.exe").write_bytes(b"MZ stand-in Nullsoft Install System")
PY
site="$work/$name-web"
mkdir -p "$site"
for file in index.html Broadside.html Helmplot.html service-worker.js LICENSE.txt LICENSE-GPL-3.0.txt; do
  echo stand-in > "$site/$file"
done
printf 'fonts-liberation 1:2.1.5-3\nSIL Open Font License\nfonts-liberation-sans-narrow 1:1.07.6-4\nGNU General Public License\n' \
  > "$site/LICENSE-fonts.txt"
printf 'emscripten 3.1.69+dfsg-4\n' > "$site/THIRD-PARTY-NOTICES.txt"
cp "$release/$source_file" "$site/"
tar -C "$work" -czf "$release/$name-web.tar.gz" "$name-web"
{
  echo "Vantor table aids $version"
  echo "Released 2026-01-02."
  (cd "$release" && ls -1)
  echo RELEASE.txt
  echo SHA256SUMS
} > "$work/RELEASE.txt"
mv "$work/RELEASE.txt" "$release/"
(cd "$release" && ls -1 | grep -v '^SHA256SUMS$' | xargs sha256sum -- > SHA256SUMS)

check="$project/packaging/tests/release_test.py"
python3 "$check" "$release" "$version" || fail "the whole folder did not pass"

# expect_failure WHAT MESSAGE: the check fails on the folder as it is now,
# naming MESSAGE.
expect_failure() {
  local output
  if output="$(python3 "$check" "$release" "$version" 2>&1)"; then
    fail "the check passed a folder with $1"
  fi
  grep -qF "$2" <<< "$output" || fail "on a folder with $1 the check said: $output"
  echo "a folder with $1: refused"
}
cp -a "$release" "$work/whole"
printf 'x' >> "$release/$name-windows-x64-setup.exe"
expect_failure "a file changed after its checksum" "$name-windows-x64-setup.exe: its SHA-256 is not the one listed"

rm -rf "$release" && cp -a "$work/whole" "$release"
rm "$release/RELEASE.txt"
expect_failure "a file missing" "the folder holds"

rm -rf "$release" && cp -a "$work/whole" "$release"
python3 - "$release/$name-windows-x64.zip" "$name-windows-x64/$source_file" <<'PY'
import sys, zipfile
path, member = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(path) as z:
    entries = {n: z.read(n) for n in z.namelist()}
entries[member] = b"another source"
with zipfile.ZipFile(path, "w") as z:
    for n, data in entries.items():
        z.writestr(n, data)
PY
(cd "$release" && ls -1 | grep -v '^SHA256SUMS$' | xargs sha256sum -- > SHA256SUMS)
expect_failure "a zip carrying another source archive" "the zip's source archive is not the release's"
echo "release_test.py passes a whole release and refuses a broken one"
