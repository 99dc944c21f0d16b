// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "shell/frm_about.h"

#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace tintory;
using namespace tintory::testing;

namespace {

// A loaded machine (CI builds beside the test) may take seconds to map and frame a window.
constexpr int kWaitMs = 20000;

// The frame the window manager reports for the window (_NET_FRAME_EXTENTS), none before it has
// framed it.
QMargins ReportedFrame(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

QRect OuterFrame(const QWidget& window) {
    return window.geometry().marginsAdded(ReportedFrame(window));
}

// Runs xdotool with the arguments; its output, trimmed.
QString XDoTool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(kWaitMs)) {
        return QStringLiteral("xdotool did not finish");
    }
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

// The window the window manager holds active, as the desktop's task bar and xdotool see it.
QString ActiveWindow() {
    return XDoTool({QStringLiteral("getactivewindow")});
}

QString WindowId(const QWidget& window) {
    return QString::number(window.winId());
}

// A real click of the pointer's first button at a place on the screen, through the X server, so
// that the window manager sees it as it sees a user's.
void ClickAt(const QPoint& global) {
    XDoTool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

QString Describe(const QWidget& about, const QPoint& centre) {
    const QRect frame = OuterFrame(about);
    return QStringLiteral(
               "About box frame %1,%2 %3x%4, owner frame centre %5,%6; on the X server: %7")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(centre.x())
        .arg(centre.y())
        .arg(XDoTool({QStringLiteral("getwindowgeometry"), WindowId(about)}).simplified());
}

} // namespace

// The About box as a window manager frames it and hands it the keyboard: run on a real X display
// with a window manager (tests/real_window/with_window_manager.sh), where Qt's own centring
// misses and where focus is the window manager's to give.
class TestAboutPlacement : public QObject {
    Q_OBJECT
private slots:
    void about_isCentredAndKeepsTheKeyboard_data();
    void about_isCentredAndKeepsTheKeyboard();
};

void TestAboutPlacement::about_isCentredAndKeepsTheKeyboard_data() {
    QTest::addColumn<QPoint>("ownerAt");
    QTest::addColumn<bool>("clickOwner"); // else a click on the About box itself
    QTest::addColumn<QString>("key");
    QTest::newRow("owner near the top left, click on the box, Enter")
        << QPoint(40, 30) << false << QStringLiteral("Return");
    QTest::newRow("owner near the top left, click on the blocked owner, Esc")
        << QPoint(40, 30) << true << QStringLiteral("Escape");
    QTest::newRow("owner in the middle, click on the blocked owner, Enter")
        << QPoint(260, 180) << true << QStringLiteral("Return");
    QTest::newRow("owner in the middle, click on the box, Esc")
        << QPoint(260, 180) << false << QStringLiteral("Escape");
}

void TestAboutPlacement::about_isCentredAndKeepsTheKeyboard() {
    QFETCH(QPoint, ownerAt);
    QFETCH(bool, clickOwner);
    QFETCH(QString, key);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X display with a window manager");
    }
    QWidget owner;
    owner.setFixedSize(459, 419); // the main window's size
    owner.move(ownerAt);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner, kWaitMs));
    QVERIFY2(QTest::qWaitFor([&] { return !ReportedFrame(owner).isNull(); }, kWaitMs),
             "no window manager frames the windows");
    QTRY_COMPARE_WITH_TIMEOUT(OuterFrame(owner).topLeft(), ownerAt, kWaitMs);

    FakeServices fakes;
    FrmAbout about(fakes.services(), &owner);
    about.show(); // modal: the owner takes no input while the box is open
    QVERIFY(QTest::qWaitForWindowExposed(&about, kWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return !ReportedFrame(about).isNull(); }, kWaitMs));
    const QPoint ownerCentre = OuterFrame(owner).center();
    // Both centres to the pixel, allowing for an odd difference of the sizes.
    QTRY_VERIFY2_WITH_TIMEOUT((OuterFrame(about).center() - ownerCentre).manhattanLength() <= 1,
                              qPrintable(Describe(about, ownerCentre)), kWaitMs);
    // The box has the keyboard when it opens, in the window manager's eyes and Qt's.
    QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), WindowId(about), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(about.isActiveWindow(), kWaitMs);

    // A click on a bare part of the box, or on a corner of the owner that the box leaves free.
    ClickAt(clickOwner ? owner.mapToGlobal(QPoint(6, 6)) : about.mapToGlobal(QPoint(12, 150)));
    QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), WindowId(about), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(about.isActiveWindow(), kWaitMs);
    // Activation moved nothing.
    QVERIFY2((OuterFrame(about).center() - ownerCentre).manhattanLength() <= 1,
             qPrintable(Describe(about, ownerCentre)));

    XDoTool({QStringLiteral("key"), key});
    QTRY_VERIFY_WITH_TIMEOUT(!about.isVisible(), kWaitMs);
}

QTEST_MAIN(TestAboutPlacement)
#include "test_about_placement.moc"
