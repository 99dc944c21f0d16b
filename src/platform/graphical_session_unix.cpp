// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphical_session.h"

#include <QtGlobal>

namespace tintory {

bool HasGraphicalSession() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace tintory
