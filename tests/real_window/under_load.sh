#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests (the real window, the About box under a window manager, the pages in
# Chromium) again and again while two builds of the whole tree keep the machine busy, as a CI
# machine is: the tests must pass every time, not only on a quiet machine.
#
#   tests/real_window/under_load.sh [RUNS] [BUILD_DIR]
#
# RUNS defaults to 20 and BUILD_DIR to build/ (built already, by ./scripts/test). The two load
# builds go into temporary folders, one core each, and start again from clean until the runs end.
# TINTORY_LOAD_TESTS, a CTest name pattern, runs other tests instead.
set -uo pipefail

runs=${1:-20}
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${2:-$top/build}
tests=${TINTORY_LOAD_TESTS:-'^(real_window|about_placement|browser_pages)$'}
work=$(mktemp -d)
loads=()
cleanup() {
    local pid
    for pid in "${loads[@]}"; do
        kill -- "-$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

for load in 1 2; do
    cmake -S "$top" -B "$work/load$load" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
    setsid bash -c "while :; do cmake --build '$work/load$load' --clean-first --parallel 1 >/dev/null 2>&1; done" &
    loads+=($!)
done
# Let both builds get going before the first run.
sleep 20

passed=0
failed=0
for run in $(seq "$runs"); do
    log=$work/run$run.log
    if ctest --test-dir "$build" -R "$tests" --output-on-failure >"$log" 2>&1; then
        passed=$((passed + 1))
        echo "run $run: passed ($(awk '/Total Test time/ { print $(NF-1), $NF }' "$log"), load $(cut -d ' ' -f 1 /proc/loadavg))"
    else
        failed=$((failed + 1))
        echo "run $run: FAILED"
        sed 's/^/     /' "$log"
    fi
done
echo "window tests under load: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
