// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/text_area.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace tintory {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");

} // namespace

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves the focus on to the next control, as in any dialog-like window.
    setTabChangesFocus(true);
}

void TextArea::setText(const QString& text) {
    if (text == this->text()) {
        return;
    }
    setPlainText(text);
}

QString TextArea::text() const {
    QString plain = toPlainText();
    plain.replace(kLf, kCrLf);
    return plain;
}

bool TextArea::event(QEvent* event) {
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && frameWidth() > 0) {
        // At a scale between whole numbers (1.5) the style's line around the box falls between
        // two device pixels and is not drawn at all; there the box is framed here, in the
        // palette's frame colour, one pixel along the inside of its edge.
        QPainter painter(this);
        const qreal scale = painter.deviceTransform().m11();
        if (std::abs(scale - std::round(scale)) > 0.01) {
            const QRect box = rect();
            const QColor line = palette().color(QPalette::Mid);
            painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), line);
            painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), line);
            painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), line);
            painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), line);
        }
    }
    return handled;
}

} // namespace tintory
