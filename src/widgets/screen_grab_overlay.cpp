// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/screen_grab_overlay.h"

#include "colour/hex_colour.h"
#include "widgets/qt_colour.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tintory {
namespace {

// The magnifier: this many pixels each way around the one under the pointer, each drawn as a
// square of kZoom screen pixels, above a strip with the hex value.
constexpr int kReach = 7;
constexpr int kZoom = 8;
constexpr int kLens = (2 * kReach + 1) * kZoom;
constexpr int kStrip = 22;
// Away from the pointer, so that the pixel picked stays in sight.
constexpr int kOffset = 24;

// A frame one pixel wide along the inside of the rectangle, filled rather than stroked: a
// stroke is centred on the rectangle's edge, and at a scale above 1 half of it falls outside,
// where the repaint of the rectangle never reaches and a trail would stay.
void FrameInside(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

QString HexOf(const QColor& colour) {
    return QString::fromStdString(HexColourText(RgbOf(colour)));
}

} // namespace

ScreenGrabOverlay::ScreenGrabOverlay(const QImage& grab, const QRect& screenGeometry)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      grab_(grab) {
    setObjectName(QStringLiteral("frmScreenPick"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setGeometry(screenGeometry);
    pointer_ = mapFromGlobal(QCursor::pos());
}

QColor ScreenGrabOverlay::colourAt(const QPoint& point) const {
    if (grab_.isNull()) {
        return {};
    }
    const qreal ratio = grab_.devicePixelRatio();
    const int x = std::clamp(static_cast<int>(point.x() * ratio), 0, grab_.width() - 1);
    const int y = std::clamp(static_cast<int>(point.y() * ratio), 0, grab_.height() - 1);
    return grab_.pixelColor(x, y).toRgb();
}

QRect ScreenGrabOverlay::magnifierRect(const QPoint& pointer) const {
    QRect lens(0, 0, kLens, kLens + kStrip);
    // Below and right of the pointer, or on the other side where the screen ends.
    const int x = pointer.x() + kOffset + lens.width() <= width()
                      ? pointer.x() + kOffset
                      : pointer.x() - kOffset - lens.width();
    const int y = pointer.y() + kOffset + lens.height() <= height()
                      ? pointer.y() + kOffset
                      : pointer.y() - kOffset - lens.height();
    lens.moveTo(std::max(0, x), std::max(0, y));
    return lens;
}

void ScreenGrabOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), grab_);

    const QRect lens = magnifierRect(pointer_);
    const QRect zoomed(lens.topLeft(), QSize(kLens, kLens));
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const QRect cell(zoomed.left() + (dx + kReach) * kZoom,
                             zoomed.top() + (dy + kReach) * kZoom, kZoom, kZoom);
            painter.fillRect(cell, colourAt(pointer_ + QPoint(dx, dy)));
        }
    }
    // The pixel that a click takes, framed in black and white so that it shows on any colour.
    const QRect centre(zoomed.left() + kReach * kZoom, zoomed.top() + kReach * kZoom, kZoom, kZoom);
    FrameInside(painter, centre.adjusted(-1, -1, 1, 1), Qt::black);
    FrameInside(painter, centre.adjusted(-2, -2, 2, 2), Qt::white);

    const QRect strip(lens.left(), zoomed.bottom() + 1, kLens, kStrip);
    painter.fillRect(strip, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(strip, Qt::AlignCenter, HexOf(colourAt(pointer_)));
    FrameInside(painter, lens, Qt::black);
}

void ScreenGrabOverlay::mouseMoveEvent(QMouseEvent* event) {
    // Repaint where the magnifier was and where it goes.
    update(magnifierRect(pointer_));
    pointer_ = event->position().toPoint();
    update(magnifierRect(pointer_));
}

void ScreenGrabOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        end(colourAt(event->position().toPoint()));
    } else {
        end(std::nullopt);
    }
}

void ScreenGrabOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        end(std::nullopt);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenGrabOverlay::closeEvent(QCloseEvent* event) {
    // Closed by the window manager or with the program: nothing was picked.
    if (!ended_) {
        ended_ = true;
        emit cancelled();
    }
    event->accept();
}

void ScreenGrabOverlay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every click and key goes here while the overlay is up, wherever the pointer is.
    activateWindow();
    grabMouse();
    grabKeyboard();
}

void ScreenGrabOverlay::end(std::optional<QColor> colour) {
    if (ended_) {
        return;
    }
    ended_ = true;
    releaseMouse();
    releaseKeyboard();
    if (colour) {
        emit picked(*colour);
    } else {
        emit cancelled();
    }
    close();
}

} // namespace tintory
