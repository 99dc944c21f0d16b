// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places a window over its owner, centred as both are drawn on screen, frames included.

#include <QMargins>

class QWidget;

namespace tintory {

// Moves the window so that its outer frame is centred on the owner's outer frame, and returns the
// frame margins it reckoned with. Before the window manager has framed the window, its frame is
// taken to be that of the owner.
QMargins CentreOverOwner(QWidget& window, const QWidget& owner);

// Keeps the window centred over its owner each time it is shown, also once the window manager
// has reported the frame it really drew (Qt's own centring guesses it, and misses by the height
// of a title bar).
void KeepCentredOverOwner(QWidget& window);

} // namespace tintory
