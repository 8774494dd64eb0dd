#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Makes a release: every download of this version in one folder, each
# lawfully passed on as it is (its licences, notices and source inside it).
#
#   build/release-<version>/
#     vantor-table-aids_<version>_amd64.deb         scripts/package.sh, here
#     vantor-table-aids-<version>-windows-x64.zip   scripts/windows.sh
#     vantor-table-aids-<version>-windows-x64-setup.exe
#     vantor-table-aids-<version>-web.tar.gz        scripts/web.sh: the site's
#                                                   folder, as one file
#     vantor-table-aids-<version>-source.tar.gz     the source of them all
#     RELEASE.txt      the version, its date, what each file is and for
#                      which systems, and the Qt and toolchains inside
#     SHA256SUMS       the checksums of all the files above
#
# The Windows downloads and the site are built in the Debian 13 build root,
# with its Qt caches, by scripts/windows.sh and scripts/web.sh --test (each
# tests what it builds); the Debian package on this machine, for its
# system. The source archive is the one the zip, the installer and the site
# carry, byte for byte: made once, the same way (source_archive in
# scripts/shell_helpers.sh), dated by the source.
#
# With --reuse (./test.sh under CI, after its Windows and browser steps) the
# downloads in build/windows and build/web are taken as they are, and the
# release stops if they were not built from this very source (their source
# archive differs).
#
# A release folder is made afresh: the new one is written beside
# (release-<version>.new), checked by packaging/tests/release_test.py,
# which recomputes every checksum, and only then replaces an older folder
# of the same version, whole; nothing of an older release is mixed in.
# Dated by the source: SOURCE_DATE_EPOCH if set, else the last commit.
# Exits non-zero on any failure.
#
# Usage: scripts/release.sh [--reuse]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/shell_helpers.sh"
reuse=false
case "${1:-}" in
  --reuse) reuse=true ;;
  "") ;;
  *) echo "Usage: $0 [--reuse]" >&2; exit 2 ;;
esac

start=$SECONDS
version="$(project_version "$root")"
SOURCE_DATE_EPOCH="$(source_date_epoch "$root")"
export SOURCE_DATE_EPOCH
name="vantor-table-aids-$version"
final="$root/build/release-$version"
new="$final.new"
rm -rf "$new"
mkdir -p "$new"
log() { echo "release.sh: $*"; }

# The source archive, made in the build root as windows.sh and web.sh make
# theirs, with the same tools.
source_file="$("$root/scripts/build_root.sh" env SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
  bash -c 'source scripts/shell_helpers.sh && source_archive "$PWD" "$1"' sh "$new")"
log "source archive $source_file"

# same_source FILE: FILE has the bytes of the release's source archive.
same_source() { cmp -s "$1" "$new/$source_file"; }
# zip_source: extracts the zip's source archive into the scratch folder and
# prints its path (nothing if the zip holds none).
zip_source() {
  local zip="$root/build/windows/$name-windows-x64.zip"
  [ -f "$zip" ] || return 0
  rm -rf "$new/.zip"
  mkdir -p "$new/.zip"
  python3 - "$zip" "$name-windows-x64/$source_file" "$new/.zip/$source_file" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    if sys.argv[2] in z.namelist():
        open(sys.argv[3], "wb").write(z.read(sys.argv[2]))
PY
  [ -f "$new/.zip/$source_file" ] && echo "$new/.zip/$source_file"
  return 0
}
windows_current() {
  local copy
  copy="$(zip_source)"
  [ -n "$copy" ] && same_source "$copy" && [ -f "$root/build/windows/$name-windows-x64-setup.exe" ]
}
web_current() { [ -f "$root/build/web/$source_file" ] && same_source "$root/build/web/$source_file"; }

# The Debian package, for this machine's system, its build shown as it
# goes on standard error as it is (opening /dev/stderr anew would empty a
# log file that both outputs of the whole run go to).
deb="$("$root/scripts/package.sh" | tee >(cat >&2) | tail -n 1)"
[[ "$deb" == */vantor-table-aids_"${version}"_*.deb ]] && [ -f "$deb" ] ||
  { echo "release.sh: scripts/package.sh made no package of $version" >&2; exit 1; }
log "Debian package built ($((SECONDS - start)) s)"

# The Windows downloads and the site.
if $reuse; then
  windows_current || { echo "release.sh: build/windows holds no downloads of this source: run scripts/windows.sh" >&2; exit 1; }
  web_current || { echo "release.sh: build/web holds no site of this source: run scripts/web.sh" >&2; exit 1; }
  log "the Windows downloads and the site of this source taken as built"
else
  "$root/scripts/windows.sh"
  "$root/scripts/web.sh" --test
  windows_current || { echo "release.sh: the Windows downloads carry another source archive" >&2; exit 1; }
  web_current || { echo "release.sh: the site carries another source archive" >&2; exit 1; }
  log "Windows downloads and site built and tested ($((SECONDS - start)) s)"
fi
rm -rf "$new/.zip"

cp "$deb" "$new/"
cp "$root/build/windows/$name-windows-x64.zip" "$root/build/windows/$name-windows-x64-setup.exe" "$new/"
# The site as one file, its folder named for the version; as reproducible
# as the source archive.
tar -C "$root/build" --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
  --numeric-owner --mode='u+rw,go+rX,go-w' --transform "s|^web|$name-web|" -cf - web |
  gzip -9n > "$new/$name-web.tar.gz"

# What each build was made with: its built_with.txt (CMakeLists.txt), and
# the Debian Qt source of the cross-built Qts (the Windows build's cache).
built_with() { cat "$1/built_with.txt"; }
deb_build="$(dirname "$deb")"
qt_source_version="$(sed -n 's/^VANTOR_QT_SOURCE_VERSION:[A-Z]*=//p' "$root/build/windows/build/CMakeCache.txt")"
[ -n "$qt_source_version" ] ||
  { echo "release.sh: build/windows/build names no Debian Qt source version" >&2; exit 1; }
deb_file="$(basename "$deb")"
system="$(. /etc/os-release && echo "$PRETTY_NAME")"
date="$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)"
if git -C "$root" rev-parse --git-dir > /dev/null 2>&1; then
  commit="commit $(git -C "$root" rev-parse HEAD)"
  if [ -n "$(git -C "$root" status --porcelain)" ]; then
    commit="$commit, with changes not committed"
    log "WARNING: the tree has changes not committed; RELEASE.txt says so"
  fi
else
  commit="no git history (the source archive is the source)"
fi
# entry FILE TEXT...: a file and what it is, the text wrapped and indented.
entry() {
  local file="$1"
  shift
  echo "$file"
  echo "$*" | fold -s -w 72 | sed -e 's/ *$//' -e 's/^/    /'
}
{
  echo "Vantor table aids $version"
  echo
  echo "Released $date, the date of its source ($commit)." | fold -s -w 76 | sed 's/ *$//'
  echo
  echo "Files"
  echo "-----"
  entry "$deb_file" "Both programs as a Debian package for 64-bit PCs" \
    "($(dpkg-deb -f "$deb" Architecture)), built on $system; install it with" \
    "sudo apt install ./$deb_file. It installs where its dependencies are met:" \
    "$(dpkg-deb -f "$deb" Depends). Built with $(built_with "$deb_build")."
  entry "$name-windows-x64.zip" "Both programs for 64-bit Windows 10 and 11, with no" \
    "installation: unzip anywhere and start Broadside.exe or Helmplot.exe."
  entry "$name-windows-x64-setup.exe" "The same, installed for every user with" \
    "Start-menu entries; /S installs without questions. Both built with" \
    "$(built_with "$root/build/windows/build"), that Qt made from Debian's" \
    "qt6-base $qt_source_version source with the patches and options in the" \
    "source archive."
  entry "$name-web.tar.gz" "Both programs as web pages, for any current browser on" \
    "a computer, tablet or phone: the folder $name-web/, as one file. Unpack" \
    "it and put the folder on a web host (https, or localhost for a try);" \
    "index.html offers both programs. Built with $(built_with "$root/build/web-build")."
  entry "$source_file" "The source of everything above, as each download carries it."
  entry RELEASE.txt "This file."
  entry SHA256SUMS "The SHA-256 checksums of the files above: sha256sum -c SHA256SUMS"
  echo
  echo "Licences"
  echo "--------"
  echo "The project is under the MIT licence. The Windows downloads carry Qt under"
  echo "the GNU LGPL 3, the web pages are under the GNU GPL 3 as a whole (Qt's"
  echo "browser platform), and their fonts stay under their own licences. Each"
  echo "download carries its licence texts and third-party notices, and says"
  echo "where its source is."
} > "$new/RELEASE.txt"

(
  cd "$new"
  find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort |
    xargs sha256sum -- > SHA256SUMS
)
python3 "$root/packaging/tests/release_test.py" "$new" "$version"

if [ -e "$final" ]; then
  log "replacing the older release folder $final"
  rm -rf "$final"
fi
mv "$new" "$final"
log "release $version in $final ($((SECONDS - start)) s):"
(cd "$final" && ls -l)
