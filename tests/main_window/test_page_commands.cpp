// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_texts.h"
#include "fake_window.h"

#include "model/body_tag.h"
#include "model/hover_style.h"

#include "platform/file_system.h"

#include <QAction>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The single place the preview command writes to; the tests compare it against the fake file
// system's folders, writes and removals and against the URL handed to the desktop.
const QString kPreviewPath = QStringLiteral("/home/user/Documents/Tintory/preview.htm");

// Copies exactly size() bytes from the view instead of reading up to a terminating zero, which a
// string_view need not have.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

using Fixture = FakeWindow;

// Makes a node in place of a page; false when this system does not let the test.
using MakeNode = std::function<bool(const QByteArray& path)>;

// Body tag text for a colour model reset to its defaults; Copy Body Tag at start and the body
// after New are both expected to equal it.
std::string StartBody() {
    ColourModel colours;
    ResetToDefaults(colours);
    return BodyTagText(colours);
}

// Style sheet text for default colours and a default-built HoverStyle; Copy CSS is expected to
// give this followed by CRLF and whatever was typed.
std::string StartCss() {
    ColourModel colours;
    ResetToDefaults(colours);
    HoverStyle style;
    return StyleSheetText(style, colours);
}

} // namespace

// Lets MakeNode be a QTest data column so each row can carry its own way of making the node.
Q_DECLARE_METATYPE(MakeNode)

class TestCommands : public QObject {
    Q_OBJECT
private slots:
    // Closing a window writes its placement: to Qt's test location, never the user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void save_asksWithTitleFiltersAndEmptyName();
    void save_cancelled_writesNothingAndSaysNothing();
    void save_writesTheSavedPageBytes();
    void save_remembersPath_alsoAfterNew_andCancelKeepsFile();
    void save_failure_namesPathAndReason();
    void save_ontoWhatIsNotAFile_isRefusedAndLeft_data();
    void save_ontoWhatIsNotAFile_isRefusedAndLeft();
    void preview_writesOpensAndArmsTimer();
    void preview_twiceWithinLifetime_deletesOnceAfterSecond();
    void preview_pageAlreadyGone_stopsQuietly();
    void preview_failedWrite_startsNoBrowserNoTimer();
    void preview_refusedFolder_writesNothing_startsNoBrowserNoTimer();
    void preview_browserFails_isReported();
    void exit_whileWaiting_leavesPage();
    void copy_bodyTagAtStart_andTypedCss();
    void new_keepsDecorationAndWeight();
};

// With nothing saved yet the dialog opens with an empty name. selectedFilter is an index into
// filters, and value() turns an out-of-range index into an empty string, so a bad index fails the
// comparison instead of crashing.
void TestCommands::save_asksWithTitleFiltersAndEmptyName() {
    Fixture f;
    f.trigger("mnuFileSave");
    QCOMPARE(f.fakes.dialog.requests.size(), 1);
    const SaveRequest& request = f.fakes.dialog.requests.first();
    QCOMPARE(request.title, QStringLiteral("Save the file as..."));
    QCOMPARE(request.filters, (QStringList{QStringLiteral("All Files (*.*)"),
                                           QStringLiteral("HTML Document (*.htm)")}));
    QCOMPARE(request.filters.value(request.selectedFilter),
             QStringLiteral("HTML Document (*.htm)"));
    QCOMPARE(request.path, QString());
}

// No answer is queued, so the fake dialog cancels; the status text taken beforehand shows that a
// cancelled Save leaves it untouched.
void TestCommands::save_cancelled_writesNothingAndSaysNothing() {
    Fixture f;
    const QString status = StatusText(*f.window);
    f.trigger("mnuFileSave");
    QCOMPARE(f.fakes.files.writes, QStringList());
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QCOMPARE(StatusText(*f.window), status);
}

void TestCommands::save_writesTheSavedPageBytes() {
    Fixture f;
    f.fakes.dialog.answers.push_back(QStringLiteral("/home/user/pages/colours"));
    f.trigger("mnuFileSave");
    // The name is used exactly as typed, without an added extension.
    QCOMPARE(f.fakes.files.writes, QStringList{QStringLiteral("/home/user/pages/colours")});
    QCOMPARE(f.fakes.files.files.value(QStringLiteral("/home/user/pages/colours")),
             Bytes(kStartUpSavedPage));
    QCOMPARE(f.fakes.messages.shown, QStringList());

    // The page holds the style text as it stands in the window, typed lines and all, in the
    // system's own encoding (UTF-8 on Linux, the ANSI code page on Windows), with no byte-order
    // mark.
    const QString line = QStringLiteral("p { margin: 0 } /* caf\u00E9 */");
    auto* css = Child<TextArea>(*f.window, "txtCSS");
    css->setFocus();
    css->moveCursor(QTextCursor::End);
    QTest::keyClick(css, Qt::Key_Return);
    QTest::keyClicks(css, QStringLiteral("p { margin: 0 } /* caf"));
    // A letter beyond ASCII, as a keyboard layout that has it sends it.
    QTest::sendKeyEvent(QTest::Click, css, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
    QTest::keyClicks(css, QStringLiteral(" */"));
    f.fakes.dialog.answers.push_back(QStringLiteral("/home/user/pages/typed.htm"));
    f.trigger("mnuFileSave");
    QByteArray typed = Bytes(kStartUpSavedPage);
    // Builds the expected page by putting the typed line, CRLF-ended, between </style> and
    // </head>. toLocal8Bit gives the system encoding, so on UTF-8 the é becomes two bytes.
    typed.replace("</style>\r\n</head>", "</style>\r\n" + line.toLocal8Bit() + "\r\n</head>");
    QCOMPARE(f.fakes.files.files.value(QStringLiteral("/home/user/pages/typed.htm")), typed);
}

// The first Save is cancelled and the second is answered, and both ask with an empty name. The
// third request comes after an edit and New, and it still carries a.htm, so New does not forget
// the path. Cancelling it keeps the write count at one and the file's bytes as they were.
void TestCommands::save_remembersPath_alsoAfterNew_andCancelKeepsFile() {
    Fixture f;
    f.trigger("mnuFileSave"); // cancelled the first time
    f.fakes.dialog.answers.push_back(QStringLiteral("/home/user/a.htm"));
    f.trigger("mnuFileSave");
    const QByteArray first = f.fakes.files.files.value(QStringLiteral("/home/user/a.htm"));
    Click(*f.window, "hc");
    Child<QScrollBar>(*f.window, "hsRed")->setValue(1);
    f.trigger("mnuFileNew");
    f.trigger("mnuFileSave"); // cancelled
    QCOMPARE(f.fakes.dialog.requests.size(), 3);
    QCOMPARE(f.fakes.dialog.requests[0].path, QString());
    QCOMPARE(f.fakes.dialog.requests[1].path, QString());
    QCOMPARE(f.fakes.dialog.requests[2].path, QStringLiteral("/home/user/a.htm"));
    QCOMPARE(f.fakes.files.writes.size(), 1);
    QCOMPARE(f.fakes.files.files.value(QStringLiteral("/home/user/a.htm")), first);
}

void TestCommands::save_failure_namesPathAndReason() {
    Fixture f;
    // failWrites makes the fake's write fail; the one message must hold both the chosen path and
    // the fake's reason, and the window's body must be left unchanged.
    f.fakes.files.failWrites = true;
    f.fakes.dialog.answers.push_back(QStringLiteral("/media/stick/page.htm"));
    const QString body = BodyText(*f.window);
    f.trigger("mnuFileSave");
    QCOMPARE(f.fakes.messages.shown.size(), 1);
    QVERIFY(f.fakes.messages.shown[0].contains(QLatin1String("/media/stick/page.htm")));
    QVERIFY(f.fakes.messages.shown[0].contains(QLatin1String("The disk is full.")));
    QCOMPARE(BodyText(*f.window), body);
}

void TestCommands::save_ontoWhatIsNotAFile_isRefusedAndLeft_data() {
    QTest::addColumn<MakeNode>("make");
    QTest::addColumn<QString>("what");
    // mkfifo with mode 0666; any failure returns false, so the row is skipped rather than failed.
    const MakeNode fifo = [](const QByteArray& path) { return ::mkfifo(path, 0666) == 0; };
    // The numbers of the kernel's "full" device, on a node of the test's own (root only).
    const MakeNode device = [](const QByteArray& path) {
        return ::mknod(path, S_IFCHR | 0666, makedev(1, 7)) == 0;
    };
    QTest::newRow("named pipe") << fifo << "a named pipe, not a regular file";
    QTest::newRow("device") << device << "a device, not a regular file";
}

// Save onto a name that is, or links to, a pipe or a device says why and leaves the node; the
// same Save onto a link to a regular file writes through the link.
void TestCommands::save_ontoWhatIsNotAFile_isRefusedAndLeft() {
    // Two answers are queued: the first Save picks the node itself and the second picks the link
    // to it. The messages differ accordingly, one with "is" and one with "leads to ... which is".
    QFETCH(MakeNode, make);
    QFETCH(QString, what);
    const QTemporaryDir dir;
    const QString node = dir.filePath(QStringLiteral("node"));
    // encodeName gives the path in the file system's encoding, as mkfifo and mknod take it.
    if (!make(QFile::encodeName(node))) {
        QSKIP("this system does not let the test make such a node (a device needs root)");
    }
    const QString link = dir.filePath(QStringLiteral("page.htm"));
    QVERIFY(QFile::link(node, link));
    RealFilesWindow f;
    f.fakes.dialog.answers = {node, link};
    f.trigger("mnuFileSave");
    f.trigger("mnuFileSave");
    QCOMPARE(f.fakes.messages.shown,
             (QStringList{QStringLiteral("The page could not be saved as %1.\n\n%1 is %2; it was "
                                         "left as it was.")
                              .arg(node, what),
                          QStringLiteral("The page could not be saved as %1.\n\n%1 leads to %2, "
                                         "which is %3; it was left as it was.")
                              .arg(link, node, what)}));
    QVERIFY(!QFileInfo(node).isFile());
    QVERIFY(QFileInfo(link).isSymLink());
    // Hidden and System are listed too, so a leftover temporary or hidden file beside the node
    // would make the list differ from exactly these two names.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("node"), QStringLiteral("page.htm")}));

    // real.htm does not exist yet, so the new link dangles; Save must create the target through
    // the link, and no third message may appear.
    const QString page = dir.filePath(QStringLiteral("real.htm"));
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(page, link));
    f.fakes.dialog.answers = {link};
    f.trigger("mnuFileSave");
    QCOMPARE(f.fakes.messages.shown.size(), 2);
    QFile saved(page);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), Bytes(kStartUpSavedPage));
}

// With the default fixture the preview folder is made, the page is written and opened as a file
// URL, and the removal timer runs at 5000 ms, all without a message.
void TestCommands::preview_writesOpensAndArmsTimer() {
    Fixture f;
    f.trigger("mnuFilePreview");
    QCOMPARE(f.fakes.files.folders, QStringList{QStringLiteral("/home/user/Documents/Tintory")});
    QCOMPARE(f.fakes.files.writes, QStringList{kPreviewPath});
    QCOMPARE(f.fakes.files.files.value(kPreviewPath), Bytes(kStartUpPreviewPage));
    QCOMPARE(f.fakes.desktop.opened, QList<QUrl>{QUrl::fromLocalFile(kPreviewPath)});
    auto* timer = f.window->findChild<QTimer*>(QStringLiteral("tmrPreview"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5000);
    QCOMPARE(f.fakes.messages.shown, QStringList());
}

// Lifetime 400 ms: the first preview comes at about 0 and the second at about 250. At about 500
// the first one's time is past, yet nothing is removed, because the second preview restarted the
// timer. Removal comes at least 400 ms after the second preview. It happens once and then stops
// the timer, and waiting another lifetime shows no further removal.
void TestCommands::preview_twiceWithinLifetime_deletesOnceAfterSecond() {
    constexpr int lifetime = 400;
    Fixture f(lifetime);
    auto* timer = f.window->findChild<QTimer*>(QStringLiteral("tmrPreview"));
    f.trigger("mnuFilePreview");
    QTest::qWait(250);
    QElapsedTimer sinceSecond;
    f.trigger("mnuFilePreview");
    sinceSecond.start();
    QTest::qWait(250); // past the first preview's lifetime, within the second's
    QCOMPARE(f.fakes.files.removals, QStringList());
    QTRY_COMPARE(f.fakes.files.removals, QStringList{kPreviewPath});
    QVERIFY(sinceSecond.elapsed() >= lifetime);
    QVERIFY(!timer->isActive());
    QCOMPARE(f.fakes.files.writes.size(), 2);
    QCOMPARE(f.fakes.desktop.opened.size(), 2);
    QTest::qWait(lifetime);
    QCOMPARE(f.fakes.files.removals.size(), 1);
}

// The fake page is cleared before the 50 ms timer fires; the removal is still tried and recorded,
// the timer stops, and no message is shown.
void TestCommands::preview_pageAlreadyGone_stopsQuietly() {
    Fixture f(50);
    f.trigger("mnuFilePreview");
    f.fakes.files.files.clear(); // someone else removed it
    auto* timer = f.window->findChild<QTimer*>(QStringLiteral("tmrPreview"));
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(f.fakes.files.removals, QStringList{kPreviewPath});
    QCOMPARE(f.fakes.messages.shown, QStringList());
}

// When the write fails, one message names the preview path, and neither the browser nor the timer
// is started.
void TestCommands::preview_failedWrite_startsNoBrowserNoTimer() {
    Fixture f;
    f.fakes.files.failWrites = true;
    f.trigger("mnuFilePreview");
    QCOMPARE(f.fakes.desktop.opened, QList<QUrl>());
    QVERIFY(!f.window->findChild<QTimer*>(QStringLiteral("tmrPreview"))->isActive());
    QCOMPARE(f.fakes.messages.shown.size(), 1);
    QVERIFY(f.fakes.messages.shown[0].contains(kPreviewPath));
}

// The fake folder's refusal reason appears after a blank line in the message, and nothing at all
// is written.
void TestCommands::preview_refusedFolder_writesNothing_startsNoBrowserNoTimer() {
    Fixture f;
    f.fakes.files.folderRefusal = QStringLiteral("Other users may write in the folder.");
    f.trigger("mnuFilePreview");
    QCOMPARE(f.fakes.messages.shown,
             QStringList{QStringLiteral("The preview page could not be written to "
                                        "/home/user/Documents/Tintory/preview.htm.\n\n"
                                        "Other users may write in the folder.")});
    QCOMPARE(f.fakes.files.writes, QStringList());
    QCOMPARE(f.fakes.desktop.opened, QList<QUrl>());
    QVERIFY(!f.window->findChild<QTimer*>(QStringLiteral("tmrPreview"))->isActive());
}

// A browser that cannot start gives one message that mentions the browser, and the window stays
// open.
void TestCommands::preview_browserFails_isReported() {
    Fixture f;
    f.fakes.desktop.browserWorks = false;
    f.trigger("mnuFilePreview");
    QCOMPARE(f.fakes.messages.shown.size(), 1);
    QVERIFY(f.fakes.messages.shown[0].contains(QLatin1String("browser")));
    QVERIFY(f.window->isVisible());
}

// Exit hides the window while a preview is pending. Once the window is destroyed, waiting twice
// the 100 ms lifetime shows that no removal runs and the page file stays.
void TestCommands::exit_whileWaiting_leavesPage() {
    Fixture f(100);
    f.trigger("mnuFilePreview");
    f.trigger("mnuFileExit");
    QVERIFY(!f.window->isVisible());
    f.window.reset();
    QTest::qWait(200);
    QCOMPARE(f.fakes.files.removals, QStringList());
    QVERIFY(f.fakes.files.files.contains(kPreviewPath));
}

// Each copy adds one entry to the fake clipboard's list. The body tag is entry 0 and the CSS is
// entry 1, and value(1) yields an empty string if the second copy never happened.
void TestCommands::copy_bodyTagAtStart_andTypedCss() {
    Fixture f;
    f.trigger("mnuEditCopyBodyTag");
    QCOMPARE(f.fakes.clipboard.texts, QStringList{QString::fromStdString(StartBody())});

    auto* css = Child<TextArea>(*f.window, "txtCSS");
    css->setFocus();
    css->moveCursor(QTextCursor::End);
    QTest::keyClick(css, Qt::Key_Return);
    QTest::keyClicks(css, QStringLiteral("mine"));
    f.trigger("menuEditCopyCSS");
    QCOMPARE(f.fakes.clipboard.texts.value(1),
             QString::fromStdString(StartCss()) + QStringLiteral("\r\nmine"));
}

// New puts the colours back to their defaults, so the body matches StartBody. Underline and bold
// stay in the hover rule and in the ul box.
void TestCommands::new_keepsDecorationAndWeight() {
    Fixture f;
    Click(*f.window, "ul");
    QVERIFY(ChooseWeight(*f.window, QStringLiteral("bold")));
    Click(*f.window, "bgc");
    Child<QScrollBar>(*f.window, "hsRed")->setValue(9);
    f.trigger("mnuFileNew");
    QCOMPARE(BodyText(*f.window), QString::fromStdString(StartBody()));
    QCOMPARE(RuleLine(*f.window),
             QStringLiteral("a:hover { color: #FFFF00; text-decoration: underline ; "
                            "font-weight: bold}"));
    QVERIFY(Child<QCheckBox>(*f.window, "ul")->isChecked());
}

QTEST_MAIN(TestCommands)
#include "test_page_commands.moc"
