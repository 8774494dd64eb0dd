#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# scripts/third_party_notices.py on stand-ins for its records: a Qt bill of
# materials with a third-party part and a part of Qt's test library, and a
# link map naming this machine's C and C++ runtime files, a library of the
# build and an object file. The notices give the part's licence and
# copyright (not the test library's), and for each Debian package the
# linker took a file from, that package's own copyright file and the common
# licence texts it refers to, never the build's own files; a part of Qt can
# be named alone; with --crlf every line ends in CR LF. A linked file no
# package owns, a package without a copyright file, a part the bill does
# not list and a missing licence text stop it, naming what.
# Usage: third_party_notices_test.sh PROJECT_DIR
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
project="$1"
require_tools python3 dpkg-query g++
notices="$project/scripts/third_party_notices.py"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qt="$work/qt"
mkdir -p "$qt/sbom" "$qt/licenses"
cat > "$qt/sbom/qtbase.spdx" <<'EOF'
SPDXVersion: SPDX-2.3
PackageName: qt-3rdparty-sources-Gui-tinyparser
SPDXID: SPDXRef-Package-qtbase-3rdparty-sources-Gui-tinyparser
PackageVersion: 2.5
PackageDownloadLocation: https://example.org/tinyparser
PackageLicenseConcluded: LicenseRef-Tiny
PackageCopyrightText: <text>Copyright (C) 2020 Tiny Parser Authors</text>
PackageComment: <text>
  Name: Tiny Parser
</text>

PackageName: qt-3rdparty-sources-Test-testhelper
SPDXID: SPDXRef-Package-qtbase-3rdparty-sources-Test-testhelper
PackageLicenseConcluded: MIT
PackageCopyrightText: <text>Copyright (C) 2021 Test Helper Authors</text>
EOF

# This machine's runtime files, as a linker names them.
libstdcxx="$(g++ -print-file-name=libstdc++.a)"
crt1="$(g++ -print-file-name=crt1.o)"
[ -f "$libstdcxx" ] && [ -f "$crt1" ] || { echo "SKIPPED: no static C++ runtime here"; exit "$skip_status"; }
build="$work/build"
mkdir -p "$build"
write_map() {
  cat > "$work/program.map" <<EOF
Archive member included to satisfy reference by file (symbol)

$libstdcxx(string-inst.o)
                              CMakeFiles/program.dir/main.o (std::string)
libown.a(own.o)               CMakeFiles/program.dir/main.o (Own)
$1

Memory Configuration

Name             Origin             Length             Attributes

Linker script and memory map

LOAD $crt1
LOAD CMakeFiles/program.dir/main.o
LOAD libown.a
EOF
}
run_notices() {
  (cd "$build" && python3 "$notices" --qt "$qt" --linked "$work/program.map" \
    --covered "$build" "$@")
}

write_map ""
echo "The Tiny Parser licence: use it as you like." > "$qt/licenses/LicenseRef-Tiny.txt"
run_notices --output "$work/notices.txt" || fail "the notices were not written"
text="$(cat "$work/notices.txt")"
for words in "Tiny Parser 2.5" "Licence: LicenseRef-Tiny" "The Tiny Parser licence: use it as you like." "Copyright (C) 2020 Tiny Parser Authors" \
    "From: https://example.org/tinyparser" \
    "Used: $(python3 -c 'import os, sys; print(os.path.realpath(os.path.normpath(sys.argv[1])))' "$crt1")"; do
  grep -qF "$words" <<< "$text" || fail "the notices lack \"$words\""
done
grep -q "Test Helper" <<< "$text" && fail "the notices name a part of Qt's test library"
grep -q "libown\|main\.o" <<< "$text" && fail "the notices name a file of the build"
for file in "$libstdcxx" "$crt1"; do
  package="$(dpkg-query -S "$(realpath "$file")" | head -n 1 | cut -d: -f1)"
  grep -qxF "$package $(dpkg-query -W -f='${Version}' "$package")" <<< "$text" ||
    fail "the notices do not name $package, which $file is of"
  copyright="/usr/share/doc/$package/copyright"
  grep -qF "$(grep -m 1 . "$copyright")" <<< "$text" || fail "the notices lack $copyright"
  while read -r licence; do
    grep -qx "$licence" <<< "$text" || fail "$copyright refers to $licence, whose text is missing"
  done < <(grep -o '/usr/share/common-licenses/[A-Za-z0-9+_-]*\(\.[A-Za-z0-9+_-]\+\)*' "$copyright" |
    sed 's|.*/||' | sort -u)
done
echo "the notices name the Qt part and the packages of the linked runtime, with their copyright files"

# A part of Qt named alone (a font, for the fonts' licences).
part="$(cd "$build" && python3 "$notices" --qt "$qt" --qt-part "Tiny Parser")"
grep -qF "Copyright (C) 2020 Tiny Parser Authors" <<< "$part" || fail "--qt-part left out the part named"
grep -q "^From Debian" <<< "$part" && fail "--qt-part alone named Debian packages"

run_notices --crlf --output "$work/crlf.txt"
[ "$(grep -c $'\r$' "$work/crlf.txt")" = "$(wc -l < "$work/crlf.txt")" ] ||
  fail "with --crlf not every line ends in CR LF"

# expect_stop WHAT MESSAGE [arguments...]: the script stops, with MESSAGE.
expect_stop() {
  local what="$1" message="$2" output
  shift 2
  if output="$(run_notices "$@" 2>&1)"; then fail "the notices were written with $what"; fi
  grep -qF "$message" <<< "$output" || fail "with $what the script said: $output"
  echo "$what: stopped"
}
write_map "$work/stray.a(stray.o)   CMakeFiles/program.dir/main.o (Stray)"
expect_stop "a linked file no package owns" "no Debian package owns $work/stray.a"
write_map ""
expect_stop "a used file that is missing" "$work/missing.h is missing" --used "$work/missing.h"
# A dpkg that names a package with no copyright file.
mkdir -p "$work/bin"
cat > "$work/bin/dpkg-query" <<EOF
#!/bin/sh
[ "\$1" = -S ] || exec /usr/bin/dpkg-query "\$@"
shift
for path; do echo "vantor-no-such-package: \$path"; done
EOF
chmod +x "$work/bin/dpkg-query"
PATH="$work/bin:$PATH" expect_stop "a package without a copyright file" \
  "no copyright file /usr/share/doc/vantor-no-such-package/copyright"
expect_stop "a part of Qt its bill does not list" "the bill of materials lists no Nothing Such" \
  --qt-part "Nothing Such"
rm "$qt/licenses/LicenseRef-Tiny.txt"
expect_stop "a licence with no text" "no text for the licence LicenseRef-Tiny"
