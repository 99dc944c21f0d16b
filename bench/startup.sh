#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of Tintory against the floor of its toolkit, pair by pair on one
# Xvfb display: the time from exec to the first window (Tintory's splash) being mapped, and
# VmRSS and VmHWM once the main window is up. Prints median and min-max of each, and the median
# of the per-pair ratios.
#
#   bench/startup.sh [RUNS]      (default 10; needs the build in build/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; tail -n 5 "$work/xvfb.log" >&2; rm -rf "$work"' EXIT

cc -O2 -o "$work/mapwait" "$top/bench/mapwait.c" -lX11
g++ -O2 -std=c++20 -fPIC -o "$work/floor" "$top/bench/floor.cpp" $(pkg-config --cflags --libs Qt6Widgets)
tintory="$top/build/src/tintory"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"

memory() { awk '/^VmRSS|^VmHWM/ { printf "%s ", $2 }' "/proc/$1/status"; }

# Waits for a visible window 459 px wide of the pid.
wait_main() {
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
            [ "${WIDTH:-0}" = 459 ] && return 0
        done
        sleep 0.05
    done
    return 1
}

: >"$work/floor.txt"
: >"$work/tintory.txt"
for run in $(seq "$runs"); do
    read -r ms pid < <("$work/mapwait" "$work/floor")
    sleep 0.5
    echo "$ms $(memory "$pid")" >>"$work/floor.txt"
    kill "$pid"; wait "$pid" 2>/dev/null || true

    read -r ms pid < <("$work/mapwait" "$tintory")
    # A click on the splash's title opens the main window at once.
    id=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + 156)) $((Y + 99)) click 1
    wait_main "$pid"
    sleep 0.5
    echo "$ms $(memory "$pid")" >>"$work/tintory.txt"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "run $run: floor $(tail -n 1 "$work/floor.txt")| tintory $(tail -n 1 "$work/tintory.txt")" >&2
done

paste "$work/floor.txt" "$work/tintory.txt" | awk -v runs="$runs" '
function median(a, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
function report(name, unit, f, t, r,   i, fmin, fmax, tmin, tmax) {
    fmin = fmax = f[1]; tmin = tmax = t[1]
    for (i = 1; i <= runs; i++) {
        if (f[i] < fmin) fmin = f[i]; if (f[i] > fmax) fmax = f[i]
        if (t[i] < tmin) tmin = t[i]; if (t[i] > tmax) tmax = t[i]
    }
    printf "%-22s floor %8.1f %s (%.1f-%.1f)   tintory %8.1f %s (%.1f-%.1f)   ratio %.2f\n", \
        name, median(f, runs), unit, fmin, fmax, median(t, runs), unit, tmin, tmax, median(r, runs)
}
{ n = NR
  ft[n] = $1; frss[n] = $2; fhwm[n] = $3; tt[n] = $4; trss[n] = $5; thwm[n] = $6
  rt[n] = $4 / $1; rrss[n] = $5 / $2; rhwm[n] = $6 / $3 }
END {
    printf "%d runs, pair by pair\n", runs
    report("exec to first window", "ms", ft, tt, rt)
    report("VmRSS, main window up", "kB", frss, trss, rrss)
    report("VmHWM, main window up", "kB", fhwm, thwm, rhwm)
}'
