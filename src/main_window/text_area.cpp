// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/text_area.h"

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

} // namespace tintory
