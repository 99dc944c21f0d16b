// SPDX-License-Identifier: GPL-3.0-or-later
// The screen pick's magnifier at the scales of today's screens: as the pointer moves, the overlay
// repaints where the magnifier was and where it goes, so all that it draws must lie there, or
// the edge left behind stays on the screen as a trail.

#include "widgets/screen_grab_overlay.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

using namespace tintory;

class TestScreenGrabOverlay : public QObject {
    Q_OBJECT
private slots:
    void magnifier_drawsOnlyWhereItIsRepainted_data();
    void magnifier_drawsOnlyWhereItIsRepainted();
};

void TestScreenGrabOverlay::magnifier_drawsOnlyWhereItIsRepainted_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("pointer");
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("scale %g, lens below right", scale) << scale << QPoint(40, 30);
        // Near the screen's far corner the lens turns to the pointer's other side.
        QTest::addRow("scale %g, lens above left", scale) << scale << QPoint(390, 290);
    }
}

void TestScreenGrabOverlay::magnifier_drawsOnlyWhereItIsRepainted() {
    QFETCH(qreal, scale);
    QFETCH(QPoint, pointer);
    const QColor screen(10, 120, 200);
    QImage grab(400, 300, QImage::Format_RGB32);
    grab.fill(screen);
    ScreenGrabOverlay overlay(grab, QRect(0, 0, 400, 300));
    QMouseEvent move(QEvent::MouseMove, QPointF(pointer), overlay.mapToGlobal(QPointF(pointer)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&overlay, &move);

    // As a screen of that scale shows it: each pixel of the window that many device pixels.
    QImage shown(QSize(qCeil(400 * scale), qCeil(300 * scale)), QImage::Format_RGB32);
    shown.setDevicePixelRatio(scale);
    shown.fill(Qt::black);
    overlay.render(&shown);

    // The device pixels that a repaint of the magnifier's rectangle covers.
    const QRect lens = overlay.magnifierRect(pointer);
    const QRect repainted(
        QPoint(int(std::floor(lens.left() * scale)), int(std::floor(lens.top() * scale))),
        QPoint(int(std::ceil((lens.right() + 1) * scale)) - 1,
               int(std::ceil((lens.bottom() + 1) * scale)) - 1));
    QStringList outside;
    for (int y = 0; y < shown.height() && outside.size() < 5; ++y) {
        for (int x = 0; x < shown.width() && outside.size() < 5; ++x) {
            if (!repainted.contains(x, y) && shown.pixelColor(x, y) != screen) {
                outside << QStringLiteral("(%1,%2) %3")
                               .arg(x)
                               .arg(y)
                               .arg(shown.pixelColor(x, y).name());
            }
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("drawn outside the magnifier: ") +
                                           outside.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestScreenGrabOverlay)
#include "test_screen_grab_overlay.moc"
