#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of a Wayland compositor of its own: a weston with its own socket in
# its own runtime folder (mode 0700, as a session's XDG_RUNTIME_DIR is), on Qt's wayland
# platform. Exits 77 (skipped) when weston is missing.
#
#   with_weston.sh COMMAND [ARGUMENTS...]          a headless weston: no seat, so no input
#   with_weston.sh --on-x COMMAND [ARGUMENTS...]   weston's X11 back end on an Xvfb of its own:
#       its seat takes the pointer and keyboard of that X display, so that xdotool's clicks and
#       keys reach the clients as a user's do; DISPLAY names the X display, and the compositor's
#       output fills it from its top left corner
set -uo pipefail

on_x=false
if [ "${1:-}" = --on-x ]; then
    on_x=true
    shift
fi
if ! command -v weston >/dev/null; then
    echo "SKIP: weston is not installed (./scripts/test installs it)"
    exit 77
fi

work=$(mktemp -d)
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
socket="tintory-test-$$"
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null
    wait "${pids[@]}" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if [ "$on_x" = true ]; then
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    backend=(--backend=x11-backend.so --use-pixman)
else
    unset DISPLAY
    backend=(--backend=headless-backend.so)
fi
XDG_RUNTIME_DIR="$runtime" weston "${backend[@]}" --socket="$socket" --no-config --idle-time=0 \
    --width=1280 --height=900 --log="$work/weston.log" &
pids+=($!)

# The socket appears once weston listens; a weston that ends early has failed to start.
for _ in $(seq 300); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not start:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi

XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "--- weston's log" >&2
    cat "$work/weston.log" >&2
fi
exit "$status"
