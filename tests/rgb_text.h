// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours in Qt Test's failure messages: "(255, 0, 255)".

#include "model/colour_targets.h"

#include <QTest>

namespace tintory {
inline char* toString(const Rgb& colour) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue));
}
} // namespace tintory
