#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, checks the layout and the
# desktop entries, and starts each installed program through its bin/ link to
# see that it finds its data files.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr > /dev/null
usr="$stage/root/usr"

for file in lib/vantor/Broadside lib/vantor/Helmplot \
    lib/vantor/BBData.txt lib/vantor/CAData.txt lib/vantor/CLData.txt \
    lib/vantor/LightData.txt lib/vantor/BMDOrdersData.txt \
    lib/vantor/BMDHexData.txt \
    share/applications/vantor-broadside.desktop \
    share/applications/vantor-helmplot.desktop \
    share/icons/hicolor/32x32/apps/vantor.png \
    share/icons/hicolor/scalable/apps/vantor.svg; do
  [ -f "$usr/$file" ] || fail "$file is not installed"
done
for program in Broadside Helmplot; do
  [ -x "$usr/lib/vantor/$program" ] || fail "$program is not executable"
  [ -L "$usr/bin/$program" ] || fail "bin/$program is not a link"
  [ "$(readlink "$usr/bin/$program")" = "../lib/vantor/$program" ] ||
    fail "bin/$program points to $(readlink "$usr/bin/$program")"
done
desktop-file-validate "$usr"/share/applications/*.desktop ||
  fail "desktop-file-validate"
grep -qx 'Exec=Broadside' "$usr/share/applications/vantor-broadside.desktop"
grep -qx 'Exec=Helmplot' "$usr/share/applications/vantor-helmplot.desktop"

# A program that cannot load its data ends at once with status 1 and names
# the file; one that found it keeps running until it is ended.
for program in Broadside Helmplot; do
  home="$stage/home-$program"
  mkdir -p "$home/run"
  chmod 700 "$home/run"
  status=0
  (cd "$stage" && HOME="$home" XDG_CONFIG_HOME="$home/.config" \
     XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
     timeout 4 "$usr/bin/$program") 2> "$stage/$program.err" || status=$?
  if grep -q '\.txt' "$stage/$program.err"; then
    cat "$stage/$program.err" >&2
    fail "$program reported a data file problem"
  fi
  [ "$status" -eq 124 ] || {
    cat "$stage/$program.err" >&2
    fail "$program ended by itself with status $status"
  }
done
echo "install layout, desktop entries and installed programs: ok"
