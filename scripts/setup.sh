#!/usr/bin/env bash
# Installs what building, running and testing Tintory need, on Debian 12 or Ubuntu, and only what
# is missing. Sourced by scripts/run and scripts/test; runs apt-get as root, or through sudo.
set -euo pipefail

TINTORY_PACKAGES=(
    g++ cmake make pkg-config
    qt6-base-dev        # Qt 6 Widgets, Qt Test, the xcb and offscreen platforms
    libqt6svg6          # draws the SVG window icon
    fonts-liberation2   # a sans-serif face with the widths the windows were drawn for
    xvfb xauth xdotool  # the real-window checks
)

tintory_missing_packages() {
    local package
    for package in "${TINTORY_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

tintory_install_missing() {
    local missing
    mapfile -t missing < <(tintory_missing_packages)
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures and builds into build/; extra arguments go to the configure step.
tintory_build() {
    local top
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$top/build" --parallel "$(nproc)"
}
