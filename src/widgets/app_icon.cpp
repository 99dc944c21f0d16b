// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/app_icon.h"

namespace tintory {

QIcon AppIcon() {
    QIcon icon;
    // Each size gets its own drawn PNG, so QIcon can choose a ready image for the size it is asked
    // for.
    for (const int size : kAppIconSizes) {
        icon.addFile(QStringLiteral(":/icons/tintory-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace tintory
