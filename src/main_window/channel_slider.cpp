// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/channel_slider.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace tintory {
namespace {

// Whether the style gives a horizontal scroll bar of the slider's size an arrow at each end and
// keeps it on screen.
bool DrawsArrowsAndTrack(QStyle& style, const QScrollBar& bar) {
    // Filled as the bar would fill it for itself, but forced horizontal and with every subcontrol,
    // so the style lays out both arrows for this bar's range and size.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    // A style that asks for transient scroll bars fails at once, whatever arrows it would draw.
    if (style.styleHint(QStyle::SH_ScrollBar_Transient, &option, &bar) != 0) {
        return false;
    }
    for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        // An empty rectangle for either end's arrow means the style draws no arrow there.
        if (style.subControlRect(QStyle::CC_ScrollBar, &option, arrow, &bar).isEmpty()) {
            return false;
        }
    }
    return true;
}

// One for every slider that needs it, owned by the application.
QStyle* ClassicScrollBarStyle() {
    // QPointer turns null if the style is deleted, so a later call creates a new one. Parenting it
    // to qApp ties its lifetime to the application.
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

} // namespace

ChannelSlider::ChannelSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // StrongFocus lets both Tab and a click give the slider focus, so the keys below reach it.
    setFocusPolicy(Qt::StrongFocus);
    keepArrowsAndTrack();
}

void ChannelSlider::keepArrowsAndTrack() {
    // Judged by the application's style, not by style(), which may already be Fusion. setStyle
    // sends a StyleChange that calls this again, and the check against ClassicScrollBarStyle()
    // stops that from repeating.
    QStyle* own = QApplication::style();
    if (own != nullptr && !DrawsArrowsAndTrack(*own, *this) && style() != ClassicScrollBarStyle()) {
        setStyle(ClassicScrollBarStyle());
    }
}

void ChannelSlider::changeEvent(QEvent* event) {
    QScrollBar::changeEvent(event);
    // The application's style changed under the slider.
    if (event->type() == QEvent::StyleChange) {
        keepArrowsAndTrack();
    }
}

void ChannelSlider::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // triggerAction moves the value by the slider's single or page step and clamps it to the
    // range, as a click on an arrow or the track would. Accepting keeps the key from reaching the
    // parent.
    triggerAction(action);
    event->accept();
}

} // namespace tintory
