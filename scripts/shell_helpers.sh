# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Helpers the project's shell scripts share, each with one meaning
# everywhere. Sourced, never run.

# as_root COMMAND...: runs COMMAND with root rights, through sudo unless
# this already is root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# quietly LOG COMMAND...: runs COMMAND with its output appended to LOG,
# quiet unless it fails; then the end of LOG is shown and the failed
# command named on standard error.
quietly() {
  local log="$1"; shift
  if ! "$@" >> "$log" 2>&1; then
    tail -n 80 "$log" >&2
    echo "FAILED: $* (log: $log)" >&2
    return 1
  fi
}

# project_version PROJECT_DIR: the version project() names in the
# project's CMakeLists.txt.
project_version() {
  sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$1/CMakeLists.txt"
}

# source_date_epoch PROJECT_DIR: the time the source is dated by, in
# seconds since 1970, never the clock's: SOURCE_DATE_EPOCH when set; else
# the last commit's; else (an unpacked source archive, or no git) the
# newest file's, which is the archive's own date.
source_date_epoch() {
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
  elif git -C "$1" rev-parse --git-dir > /dev/null 2>&1; then
    git -C "$1" log -1 --format=%ct
  else
    find "$1" \( -path "$1/build*" -o -name .git \) -prune -o -type f -printf '%T@\n' |
      sort -n | tail -n 1 | cut -d. -f1
  fi
}

# in_build_root PROJECT_DIR SCRIPT [ARGUMENT...]: returns when this already
# runs in the Debian 13 build root; elsewhere runs SCRIPT (its path in
# PROJECT_DIR) there instead, with the same arguments, and never returns.
# scripts/build_root.sh makes the root, its Qt and its compilers the first
# time (needs root rights or sudo). The source archive is dated by the
# source (the last commit here, where git is), never by the clock.
in_build_root() {
  local project="$1" script="$2"
  shift 2
  [ -n "${VANTOR_BUILD_ROOT:-}" ] && return 0
  exec "$project/scripts/build_root.sh" env SOURCE_DATE_EPOCH="$(source_date_epoch "$project")" \
    "$script" "$@"
}

# source_archive PROJECT_DIR OUT_DIR: writes the project's source, the tree
# without its build folders and what git ignores, to
# OUT_DIR/vantor-table-aids-<version>-source.tar.gz, and prints that file's
# name. Every download that owes its source carries this one archive: the
# same tree gives the same bytes (names sorted, owned by root, every file
# dated source_date_epoch, no time stamp in the gzip header).
source_archive() {
  local project="$1" out="$2" version epoch name
  version="$(project_version "$project")"
  epoch="$(source_date_epoch "$project")"
  name="vantor-table-aids-$version-source.tar.gz"
  tar -C "$project" --exclude-vcs --exclude-vcs-ignores --exclude='./build*' --exclude=__pycache__ \
    --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --mode='u+rw,go+rX,go-w' --transform "s|^\.|vantor-table-aids-$version|" -cf - . |
    gzip -9n > "$out/$name" || return 1
  echo "$name"
}
