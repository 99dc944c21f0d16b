// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphical_session.h"

namespace tintory {

// Windows and macOS always have a desktop to show windows on.
bool HasGraphicalSession() {
    return true;
}

std::optional<QString> UnreachableDisplay() {
    return std::nullopt;
}

} // namespace tintory
