#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that Tintory does no work at idle: with the main window up and nothing happening, it
# counts the context switches of all its threads over SECONDS (60) seconds. The status bar's
# clock should account for about one wake-up a minute.
#
#   bench/idle.sh [SECONDS]      (needs the build in build/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
work=$(mktemp -d)
trap 'kill $pid $xvfb 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"

"$top/build/src/tintory" >/dev/null 2>&1 &
pid=$!
sleep 1.5
id=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove $((X + 156)) $((Y + 99)) click 1
xdotool mousemove 1000 760   # the pointer leaves the window alone
sleep 3

# One line a thread: its id, its name, and its voluntary and involuntary switches so far.
switches() {
    local task
    for task in /proc/"$pid"/task/*; do
        awk -v tid="${task##*/}" -v name="$(cat "$task/comm")" \
            '/ctxt_switches/ { sum += $2 } END { gsub(/ /, "_", name); print tid, name, sum }' "$task/status"
    done | sort
}
switches >"$work/before"
sleep "$seconds"
switches >"$work/after"
# Threads there at both readings; one that came or went in between is listed apart.
join "$work/before" "$work/after" | awk -v seconds="$seconds" '
    { delta = $5 - $3; total += delta; printf "  thread %-8s %-18s %4d\n", $1, $2, delta }
    END { printf "context switches in %d s at idle: %d\n", seconds, total }'
comm -3 <(cut -d" " -f1 "$work/before") <(cut -d" " -f1 "$work/after") |
    sed 's/^/  thread came or went: /'
