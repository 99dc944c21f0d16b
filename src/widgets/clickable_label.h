// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that reports a click of the left mouse button, released over it. Its text is plain
// text: it shows names and addresses as they are (an address may come from the file system). One
// given a focus policy that takes Tab is reached from the keyboard too: it shows the focus, Enter,
// Return and Space click it, and a screen reader is given it as a link.

#include <QLabel>

namespace tintory {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintory
