// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/clickable_label.h"

#include <QMouseEvent>

namespace tintory {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace tintory
