// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmAbout: the program's title and version, a credit line, the home page address (a click
// opens it) and a button that starts the system's own System Information tool.

#include "platform/services.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tintory {

class ClickableLabel;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(const Services& services, QWidget* owner);

    // Starts the System Information tool, or says that it is unavailable.
    void StartSysInfo();

private:
    void createControls();
    void onLoad();
    void openHomePage();

    Services services_;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblDescription_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdSysInfo_ = nullptr;
    ClickableLabel* label1_ = nullptr;
};

} // namespace tintory
