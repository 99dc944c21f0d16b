// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the program has a screen to show its windows on, asked before the toolkit is started
// (which would abort without one).

namespace tintory {

// True where a window can be shown: on Windows and macOS always; on Linux and the other Unix
// systems when an X11 display or a Wayland compositor is named (DISPLAY, WAYLAND_DISPLAY), or a
// platform was chosen for the toolkit (QT_QPA_PLATFORM, offscreen for one).
bool HasGraphicalSession();

} // namespace tintory
