// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/etched_frame.h"

#include <QPainter>

namespace tintory {
namespace {

// The caption starts this many pixels from the frame's left edge, with the padding on each side of
// its text.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;

} // namespace

EtchedFrame::EtchedFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void EtchedFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // A frame without a caption has its line at the very top.
    const int lineTop = title().isEmpty() ? 0 : metrics.height() / 2;
    // Shrinking two pixels at the right and bottom leaves room for the light copy drawn one pixel
    // down and right.
    const QRect outer = rect().adjusted(0, lineTop, -2, -2);

    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer);
    painter.setPen(palette().color(QPalette::Light));
    // The dark rectangle with a light one offset by a pixel gives the etched groove. QGroupBox's
    // own painting is never called, so the style's frame is not drawn.
    painter.drawRect(outer.translated(1, 1));

    const QString caption = title();
    if (!caption.isEmpty()) {
        const QRect captionRect(kCaptionLeft, 0,
                                metrics.horizontalAdvance(caption) + 2 * kCaptionPadding,
                                metrics.height());
        // Filling the caption's box with the background erases the lines behind the text.
        painter.fillRect(captionRect, palette().color(backgroundRole()));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        // TextShowMnemonic underlines the letter after & instead of showing the ampersand.
        painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
}

} // namespace tintory
