// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that reports a click of the left mouse button, released over it. One given a focus
// policy that takes Tab is reached from the keyboard too: it shows the focus, and Enter, Return
// and Space click it.

#include <QLabel>

namespace tintory {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintory
