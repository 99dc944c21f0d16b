// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Pick Color from Screen through the desktop portal: the real window with the real picker,
// against a fake portal on a private session bus of the test's own (a dbus-daemon started here,
// with no services to activate), so that every answer a portal may give can be given.

#include "fake_portal.h"
#include "fake_window.h"
#include "platform/screen_picker.h"

#include <QDBusConnection>

#include <optional>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The window with the real picker, and (unless there is none) the fake portal, on the bus.
class PortalWindow {
public:
    PortalWindow(const QString& address, std::optional<uint> portalVersion, int answerTimeoutMs)
        : portalBus_(Connect(address)), portal(portalBus_),
          picker_(Connect(address), answerTimeoutMs), window(Offer(portalVersion)) {}
    ~PortalWindow() {
        window.window.reset();
        for (const QString& name : names_) {
            QDBusConnection::disconnectFromBus(name);
        }
    }
    QAction* item() const { return Child<QAction>(*window.window, "mnuEditPickColor"); }

private:
    QDBusConnection Connect(const QString& address) {
        static int connections = 0;
        names_ << QStringLiteral("test%1").arg(++connections);
        return QDBusConnection::connectToBus(address, names_.last());
    }
    // Puts the portal on the bus before the window looks for it; the window's services then.
    std::function<void(FakeServices&)> Offer(std::optional<uint> version) {
        if (version) {
            portal.versionNumber = *version;
            portalBus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                      QDBusConnection::ExportAllSlots |
                                          QDBusConnection::ExportAllProperties);
            portalBus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
        }
        return [this](FakeServices& fakes) { fakes.screenPicker = &picker_; };
    }

    QStringList names_;
    QDBusConnection portalBus_;

public:
    FakeScreenshotPortal portal;

private:
    DesktopScreenPicker picker_;

public:
    FakeWindow window;
};

const QString kWaiting =
    QStringLiteral("Click a color anywhere on the screen, or press Esc to cancel.");

} // namespace

class TestScreenPick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void availability_data();
    void availability();
    void pick_data();
    void pick();
    void pickAgain_whileTheFirstWaits_takesTheSecond();
    void windowGone_whileThePickWaits_answerIgnored();

private:
    PrivateBus bus_;
};

void TestScreenPick::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(bus_.start(), "dbus-daemon did not start");
}

void TestScreenPick::availability_data() {
    QTest::addColumn<std::optional<uint>>("portal");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("tooltip");
    const QString none =
        QStringLiteral("Off: this desktop lets no program read colors from the screen.");
    // An item with no tooltip of its own answers its caption.
    const QString caption = QStringLiteral("Pick Color from Screen");
    QTest::newRow("a portal of version 2") << std::optional<uint>(2) << true << caption;
    QTest::newRow("a later version") << std::optional<uint>(4) << true << caption;
    QTest::newRow("version 1, which has no PickColor") << std::optional<uint>(1) << false << none;
    QTest::newRow("no portal on the bus") << std::optional<uint>() << false << none;
}

// Off the X11 platform (the tests run offscreen) the portal is the only pick.
void TestScreenPick::availability() {
    QFETCH(std::optional<uint>, portal);
    QFETCH(bool, enabled);
    QFETCH(QString, tooltip);
    PortalWindow f(bus_.address, portal, 5000);
    QTRY_COMPARE(f.item()->toolTip(), tooltip);
    QCOMPARE(f.item()->isEnabled(), enabled);
    if (!enabled) {
        // Its keys, pressed where the user works, say why it is off.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.window.get()));
        Click(*f.window, "tc");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(StatusText(*f.window), tooltip);
    }
}

void TestScreenPick::pick_data() {
    QTest::addColumn<Portal>("answer");
    QTest::addColumn<QList<double>>("sent");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("byHand"); // the same colour set with the sliders; empty: no change
    const QList<double> colour{12 / 255.0, 34 / 255.0, 56 / 255.0};
    const QString failed = QStringLiteral("The color could not be picked from the screen: %1.");
    QTest::newRow("a colour") << Portal::Colour << colour
                              << QStringLiteral("Picked #0C2238 from the screen.")
                              << QStringLiteral("lc=12,34,56");
    QTest::newRow("both ends of the range, off the 8-bit steps")
        << Portal::Colour << QList<double>{0.0, 1.0, 0.5}
        << QStringLiteral("Picked #00FF80 from the screen.") << QStringLiteral("lc=0,255,128");
    QTest::newRow("the user cancels")
        << Portal::Cancel << colour
        << QStringLiteral("Pick Color from Screen was cancelled: nothing changed.") << QString();
    QTest::newRow("the pick ends another way")
        << Portal::OtherEnd << colour
        << failed.arg(QStringLiteral("the desktop's color picker ended the pick")) << QString();
    QTest::newRow("an error reply")
        << Portal::Refuse << colour
        << failed.arg(
               QStringLiteral("the desktop's color picker refused: Screen reading is not allowed"))
        << QString();
    QTest::newRow("results without a colour")
        << Portal::NoColour << colour
        << failed.arg(QStringLiteral("the desktop's color picker answered with no color"))
        << QString();
    QTest::newRow("a colour beyond 0 to 1")
        << Portal::Colour << QList<double>{0.2, 1.5, 0.0}
        << failed.arg(QStringLiteral("the desktop's color picker answered with no color"))
        << QString();
    QTest::newRow("a colour of two channels")
        << Portal::Colour << QList<double>{0.2, 0.4}
        << failed.arg(QStringLiteral("the desktop's color picker answered with no color"))
        << QString();
    QTest::newRow("a colour as text")
        << Portal::ColourAsText << colour
        << failed.arg(QStringLiteral("the desktop's color picker answered with no color"))
        << QString();
    QTest::newRow("no reply to the call")
        << Portal::Silent << colour
        << failed.arg(QStringLiteral("the desktop's color picker did not answer")) << QString();
}

void TestScreenPick::pick() {
    QFETCH(Portal, answer);
    QFETCH(QList<double>, sent);
    QFETCH(QString, status);
    QFETCH(QString, byHand);
    // A short wait for replies, for the row whose portal never replies.
    PortalWindow f(bus_.address, 2, 500);
    Act(f.window, QStringLiteral("vlc=1,2,3 lc"));
    QTRY_VERIFY(f.item()->isEnabled());
    const QStringList before = Look(*f.window);
    const bool undoBefore = Child<QAction>(*f.window, "mnuEditUndo")->isEnabled();
    f.portal.answers = {answer};
    f.portal.colour = sent;

    f.window.trigger("mnuEditPickColor");
    QCOMPARE(StatusText(*f.window), kWaiting);
    QTRY_COMPARE(StatusText(*f.window), status);
    QCOMPARE(f.portal.handles.size(), 1);
    if (byHand.isEmpty()) {
        QCOMPARE(Look(*f.window), before);
        QCOMPARE(Child<QAction>(*f.window, "mnuEditUndo")->isEnabled(), undoBefore);
        // Still usable: the next pick is made and answered.
        f.portal.answers = {Portal::Cancel};
        f.window.trigger("mnuEditPickColor");
        QTRY_COMPARE(f.portal.handles.size(), 2);
        QTRY_COMPARE(StatusText(*f.window),
                     QStringLiteral("Pick Color from Screen was cancelled: nothing changed."));
        return;
    }
    FakeWindow reference;
    Act(reference, QStringLiteral("vlc=1,2,3 ") + byHand);
    QCOMPARE(Look(*f.window), Look(*reference));
    // One step of the history.
    f.window.trigger("mnuEditUndo");
    QCOMPARE(Look(*f.window), before);
}

void TestScreenPick::pickAgain_whileTheFirstWaits_takesTheSecond() {
    PortalWindow f(bus_.address, 2, 5000);
    Act(f.window, QStringLiteral("hc"));
    QTRY_VERIFY(f.item()->isEnabled());
    const QStringList before = Look(*f.window);
    f.portal.answers = {Portal::NoResponse, Portal::Colour};
    f.portal.colour = {1.0, 0.0, 1.0};
    f.window.trigger("mnuEditPickColor");
    QTRY_COMPARE(f.portal.handles.size(), 1);
    // The first request's picker is closed; its late answer changes nothing.
    f.window.trigger("mnuEditPickColor");
    QTRY_COMPARE(StatusText(*f.window), QStringLiteral("Picked #FF00FF from the screen."));
    QTRY_COMPARE(f.portal.closed, QStringList{f.portal.handles.first()});
    f.portal.respond(f.portal.handles.first(), 1, {});
    QTest::qWait(100);
    QCOMPARE(StatusText(*f.window), QStringLiteral("Picked #FF00FF from the screen."));
    QCOMPARE(RuleLine(*f.window), QStringLiteral("a:hover { color: #FF00FF}"));
    f.window.trigger("mnuEditUndo");
    QCOMPARE(Look(*f.window), before);
}

void TestScreenPick::windowGone_whileThePickWaits_answerIgnored() {
    PortalWindow f(bus_.address, 2, 5000);
    QTRY_VERIFY(f.item()->isEnabled());
    f.portal.answers = {Portal::NoResponse};
    f.window.trigger("mnuEditPickColor");
    QTRY_COMPARE(f.portal.handles.size(), 1);
    f.window.window.reset();
    f.portal.respond(f.portal.handles.first(), 0,
                     {{QStringLiteral("color"), FakeScreenshotPortal::Colour({0.5, 0.5, 0.5})}});
    QTest::qWait(200); // the answer arrives, and finds no window to change
}

QTEST_MAIN(TestScreenPick)
#include "moc_fake_portal.cpp"
#include "test_screen_pick.moc"
