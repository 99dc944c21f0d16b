// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/version_text.h"

#include "model/app_identity.h"

namespace tintory {

std::string VersionText(unsigned major, unsigned minor, unsigned revision) {
    // std::to_string writes each number in decimal without leading zeros, so 1, 0 and 77 give
    // "1.0.77".
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

std::string VersionLine(unsigned major, unsigned minor, unsigned revision) {
    // Prefixes the joined numbers, for example "Version 1.0.77".
    return "Version " + VersionText(major, minor, revision);
}

std::string BuildVersionText() {
    return VersionText(kVersionMajor, kVersionMinor, kVersionRevision);
}

std::string BuildVersionLine() {
    return VersionLine(kVersionMajor, kVersionMinor, kVersionRevision);
}

} // namespace tintory
