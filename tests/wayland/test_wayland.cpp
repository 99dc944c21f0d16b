// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "main_window/frm_main.h"
#include "platform/screen_picker.h"
#include "platform/settings_store.h"
#include "shell/frm_splash.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <optional>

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

// The X display under weston's X11 back end, as the compositor last drew it.
QImage ScreenShot() {
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(kWaitMs)) {
        return {};
    }
    return QImage::fromData(import.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// Where a colour is seen on the screen: the bounding box of its pixels, and a place inside a
// patch of it to click; both empty where it is not seen.
struct Seen {
    QRect box;
    std::optional<QPoint> patch;
};

Seen SeenAt(const QImage& screen, const QColor& colour) {
    const auto is = [&](int x, int y) {
        return x < screen.width() && y < screen.height() &&
               (screen.pixel(x, y) & 0xffffff) == (colour.rgb() & 0xffffff);
    };
    Seen seen;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (is(x, y)) {
                seen.box |= QRect(x, y, 1, 1);
                if (!seen.patch && is(x + 4, y) && is(x, y + 4) && is(x + 4, y + 4)) {
                    seen.patch = QPoint(x + 2, y + 2);
                }
            }
        }
    }
    return seen;
}

// Real input through the X display, which weston's seat takes as a user's.
bool XDoTool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(kWaitMs) && xdotool.exitCode() == 0;
}

// The size of the X display and of weston's output on it (tests/wayland/with_weston.sh).
constexpr QPoint kFarCorner(1279, 899);

// Weston's X11 back end moves its pointer by as much as the X pointer moved, from where it last
// saw it, and holds it within its output; where the X pointer was elsewhere when weston started,
// the two stay apart and a click lands where weston's pointer is. Pressed against the far corner
// and then the near one, weston's pointer meets the X pointer, and from there they move as one.
bool PointAt(const QPoint& place) {
    return XDoTool({QStringLiteral("mousemove"), QString::number(kFarCorner.x()),
                    QString::number(kFarCorner.y())}) &&
           XDoTool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}) &&
           XDoTool({QStringLiteral("mousemove"), QString::number(place.x()),
                    QString::number(place.y())});
}

bool ClickAt(const QPoint& place) {
    return PointAt(place) && XDoTool({QStringLiteral("click"), QStringLiteral("1")});
}

// Fills a window's background with a colour of its own, so that the screen shows where the
// compositor put it.
void Mark(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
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
    void keys_goToTheWindowClicked_data();
    void keys_goToTheWindowClicked();
    void keys_doWhatTheirItemsDo_data();
    void keys_doWhatTheirItemsDo();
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

void TestWayland::keys_goToTheWindowClicked_data() {
    QTest::addColumn<bool>("clickMain"); // else the contrast window
    QTest::newRow("main window clicked while the contrast window is open") << true;
    QTest::newRow("contrast window clicked") << false;
}

void TestWayland::keys_goToTheWindowClicked() {
    QFETCH(bool, clickMain);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("the headless compositor has no seat; with_weston.sh --on-x gives it one");
    }
    const QColor mainColour(0x13, 0x57, 0x9b);
    const QColor contrastColour(0x9b, 0x57, 0x13);
    FakeServices fakes;
    QPointer<FrmMain> main = new FrmMain(fakes.services());
    main->setAttribute(Qt::WA_DeleteOnClose);
    Mark(main->centralWidget(), mainColour);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main, kWaitMs));
    main->findChild<QAction*>(QStringLiteral("mnuToolsContrastCheck"))->trigger();
    QWidget* contrast = main->findChild<QWidget*>(QStringLiteral("frmContrast"));
    QVERIFY(contrast != nullptr);
    Mark(contrast, contrastColour);
    QVERIFY(QTest::qWaitForWindowExposed(contrast, kWaitMs));
    auto* css = main->findChild<QPlainTextEdit*>(QStringLiteral("txtCSS"));
    const QString before = css->toPlainText();

    // The compositor placed both windows where it chose; a click on what is seen of the one
    // raises it whole, and then its text area is found from its client area's corner.
    QWidget* clicked = clickMain ? main->centralWidget() : contrast;
    const QColor colour = clickMain ? mainColour : contrastColour;
    Seen seen;
    QVERIFY(QTest::qWaitFor([&] { return SeenAt(ScreenShot(), contrastColour).patch.has_value(); },
                            kWaitMs));
    if (clickMain && !SeenAt(ScreenShot(), mainColour).patch) {
        // The contrast window covers the main window whole: the user drags it down by its title
        // bar, out of the way, for as long as the compositor takes to start the move. (Not when
        // the contrast window is the one clicked: dragged down, most of it would be off the
        // screen.)
        const QRect other = SeenAt(ScreenShot(), contrastColour).box;
        const QString x = QString::number(other.center().x());
        QVERIFY(PointAt({other.center().x(), other.top() - 12}));
        QVERIFY(XDoTool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        int step = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QString y = QString::number(850 + (++step % 2));
                return XDoTool({QStringLiteral("mousemove"), x, y}) &&
                       SeenAt(ScreenShot(), mainColour).patch.has_value();
            },
            kWaitMs));
        QVERIFY(XDoTool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    }
    QVERIFY(QTest::qWaitFor([&] { return (seen = SeenAt(ScreenShot(), colour)).patch.has_value(); },
                            kWaitMs));
    QVERIFY(ClickAt(*seen.patch));
    QVERIFY(QTest::qWaitFor(
        [&] {
            seen = SeenAt(ScreenShot(), colour);
            return seen.box.size() == clicked->size();
        },
        kWaitMs));
    if (clickMain) {
        QVERIFY(ClickAt(seen.box.topLeft() + css->mapTo(clicked, css->rect().center())));
    } else {
        QVERIFY(ClickAt(seen.box.topLeft() + QPoint(4, clicked->height() - 4)));
    }
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == Handle(clicked->window()), kWaitMs);
    if (clickMain) {
        QVERIFY(XDoTool({QStringLiteral("key"), QStringLiteral("ctrl+End")}));
        QVERIFY(XDoTool({QStringLiteral("type"), QStringLiteral("zz")}));
        QTRY_COMPARE_WITH_TIMEOUT(css->toPlainText(), before + QStringLiteral("zz"), kWaitMs);
    } else {
        // Its View as list by its access key, then a view by its first letter; the main
        // window's text is left as it was.
        auto* view = contrast->findChild<QComboBox*>(QStringLiteral("cbViewAs"));
        QVERIFY(XDoTool({QStringLiteral("key"), QStringLiteral("alt+v"), QStringLiteral("d")}));
        QTRY_COMPARE_WITH_TIMEOUT(view->currentText(), QStringLiteral("Deuteranopia"), kWaitMs);
        QCOMPARE(css->toPlainText(), before);
    }
}

void TestWayland::keys_doWhatTheirItemsDo_data() {
    QTest::addColumn<QString>("keys");     // as xdotool names them, pressed in turn
    QTest::addColumn<bool>("inContrast");  // pressed in the contrast window, else the main one
    QTest::addColumn<bool>("pageOpened");  // a page opened first
    QTest::addColumn<QString>("seen");     // where the outcome shows
    QTest::addColumn<QString>("expected"); // what it shows, or how it begins ("browser")
    const QString off = QStringLiteral("Off: this desktop lets no program read colors from the "
                                       "screen.");
    QTest::newRow("Ctrl+2: the dark scheme") << "ctrl+2" << false << false << "title"
                                             << "Tintory - Dark Scheme";
    QTest::newRow("Ctrl+2 then Ctrl+1: the light scheme again")
        << "ctrl+2 ctrl+1" << false << false << "status"
        << "Editing the light scheme";
    QTest::newRow("Ctrl+2 in the contrast window") << "ctrl+2" << true << false << "title"
                                                   << "Tintory - Dark Scheme";
    QTest::newRow("Ctrl+2 then Ctrl+1 in the contrast window")
        << "ctrl+2 ctrl+1" << true << false << "status"
        << "Editing the light scheme";
    QTest::newRow("Ctrl+Alt+C: Copy Color") << "ctrl+alt+c" << false << false << "clipboard"
                                            << "#FFFFFF";
    QTest::newRow("Ctrl+Shift+V: Paste Color")
        << "ctrl+shift+v" << false << false << "body"
        << R"(<Body BGColor = "#000000" Link = "#FF00FF" VLink = "#0000FF" ALink = "#FF0000" Text = "#123456">)";
    QTest::newRow("F1: Tintory Guide") << "F1" << false << false << "browser"
                                       << "file:///usr/share/tintory/guide/index.html";
    QTest::newRow("Ctrl+K: Contrast Check") << "ctrl+k" << false << false << "window"
                                            << "Contrast Check";
    QTest::newRow("Ctrl+Shift+P without a portal: why not")
        << "ctrl+shift+p" << false << false << "status" << off;
    QTest::newRow("Ctrl+Shift+P in the contrast window")
        << "ctrl+shift+p" << true << false << "status" << off;
    // The window's colors differ from the page's: its review opens, modal.
    QTest::newRow("Ctrl+Shift+A: Apply Colors to Page")
        << "ctrl+shift+a" << false << true << "modal"
        << "Apply Colors to Page";
    QTest::newRow("Ctrl+Shift+O: Preview Opened Page")
        << "ctrl+shift+o" << false << true << "browser"
        << "file:///home/user/Documents/Tintory/";
}

// Each key the menus name, pressed through the compositor as a user presses it, once its window
// has the keyboard; the outcome is read where the user sees it.
void TestWayland::keys_doWhatTheirItemsDo() {
    QFETCH(QString, keys);
    QFETCH(bool, inContrast);
    QFETCH(bool, pageOpened);
    QFETCH(QString, seen);
    QFETCH(QString, expected);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("the headless compositor has no seat; with_weston.sh --on-x gives it one");
    }
    const QColor mainColour(0x13, 0x57, 0x9b);
    FakeServices fakes;
    fakes.clipboard.texts = {QStringLiteral("#123456")};
    // No session bus answers: the desktop's picker is asked for, as under a compositor
    // without the portal.
    DesktopScreenPicker picker(QDBusConnection(QStringLiteral("no bus")), kWaitMs);
    fakes.screenPicker = &picker;
    QPointer<FrmMain> main = new FrmMain(fakes.services());
    // Gone before the services it uses: a preview it made is removed as it goes.
    const auto closeFirst = qScopeGuard([&] { delete main; });
    Mark(main->centralWidget(), mainColour);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main, kWaitMs));
    if (pageOpened) {
        const QString page = QStringLiteral("/home/user/site/page.htm");
        fakes.files.files[page] = QByteArrayLiteral(
            "<html><body bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#FF00FF\" "
            "vlink=\"#0000FF\" alink=\"#FF0000\"><a href=\"x\">x</a></body></html>");
        fakes.openDialog.answers.push_back(page);
        main->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            main->findChild<QAction*>(QStringLiteral("mnuFilePreviewOpened"))->isEnabled(),
            kWaitMs);
        // The Text color made the clipboard's, so that Apply has a change to make.
        main->findChild<QAction*>(QStringLiteral("mnuEditPasteColor"))->trigger();
    }
    // A modal box runs inside the key's handling: it is read and closed from a timer that goes
    // with this function.
    QString modalTitle;
    QTimer whileModal;
    connect(&whileModal, &QTimer::timeout, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr && box->isVisible() && Handle(box) != nullptr &&
            QGuiApplication::focusWindow() == Handle(box)) {
            modalTitle = Handle(box)->title();
            box->close();
        }
    });
    whileModal.start(50);
    Seen at;
    QVERIFY(QTest::qWaitFor(
        [&] { return (at = SeenAt(ScreenShot(), mainColour)).patch.has_value(); }, kWaitMs));
    QVERIFY(ClickAt(*at.patch));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == Handle(main), kWaitMs);
    QWidget* contrast = nullptr;
    if (inContrast) {
        QVERIFY(XDoTool({QStringLiteral("key"), QStringLiteral("ctrl+k")}));
        QTRY_VERIFY_WITH_TIMEOUT(
            (contrast = main->findChild<QWidget*>(QStringLiteral("frmContrast"))) != nullptr,
            kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == Handle(contrast), kWaitMs);
    }
    QVERIFY(XDoTool(QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' '))));

    const auto* status = main->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"));
    if (seen == QLatin1String("title")) {
        QTRY_COMPARE_WITH_TIMEOUT(main->windowTitle(), expected, kWaitMs);
    } else if (seen == QLatin1String("status")) {
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), expected, kWaitMs);
    } else if (seen == QLatin1String("clipboard")) {
        QTRY_COMPARE_WITH_TIMEOUT(fakes.clipboard.plainText(), expected, kWaitMs);
    } else if (seen == QLatin1String("body")) {
        QTRY_COMPARE_WITH_TIMEOUT(
            main->findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))->toPlainText(), expected,
            kWaitMs);
    } else if (seen == QLatin1String("browser")) {
        QTRY_VERIFY_WITH_TIMEOUT(!fakes.desktop.opened.isEmpty(), kWaitMs);
        QVERIFY2(fakes.desktop.opened.last().toString().startsWith(expected),
                 qPrintable(fakes.desktop.opened.last().toString()));
    } else if (seen == QLatin1String("modal")) {
        // It opened, and had the keyboard.
        QTRY_COMPARE_WITH_TIMEOUT(modalTitle, expected, kWaitMs);
    } else {
        // The window opened, and it has the keyboard.
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() != nullptr &&
                                     QGuiApplication::focusWindow()->title() == expected,
                                 kWaitMs);
    }
    if (!inContrast && seen != QLatin1String("window")) {
        // The key went to the main window alone: nothing else opened.
        QCOMPARE(main->findChild<QWidget*>(QStringLiteral("frmContrast")), nullptr);
    }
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
