// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "shell/frm_about.h"

#include <QTest>
#include <QWidget>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Waits until the window manager has put its frame around the window.
bool WaitFramed(const QWidget& window) {
    return QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 5000);
}

} // namespace

// The About box as a window manager frames it: run on a real X display with a window manager
// (tests/real_window/with_window_manager.sh), where Qt's own centring misses.
class TestAboutPlacement : public QObject {
    Q_OBJECT
private slots:
    void about_isCentredOverItsOwnerOnScreen_data();
    void about_isCentredOverItsOwnerOnScreen();
};

void TestAboutPlacement::about_isCentredOverItsOwnerOnScreen_data() {
    QTest::addColumn<QPoint>("ownerAt");
    QTest::newRow("owner near the top left") << QPoint(40, 30);
    QTest::newRow("owner in the middle") << QPoint(260, 180);
}

void TestAboutPlacement::about_isCentredOverItsOwnerOnScreen() {
    QFETCH(QPoint, ownerAt);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X display with a window manager");
    }
    QWidget owner;
    owner.setFixedSize(459, 419); // the main window's size
    owner.move(ownerAt);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QVERIFY2(WaitFramed(owner), "no window manager frames the windows");
    QTRY_COMPARE(owner.frameGeometry().topLeft(), ownerAt);

    FakeServices fakes;
    FrmAbout about(fakes.services(), &owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(WaitFramed(about));
    const QPoint ownerCentre = owner.frameGeometry().center();
    // Both centres to the pixel, allowing for an odd difference of the sizes.
    QTRY_VERIFY2((about.frameGeometry().center() - ownerCentre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("About box frame %1,%2 %3x%4, owner frame centre %5,%6")
                                .arg(about.frameGeometry().x())
                                .arg(about.frameGeometry().y())
                                .arg(about.frameGeometry().width())
                                .arg(about.frameGeometry().height())
                                .arg(ownerCentre.x())
                                .arg(ownerCentre.y())));
    // And it stays there: no later move of the window manager's undoes it.
    QTest::qWait(300);
    QVERIFY((about.frameGeometry().center() - ownerCentre).manhattanLength() <= 1);
}

QTEST_MAIN(TestAboutPlacement)
#include "test_about_placement.moc"
