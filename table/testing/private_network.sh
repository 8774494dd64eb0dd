#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Runs a command in a network namespace of its own in which only loopback
# is up, so a broker it starts listens nowhere beyond this machine (Debian
# 12's mosquitto binds its WebSockets listener to every interface). As root
# the namespace is made directly; otherwise inside a user namespace of its
# own, as the same user mapped to root there.
#   private_network.sh command [arguments...]
set -euo pipefail
if [[ $# -eq 0 ]]; then
  echo "usage: private_network.sh command [arguments...]" >&2
  exit 2
fi
if [[ "$(id -u)" -eq 0 ]]; then
  flags=(-n)
else
  flags=(-r -n)
fi
exec unshare "${flags[@]}" -- bash -c '
  set -euo pipefail
  ip link set lo up
  exec "$@"' private_network "$@"
