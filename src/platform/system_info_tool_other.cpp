// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_info_tool.h"

namespace tintory {

// Windows names its tool in the registry, which the About box reads itself.
std::optional<ProgramCall> NativeSystemInfoTool() {
    return std::nullopt;
}

} // namespace tintory
