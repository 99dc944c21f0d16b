// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's title as every window and message shows it, and the credit lines of the splash
// screen and the About box, each made from the title.

#include "model/app_identity.h"
#include "model/version_text.h"

#include <QCoreApplication>
#include <QString>

namespace tintory {

inline QString AppTitle() {
    return QString::fromLatin1(kAppTitle.data(), static_cast<qsizetype>(kAppTitle.size()));
}

// "Version 1.0.77", as the splash screen and the About box show it.
inline QString VersionLineText() {
    return QCoreApplication::translate("tintory::AppTexts", "Version %1")
        .arg(QString::fromStdString(BuildVersionText()));
}

// The splash screen's credit label.
inline QString SplashCreditLine() {
    return QCoreApplication::translate("tintory::AppTexts", "Made by the %1 developers")
        .arg(AppTitle());
}

// The About box's credit label.
inline QString AboutCreditLine() {
    return QCoreApplication::translate("tintory::AppTexts", "%1, a color tool for web authors.")
        .arg(AppTitle());
}

} // namespace tintory
