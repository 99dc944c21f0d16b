// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places a window over its owner, centred as both are drawn on screen, frames included.

class QWidget;

namespace tintory {

// Keeps the window centred over its owner each time it is shown. The window is placed before it
// is mapped, reckoning with the owner's frame, and again while it is mapped and framed if the
// frame the window manager reports, or the place it gave the window, leaves it off centre. It is
// never moved once it has been activated: not when it is clicked or moved by the user, so the
// window manager's focus handling and the user's own placing are left alone. Nothing is done
// where the compositor places windows: there the box only names its owner.
void KeepCentredOverOwner(QWidget& window);

// Whether the window system places every window itself and tells the program no positions, as
// a Wayland compositor does: there the program moves no window and reads no window's place.
bool CompositorPlacesWindows();

} // namespace tintory
