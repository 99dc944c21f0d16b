// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Start-up: what the program does before its event loop runs.

namespace tintory {

// Opens the program's first window and returns; from then on the program runs on events.
void Main();

} // namespace tintory
