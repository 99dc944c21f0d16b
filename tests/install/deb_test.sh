#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb with CPack and checks it with lintian; then, as root, installs it into a fresh
# root with dpkg, checks what it put where, starts the installed program on Xvfb to its main
# window, and purges it again, leaving nothing.
#
#   deb_test.sh BUILD_DIR WORK_DIR VERSION
#
# VERSION is the build's version text ("1.2.3"), which the package must carry.
set -uo pipefail
build=$1
work=$2
version=$3
passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok   $*"; }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

rm -rf "$work"
mkdir -p "$work/packages"

if ! (cd "$build" && cpack -G DEB -B "$work/packages" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log"
    fail "cpack builds the package"
    echo "$passed passed, $failed failed"
    exit 1
fi
deb=$(ls "$work"/packages/tintory_*.deb | head -n 1)
check "cpack builds the package" test -f "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "     Depends: $depends"
check "dependencies computed from the program's libraries" grep -q 'libqt6widgets6' <<<"$depends"
check "version $version" [ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
check "an extended description below the summary" \
    [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 1 ]

# What a distribution's own checker says: no error and no warning (overrides, each with its
# reason, are shipped in the package).
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
status=$?
grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/     /'
check "lintian reports no error and no warning" [ "$status" -eq 0 ]

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing with dpkg into a fresh root needs root (CI runs as root)"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
fi

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The dependencies live on this system, not in the fresh root.
dpkg --root="$root" --force-depends --force-not-root -i "$deb" >"$work/dpkg.log" 2>&1
check "dpkg installs it into the fresh root" grep -q '^Status: install ok installed' \
    <(dpkg --root="$root" -s tintory 2>/dev/null)
for path in usr/bin/tintory \
            usr/share/applications/org.tintory.Tintory.desktop \
            usr/share/icons/hicolor/scalable/apps/org.tintory.Tintory.svg \
            usr/share/icons/hicolor/16x16/apps/org.tintory.Tintory.png \
            usr/share/icons/hicolor/48x48/apps/org.tintory.Tintory.png \
            usr/share/icons/hicolor/256x256/apps/org.tintory.Tintory.png \
            usr/share/metainfo/org.tintory.Tintory.metainfo.xml \
            usr/share/tintory/guide/index.html \
            usr/share/man/man1/tintory.1.gz \
            usr/share/doc/tintory/copyright \
            usr/share/doc/tintory/changelog.gz; do
    check "installs /$path" test -s "$root/$path"
done

# Start it on a display of its own and wait for the main window: 459 px wide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$root/usr/bin/tintory" >"$work/run.log" 2>&1 &
program=$!
sleep 1
splash=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1)
# A click in the middle of the splash lands on its title and opens the main window at once.
[ -n "$splash" ] && eval "$(xdotool getwindowgeometry --shell "$splash")" &&
    xdotool mousemove $((X + 156)) $((Y + 99)) click 1
found=no
for _ in $(seq 150); do
    for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
        [ "${WIDTH:-0}" = 459 ] && found=yes
    done
    [ "$found" = yes ] && break
    sleep 0.1
done
check "the installed program opens its main window" [ "$found" = yes ]
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null

dpkg --root="$root" --force-not-root -P tintory >>"$work/dpkg.log" 2>&1
left=$(cd "$root" && find . -mindepth 1 -not -path './var/lib/dpkg*' -not -type d | head)
check "purging leaves no file behind" [ -z "$left" ]
[ -z "$left" ] || echo "     left: $left"
leftDirs=$(cd "$root" && find . -mindepth 1 -type d -not -path './var*' | head)
check "purging leaves no folder behind" [ -z "$leftDirs" ]
[ -z "$leftDirs" ] || echo "     left: $leftDirs"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
