// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_texts.h"
#include "fake_window.h"

#include "main_window/frm_main.h"
#include "platform/system_path.h"
#include "shell/command_line.h"
#include "shell/frm_splash.h"
#include "shell/main_module.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The program itself, as the build made it.
const QString kProgram = QStringLiteral(TINTORY_PROGRAM);

// exitCode stays -1 when the program did not end within the wait and was killed, and is -2 when it
// ended abnormally, such as by a crash.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with the arguments, on the offscreen platform or with no display at all
// (but the variables given, "NAME=value"), until it ends by itself.
Run RunProgram(const QStringList& arguments, bool display, const QStringList& variables = {}) {
    // Any display from the session running the tests is removed, so each row sees only the
    // platform and the variables it names.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (display) {
        // The offscreen platform lets Qt start its GUI without a screen.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    for (const QString& variable : variables) {
        // section(0, 0) takes the part before the first '=' and section(1) everything after it, so
        // "A=b=c" sets A to "b=c".
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(kProgram, arguments);
    Run run;
    // On timeout, the child is killed and reaped, and the Run is returned with -1 and no output.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// Returns the first top-level widget whose type is T (qobject_cast needs T to carry Q_OBJECT), or
// nullptr when there is none.
template <typename T> T* TopLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<T*>(widget)) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

// The command line as Linux programs answer theirs.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Test mode makes QStandardPaths return test locations, so the in-process Main runs below do
    // not use the user's own settings folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void program_answers_data();
    void program_answers();
    void page_opensOnceTheMainWindowIsUp_data();
    void page_opensOnceTheMainWindowIsUp();
    void pageThatCannotBeOpened_isNamedOnStandardError();
    void noSplash_startsAtTheMainWindow();
};

void TestCommandLine::program_answers_data() {
    // The expected first line of --version: title, a blank, the version and a newline.
    const QString version = QString::fromStdString(kTitle + " " + kVersion + "\n");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outStarts"); // what standard output begins with, whole if "="
    QTest::addColumn<QString>("errStarts");
    QTest::addColumn<QStringList>("variables");
    const QString tryHelp = QStringLiteral("Try 'tintory --help' for more information.\n");
    // A lone "=" in an expected-text column means that stream must be empty.
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << true << 0
                               << QString(u'=' + version) << QStringLiteral("=") << QStringList();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << true << 0
                            << QStringLiteral("Usage: ") << QStringLiteral("=") << QStringList();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true << 0
                        << QStringLiteral("Usage: ") << QStringLiteral("=") << QStringList();
    // Usage errors exit with 2, print nothing on standard output, and print one line plus the
    // --help hint on standard error.
    QTest::newRow("an option it does not know")
        << QStringList{QStringLiteral("--bogus")} << true << 2 << QStringLiteral("=")
        << QString(QStringLiteral("=tintory: unrecognized option '--bogus'\n") + tryHelp)
        << QStringList();
    // An unknown option is rejected even after a page, and it is quoted whole, value included.
    QTest::newRow("an option it does not know, with a value")
        << QStringList{QStringLiteral("a.htm"), QStringLiteral("--bogus=1")} << true << 2
        << QStringLiteral("=")
        << QString(QStringLiteral("=tintory: unrecognized option '--bogus=1'\n") + tryHelp)
        << QStringList();
    QTest::newRow("a short option it does not know")
        << QStringList{QStringLiteral("-x")} << true << 2 << QStringLiteral("=")
        << QString(QStringLiteral("=tintory: invalid option -- 'x'\n") + tryHelp) << QStringList();
    QTest::newRow("two pages")
        << QStringList{QStringLiteral("a.htm"), QStringLiteral("b.htm")} << true << 2
        << QStringLiteral("=")
        << QString(QStringLiteral("=tintory: only one page can be opened at a time\n") + tryHelp)
        << QStringList();
    // A display that is named but has no server: one line, not the toolkit's abort.
    QTest::newRow("an X display without a server")
        << QStringList() << false << 1 << QStringLiteral("=")
        << QStringLiteral("=tintory: cannot connect to X display ':77'\n")
        << QStringList{QStringLiteral("DISPLAY=:77")};
    QTest::newRow("a Wayland display without a compositor")
        << QStringList{QStringLiteral("a.htm")} << false << 1 << QStringLiteral("=")
        << QStringLiteral("=tintory: cannot connect to Wayland display 'wayland-77'\n")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-77")};
    QTest::newRow("both without a server")
        << QStringList() << false << 1 << QStringLiteral("=")
        << QStringLiteral("=tintory: cannot connect to Wayland display 'wayland-77' or X display "
                          "':77'\n")
        << QStringList{QStringLiteral("DISPLAY=:77"), QStringLiteral("WAYLAND_DISPLAY=wayland-77")};
    // With xcb chosen and no DISPLAY, the message gives the reason rather than a display name.
    QTest::newRow("the X platform chosen, no display named")
        << QStringList() << false << 1 << QStringLiteral("=")
        << QStringLiteral("=tintory: cannot connect to an X display: DISPLAY is not set\n")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")};
    // Once xcb is forced, only the X display is named in the message, even though a Wayland
    // display is set.
    QTest::newRow("the X platform chosen, a Wayland display named")
        << QStringList() << false << 1 << QStringLiteral("=")
        << QStringLiteral("=tintory: cannot connect to X display ':77'\n")
        << QStringList{QStringLiteral("DISPLAY=:77"), QStringLiteral("WAYLAND_DISPLAY=wayland-77"),
                       QStringLiteral("QT_QPA_PLATFORM=xcb")};
    // --version is answered without any connection, so an unreachable display does not change its
    // exit code or output.
    QTest::newRow("an X display without a server, --version")
        << QStringList{QStringLiteral("--version")} << false << 0 << QString(u'=' + version)
        << QStringLiteral("=") << QStringList{QStringLiteral("DISPLAY=:77")};
    QTest::newRow("no display at all") << QStringList() << false << 1 << QStringLiteral("=")
                                       << QString(u'=' + NoGraphicalSessionText()) << QStringList();
    QTest::newRow("no display, a page")
        << QStringList{QStringLiteral("a.htm")} << false << 1 << QStringLiteral("=")
        << QString(u'=' + NoGraphicalSessionText()) << QStringList();
    QTest::newRow("no display, --version")
        << QStringList{QStringLiteral("--version")} << false << 0 << QString(u'=' + version)
        << QStringLiteral("=") << QStringList();
    // Option errors are reported before the missing display, with exit code 2 rather than 1.
    QTest::newRow("no display, --bogus")
        << QStringList{QStringLiteral("--bogus")} << false << 2 << QStringLiteral("=")
        << QString(QStringLiteral("=tintory: unrecognized option '--bogus'\n") + tryHelp)
        << QStringList();
}

void TestCommandLine::program_answers() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, outStarts);
    QFETCH(QString, errStarts);
    QFETCH(QStringList, variables);
    const Run run = RunProgram(arguments, display, variables);
    QCOMPARE(run.exitCode, exitCode);
    // A leading '=' asks for the rest of the text exactly, so "=" alone requires an empty stream;
    // any other text need only be a prefix.
    const auto matches = [](const QString& actual, const QString& expected) {
        return expected.startsWith(u'=') ? actual == expected.mid(1) : actual.startsWith(expected);
    };
    // Qt's own warnings about the run-time folder may stand before the program's words.
    QString err = run.err;
    // Each pass drops one leading Qt warning line, up to and including its newline.
    while (err.startsWith(QStringLiteral("QStandardPaths:"))) {
        err = err.mid(err.indexOf(u'\n') + 1);
    }
    QVERIFY2(matches(run.out, outStarts), qPrintable(run.out));
    QVERIFY2(matches(err, errStarts), qPrintable(err));
    // Beyond its first word, the help must mention --version and the optional page argument.
    if (outStarts == QStringLiteral("Usage: ")) {
        QVERIFY(run.out.contains(QStringLiteral("--version")));
        QVERIFY(run.out.contains(QStringLiteral("[page]")));
    }
}

// `tintory PAGE`: once the main window is up, the page's colours are in it as File > Open puts
// them there, and its name is in the status line.
void TestCommandLine::page_opensOnceTheMainWindowIsUp_data() {
    QTest::addColumn<QByteArray>("name"); // as the file system has it
    QTest::addColumn<QString>("shown");   // as the status line names it
    QTest::newRow("a blank in the name") << QByteArray("old page.htm") << "old page.htm";
    // Latin-1 bytes, as an old archive unpacks them: not UTF-8.
    QTest::newRow("a name that is not UTF-8")
        << QByteArray("caf\xe9 \xff.htm")
        << QString(QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(" ") + QChar(0xDCFF) +
                   QStringLiteral(".htm"));
}

void TestCommandLine::page_opensOnceTheMainWindowIsUp() {
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QByteArray bytes = QFile::encodeName(dir.path()) + '/' + name;
    // The raw bytes go to open() because the name is not UTF-8 and cannot be given to QFile as a
    // QString; O_EXCL requires the file to be new.
    const int descriptor = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(descriptor >= 0);
    QFile page;
    // AutoCloseHandle makes close() close the descriptor as well.
    QVERIFY(page.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    page.write("<html><body bgcolor=\"#102030\" text=\"#405060\" link=\"#708090\">"
               "<p><a href=\"elsewhere.htm\">a link</a></p></body></html>");
    page.close();

    // The program's arguments as main() reads them.
    QByteArray program("tintory");
    QByteArray argument = bytes;
    // A null-terminated argv, like the one main() receives; the bytes are copied into QByteArrays
    // so data() gives writable char pointers.
    char* argv[] = {program.data(), argument.data(), nullptr};
    const CommandLine line = ParseCommandLine(ArgumentsFromSystem(2, argv));
    QVERIFY(!line.exitCode);
    // Main runs inside this test process, using the QApplication that QTEST_MAIN set up, and
    // leaves its windows as top-level widgets.
    Main(line.page);
    auto* splash = TopLevel<FrmSplash>();
    QVERIFY(splash != nullptr);
    splash->OpenMainWindow(); // as a click on the title does, rather than ten seconds on
    FrmMain* main = TopLevel<FrmMain>();
    QVERIFY(main != nullptr);
    // The body tag lists BGColor, Link and VLink first and Text last; VLink's value is not checked
    // because the page gave none.
    QVERIFY(BodyText(*main).startsWith(
        QStringLiteral(R"(<Body BGColor = "#102030" Link = "#708090" VLink = )")));
    QVERIFY(BodyText(*main).endsWith(QStringLiteral(R"(Text = "#405060">)")));
    QVERIFY2(StatusText(*main).startsWith(QStringLiteral("Opened %1: ").arg(shown)),
             qPrintable(StatusText(*main)));
    main->close();
    // Delivers pending deferred deletions, so windows that close deletes later are gone before the
    // next test looks for top-level windows.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The page's name and the reason on standard error, while the window says it in its message.
void TestCommandLine::pageThatCannotBeOpened_isNamedOnStandardError() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.htm"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Points the child's data and settings folders at the temporary folder, so it neither reads
    // nor writes the user's own.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(kProgram, {QStringLiteral("--no-splash"), path});
    QString err;
    // The message box stays open; the line is there before it.
    QTRY_VERIFY_WITH_TIMEOUT((err += QString::fromLocal8Bit(program.readAllStandardError()),
                              err.contains(QStringLiteral("missing.htm"))),
                             30000);
    // The program would stay running with its message box open, so it is killed once the line has
    // appeared.
    program.kill();
    program.waitForFinished();
    QStringList ours;
    // Only lines beginning "tintory: " are the program's own; exactly one is expected, naming the
    // path and the system's reason.
    for (const QString& line : err.split(u'\n')) {
        if (line.startsWith(QStringLiteral("tintory: "))) {
            ours << line;
        }
    }
    QCOMPARE(ours, QStringList{QStringLiteral("tintory: %1: No such file or directory").arg(path)});
}

void TestCommandLine::noSplash_startsAtTheMainWindow() {
    const CommandLine line = ParseCommandLine(
        {QStringLiteral("tintory"), QStringLiteral("--no-splash"), QStringLiteral("a.htm")});
    QVERIFY(!line.exitCode);
    QVERIFY(!line.splash);
    QCOMPARE(line.page, QStringLiteral("a.htm"));
    // Without --no-splash, the splash is on.
    QVERIFY(ParseCommandLine({QStringLiteral("tintory")}).splash);

    // No page, and the splash flag taken from the parsed line, which is false here.
    Main(QString(), line.splash);
    FrmMain* main = TopLevel<FrmMain>();
    QVERIFY(main != nullptr);
    QVERIFY(main->isVisible());
    auto* splash = TopLevel<FrmSplash>();
    // The splash either was never made or is hidden; either way the main window opened without it
    // being shown.
    QVERIFY(splash == nullptr || !splash->isVisible());
    main->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
