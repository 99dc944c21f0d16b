// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that reports a click of the left mouse button, released over it. Its text is plain
// text: it shows names and addresses as they are (an address may come from the file system).

#include <QLabel>

namespace tintory {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
    }
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr)
        : ClickableLabel(parent) {
        setText(text);
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tintory
