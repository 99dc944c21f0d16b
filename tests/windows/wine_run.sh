#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under wine64 in a fresh Wine prefix of its own, in a temporary folder
# that is removed afterwards, and gives the program's exit status.
#
#   wine_run.sh WINE64 PROGRAM.exe [ARGUMENTS...]
#   wine_run.sh WINE64 --can-start    succeeds when Wine starts on this machine
#
# Exits with 77 when Wine cannot start at all.
set -euo pipefail
wine64=$1
shift

prefix=$(mktemp -d "${TMPDIR:-/tmp}/tintory-wine.XXXXXX")
cleanup() {
    # The prefix's server lingers a few seconds after its last program; end it first.
    "$(dirname "$wine64")/wineserver" -k 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No .NET or HTML engine to offer to install: the programs are console programs.
export WINEDLLOVERRIDES="mscoree,mshtml="

# The prefix is set up first, so that its messages stay out of the program's output and a Wine
# that cannot start is told apart from a program that fails (77: CTest's "skipped").
if ! "$wine64" wineboot --init >/dev/null 2>&1; then
    echo "Wine cannot start on this machine ($wine64 wineboot --init failed)" >&2
    exit 77
fi
if [ "${1:-}" = --can-start ]; then
    exit 0
fi
"$wine64" "$@"
