// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places a window over its owner, centred as both are drawn on screen, frames included.

class QWidget;

namespace tintory {

// Keeps the window centred over its owner each time it is shown. The window is placed once
// before it is mapped, reckoning with the owner's frame, and once more if the frame the window
// manager then reports for the window itself is another one. It is never moved after that: not
// when it is activated, clicked or moved by the user, so the window manager's focus handling is
// left alone.
void KeepCentredOverOwner(QWidget& window);

} // namespace tintory
