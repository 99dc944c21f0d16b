// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Pick Color from Screen where no desktop portal answers, on a real X display with a
// window manager (tests/real_window/with_window_manager.sh): the program's own pick over a grab
// of the screen, driven by real pointer and key events through the X server.

#include "fake_portal.h"
#include "fake_window.h"
#include "platform/screen_picker.h"
#include "widgets/screen_grab_overlay.h"

#include <QApplication>
#include <QDBusConnection>
#include <QProcess>

using namespace tintory;
using namespace tintory::testing;

namespace {

// A loaded machine may take seconds to map a window.
constexpr int kWaitMs = 20000;

void XDoTool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(kWaitMs);
}

ScreenGrabOverlay* Overlay() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* overlay = qobject_cast<ScreenGrabOverlay*>(window);
            overlay != nullptr && overlay->isVisible()) {
            return overlay;
        }
    }
    return nullptr;
}

// What the magnifier shows at its middle, where the pixel a click takes is drawn.
QColor MagnifiedAt(ScreenGrabOverlay& overlay, const QPoint& pointer) {
    const QRect lens = overlay.magnifierRect(pointer);
    const QPoint middle(lens.left() + lens.width() / 2, lens.top() + lens.width() / 2);
    return overlay.grab(QRect(middle, QSize(1, 1))).toImage().pixelColor(0, 0);
}

} // namespace

class TestScreenPickX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(bus_.start(), "dbus-daemon did not start");
    }
    // A row that failed with its overlay up leaves none for the next.
    void cleanup() {
        if (ScreenGrabOverlay* overlay = Overlay()) {
            overlay->close();
        }
    }
    void pick_data();
    void pick();
    void portalAnswers_onX11_isUsed();

private:
    PrivateBus bus_;
};

void TestScreenPickX11::pick_data() {
    QTest::addColumn<QStringList>("action"); // xdotool's arguments, with the pointer on the patch
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("byHand"); // the same colour set with the sliders; empty: no change
    QTest::newRow("a click on a patch of colour")
        << QStringList{QStringLiteral("click"), QStringLiteral("1")}
        << QStringLiteral("Picked #123456 from the screen.") << QStringLiteral("lc=18,52,86");
    const QString cancelled =
        QStringLiteral("Pick Color from Screen was cancelled: nothing changed.");
    QTest::newRow("Esc") << QStringList{QStringLiteral("key"), QStringLiteral("Escape")}
                         << cancelled << QString();
    QTest::newRow("a click of the other button")
        << QStringList{QStringLiteral("click"), QStringLiteral("3")} << cancelled << QString();
}

void TestScreenPickX11::pick() {
    QFETCH(QStringList, action);
    QFETCH(QString, status);
    QFETCH(QString, byHand);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X display with a window manager");
    }
    // A patch of one colour, left of where the main window opens, placed exactly.
    QWidget patch(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    patch.setGeometry(20, 20, 200, 150);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    patch.setPalette(palette);
    patch.setAutoFillBackground(true);
    patch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&patch, kWaitMs));

    // The program is on no bus, so no portal answers.
    DesktopScreenPicker picker(QDBusConnection(QStringLiteral("no bus")), kWaitMs);
    FakeWindow f([&picker](FakeServices& fakes) { fakes.screenPicker = &picker; });
    Act(f, QStringLiteral("lc"));
    const QStringList before = Look(*f.window);
    QVERIFY(Child<QAction>(*f.window, "mnuEditPickColor")->isEnabled());

    const QPoint onPatch = patch.geometry().center();
    XDoTool(
        {QStringLiteral("mousemove"), QString::number(onPatch.x()), QString::number(onPatch.y())});
    f.trigger("mnuEditPickColor");
    QTRY_VERIFY_WITH_TIMEOUT(Overlay() != nullptr, kWaitMs);
    ScreenGrabOverlay* overlay = Overlay();
    QVERIFY(QTest::qWaitForWindowActive(overlay, kWaitMs));
    // The patch hides nothing now: what is picked is the grab, not the screen as it is.
    patch.hide();
    // A move over the grab brings the magnifier, which shows the pixel under the pointer.
    XDoTool({QStringLiteral("mousemove"), QString::number(onPatch.x() + 1),
             QString::number(onPatch.y())});
    const QPoint pointer = overlay->mapFromGlobal(onPatch + QPoint(1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(MagnifiedAt(*overlay, pointer), QColor(0x12, 0x34, 0x56), kWaitMs);

    XDoTool(action);
    QTRY_COMPARE_WITH_TIMEOUT(StatusText(*f.window), status, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Overlay() == nullptr, kWaitMs);
    if (byHand.isEmpty()) {
        QCOMPARE(Look(*f.window), before);
        return;
    }
    FakeWindow reference;
    Act(reference, byHand);
    QCOMPARE(Look(*f.window), Look(*reference));
}

// Where the portal answers, on X11 too, the desktop's picker is the one used.
void TestScreenPickX11::portalAnswers_onX11_isUsed() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X display");
    }
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(bus_.address, QStringLiteral("portal"));
    FakeScreenshotPortal portal(portalBus);
    portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                             QDBusConnection::ExportAllSlots |
                                 QDBusConnection::ExportAllProperties);
    portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    portal.answers = {Portal::Colour};
    portal.colour = {0x65 / 255.0, 0x43 / 255.0, 0x21 / 255.0};
    {
        DesktopScreenPicker picker(
            QDBusConnection::connectToBus(bus_.address, QStringLiteral("program")), kWaitMs);
        FakeWindow f([&picker](FakeServices& fakes) { fakes.screenPicker = &picker; });
        Act(f, QStringLiteral("bgc"));
        f.trigger("mnuEditPickColor");
        QTRY_COMPARE_WITH_TIMEOUT(StatusText(*f.window),
                                  QStringLiteral("Picked #654321 from the screen."), kWaitMs);
        QCOMPARE(Overlay(), nullptr);
        // The portal is told which window the pick is for.
        QCOMPARE(portal.parents,
                 QStringList{QStringLiteral("x11:") + QString::number(f.window->winId(), 16)});
        FakeWindow reference;
        Act(reference, QStringLiteral("bgc=101,67,33"));
        QCOMPARE(Look(*f.window), Look(*reference));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

QTEST_MAIN(TestScreenPickX11)
#include "moc_fake_portal.cpp"
#include "test_screen_pick_x11.moc"
