#!/usr/bin/env bash
# A Debian 13 (trixie) build root for the Windows downloads, the browser
# pages and a second run of the main suite: made once with debootstrap in
# the cache folder, outside the clone, with the packages of
# scripts/packages/root.txt (and of the lists it names) installed, then used
# to run commands with the project folder bound in at its own path.
#
# Usage: scripts/build_root.sh --check      prints the root's folder and exits
#                                           0 if it is made, 1 if not
#        scripts/build_root.sh --make       makes it if needed; prints it
#        scripts/build_root.sh COMMAND...   makes it if needed, then runs
#                                           COMMAND inside it
#
# Needs root rights (debootstrap, chroot, mounts): run as root, or it uses
# sudo. COMMAND runs as the user who called this script, with HOME in a
# fresh /tmp and XDG_CACHE_HOME the caller's cache folder, so the Qt builds
# of scripts/qt_for.sh are cached across roots. The mounts live in a mount
# namespace of their own and end with the command: nothing outside the
# cache folder changes on this machine.
#
# The root lives in ${XDG_CACHE_HOME:-~/.cache}/vantor-root/trixie-<hash>,
# the hash taken over the package lists and this script, so a change to
# either makes it anew (and removes the old one). It is used only once its
# .complete marker is there; a lock on the folder keeps two runs from making
# it at once, and from removing a root another run is using.
set -euo pipefail

root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
suite=trixie
mirror="${VANTOR_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
security_mirror="${VANTOR_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}"
packages_dir="$root_dir/scripts/packages"

log() { echo "build_root.sh: $*" >&2; }

source "$root_dir/scripts/shell_helpers.sh"

# The lists: root.txt and every list its "#include NAME" lines name.
lists=("$packages_dir/root.txt")
while IFS= read -r name; do
  lists+=("$packages_dir/$name.txt")
done < <(sed -n 's/^#include[[:space:]]\+\([a-z_]\+\)[[:space:]]*$/\1/p' "$packages_dir/root.txt")

read_packages() {
  local list line
  for list in "${lists[@]}"; do
    # The first word of a line; the root is Debian 13, where a package
    # wanted "unless" a file is there is always wanted.
    while IFS= read -r line || [ -n "$line" ]; do
      line="${line%%#*}"
      read -r package _ <<< "$line" || true
      [ -n "${package:-}" ] && echo "$package"
    done < "$list"
  done | LC_ALL=C sort -u
}

hash="$(cat "${BASH_SOURCE[0]}" "${lists[@]}" | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}"
roots="$cache/vantor-root"
broot="$roots/$suite-$hash"

case "${1:-}" in
  --check)
    if [ -f "$broot/.complete" ]; then echo "$broot"; exit 0; fi
    exit 1
    ;;
  "")
    echo "Usage: $0 --check | --make | COMMAND..." >&2
    exit 2
    ;;
esac

mkdir -p "$roots"
# Opened on a descriptor so flock can hold it for the rest of this script.
exec 9> "$roots/.lock"

make_root() {
  local work="$roots/work-$suite-$hash"
  local logfile="$roots/$suite-$hash.log"
  local start=$SECONDS
  as_root rm -rf --one-file-system "$work"
  : > "$logfile"
  "$root_dir/scripts/install_packages.sh" --also debootstrap
  log "making a Debian 13 ($suite) root in $broot, once (log: $logfile)"
  # debootstrap mounts /proc and /sys inside the root while it works: in a
  # mount namespace of its own, those mounts end with it, even when killed.
  if ! as_root unshare --mount --propagation private \
      debootstrap --variant=minbase "$suite" "$work" "$mirror" >> "$logfile" 2>&1; then
    tail -n 20 "$logfile" >&2
    log "FAILED: could not make the Debian 13 root: debootstrap could not fetch $suite from $mirror (log: $logfile)"
    return 1
  fi
  as_root tee "$work/etc/apt/sources.list" > /dev/null <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security_mirror $suite-security main
EOF
  as_root cp /etc/resolv.conf "$work/etc/resolv.conf"
  local packages
  mapfile -t packages < <(read_packages)
  log "installing ${#packages[@]} packages into the root"
  if ! in_namespace "$work" 0 0 /bin/sh -c \
      'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@" && apt-get clean' \
      sh "${packages[@]}" >> "$logfile" 2>&1; then
    tail -n 20 "$logfile" >&2
    log "FAILED: could not install the root's packages from $mirror (log: $logfile): ${packages[*]}"
    return 1
  fi
  # The decimal-comma locale the number-parsing tests switch to.
  if ! in_namespace "$work" 0 0 localedef -i de_DE -f UTF-8 de_DE.UTF-8 >> "$logfile" 2>&1; then
    log "FAILED: could not make the de_DE.UTF-8 locale in the root (log: $logfile)"
    return 1
  fi
  # Other roots (older package lists or script) are no longer used.
  local old
  for old in "$roots"/"$suite"-* "$roots"/work-*; do
    [ "$old" = "$work" ] || [ "$old" = "$logfile" ] && continue
    as_root rm -rf --one-file-system "$old"
  done
  as_root mv "$work" "$broot"
  as_root touch "$broot/.complete"
  log "Debian 13 root made in $(((SECONDS - start) / 60)) min"
}

# in_namespace ROOT UID GID COMMAND...: runs COMMAND in ROOT as UID:GID with
# the system folders, the project folder and the Qt cache bound in, in a
# mount namespace that ends with it.
in_namespace() {
  local target="$1" uid="$2" gid="$3"; shift 3
  local qt_cache="$cache/vantor-qt"
  mkdir -p "$qt_cache"
  local env=(
    HOME=/tmp/home
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    LANG=C.UTF-8
    XDG_CACHE_HOME="$cache"
    TERM="${TERM:-dumb}"
    VANTOR_BUILD_ROOT="$broot"
  )
  local name
  for name in CI QT_QPA_PLATFORM VANTOR_DEBIAN_MIRROR; do
    [ -n "${!name:-}" ] && env+=("$name=${!name}")
  done
  # shellcheck disable=SC2016
  as_root unshare --mount --propagation private /bin/sh -c '
    set -e
    target="$1" project="$2" qt_cache="$3" uid="$4" gid="$5"; shift 5
    # The root a mount of its own, as the root of a system always is: a
    # command there that makes a mount namespace of its own (unshare -m)
    # sets the propagation of its root, which only a mount point has.
    mount --bind "$target" "$target"
    mount --rbind /dev "$target/dev"
    mount -t proc proc "$target/proc"
    mount --rbind /sys "$target/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$target/tmp"
    mkdir -p "$target$project" "$target$qt_cache"
    mount --bind "$project" "$target$project"
    mount --bind "$qt_cache" "$target$qt_cache"
    mkdir -p "$target/tmp/home"
    chown "$uid:$gid" "$target/tmp/home"
    cd "$target$project"
    exec chroot --userspec="$uid:$gid" "$target" /usr/bin/env -i "$@"
  ' sh "$target" "$root_dir" "$qt_cache" "$uid" "$gid" "${env[@]}" \
    /bin/sh -c 'cd "$0" && exec "$@"' "$root_dir" "$@"
}

# Held shared while a command runs: no other run removes this root then.
# Making it takes the lock alone, once every run in it has ended.
flock -s 9
if [ ! -f "$broot/.complete" ]; then
  flock 9
  [ -f "$broot/.complete" ] || make_root
  flock -s 9
fi

if [ "$1" = --make ]; then
  echo "$broot"
  exit 0
fi
in_namespace "$broot" "$(id -u)" "$(id -g)" "$@"
