// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's icon for its own windows: the PNG set drawn from resources/tintory.svg at the
// sizes desktops ask for, so that the running program never loads the SVG icon engine (QtSvg and
// what it pulls in, about half a MiB) for its icon. The SVG stays for the desktop entry.

#include <QIcon>

#include <array>

namespace tintory {

inline constexpr std::array kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

QIcon AppIcon();

} // namespace tintory
