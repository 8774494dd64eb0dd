#!/usr/bin/env bash
# Builds Qt's qtbase and Qt WebSockets for another platform from Debian's
# own source packages, once, and keeps them in a cache outside the clone;
# prints the folder they are installed in. Later runs find it there and
# return at once. Runs inside the Debian 13 build root
# (scripts/build_root.sh), whose own Qt serves as the host tools.
#
# Usage: scripts/build_root.sh scripts/qt_for.sh windows|web [--check]
#   --check  prints the folder and exits 0 if that Qt is already built,
#            exits 1 if not (nothing is fetched or built).
#
# The sources are the qt6-base and qt6-websockets source packages of
# exactly the installed qt6-base-dev and qt6-websockets-dev versions, so
# the host tools (moc, rcc, uic from qt6-base-dev-tools) and the target
# libraries are the same Qt. The root's apt lists hold binary packages
# only: a private apt configuration with deb-src lines made from the root's
# own sources fetches them, without touching its apt state. Qt WebSockets
# is built against the qtbase just installed, into the same folder.
#
# The cache lives in ${XDG_CACHE_HOME:-~/.cache}/vantor-qt/<platform>-<version>-
# <hash>, the hash taken over everything the build depends on: the Debian
# versions of both sources, the configure options (of options.txt too, but
# not its comments), the other files in scripts/qt/<platform>/ (patches and
# added headers), the toolchain file's
# contents, the compiler's version and this script. A change to any of them builds anew;
# a folder without its .complete marker (a killed build) is never used, and
# a lock keeps two runs from building into the same folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
platform="${1:-}"
check_only=false
[ "${2:-}" = --check ] && check_only=true

# What neither program uses is left out: less to build, smaller programs.
common_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_GENERATE_SBOM=ON
  -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_freetype=ON
  -DFEATURE_system_doubleconversion=OFF
  # Qt Network as far as a web socket client needs it (Qt WebSockets'
  # QWebSocket, with TLS where the platform has it): no HTTP access manager,
  # proxies, UDP, local sockets, DNS record lookups, disk cache or public
  # suffix list (cookies), and no OpenSSL (Windows has Schannel, a page
  # its browser's own TLS).
  -DFEATURE_network=ON
  -DFEATURE_http=OFF
  -DFEATURE_networkproxy=OFF -DFEATURE_socks5=OFF -DFEATURE_system_proxies=OFF
  -DFEATURE_udpsocket=OFF
  -DFEATURE_localserver=OFF
  -DFEATURE_dnslookup=OFF
  -DFEATURE_networkdiskcache=OFF
  -DFEATURE_topleveldomain=OFF
  -DFEATURE_brotli=OFF -DFEATURE_gssapi=OFF
  -DFEATURE_openssl=OFF
)

# The root's Qt 6.8 is the host side of these builds; the build machine's
# own Qt may be another version.
if [ -z "${VANTOR_BUILD_ROOT:-}" ]; then
  echo "qt_for.sh runs inside the Debian 13 build root: scripts/build_root.sh scripts/qt_for.sh $*" >&2
  exit 2
fi

case "$platform" in
  windows)
    packages=(g++-mingw-w64-x86-64-posix libwine-dev ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-websockets-dev)
    # Static C and C++ runtimes: the programs import only Windows' own DLLs.
    # OpenGL and Direct2D are for drawing neither program does;
    # scripts/qt/windows/options.txt names the rest left out.
    toolchain="$root/cmake/toolchains/mingw-w64.cmake"
    compiler=(x86_64-w64-mingw32-g++-posix --version)
    platform_options=(
      -DCMAKE_TOOLCHAIN_FILE="$toolchain"
      -DFEATURE_static_runtime=ON
      -DFEATURE_opengl=OFF -DFEATURE_direct2d=OFF
    )
    ;;
  web)
    packages=(emscripten node-acorn ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-websockets-dev)
    # Debian's emscripten through its own CMake platform file; Qt's look for
    # an emsdk finds it only through the stand-in made below, and is told
    # the version. The wasm platform plugin draws with WebGL, so OpenGL ES
    # 2. Threads would need a server that isolates the page; fonts come
    # from the program, not fontconfig. The programs need no Qt Test in a
    # browser: less to build.
    toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    compiler=(emcc --version)
    platform_options=(
      -DCMAKE_TOOLCHAIN_FILE="$toolchain"
      -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
      -DEMCC_VERSION="$(emcc -dumpversion 2> /dev/null || echo unknown)"
      -DINPUT_opengl=es2
      -DFEATURE_thread=OFF
      -DFEATURE_fontconfig=OFF
      -DFEATURE_testlib=OFF
    )
    ;;
  *)
    echo "Usage: $0 windows|web [--check]" >&2
    exit 2
    ;;
esac

installed_version() { dpkg-query -W -f='${Version}' "$1" 2> /dev/null || true; }
version="$(installed_version qt6-base-dev)"
websockets_version="$(installed_version qt6-websockets-dev)"
# What the installs say goes to standard error: the folder printed at the
# end is what callers read from standard output.
if [ -z "$version" ] || [ -z "$websockets_version" ]; then
  "$root/scripts/install_packages.sh" run --also qt6-websockets-dev >&2
  version="$(installed_version qt6-base-dev)"
  websockets_version="$(installed_version qt6-websockets-dev)"
fi
upstream="${version%%+*}"
# One Qt: a module of another release than its qtbase does not build.
websockets_upstream="${websockets_version%-*}"
websockets_upstream="${websockets_upstream%%+*}"
if [ "$websockets_upstream" != "$upstream" ]; then
  echo "qt_for.sh: qt6-websockets-dev $websockets_version is not Qt $upstream, as qt6-base-dev $version is" >&2
  exit 1
fi
patches="$root/scripts/qt/$platform"
# More configure options of one platform, one a line ("#" starts a
# comment), kept beside its patches: the features its programs do without.
if [ -f "$patches/options.txt" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    line="${line%%#*}"
    line="${line//[[:space:]]/}"
    [ -n "$line" ] && platform_options+=("$line")
  done < "$patches/options.txt"
fi
hash="$(
  {
    printf '%s\n' "$version" "$websockets_version" "${common_options[@]}" "${platform_options[@]}"
    # options.txt counts by the options it gives, above, not its comments.
    if [ -d "$patches" ]; then
      find "$patches" -type f ! -path "$patches/options.txt" | LC_ALL=C sort | xargs cat
    fi
    cat "$toolchain" "${BASH_SOURCE[0]}"
    "${compiler[@]}" 2> /dev/null || echo "no ${compiler[0]}"
  } | sed "s|$root|ROOT|g" | sha256sum | cut -c1-12
)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/vantor-qt"
prefix="$cache/$platform-$upstream-$hash"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
if $check_only; then
  echo "qt_for.sh: not built yet: $prefix" >&2
  exit 1
fi

# One build at a time per platform: a second run waits, then finds it made.
mkdir -p "$cache"
exec 9> "$cache/.lock-$platform"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "qt_for.sh: $*" >&2; }
source "$root/scripts/shell_helpers.sh"

also=()
for package in "${packages[@]}"; do also+=(--also "$package"); done
"$root/scripts/install_packages.sh" "${also[@]}" >&2

work="$cache/work-$platform-$upstream-$hash"
rm -rf "$work"
mkdir -p "$work"
logfile="$work/build.log"
start=$SECONDS

# Debian's source package of this very Qt, through a private apt setup whose
# deb-src lines are the system's own deb lines; fetched once per version,
# under a lock of its own, for both platforms' builds share the sources and
# the apt folder. fetch_source PACKAGE VERSION VARIABLE sets VARIABLE to the
# unpacked folder.
fetch_source() {
  local package="$1" package_version="$2"
  local source_dir="$cache/source-$package-$package_version"
  (
    exec 8> "$cache/.lock-source"
    flock 8
    if [ ! -f "$source_dir/.complete" ]; then
      log "fetching the source of $package $package_version"
      apt_dir="$cache/apt"
      rm -rf "$apt_dir" "$source_dir"
      mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$source_dir"
      : > "$apt_dir/sources.list"
      if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$apt_dir/sources.list"
      fi
      for list in /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >> "$apt_dir/sources.list"
      done
      for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] && sed 's/^Types:.*/Types: deb-src/' "$sources" > "$apt_dir/sources.list.d/$(basename "$sources")"
      done
      apt_options=(
        -o Dir::Etc::SourceList="$apt_dir/sources.list"
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists"
        -o Dir::Cache="$apt_dir/cache"
        -o APT::Sandbox::User=root
      )
      quietly "$logfile" apt-get "${apt_options[@]}" update
      (cd "$source_dir" && quietly "$logfile" apt-get "${apt_options[@]}" source "$package=$package_version")
      touch "$source_dir/.complete"
    fi
  ) >&2
  local unpacked
  unpacked="$(find "$source_dir" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)"
  [ -n "$unpacked" ] || { log "no $package source in $source_dir"; return 1; }
  printf -v "$3" '%s' "$unpacked"
}
fetch_source qt6-base "$version" src
fetch_source qt6-websockets "$websockets_version" websockets_src

# A copy to build from, so patches never touch the cached source.
log "preparing the $platform source"
cp -a "$src" "$work/qtbase"
if [ -d "$patches" ]; then
  for patch in "$patches"/*.patch; do
    [ -f "$patch" ] || continue
    quietly "$logfile" patch -d "$work/qtbase" -p1 -i "$patch"
  done
fi

if [ "$platform" = windows ]; then
  # Debian's tarball leaves out Qt's copy of the Wintab headers (their
  # licence); the windows platform plugin needs them for pen tablets. Wine's
  # LGPL headers declare the same API.
  wintab="$work/qtbase/src/3rdparty/wintab"
  mkdir -p "$wintab"
  cp /usr/include/wine/wine/windows/wintab.h "$wintab/wine_wintab.h"
  cp /usr/include/wine/wine/windows/pktdef.h "$wintab/pktdef.h"
  cp "$patches/wintab.h" "$wintab/wintab.h"
  cp "$patches/qt_attribution.json" "$wintab/qt_attribution.json"
  cp /usr/share/common-licenses/LGPL-2.1 "$wintab/LICENSE"
fi

# Qt's CMake files want an emsdk: a folder holding a .emscripten file that
# names the emscripten root inside it, and there an emcc. Debian's emcc
# stands in; the web build of the programs uses the one in the prefix.
make_emsdk() {
  mkdir -p "$1/upstream"
  echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" > "$1/.emscripten"
  ln -sfn /usr/share/emscripten "$1/upstream/emscripten"
}
if [ "$platform" = web ]; then
  make_emsdk "$work/emsdk"
  export EMSDK="$work/emsdk"
  # emscripten's optimising link step needs Debian's acorn module.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fi

log "configuring Qt $upstream for $platform (log: $logfile)"
quietly "$logfile" cmake -S "$work/qtbase" -B "$work/build" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${common_options[@]}" "${platform_options[@]}"
log "building Qt $upstream for $platform; this takes most of an hour"
quietly "$logfile" cmake --build "$work/build" --parallel "$(nproc)"
rm -rf "$prefix"
quietly "$logfile" cmake --install "$work/build"
# The licence texts the bill of materials (sbom/) names by their SPDX ids,
# and each third-party part's own attribution file with the licence files it
# names: scripts/third_party_notices.py writes the downloads' notices from
# them.
cp -r "$work/qtbase/LICENSES" "$prefix/licenses"
(
  cd "$work/qtbase"
  find src -name qt_attribution.json | while IFS= read -r json; do
    mkdir -p "$prefix/licenses/attributions/$(dirname "$json")"
    cp "$json" "$prefix/licenses/attributions/$json"
    python3 -c 'import json, sys
entries = json.loads(open(sys.argv[1], encoding="utf-8").read(), strict=False)
for entry in entries if isinstance(entries, list) else [entries]:
    files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
    print("\n".join(name for name in files if name))' "$json" |
      while IFS= read -r file; do
        source_file="$(dirname "$json")/$file"
        [ -f "$source_file" ] || continue
        mkdir -p "$(dirname "$prefix/licenses/attributions/$source_file")"
        cp "$source_file" "$prefix/licenses/attributions/$source_file"
      done
  done
)

# Qt WebSockets, built as a module of the Qt just installed: Qt's own
# toolchain file there finds it (and the host tools) and loads ours. It has
# no features of its own to leave out.
log "building Qt WebSockets $upstream for $platform"
cp -a "$websockets_src" "$work/qtwebsockets"
# Its patches sit in scripts/qt/<platform>/qtwebsockets/.
for patch in "$patches"/qtwebsockets/*.patch; do
  [ -f "$patch" ] || continue
  quietly "$logfile" patch -d "$work/qtwebsockets" -p1 -i "$patch"
done
quietly "$logfile" cmake -S "$work/qtwebsockets" -B "$work/build-websockets" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_GENERATE_SBOM=ON
quietly "$logfile" cmake --build "$work/build-websockets" --parallel "$(nproc)"
quietly "$logfile" cmake --install "$work/build-websockets"
# Its licence texts beside qtbase's (the same texts, and any it adds).
cp -rn "$work/qtwebsockets/LICENSES/." "$prefix/licenses/"
if [ "$platform" = web ]; then make_emsdk "$prefix/emsdk"; fi
touch "$prefix/.complete"
rm -rf "$work"
log "Qt $upstream for $platform built in $(((SECONDS - start) / 60)) min"
echo "$prefix"
