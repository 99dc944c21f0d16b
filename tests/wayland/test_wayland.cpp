// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "main_window/frm_main.h"
#include "platform/settings_store.h"
#include "shell/frm_splash.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace tintory;
using namespace tintory::testing;

namespace {

// A loaded machine (CI builds beside the test) may take seconds to map a window.
constexpr int kWaitMs = 20000;

QWindow* Handle(const QWidget* window) {
    return window == nullptr ? nullptr : window->windowHandle();
}

// What the compositor was told of a window once it is on screen: its title, and the window it
// belongs to, if any.
struct Opened {
    bool exposed = false;
    QString title;
    QWindow* transientParent = nullptr;
};

Opened Read(QWidget* window) {
    Opened opened;
    opened.exposed = window != nullptr && QTest::qWaitForWindowExposed(window, kWaitMs);
    if (QWindow* handle = Handle(window)) {
        opened.title = handle->title();
        opened.transientParent = handle->transientParent();
    }
    return opened;
}

} // namespace

// The program's windows as clients of a Wayland compositor, on Qt's wayland platform: run under
// a headless weston of its own (tests/wayland/with_weston.sh). The compositor places every
// window itself, so nothing here asks for a position; what a window says of itself is checked
// instead: that it is mapped, its title, and whose window it is. Weston's headless back end has
// no seat, so no click or key reaches a window here; what decides where keys go under weston is
// checked in their place: it hands the keyboard to a window's last child whenever the window is
// clicked, so only a modal box may name the main window as its parent.
class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windows_openWithTheirOwner_data();
    void windows_openWithTheirOwner();
    void close_savesTheSizeButNoPlace();
    void cleanup();
};

void TestWayland::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TestWayland::windows_openWithTheirOwner_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ownedByMain"); // else a window of its own
    QTest::newRow("splash screen") << QStringLiteral("splash") << QString() << false;
    QTest::newRow("main window") << QStringLiteral("main") << QStringLiteral("Tintory") << false;
    QTest::newRow("About box, from Help > About")
        << QStringLiteral("about") << QStringLiteral("About Tintory") << true;
    // A child of the main window would take the keyboard whenever the main window is clicked.
    QTest::newRow("contrast window, from Tools > Contrast Check..., a window of its own")
        << QStringLiteral("contrast") << QStringLiteral("Contrast Check") << false;
}

void TestWayland::windows_openWithTheirOwner() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(bool, ownedByMain);

    FakeServices fakes;
    QPointer<FrmSplash> splash = new FrmSplash(fakes.services());
    splash->show();
    if (window == QLatin1String("splash")) {
        const Opened opened = Read(splash);
        QVERIFY(opened.exposed);
        QCOMPARE(opened.title, title);
        QCOMPARE(opened.transientParent, nullptr);
        return;
    }
    QVERIFY(QTest::qWaitForWindowExposed(splash, kWaitMs));
    QPointer<FrmMain> main;
    connect(splash, &FrmSplash::mainWindowOpened, this, [&](FrmMain* opened) { main = opened; });
    splash->OpenMainWindow(); // as a click on its title does
    QVERIFY(main != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), kWaitMs);

    Opened opened;
    if (window == QLatin1String("main")) {
        opened = Read(main);
    } else if (window == QLatin1String("about")) {
        // The box is modal: it is read while it runs, then closed with Esc as a user would, and
        // hidden regardless so that it always returns. The timer goes with this function.
        bool closedByEscape = false;
        const QObject whileOpen;
        QTimer::singleShot(0, &whileOpen, [&] {
            QWidget* box = QApplication::activeModalWidget();
            opened = Read(box);
            if (box != nullptr) {
                QTest::keyClick(box, Qt::Key_Escape);
                closedByEscape = !box->isVisible();
                box->hide();
            }
        });
        main->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
        QVERIFY(closedByEscape);
    } else {
        main->findChild<QAction*>(QStringLiteral("mnuToolsContrastCheck"))->trigger();
        opened = Read(main->findChild<QWidget*>(QStringLiteral("frmContrast")));
    }
    QVERIFY(opened.exposed);
    QCOMPARE(opened.title, title);
    QCOMPARE(opened.transientParent, ownedByMain ? Handle(main) : nullptr);
}

void TestWayland::close_savesTheSizeButNoPlace() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tintory"),
              QStringLiteral("Tintory"))
        .clear();
    FakeServices fakes;
    auto* main = new FrmMain(fakes.services());
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main, kWaitMs));
    const QSize outer = main->frameGeometry().size();
    QVERIFY(main->close());
    const auto setting = [](const char* key) {
        return GetSetting(QStringLiteral("Tintory"), QStringLiteral("Settings"),
                          QString::fromLatin1(key));
    };
    // The compositor told no place, so none is written; the size is the window's own.
    QCOMPARE(setting("MainLeft"), QString());
    QCOMPARE(setting("MainTop"), QString());
    QCOMPARE(setting("MainWidth"), QString::number(outer.width() * 15));
    QCOMPARE(setting("MainHeight"), QString::number(outer.height() * 15));
}

void TestWayland::cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->close();
    }
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::topLevelWidgets().isEmpty() ||
                                 std::ranges::none_of(QApplication::topLevelWidgets(),
                                                      [](QWidget* w) { return w->isVisible(); }),
                             kWaitMs);
}

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
