#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The installed software-centre metadata passes appstreamcli's validation
# without an error or a warning, as does the variant that lists the
# screenshots; the whole installed tree passes too (metadata, desktop entries
# and icon together).
# Usage: metainfo_test.sh STAGE_DIR SCREENSHOT_VARIANT_DIR VERSION
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools appstreamcli
stage="$1"
variant="$2"
version="$3"
metainfo="$stage/root/usr/share/metainfo"

# validate fails on errors and warnings alike; informational remarks pass.
# The project publishes no homepage, which AppStream 1.0 (Debian 13) warns
# of; that one remark is kept as information. Everything else stands.
homepage=()
if appstreamcli validate --help | grep -q -- --override &&
   [ "$(appstreamcli --version | sed -n 's/.*version: \([0-9]*\).*/\1/p')" -ge 1 ]; then
  homepage=(--override=url-homepage-missing=info)
fi
check() {
  local output
  output="$(appstreamcli validate --no-net --no-color "${homepage[@]}" "$@" 2>&1)" ||
    fail "appstreamcli validate $*: $output"
  ! grep -E '^[[:space:]]*(E|W):' <<< "$output" || fail "appstreamcli validate $*: $output"
}
for program in broadside helmplot; do
  file="$metainfo/vantor.table_aids.$program.metainfo.xml"
  check "$file"
  grep -q "<launchable type=\"desktop-id\">vantor-$program.desktop</launchable>" "$file" ||
    fail "$file launches no vantor-$program.desktop"
  grep -q "<release version=\"$version\"" "$file" || fail "$file lacks release $version"
  grep -q "/$program.png</image>" "$file" || fail "$file names no screenshot"

  listed="$variant/vantor.table_aids.$program.metainfo.xml"
  check "$listed"
  grep -q "<image>.*/$program.png</image>" "$listed" ||
    fail "$listed lists no screenshot"
done
output="$(appstreamcli validate-tree --no-net --no-color "${homepage[@]}" "$stage/root" 2>&1)" ||
  fail "appstreamcli validate-tree: $output"
! grep -E '^[[:space:]]*(E|W):' <<< "$output" || fail "appstreamcli validate-tree: $output"
echo "software-centre metadata: ok"
