// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace tintory {
namespace {

// The frame as the window system reports it (on X11 the window manager's _NET_FRAME_EXTENTS).
// QWidget::frameGeometry() is not used: it caches the frame when the widget is shown and may
// keep the unframed guess after the window manager has framed the window.
QMargins FrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle == nullptr ? QMargins() : handle->frameMargins();
}

// Moves the window so that its outer frame, with the given margins, is centred on the owner's.
void Centre(QWidget& window, const QWidget& owner, const QMargins& margins) {
    const QMargins ownerMargins = FrameMargins(owner);
    const QRect ownerFrame = owner.geometry().marginsAdded(ownerMargins);
    const QSize outerSize = window.size().grownBy(margins);
    const QPoint centre = ownerFrame.center();
    const QPoint outerTopLeft(centre.x() - (outerSize.width() - 1) / 2,
                              centre.y() - (outerSize.height() - 1) / 2);
    // The client area's place: right whether or not the window system positions the frame.
    window.setGeometry(QRect(outerTopLeft + QPoint(margins.left(), margins.top()), window.size()));
}

bool IsCentredOver(const QWidget& window, const QWidget& owner, const QMargins& margins) {
    const QPoint offset = window.geometry().marginsAdded(margins).center() -
                          owner.geometry().marginsAdded(FrameMargins(owner)).center();
    return offset.manhattanLength() <= 1; // an odd difference of the sizes
}

// Centres the window as it is shown, guessing its frame to be the owner's, and again while it is
// being mapped and framed (seen on its native window's exposes and moves) wherever the window
// manager's frame or placement left it off centre. Once the window has been activated it is the
// user's to move, and is left where it is.
class CentringFilter : public QObject {
public:
    explicit CentringFilter(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QWidget* owner = window_.parentWidget() ? window_.parentWidget()->window() : nullptr;
        if (owner == nullptr) {
            return false;
        }
        if (watched == &window_ && event->type() == QEvent::Show) {
            if (QWindow* handle = window_.windowHandle(); handle != watchedHandle_) {
                handle->installEventFilter(this);
                watchedHandle_ = handle;
            }
            const QMargins own = FrameMargins(window_);
            centredFor_ = own.isNull() ? FrameMargins(*owner) : own;
            corrections_ = 0;
            placing_ = true;
            Centre(window_, *owner, centredFor_);
        } else if (watched == &window_ && event->type() == QEvent::WindowActivate) {
            placing_ = false;
        } else if (watched == watchedHandle_ && placing_ &&
                   (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
            const QMargins reported = FrameMargins(window_);
            const QMargins margins = reported.isNull() ? centredFor_ : reported;
            // A few corrections at most, so that a window manager that insists on a place of its
            // own is not fought without end.
            if ((margins != centredFor_ || !IsCentredOver(window_, *owner, margins)) &&
                corrections_ < kMaxCorrections) {
                ++corrections_;
                centredFor_ = margins;
                Centre(window_, *owner, margins);
            }
        }
        return false;
    }

private:
    static constexpr int kMaxCorrections = 4;

    QWidget& window_;
    QObject* watchedHandle_ = nullptr; // the native window whose events are watched too
    QMargins centredFor_;              // the frame the window was last centred for
    int corrections_ = 0;              // since it was last shown
    bool placing_ = false;             // shown, and not yet activated
};

} // namespace

void KeepCentredOverOwner(QWidget& window) {
    if (CompositorPlacesWindows()) {
        return;
    }
    window.installEventFilter(new CentringFilter(window));
}

bool CompositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace tintory
