// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmSplash: the title, platform line and version of the program, shown at start until the main
// window opens, ten seconds later or at once on a click of the title, version or credit line.

#include "platform/services.h"

#include <QFrame>
#include <QPointer>

class QLabel;
class QProgressBar;
class QTimer;

namespace tintory {

class ClickableLabel;
class EtchedFrame;
class FrmMain;

class FrmSplash : public QFrame {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 10000;

    // The services go on to the main window; the program's start-up passes the system's.
    explicit FrmSplash(const Services& services, int delayMs = kDelayMs);

    // Loads and shows the main window, then unloads the splash. Runs once.
    void OpenMainWindow();

signals:
    void mainWindowOpened(tintory::FrmMain* window);

private:
    void createControls();
    void onLoad();

    Services services_;
    bool opened_ = false;
    EtchedFrame* fraMainFrame_ = nullptr;
    ClickableLabel* lblProductName_ = nullptr;
    QLabel* lblPlatform_ = nullptr;
    ClickableLabel* lblVersion_ = nullptr;
    ClickableLabel* lblCopyright_ = nullptr;
    QProgressBar* pb_ = nullptr;
    QTimer* tmr_ = nullptr;
};

} // namespace tintory
