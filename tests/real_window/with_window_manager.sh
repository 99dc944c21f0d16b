#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a display of its own with a real window manager (Xvfb and openbox), on Qt's
# xcb platform, so that windows are framed and placed as on a desktop.
#
#   with_window_manager.sh COMMAND [ARGUMENTS...]
set -uo pipefail

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# Openbox runs its start-up command once it manages the screen: only then is a new window sure to
# be framed and mapped (one mapped while it is still starting may never be shown).
openbox --sm-disable --startup "touch $work/ready" >"$work/openbox.log" 2>&1 &
wm=$!
cleanup() {
    kill "$wm" "$xvfb" 2>/dev/null
    wait "$wm" "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 300); do
    [ -e "$work/ready" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
