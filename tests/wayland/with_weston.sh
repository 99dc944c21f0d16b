#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of a Wayland compositor of its own: a headless weston with its own
# socket in its own runtime folder (mode 0700, as a session's XDG_RUNTIME_DIR is), on Qt's
# wayland platform. Exits 77 (skipped) when weston or Qt's Wayland platform is missing.
#
#   with_weston.sh COMMAND [ARGUMENTS...]
set -uo pipefail

if ! command -v weston >/dev/null; then
    echo "SKIP: weston is not installed (./scripts/test installs it)"
    exit 77
fi

work=$(mktemp -d)
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
socket="tintory-test-$$"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --no-config --idle-time=0 --width=1280 --height=900 --log="$work/weston.log" &
weston=$!
cleanup() {
    kill "$weston" 2>/dev/null
    wait "$weston" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The socket appears once weston listens; a weston that ends early has failed to start.
for _ in $(seq 300); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not start:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "--- weston's log" >&2
    cat "$work/weston.log" >&2
fi
exit "$status"
