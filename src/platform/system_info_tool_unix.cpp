// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_info_tool.h"

#include <QStandardPaths>
#include <QtGlobal>

namespace tintory {

// When XDG_CURRENT_DESKTOP is unset, the empty name matches no desktop, so there is no tool;
// programs are looked up on PATH.
std::optional<ProgramCall> NativeSystemInfoTool() {
    return DesktopSystemInfoTool(
        qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
        [](const QString& name) { return QStandardPaths::findExecutable(name); });
}

} // namespace tintory
