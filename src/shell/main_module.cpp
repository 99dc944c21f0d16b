// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_module.h"

#include "shell/frm_splash.h"

namespace tintory {

void Main() {
    // Not modal and without an owner; it unloads itself once the main window is up.
    auto* splash = new FrmSplash;
    splash->show();
}

} // namespace tintory
