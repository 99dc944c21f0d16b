// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pick of our own where the desktop offers none: a still grab of one screen, shown
// frameless over the whole of it, with a magnifier under the pointer that shows the pixels
// around it and the hex value of the one beneath. A click of the first button picks that pixel;
// Esc, another button or the window closing cancels.

#include <QImage>
#include <QWidget>

#include <optional>

namespace tintory {

class ScreenGrabOverlay : public QWidget {
    Q_OBJECT
public:
    // The grab of the screen whose place on the desktop is given, in device pixels.
    ScreenGrabOverlay(const QImage& grab, const QRect& screenGeometry);

    // The colour of the grab at a point of the overlay.
    QColor colourAt(const QPoint& point) const;
    // Where the magnifier is drawn for the pointer at a point, within the overlay.
    QRect magnifierRect(const QPoint& pointer) const;

signals:
    // Exactly one of these, once.
    void picked(const QColor& colour);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void end(std::optional<QColor> colour);

    QImage grab_;
    QPoint pointer_;
    bool ended_ = false;
};

} // namespace tintory
