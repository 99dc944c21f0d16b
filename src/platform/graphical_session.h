// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the program has a screen to show its windows on, asked before the toolkit is started
// (which would abort without one).

#include <QString>

#include <optional>

namespace tintory {

// True where a window can be shown: on Windows and macOS always; on Linux and the other Unix
// systems when an X11 display or a Wayland compositor is named (DISPLAY, WAYLAND_DISPLAY), or a
// platform was chosen for the toolkit (QT_QPA_PLATFORM, offscreen for one).
bool HasGraphicalSession();

// Why no window can be shown although a display is named: every display named (DISPLAY,
// WAYLAND_DISPLAY) refuses a connection, in one line ("cannot connect to X display ':77'").
// Nothing when one answers, when none is named, or when the toolkit was told to draw elsewhere
// (QT_QPA_PLATFORM=offscreen and the like). Asked before the toolkit starts, which would abort.
std::optional<QString> UnreachableDisplay();

} // namespace tintory
