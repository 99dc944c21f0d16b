// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Start-up: what the program does before its event loop runs.

#include <QString>

namespace tintory {

// Opens the program's first window and returns; from then on the program runs on events. A page
// given is opened, as File > Open opens it, once the main window is up; a page that cannot be is
// named on standard error too. Without the splash the main window opens at once.
void Main(const QString& page = QString(), bool splash = true);

} // namespace tintory
