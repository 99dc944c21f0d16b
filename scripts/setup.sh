#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Tintory need, on Debian 12 or Ubuntu, and only what
# is missing. Sourced by scripts/run and scripts/test; runs apt-get as root, or through sudo.

TINTORY_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What the program needs to build and run.
TINTORY_BUILD_PACKAGES=(
    g++ cmake make pkg-config
    qt6-base-dev        # Qt 6 Widgets, Qt Test, the xcb and offscreen platforms
    libqt6svg6          # draws SVG icons of themes and dialogs (the window icon is PNG)
    fonts-liberation2   # a sans-serif face with the widths the windows were drawn for
    qt6-wayland         # the wayland platform: runs natively on a Wayland desktop
    qt6-l10n-tools      # lupdate and lrelease: the translations are built with the program
    qt6-translations-l10n # Qt's own texts (dialog buttons, file and colour dialogs) translated
)
# What the full test suite needs besides.
TINTORY_TEST_PACKAGES=(
    xvfb xauth xdotool xclip imagemagick # the real-window test
    openbox x11-utils                    # windows framed by a real window manager
    dbus-daemon                          # the colour pick's test: a private session bus
    weston                               # the Wayland test: a headless compositor
    adwaita-qt6                          # the legibility test: the sliders under GNOME's style
    fonts-ipafont-gothic                 # the translations' fit test: a Japanese face
    qt6-gtk-platformtheme at-spi2-core   # the file dialogs under the GTK theme, read by AT-SPI,
    qt6-xdgdesktopportal-platformtheme   # and as the desktop portal's file chooser shows them
    xdg-desktop-portal xdg-desktop-portal-gtk
    chromium                             # the browser test
    desktop-file-utils appstream         # the install tests: desktop entry and metainfo,
    dpkg-dev file lintian                # the .deb that CPack builds, checked by lintian
    clang                                # the fuzz targets (libFuzzer)
    clang-format                         # the format check of the C++ sources
    g++-mingw-w64-x86-64-posix wine64    # the Windows parts, cross-built and run under Wine
    libbenchmark-dev                     # the benchmarks of bench/, smoke-run by the tests
    python3 libglib2.0-0 groff-base      # the recently-used list read back by GLib's reader;
                                         # the man page rendered as man shows it
    gimp                                 # the exported palettes read by the tools themselves:
    libreoffice-core-nogui python3-uno   # the .gpl by GIMP, the .soc by LibreOffice through UNO
)

tintory_missing() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

# Runs a command as root: directly when root, through sudo otherwise.
tintory_sudo() {
    if [ "$(id -u)" -ne 0 ]; then
        sudo "$@"
    else
        "$@"
    fi
}

# Reads the package lists once per run (a fresh system may have none yet).
tintory_updated=false
tintory_apt_update() {
    if [ "$tintory_updated" = false ]; then
        tintory_sudo apt-get update
        tintory_updated=true
    fi
}

tintory_apt_install() {
    [ "$#" -gt 0 ] || return 0
    echo "Installing: $*"
    tintory_apt_update
    tintory_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

# tintory_install_missing [--tests]: the build packages, and with --tests those of the tests.
tintory_install_missing() {
    local wanted=("${TINTORY_BUILD_PACKAGES[@]}")
    if [ "${1:-}" = --tests ]; then
        wanted+=("${TINTORY_TEST_PACKAGES[@]}")
        # Node.js and npm for the browser test, unless a Node.js is there already.
        command -v node >/dev/null && command -v npm >/dev/null || wanted+=(nodejs npm)
    fi
    local missing
    mapfile -t missing < <(tintory_missing "${wanted[@]}")
    tintory_apt_install "${missing[@]}"

    if [ "${1:-}" = --tests ]; then
        # libFuzzer's runtime comes in a package named after clang's major version.
        local major runtime
        major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
        runtime="libclang-rt-$major-dev"
        apt-cache show "$runtime" >/dev/null 2>&1 || tintory_apt_update
        if apt-cache show "$runtime" >/dev/null 2>&1; then
            mapfile -t missing < <(tintory_missing "$runtime")
            tintory_apt_install "${missing[@]}"
        fi
        # playwright-core, exactly as package-lock.json has it.
        if [ ! -d "$TINTORY_TOP/tests/browser/node_modules/playwright-core" ]; then
            npm ci --prefix "$TINTORY_TOP/tests/browser" --no-audit --no-fund
        fi
    fi
}

# tintory_build PRESET [configure arguments...]: configures and builds the CMake preset PRESET
# (CMakePresets.json, the one place each build's settings are written); only the target
# TINTORY_BUILD_TARGET when that is set.
tintory_build() {
    local preset=$1
    shift
    (cd "$TINTORY_TOP" && cmake --preset "$preset" "$@" &&
        cmake --build --preset "$preset" --parallel "$(nproc)" \
            ${TINTORY_BUILD_TARGET:+--target "$TINTORY_BUILD_TARGET"})
}

# tintory_ctest PRESET [ctest arguments...]: runs the tests of the CMake test preset PRESET.
tintory_ctest() {
    local preset=$1
    shift
    (cd "$TINTORY_TOP" && ctest --preset "$preset" "$@")
}

# Fails, naming the files, when a C++ source of the tree is not as the .clang-format at the top
# formats it.
tintory_format_check() {
    local files
    if git -C "$TINTORY_TOP" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        mapfile -t files < <(git -C "$TINTORY_TOP" ls-files -- '*.cpp' '*.h' '*.c')
    else
        mapfile -t files < <(cd "$TINTORY_TOP" && find src tests bench -name '*.cpp' -o -name '*.h' -o -name '*.c')
    fi
    (cd "$TINTORY_TOP" && clang-format --dry-run --Werror "${files[@]}") || {
        echo "format: the files above differ from .clang-format; run clang-format -i on them" >&2
        return 1
    }
    echo "format: ${#files[@]} files as .clang-format has them"
}
