#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program itself on a real X display (Xvfb, the xcb platform) and uses it with real
# input events: the splash gives way to the main window by its timer and, in a second run, by a
# click on the title; Link Color is chosen and a number typed into a box, and the body tag shows
# it; File > Exit ends the process with 0 and leaves the four settings behind.
#
#   real_window_test.sh PROGRAM SCREENSHOT_DIR
set -uo pipefail

program=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png
work=$(mktemp -d)
passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok   $*"; }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

# No reset when the last client leaves: a program started while the server resets (the second
# run, just after the first one's exit) is refused its connection.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
cleanup() { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

shot() { import -window root "$shots/$1.png"; }

# The first visible window of the program whose size is W x H, as "id x y".
find_window() {
    local id geometry
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
        eval "$geometry"
        if [ "$WIDTH" = "$2" ] && [ "$HEIGHT" = "$3" ]; then
            echo "$id $X $Y"
            return 0
        fi
    done
    return 1
}

# Waits up to N tenths of a second for a window of the size, printing it.
wait_window() {
    local pid=$1 width=$2 height=$3 tenths=$4 found
    for _ in $(seq "$tenths"); do
        if found=$(find_window "$pid" "$width" "$height"); then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Starts the program as a child of this shell, so its exit code can be read; sets pid.
start_program() {
    rm -rf "$work/config"
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
    pid=$!
}

# The main window: 459 px wide, the menu bar's height and 395 px more high.
main_window() {
    local pid=$1 tenths=$2 id geometry
    for _ in $(seq "$tenths"); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
            eval "$geometry"
            if [ "$WIDTH" = 459 ] && [ "$HEIGHT" -gt 395 ]; then
                echo "$id $X $Y $WIDTH $HEIGHT"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# A real click; --sync returns once the pointer is there, and the X server delivers the click
# and every later key in order, so nothing needs to sleep in between.
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

# Waits up to N tenths of a second for the program to show one more window than COUNT (a menu
# that opened), or for a command to succeed.
wait_windows_more_than() {
    local pid=$1 count=$2 tenths=$3
    for _ in $(seq "$tenths"); do
        [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt "$count" ] && return 0
        sleep 0.1
    done
    return 1
}
wait_until() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Opens a menu of the main window by its access key and picks an item by its own.
menu_item() {
    local pid=$1 menu=$2 item=$3 count
    count=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
    xdotool key "alt+$menu"
    wait_windows_more_than "$pid" "$count" 300 || return 1
    xdotool key "$item"
}

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
splash_gone() { ! find_window "$pid" 497 314 >/dev/null; }

# --- Run 1: the timer opens the main window; an edit; File > Exit --------------------------
start_program
started=$(date +%s.%N)
# Generous waits throughout: a machine busy with builds (CI's) may take seconds to start the
# program, map a window or answer a key.
if splash=$(wait_window "$pid" 497 314 600); then
    seen=$(date +%s.%N)
    pass "splash screen shown"
    shot 01-splash
else
    fail "splash screen shown"
    sed 's/^/     program: /' "$work/program.log" | tail -n 60
fi
if main=$(main_window "$pid" 600); then
    opened=$(date +%s.%N)
    pass "main window opened by the splash timer"
    # Ten seconds from the splash's load, which comes after the start and before the splash was
    # seen; a loaded machine may be late to show the main window, never early but for the 5 % by
    # which a coarse timer of Qt's may fire before its time.
    check "timer waited ten seconds" awk -v a="$started" -v s="$seen" -v b="$opened" 'BEGIN { exit !((b - a) >= 9.5 && (b - s) <= 20) }'
    awk -v a="$started" -v s="$seen" -v b="$opened" 'BEGIN { printf "     %.2f s from the start, %.2f s from the splash seen\n", b - a, b - s }'
    check "splash gone once the main window is up" wait_until 300 splash_gone
    shot 02-main-after-timer
    read -r _ mx my mw mh <<<"$main"
    menu=$((mh - 395))
    # Link Color: Frame1 at (0, 16), the button at (8, 40) in it. txtGreen at (200, 144).
    click_at $((mx + 8 + 6)) $((my + menu + 16 + 40 + 6))
    click_at $((mx + 200 + 12)) $((my + menu + 16 + 144 + 9))
    xdotool key ctrl+a
    xdotool type --delay 50 128
    menu_item "$pid" e b
    expected='<Body BGColor = "#000000" Link = "#FF80FF" VLink = "#0000FF" ALink = "#FF0000" Text = "#FFFFFF">'
    check "body tag shows the typed green of Link Color" wait_until 300 clipboard_is "$expected"
    clipboard_is "$expected" || echo "     body tag: $(xclip -o -selection clipboard 2>/dev/null)"
    shot 03-link-green-128
    count=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
    xdotool key alt+f
    wait_windows_more_than "$pid" "$count" 300
    shot 04-file-menu
    xdotool key x
    status=timeout
    for _ in $(seq 300); do
        if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; break; fi
        sleep 0.1
    done
    check "File > Exit ends the process with 0 (got $status)" [ "$status" = 0 ]
    [ "$status" = 0 ] || sed 's/^/     program: /' "$work/program.log" | tail -n 60
    settings="$work/config/Tintory/Tintory.conf"
    for key in MainLeft MainTop MainWidth MainHeight; do
        check "setting $key written" grep -Eq "^$key=-?[0-9]+$" "$settings"
    done
    check "MainWidth is the outer width in twips" grep -qx "MainWidth=$((mw * 15))" "$settings"
else
    fail "main window opened by the splash timer"
fi
kill "$pid" 2>/dev/null

# --- Run 2: a click on the title opens the main window at once ----------------------------
start_program
if splash=$(wait_window "$pid" 497 314 600); then
    read -r _ sx sy <<<"$splash"
    # fraMainFrame at (3, -1), the title at (133, 80) in it.
    click_at $((sx + 3 + 133 + 20)) $((sy - 1 + 80 + 20))
    # At once: long before the splash's ten seconds, even on a loaded machine.
    if main_window "$pid" 80 >/dev/null; then
        pass "a click on the title opens the main window at once"
        shot 05-main-after-click
    else
        fail "a click on the title opens the main window at once"
    fi
else
    fail "splash screen shown (second run)"
    sed 's/^/     program: /' "$work/program.log" | tail -n 60
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

echo "screenshots in $shots"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
