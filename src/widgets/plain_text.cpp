// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/plain_text.h"

#include <QTextDocument>

namespace tintory {

QString PlainToolTip(const QString& text) {
    // Text that Qt would not take for rich text is returned unchanged. Anything else is escaped
    // into a paragraph that keeps its spaces and line breaks.
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

} // namespace tintory
