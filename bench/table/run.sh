#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# The shared table's benchmark by hand: latency over 1,000 results and 500
# tables for 60 s, each kind of table beside the floor of bare MQTT clients,
# on a mosquitto of its own in a network namespace with only loopback. Not
# a test: it reports only. Extra arguments go to table_bench (--results,
# --tables, --seconds, --no-scale).
#
# Usage: bench/table/run.sh BUILD_DIR [table_bench arguments...]
#   e.g. bench/table/run.sh build/test --tables 500 --seconds 60
#
# 500 tables are 1,000 devices: a socket each in the driver and in the
# broker it starts. The open-file limit is raised here to the hard limit
# (ulimit -n "$(ulimit -Hn)"), which the broker inherits, and table_bench
# checks it is enough; if the hard limit is lower, raise it as root
# (ulimit -Hn, or /etc/security/limits.conf for a login session, or
# LimitNOFILE= for the broker's service).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
[ "$#" -ge 1 ] || { sed -n '2,18p' "$0" >&2; exit 2; }
bench="$(cd "$1" && pwd)/bin/table_bench"
shift
[ -x "$bench" ] || { echo "no $bench (build with -DBUILD_TESTING=ON)" >&2; exit 2; }
ulimit -n "$(ulimit -Hn)"
mosquitto -h 2>&1 | head -n 1 || true
exec bash "$root/table/testing/private_network.sh" "$bench" "$@"
