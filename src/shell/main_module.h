// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Start-up: what the program does before its event loop runs.

#include <QString>

namespace tintory {

// Opens the program's first window and returns; from then on the program runs on events. A page
// given is opened, as File > Open opens it, once the main window is up.
void Main(const QString& page = QString());

} // namespace tintory
