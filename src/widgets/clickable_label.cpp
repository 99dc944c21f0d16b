// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/clickable_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tintory {
namespace {

// One that the keyboard reaches is a link to a screen reader too, which it can open.
class LinkAccessible : public QAccessibleWidget {
public:
    // The Link role tells a screen reader that the label can be opened like a link.
    explicit LinkAccessible(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        // With no accessible name set, the label's shown text becomes the name that is read out.
        if (t == QAccessible::Name && own.isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return own;
    }
    QStringList actionNames() const override {
        // The press action is listed first, ahead of the actions the base interface offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Pressing through a screen reader emits clicked(), as a mouse click or the keyboard does;
        // any other action goes to the base interface.
        if (action == pressAction()) {
            emit static_cast<ClickableLabel*>(widget())->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Qt asks this factory for every object; returning null leaves Qt's default interface in place,
// including for a ClickableLabel that takes no Tab focus.
QAccessibleInterface* LinkFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<ClickableLabel*>(object);
    if (label != nullptr && (label->focusPolicy() & Qt::TabFocus)) {
        return new LinkAccessible(label);
    }
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : ClickableLabel(QString(), parent) {}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    // The static is initialised once per process, so the factory is installed at the first
    // construction and never again.
    static const bool installed = [] {
        QAccessible::installFactory(&LinkFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The label's own handling runs first; clicked() needs the left button released inside the
    // label, so dragging off before release cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only unmodified Return, Enter or Space click; any other key, or these keys with a modifier,
    // goes to QLabel.
    if (event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Around the text, where a link's focus is drawn.
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The text's bounding box, laid out in the contents rectangle with the label's alignment, is
    // widened by a pixel on each side and clipped to the widget.
    const QRect text = fontMetrics().boundingRect(contentsRect(), int(alignment()), this->text());
    focus.rect = text.adjusted(-1, 0, 1, 0).intersected(rect());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

} // namespace tintory
