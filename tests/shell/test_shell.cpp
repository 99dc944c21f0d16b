// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_texts.h"
#include "fake_window.h"

#include "shell/frm_about.h"
#include "shell/frm_splash.h"
#include "shell/sys_info.h"
#include "widgets/clickable_label.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The two keys StartSysInfo reads, in this order: a program path under the first and, failing
// that, a folder under the second that should hold MSINFO32.EXE.
const std::string kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Builds a string value the way the fake registry stores one, with its terminating NUL as the last
// byte.
FakeRegistry::Value Sz(const std::string& text) {
    return {kRegSz, text + std::string(1, '\0')};
}

// Counts the main windows that are open now, among all top-level widgets, so a test can tell
// whether the splash opened none, one or several.
int MainWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<FrmMain*>(widget) != nullptr) {
            ++count;
        }
    }
    return count;
}

// Closes every main window a test left open, so the next test starts counting from zero.
void CloseMainWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<FrmMain*>(widget) != nullptr) {
            widget->close();
        }
    }
    // Runs pending deferred deletions now, so any window deleted later on close is gone before the
    // next test calls MainWindowCount.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

using RegistrySetUp = std::function<void(FakeRegistry&, const QString& folder)>;
// Lets a std::function set-up be a column of the data table; addColumn and QFETCH need the type
// registered with the meta-type system.
Q_DECLARE_METATYPE(RegistrySetUp)

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Standard paths point at test locations, so the tests do not touch the user's own
        // settings.
        QStandardPaths::setTestModeEnabled(true);
        // The registry's road; the desktop's own tool is a test of its own.
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    void startSysInfo_desktopsOwnTool_data();
    void startSysInfo_desktopsOwnTool();
    // Runs after every test function, including those that fail part way.
    void cleanup() { CloseMainWindows(); }

    void startSysInfo_data();
    void startSysInfo();
    void getKeyValue_dword_appendsBytesLastToFirst();
    void standInRegistry_namesProgramOnPath();
    void splash_showsTitleVersionAndEdges();
    void splash_labelClickOpensMain_data();
    void splash_labelClickOpensMain();
    void splash_otherClicksDoNothing();
    void splash_timerOpensMain_bothWindowsForAMoment();
    void splash_opensMainOnlyOnce();
    void about_texts_sameOnEveryOpening();
    void about_escapeAndEnter_close();
    void about_homePageLabel_opensBrowserAndStaysOpen();
    void about_longHomePage_elidedInTheMiddle_wholeInTipAndName();
    void about_opensModalFromHelpMenu();
};

// Each row prepares the fake registry and the temporary folder, then states what StartSysInfo
// should try to start, whether that start works, whether the unavailable message shows and how
// many value reads it makes.
void TestShell::startSysInfo_data() {
    QTest::addColumn<RegistrySetUp>("setUp");
    QTest::addColumn<QString>("started"); // relative to the folder; "" for none started
    QTest::addColumn<bool>("startable");
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("queries");

    // The first key's path is used as it stands; with only one read counted, the second key is
    // never consulted.
    QTest::newRow("first value present, second not read")
        << RegistrySetUp([](FakeRegistry& r, const QString&) {
               r.keys[kSysInfoKey]["PATH"] = Sz("/opt/tools/sysinfo tool");
               r.keys[kLocationKey]["MSINFO"] = Sz("/elsewhere");
           })
        << "/opt/tools/sysinfo tool" << true << false << 1;
    QTest::newRow("first missing, folder holds the program")
        << RegistrySetUp([](FakeRegistry& r, const QString& folder) {
               r.keys[kLocationKey]["MSINFO"] = Sz(folder.toStdString());
               QFile program(QDir(folder).filePath(QStringLiteral("MSINFO32.EXE")));
               QVERIFY(program.open(QIODevice::WriteOnly));
           })
        << "MSINFO32.EXE" << true << false << 1;
    // The first key opens but lacks PATH, which costs a read, and the second key's read makes two;
    // in "first missing" the absent key costs none.
    QTest::newRow("first key there but value missing, folder holds the program")
        << RegistrySetUp([](FakeRegistry& r, const QString& folder) {
               r.keys[kSysInfoKey]["OTHER"] = Sz("x");
               r.keys[kLocationKey]["MSINFO"] = Sz(folder.toStdString());
               QFile program(QDir(folder).filePath(QStringLiteral("MSINFO32.EXE")));
               QVERIFY(program.open(QIODevice::WriteOnly));
           })
        << "MSINFO32.EXE" << true << false << 2;
    QTest::newRow("folder without the program")
        << RegistrySetUp([](FakeRegistry& r, const QString& folder) {
               r.keys[kLocationKey]["MSINFO"] = Sz(folder.toStdString());
           })
        << "" << false << true << 1;
    // With neither key present no value is read at all, and an empty command is still tried, fails
    // and brings the message.
    QTest::newRow("both missing") << RegistrySetUp([](FakeRegistry&, const QString&) {}) << ""
                                  << false << true << 0;
    // A number's text, beginning with &h, is tried as the command; nothing can start it, so the
    // message shows.
    QTest::newRow("a 32-bit number in the first key")
        << RegistrySetUp([](FakeRegistry& r, const QString&) {
               r.keys[kSysInfoKey]["PATH"] = {kRegDword, std::string("\x01\x02\0\0", 4)};
           })
        << "&h21" << false << true << 1;
    // A type other than string or number gives an empty command line rather than the value's
    // bytes.
    QTest::newRow("another type in the first key: empty command line")
        << RegistrySetUp([](FakeRegistry& r, const QString&) {
               r.keys[kSysInfoKey]["PATH"] = {7, std::string("a\0b\0\0", 5)};
           })
        << "" << false << true << 1;
    // 1024 bytes with no terminating NUL are refused, and so is a longer, properly ended string.
    QTest::newRow("a value without any NUL fails")
        << RegistrySetUp([](FakeRegistry& r, const QString&) {
               r.keys[kSysInfoKey]["PATH"] = {kRegSz, std::string(1024, 'x')};
           })
        << "" << false << true << 1;
    QTest::newRow("a value longer than the buffer is not read")
        << RegistrySetUp([](FakeRegistry& r, const QString&) {
               r.keys[kSysInfoKey]["PATH"] = Sz(std::string(2000, 'x'));
           })
        << "" << false << true << 1;
    // The path is found, but the desktop fake refuses to start it, which must bring the message as
    // well.
    QTest::newRow("program that cannot be started")
        << RegistrySetUp([](FakeRegistry& r, const QString&) {
               r.keys[kSysInfoKey]["PATH"] = Sz("/opt/tools/broken");
           })
        << "/opt/tools/broken" << false << true << 1;
}

// The desktop names the platform's own tool: KDE's is started without arguments, and GNOME's with
// the page to open.
void TestShell::startSysInfo_desktopsOwnTool_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("program"); // installed in the PATH; empty: none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("message");
    QTest::newRow("KDE's Info Center") << "KDE"
                                       << "kinfocenter" << QStringList() << true << false;
    // The variable may list several desktops separated by colons; GNOME must still be recognised
    // when it is not first.
    QTest::newRow("GNOME's About page")
        << "ubuntu:GNOME"
        << "gnome-control-center" << QStringList{QStringLiteral("info-overview")} << true << false;
    QTest::newRow("the tool does not start") << "KDE"
                                             << "kinfocenter" << QStringList() << false << true;
    // With the tool absent from PATH, the registry route runs and fails, so the message appears.
    QTest::newRow("KDE without its tool") << "KDE"
                                          << "" << QStringList() << false << true;
}

// On a free desktop the button starts the desktop's own tool, found as the shell finds it.
void TestShell::startSysInfo_desktopsOwnTool() {
    QFETCH(QString, desktop);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    QFETCH(bool, message);
    QTemporaryDir bin;
    // With no program, this is only the folder's path; it is used solely when the tool exists.
    const QString path = bin.filePath(program);
    if (!program.isEmpty()) {
        QFile tool(path);
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n");
        tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    // PATH holds only the temporary folder, so the tool is found there or nowhere.
    qputenv("PATH", bin.path().toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", desktop.toLocal8Bit());
    FakeServices fakes;
    // The fake starts only the paths it lists, so a row where the tool does not start leaves it
    // out.
    if (starts) {
        fakes.desktop.startable << path;
    }
    FrmAbout about(fakes.services(), nullptr);
    about.StartSysInfo();
    // The environment is restored before the checks, because a failing QCOMPARE returns at once
    // and would leave the changed PATH for later tests.
    qputenv("PATH", oldPath);
    qunsetenv("XDG_CURRENT_DESKTOP");

    // Without the desktop's tool the registry's road runs, which finds none here.
    QCOMPARE(fakes.desktop.started, QStringList{program.isEmpty() ? QString() : path});
    // value(0) gives an empty list when nothing was started, which matches the rows that expect no
    // arguments.
    QCOMPARE(fakes.desktop.startedArguments.value(0), arguments);
    QCOMPARE(fakes.messages.shown,
             message ? QStringList{QStringLiteral("System Information Is Unavailable At This Time")}
                     : QStringList());
}

void TestShell::startSysInfo() {
    QFETCH(RegistrySetUp, setUp);
    QFETCH(QString, started);
    QFETCH(bool, startable);
    QFETCH(bool, message);
    QFETCH(int, queries);

    QTemporaryDir folder;
    FakeServices fakes;
    setUp(fakes.registry, folder.path());
    // Absolute paths, the &h text and the empty command are expected as written; a bare file name,
    // such as MSINFO32.EXE, is expected inside the temporary folder.
    const QString expected = started.startsWith(QLatin1Char('/')) ||
                                     started.startsWith(QLatin1Char('&')) || started.isEmpty()
                                 ? started
                                 : QDir(folder.path()).filePath(started);
    // Only the expected path is startable, so starting anything else fails and the message shows.
    if (startable) {
        fakes.desktop.startable << expected;
    }
    FrmAbout about(fakes.services(), nullptr);
    about.StartSysInfo();

    QCOMPARE(fakes.desktop.started, QStringList{expected});
    QCOMPARE(fakes.desktop.startedArguments.value(0), QStringList());
    QCOMPARE(fakes.messages.shown,
             message ? QStringList{QStringLiteral("System Information Is Unavailable At This Time")}
                     : QStringList());
    // queried records each value read; the counts in the rows tell a read from a mere key open.
    QCOMPARE(int(fakes.registry.queried.size()), queries);
    // Every key that was opened is closed again, on every path.
    QVERIFY(fakes.registry.openKeys.empty());
    // Every key is opened with the same access mask, whichever route ran.
    for (unsigned long mask : fakes.registry.accessMasks) {
        QCOMPARE(mask, 0x2003FUL);
    }
}

// GetKeyValue appends a number to what the string already holds.
void TestShell::getKeyValue_dword_appendsBytesLastToFirst() {
    FakeRegistry registry;
    registry.keys["K"]["V"] = {kRegDword, std::string("\x0A\x10\x03\0", 4)};
    std::string value = "ab";
    // As expected, "ab" keeps its place after the &h, and the bytes follow from last to first, the
    // zero byte giving nothing: 03, 10 and 0A are written as "3", "10" and "A".
    QVERIFY(GetKeyValue(registry, kHkeyLocalMachine, "K", "V", value));
    QCOMPARE(value, std::string("&hab310A"));
    QVERIFY(registry.openKeys.empty());

    std::string missing = "stale";
    // A failed read clears the output, so a caller never sees the stale text.
    QVERIFY(!GetKeyValue(registry, kHkeyLocalMachine, "K", "absent", missing));
    QCOMPARE(missing, std::string());
    // A missing key fails as well, and no key stays open after either failure.
    QVERIFY(!GetKeyValue(registry, kHkeyLocalMachine, "no key", "V", missing));
    QVERIFY(registry.openKeys.empty());
}

// On this platform SystemRegistry answers the first key's PATH with the full path of a desktop
// tool it finds on PATH.
void TestShell::standInRegistry_namesProgramOnPath() {
    QTemporaryDir bin;
    const QString tool = QDir(bin.path()).filePath(QStringLiteral("kinfocenter"));
    {
        QFile file(tool);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    // The file is made executable so that the PATH lookup accepts it.
    QVERIFY(QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    // Restores PATH when the function leaves, including an early return from a failing QVERIFY.
    const auto restore = qScopeGuard([&] { qputenv("PATH", oldPath); });

    qputenv("PATH", bin.path().toLocal8Bit());
    std::string value;
    QVERIFY(GetKeyValue(SystemRegistry(), kHkeyLocalMachine, kSysInfoKey, "PATH", value));
    QCOMPARE(QString::fromStdString(value), tool);
    // The second key is not answered here, so the registry route ends at the first key.
    QVERIFY(!GetKeyValue(SystemRegistry(), kHkeyLocalMachine, kLocationKey, "MSINFO", value));

    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    // With a PATH that holds no tool, the first key fails too.
    QVERIFY(!GetKeyValue(SystemRegistry(), kHkeyLocalMachine, kSysInfoKey, "PATH", value));
}

// Pins the splash's designed geometry: frameless, its fixed size, the title's place, and the
// version and platform lines ending at the same right edge.
void TestShell::splash_showsTitleVersionAndEdges() {
    FakeServices fakes;
    QPointer<FrmSplash> splash = new FrmSplash(fakes.services());
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->size(), QSize(497, 314));
    auto* title = Child<QLabel>(*splash, "lblProductName");
    auto* version = Child<QLabel>(*splash, "lblVersion");
    auto* platform = Child<QLabel>(*splash, "lblPlatform");
    QCOMPARE(title->text(), QStringLiteral("Tintory"));
    QCOMPARE(version->text(), QString::fromStdString("Version " + kVersion));
    QCOMPARE(platform->text(), QStringLiteral("For Win95/98/NT"));
    QCOMPARE(title->pos(), QPoint(133, 80));
    // The title is exactly as large as its text needs, neither cut off nor padded.
    QCOMPARE(title->size(), title->sizeHint());
    QCOMPARE(version->geometry().right() + 1, 467);
    QCOMPARE(platform->geometry().right() + 1, 467);
    QCOMPARE(version->size(), version->sizeHint());
    // The frame starts one pixel above the window's top.
    QCOMPARE(Child<QWidget>(*splash, "fraMainFrame")->geometry(), QRect(3, -1, 492, 306));
    QCOMPARE(Child<QProgressBar>(*splash, "pb")->value(), 0);
    const QLabel* credit = Child<QLabel>(*splash, "lblCopyright");
    // The credit line is wide enough for its whole text.
    QVERIFY(credit->sizeHint().width() <= credit->width());
    splash->close();
}

// These three labels open the main window when clicked.
void TestShell::splash_labelClickOpensMain_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("title") << "lblProductName";
    QTest::newRow("version line") << "lblVersion";
    QTest::newRow("credit line") << "lblCopyright";
}

void TestShell::splash_labelClickOpensMain() {
    QFETCH(QString, label);
    FakeServices fakes;
    // The splash deletes itself once the main window is open; QPointer turns null when that
    // happens, which QTRY_VERIFY waits for.
    QPointer<FrmSplash> splash = new FrmSplash(fakes.services());
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTest::mouseClick(Child<QWidget>(*splash, label), Qt::LeftButton);
    QTRY_VERIFY(splash.isNull());
    QCOMPARE(MainWindowCount(), 1);
}

// Clicks on the platform line, the progress bar and the frame, and the Return key, must neither
// close the splash nor open the main window.
void TestShell::splash_otherClicksDoNothing() {
    FakeServices fakes;
    QPointer<FrmSplash> splash = new FrmSplash(fakes.services());
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTest::mouseClick(Child<QWidget>(*splash, "lblPlatform"), Qt::LeftButton);
    QTest::mouseClick(Child<QWidget>(*splash, "pb"), Qt::LeftButton);
    // The point (5, 5) lies on the frame itself rather than on a label inside it.
    QTest::mouseClick(Child<QWidget>(*splash, "fraMainFrame"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(splash, Qt::Key_Return);
    // Leaves time for any queued opening to happen before the checks.
    QTest::qWait(50);
    QVERIFY(!splash.isNull());
    QVERIFY(splash->isVisible());
    QCOMPARE(MainWindowCount(), 0);
    splash->close();
}

void TestShell::splash_timerOpensMain_bothWindowsForAMoment() {
    FakeServices fakes;
    // The second argument is the splash's delay, so the timer opens the main window here without a
    // click.
    QPointer<FrmSplash> splash = new FrmSplash(fakes.services(), 50);
    bool splashStillShown = false;
    bool mainShown = false;
    // Looks inside the signal handler, the one moment when both windows are shown together.
    connect(splash, &FrmSplash::mainWindowOpened, this, [&](FrmMain* main) {
        splashStillShown = splash->isVisible();
        mainShown = main->isVisible();
    });
    splash->show();
    QTRY_VERIFY(splash.isNull());
    QVERIFY(splashStillShown);
    QVERIFY(mainShown);
    QCOMPARE(MainWindowCount(), 1);
}

// An explicit open followed by the timer must still give exactly one main window.
void TestShell::splash_opensMainOnlyOnce() {
    FakeServices fakes;
    QPointer<FrmSplash> splash = new FrmSplash(fakes.services(), 30);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    splash->OpenMainWindow();
    // The first call may already have deleted the splash, so the second runs only while it exists.
    if (!splash.isNull()) {
        splash->OpenMainWindow();
    }
    // The 30 ms timer would have fired well within 100 ms.
    QTest::qWait(100); // the timer would have fired by now
    QCOMPARE(MainWindowCount(), 1);
}

// A second opening must show the same texts, so nothing carries over from one box to the next.
void TestShell::about_texts_sameOnEveryOpening() {
    FakeWindow window;
    FakeServices& fakes = window.fakes;
    FrmMain& owner = *window;
    for (int opening = 0; opening < 2; ++opening) {
        FrmAbout about(fakes.services(), &owner);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Tintory"));
        QCOMPARE(Child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Tintory"));
        QCOMPARE(Child<QLabel>(about, "lblVersion")->text(),
                 QString::fromStdString("Version " + kVersion));
        QCOMPARE(Child<QLabel>(about, "lblDescription")->text(), QString());
        QCOMPARE(Child<QLabel>(about, "Label1")->text(),
                 QStringLiteral("https://tintory.example/"));
        QCOMPARE(Child<QLabel>(about, "Label1")->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        QCOMPARE(Child<QPushButton>(about, "cmdSysInfo")->text(),
                 QStringLiteral("&System Info..."));
        // The box has neither a close button nor minimise and maximise buttons.
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMinMaxButtonsHint));
        // Every button caption fits.
        for (const char* name : {"cmdOK", "cmdSysInfo"}) {
            const auto* button = Child<QPushButton>(about, name);
            // Each button's caption fits it, and each button lies within the box.
            QVERIFY(button->sizeHint().width() <= button->width());
            QVERIFY(about.rect().contains(button->geometry()));
        }
    }
}

void TestShell::about_escapeAndEnter_close() {
    FakeWindow window;
    FakeServices& fakes = window.fakes;
    FrmMain& owner = *window;
    {
        FrmAbout about(fakes.services(), &owner);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // OK holds the focus when the box opens, so Return accepts the dialog.
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(about, "cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
    {
        FrmAbout about(fakes.services(), &owner);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        Child<QWidget>(about, "cmdSysInfo")->setFocus();
        // Escape closes the box even when System Info has the focus, without starting anything.
        QTest::keyClick(Child<QWidget>(about, "cmdSysInfo"), Qt::Key_Escape);
        QVERIFY(!about.isVisible());
        QCOMPARE(fakes.desktop.started, QStringList());
    }
    {
        // Enter on the System Info button runs it and leaves the box open.
        FrmAbout about(fakes.services(), &owner);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        Child<QWidget>(about, "cmdSysInfo")->setFocus();
        QTest::keyClick(Child<QWidget>(about, "cmdSysInfo"), Qt::Key_Return);
        QVERIFY(about.isVisible());
        // The fakes are shared by all three boxes, so the first two must have shown no message;
        // this one message comes from the failed System Info run, the registry being empty.
        QCOMPARE(fakes.messages.shown.size(), 1);
    }
}

// Clicking the home page opens it in the browser and leaves the box open.
void TestShell::about_homePageLabel_opensBrowserAndStaysOpen() {
    FakeWindow window;
    FakeServices& fakes = window.fakes;
    FrmMain& owner = *window;
    FrmAbout about(fakes.services(), &owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(Child<QWidget>(about, "Label1"), Qt::LeftButton);
    QCOMPARE(fakes.desktop.opened, QList<QUrl>{QUrl(QStringLiteral("https://tintory.example/"))});
    QVERIFY(about.isVisible());
    QCOMPARE(fakes.messages.shown, QStringList());

    // When the browser fails, a message is shown instead, and the box still stays open.
    fakes.desktop.browserWorks = false;
    QTest::mouseClick(Child<QWidget>(about, "Label1"), Qt::LeftButton);
    QCOMPARE(fakes.messages.shown.size(), 1);
    QVERIFY(about.isVisible());
}

// A file address too long for the label is shortened in the middle.
void TestShell::about_longHomePage_elidedInTheMiddle_wholeInTipAndName() {
    FakeServices fakes;
    const QString address = QStringLiteral(
        "file:///usr/local/share/tintory/guide/choosing-page-colours-for-readers/index.html");
    fakes.homePage = address;
    FrmAbout about(fakes.services(), nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* label = Child<QLabel>(about, "Label1");
    const QString shown = label->text();
    // The start and the end of the address, with an ellipsis between, within the label.
    const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
    // The ellipsis is neither the first nor the last character, so both the start and the end of
    // the address remain.
    QVERIFY2(ellipsis > 0 && ellipsis < shown.size() - 1, qPrintable(shown));
    QVERIFY2(address.startsWith(shown.left(ellipsis)), qPrintable(shown));
    QVERIFY2(address.endsWith(shown.mid(ellipsis + 1)), qPrintable(shown));
    QVERIFY(shown.size() < address.size());
    // The shortened text fits within the label's contents.
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    QCOMPARE(label->toolTip(), address);
    QCOMPARE(label->accessibleName(), address);
    // A click opens the whole address, not the text shown.
    QTest::mouseClick(label, Qt::LeftButton);
    // fromUserInput turns the address into the same URL the label opens.
    QCOMPARE(fakes.desktop.opened, QList<QUrl>{QUrl::fromUserInput(address)});
}

// The main window comes from the splash, as it does at start-up, and its Help menu's About item
// must open the box modally, owned by that window.
void TestShell::about_opensModalFromHelpMenu() {
    FakeServices fakes;
    QPointer<FrmSplash> splash = new FrmSplash(fakes.services());
    FrmMain* main = nullptr;
    connect(splash, &FrmSplash::mainWindowOpened, this, [&](FrmMain* opened) { main = opened; });
    splash->OpenMainWindow();
    QVERIFY(main != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(main));

    // Read while the box runs, then closed with Esc as a user would, and hidden regardless if
    // Esc left it open, so that the box always returns; the checks come after it has. The timer
    // goes with this function, should no box run it.
    QString title;
    bool modal = false;
    QWidget* owner = nullptr;
    bool closedByEscape = false;
    const QObject whileOpen;
    // trigger does not return until the box closes, so this zero-delay timer fires inside the
    // box's own event loop.
    QTimer::singleShot(0, &whileOpen, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) {
            return;
        }
        title = box->windowTitle();
        modal = box->isModal();
        owner = box->parentWidget();
        QTest::keyClick(box, Qt::Key_Escape);
        closedByEscape = !box->isVisible();
        box->hide();
    });
    main->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    QCOMPARE(title, QStringLiteral("About Tintory"));
    QVERIFY(modal);
    QCOMPARE(owner, main);
    QVERIFY(closedByEscape);
    // After the box has returned, no modal window remains.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Creates the QApplication and runs every private slot as a test.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
