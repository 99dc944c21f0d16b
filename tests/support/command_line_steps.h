// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps of a palette given on a test helper's command line (the browser test's
// tintory_write_pages and the page oracle's tintory_open_page), taken on the real main window as
// a user takes them.

#include "fake_window.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>

namespace tintory::testing {

// "target=NAME" and "box=NAME" click the option button or box of that object name, "rgb=R,G,B"
// moves the three sliders, "weight=W" chooses W from the weight list; "home=URL" is the helper's
// own and is passed over. False for a step that cannot be taken.
inline bool Apply(const QWidget& window, const QString& op) {
    const QString key = op.section(QLatin1Char('='), 0, 0);
    const QString value = op.section(QLatin1Char('='), 1);
    if (key == QLatin1String("target") || key == QLatin1String("box")) {
        auto* button = window.findChild<QAbstractButton*>(value);
        if (button == nullptr) {
            return false;
        }
        Click(button);
        return true;
    }
    if (key == QLatin1String("rgb")) {
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() != 3) {
            return false;
        }
        const char* sliders[] = {"hsRed", "hsGreen", "hsBlue"};
        for (int i = 0; i < 3; ++i) {
            Child<QScrollBar>(window, sliders[i])->setValue(parts[i].toInt());
        }
        return true;
    }
    if (key == QLatin1String("weight")) {
        return ChooseWeight(window, value);
    }
    return key == QLatin1String("home");
}

} // namespace tintory::testing
