// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's version as people read it: the three numbers in decimal without leading zeros,
// joined by "." (1.0.77), and the version line of the splash screen and the About box.

#include <string>

namespace tintory {

std::string VersionText(unsigned major, unsigned minor, unsigned revision);
std::string VersionLine(unsigned major, unsigned minor, unsigned revision);

// The same two for this build.
std::string BuildVersionText();
std::string BuildVersionLine();

} // namespace tintory
