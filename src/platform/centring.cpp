// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/centring.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QWidget>

#include <optional>

namespace tintory {
namespace {

QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool IsFramed(const QWidget& window) {
    return FrameMargins(window) != QMargins();
}

// Centres the window when it is shown, and once more if the frame the window manager then drew
// differs from the one it was centred for.
class CentringFilter : public QObject {
public:
    explicit CentringFilter(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
            centredFor_ = centre();
            break;
        case QEvent::Move:
        case QEvent::WindowActivate:
            if (centredFor_ && IsFramed(window_) && FrameMargins(window_) != *centredFor_) {
                centredFor_ = centre();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::optional<QMargins> centre() {
        const QWidget* owner = window_.parentWidget();
        if (owner == nullptr) {
            return std::nullopt;
        }
        return CentreOverOwner(window_, *owner->window());
    }

    QWidget& window_;
    std::optional<QMargins> centredFor_; // the frame the window was last centred for
};

} // namespace

QMargins CentreOverOwner(QWidget& window, const QWidget& owner) {
    const bool framed = IsFramed(window);
    const QMargins margins = framed ? FrameMargins(window) : FrameMargins(owner);
    const QSize outerSize = window.size().grownBy(margins);
    const QPoint centre = owner.frameGeometry().center();
    const QPoint outerTopLeft(centre.x() - (outerSize.width() - 1) / 2,
                              centre.y() - (outerSize.height() - 1) / 2);
    // move() places the frame's corner of a window that is framed, and the client area's of one
    // that the window manager has not framed yet.
    window.move(framed ? outerTopLeft : outerTopLeft + QPoint(margins.left(), margins.top()));
    return margins;
}

void KeepCentredOverOwner(QWidget& window) {
    window.installEventFilter(new CentringFilter(window));
}

} // namespace tintory
