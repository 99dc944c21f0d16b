// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_module.h"

#include "main_window/frm_main.h"
#include "platform/services.h"
#include "shell/frm_splash.h"

#include <QLoggingCategory>

namespace tintory {

namespace {

// Silent unless asked for (QT_LOGGING_RULES="tintory.startup.info=true"): lets a script see that
// the main window came up, even on the offscreen platform.
Q_LOGGING_CATEGORY(lcStartup, "tintory.startup", QtWarningMsg)

} // namespace

void Main(const QString& page) {
    // Not modal and without an owner; it unloads itself once the main window is up.
    // The one place that hands the windows the real system: files, browser, clipboard, dialogs.
    auto* splash = new FrmSplash(SystemServices());
    QObject::connect(splash, &FrmSplash::mainWindowOpened, splash, [page](FrmMain* main) {
        qCInfo(lcStartup, "main window shown");
        if (!page.isEmpty()) {
            main->openPage(page);
        }
    });
    splash->show();
}

} // namespace tintory
