// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_module.h"

#include "main_window/frm_main.h"
#include "platform/services.h"
#include "shell/command_line.h"
#include "shell/frm_splash.h"

#include <QLoggingCategory>

#include <cstdio>

namespace tintory {

namespace {

// Silent unless asked for (QT_LOGGING_RULES="tintory.startup.info=true"): lets a script see that
// the main window came up, even on the offscreen platform.
Q_LOGGING_CATEGORY(lcStartup, "tintory.startup", QtWarningMsg)

} // namespace

void Main(const QString& page, bool splash) {
    // Not modal and without an owner; it unloads itself once the main window is up.
    // The one place that hands the windows the real system: files, browser, clipboard, dialogs.
    auto* frmSplash = new FrmSplash(SystemServices());
    QObject::connect(frmSplash, &FrmSplash::mainWindowOpened, frmSplash, [page](FrmMain* main) {
        qCInfo(lcStartup, "main window shown");
        if (!page.isEmpty()) {
            // Named where the command was typed too, as the window's message may go unseen.
            QObject::connect(
                main, &FrmMain::pageRefused, main, [](const QString& path, const QString& reason) {
                    std::fputs(PageRefusedText(path, reason).toLocal8Bit().constData(), stderr);
                    std::fflush(stderr);
                });
            main->openPage(page);
        }
    });
    if (splash) {
        frmSplash->show();
    } else {
        frmSplash->OpenMainWindow();
    }
}

} // namespace tintory
