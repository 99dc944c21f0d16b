// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A multi-line text area that stores its text with CR LF line breaks, as every generated text
// and file of the program has them. QPlainTextEdit keeps paragraphs internally, so the breaks
// are translated on the way in and out.

#include <QPlainTextEdit>

namespace tintory {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    // Replaces the whole text. A text equal to the current one is left alone, so the document
    // is not laid out again for nothing (the cursor and any selection stay as they were).
    void setText(const QString& text);
    QString text() const;

protected:
    bool event(QEvent* event) override;
};

} // namespace tintory
