// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open, Edit > Copy Modern CSS and Edit > Choose Color on the real main window.

#include "fake_window.h"

#include "main_window/design.h"
#include "main_window/palette_document.h"
#include "page_reading/page_reading.h"
#include "platform/system_path.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tintory;
using namespace tintory::testing;

namespace {

const QString kPagePath = QStringLiteral("/home/user/pages/page.htm");

// Joins the lines with CRLF and adds no separator after the last one. For example {"a", "b"}
// becomes "a\r\nb". This is how the expected Copy Modern CSS text and the page wrapped around it
// are built.
QString Crlf(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// The same values set by hand as Open sets them from a page: New, the values, then the target
// that was selected before.
void SetByHand(FakeWindow& f, const QString& values) {
    // The target that was selected before New is read first, then clicked again after the values
    // are applied. The rows about the selected target staying selected depend on the by-hand
    // window ending on the same target that Open leaves selected.
    const QString selected = TargetButtonOf(*f.window);
    Act(f, QStringLiteral("new ") + values);
    Click(Child<QAbstractButton>(*f.window, selected));
}

// The page bytes are placed in the fake file store, and the path is queued as the open dialog's
// answer, before the menu item is triggered. The answer has to be waiting when the dialog asks, or
// the Open would count as cancelled.
void Open(FakeWindow& f, const QString& path, const QByteArray& page) {
    f.fakes.files.files[path] = page;
    f.fakes.openDialog.answers.push_back(path);
    f.trigger("mnuFileOpen");
}

// Builds a page of exactly `size` bytes: a 48-byte head that sets two colours, 'x' filler, then a
// 19-byte tail. For example, PageOfSize(100) is the 48 bytes, 33 x's and the 19 bytes. `size` must
// be at least 67.
QByteArray PageOfSize(qsizetype size) {
    QByteArray page("<html><body bgcolor=\"#102030\" text=\"#F0E0D0\"><p>");
    const QByteArray end("</p></body></html>\n");
    page += QByteArray(size - page.size() - end.size(), 'x');
    return page + end;
}

} // namespace

// Each private slot is one test case. QtTest runs a slot that has a matching _data slot once per
// row that the _data slot adds, and reads each row with QFETCH. Through the fake windows, the
// cases cover the File and Edit menus, Open from a page or style sheet, the reading bounds and
// refusals, progress and cancel, Copy Modern CSS and Choose Color.
class TestOpenPage : public QObject {
    Q_OBJECT
private slots:
    // Closing a window writes its placement: to Qt's test location, never the user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void menus_newItemsInPlace_accessKeysUnique();
    void shortcuts_openAndChooseColor();
    void open_asksWithFilters_startsWhereLastOpenedOrSaved();
    void open_cancelled_readsAndChangesNothing();
    void open_equalsTheSameValuesSetByHand_data();
    void open_equalsTheSameValuesSetByHand();
    void open_thenTheHandGoesOnAsAfterTheSameValuesByHand_data();
    void open_thenTheHandGoesOnAsAfterTheSameValuesByHand();
    void open_saveOpen_roundTripsByteForByte_data();
    void open_saveOpen_roundTripsByteForByte();
    void open_boundReached_statusSaysWhatWasGivenUp_data();
    void open_boundReached_statusSaysWhatWasGivenUp();
    void open_refused_namesFileAndReason_changesNothing_data();
    void open_refused_namesFileAndReason_changesNothing();
    void open_darkScheme_bothSchemesInOneChange();
    void open_sheetOfTheSystem_isNotRead();
    void openAndSave_namesThatAreNotUtf8();
    void open_pageOfExactlyTheLimit_opens();
    void open_longReading_showsProgress_escCancels();
    void copyModernCss_exactText_readBackByOpen_data();
    void copyModernCss_exactText_readBackByOpen();
    void chooseColor_appliedThroughTheSliders_data();
    void chooseColor_appliedThroughTheSliders();
    void chooseColor_cancelled_changesNothing();
};

// Checks every menu in the menu bar for duplicate access keys. For File and Edit only, it also
// records the items' object names in order, so the positions of the new items can be checked.
void TestOpenPage::menus_newItemsInPlace_accessKeysUnique() {
    FakeWindow f;
    QStringList file;
    QStringList edit;
    for (QAction* menuAction : f.window->menuBar()->actions()) {
        // Menus other than File and Edit get a null list. Their names are not recorded, but their
        // access keys are still checked.
        QStringList* names = menuAction->menu()->objectName() == QLatin1String("mnuFile") ? &file
                             : menuAction->menu()->objectName() == QLatin1String("mnuEdit")
                                 ? &edit
                                 : nullptr;
        // The key set is made afresh for each menu, so a letter may repeat across menus but not
        // within one.
        QSet<QChar> keys;
        for (QAction* item : menuAction->menu()->actions()) {
            if (names != nullptr) {
                *names << item->objectName();
            }
            // Takes the first '&' followed by a character other than '&' as the access key. Items
            // with no such mark are skipped.
            const QRegularExpressionMatch key =
                QRegularExpression(QStringLiteral("&([^&])")).match(item->text());
            if (key.hasMatch()) {
                // Lower-cased so that "&O" and "&o" count as the same key.
                const QChar letter = key.captured(1).at(0).toLower();
                QVERIFY2(!keys.contains(letter), qPrintable(item->text()));
                keys.insert(letter);
            }
        }
    }
    // Takes the four items starting at New and requires them to be New, Open, Open Recent and
    // Save, in that order.
    QCOMPARE(file.mid(file.indexOf(QStringLiteral("mnuFileNew")), 4),
             (QStringList{QStringLiteral("mnuFileNew"), QStringLiteral("mnuFileOpen"),
                          QStringLiteral("mnuFileOpenRecent"), QStringLiteral("mnuFileSave")}));
    // QStringList::value returns an empty string for an index out of range. So if the item is
    // missing, or is the last one, the comparison fails instead of reading past the end.
    QCOMPARE(edit.value(edit.indexOf(QStringLiteral("menuEditCopyCSS")) + 1),
             QStringLiteral("mnuEditCopyModernCSS"));
    QCOMPARE(edit.value(edit.indexOf(QStringLiteral("mnuEditCopyColor")) + 1),
             QStringLiteral("mnuEditCopyColorAs"));
    QCOMPARE(edit.value(edit.indexOf(QStringLiteral("mnuEditCopyColorAs")) + 1),
             QStringLiteral("mnuEditChooseColor"));
    // Looks up the action by object name and returns its displayed text, so the access-key
    // positions of the new items are checked exactly.
    const auto text = [&f](const char* name) { return Child<QAction>(*f.window, name)->text(); };
    QCOMPARE(text("mnuFileOpen"), QStringLiteral("&Open..."));
    QCOMPARE(text("mnuEditCopyModernCSS"), QStringLiteral("Copy &Modern CSS"));
    QCOMPARE(text("mnuEditChooseColor"), QStringLiteral("C&hoose Color..."));
}

void TestOpenPage::shortcuts_openAndChooseColor() {
    FakeWindow f;
    // Shortcuts only reach a window that is active, so the test waits until the window is active
    // before sending keys.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // Each shortcut is counted by its fake: Ctrl+O adds one open request, and Ctrl+Shift+C adds
    // one initial colour to the colour dialog.
    QTest::keySequence(f.window.get(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(f.fakes.openDialog.requests.size(), 1);
    QTest::keySequence(f.window.get(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(f.fakes.colourDialog.initials.size(), 1);
}

// Three Open dialogs are raised in this order: a cancelled one, the one inside Open(), and a final
// cancelled one. Between them, one Save to saved.htm succeeds. This shows where each dialog
// starts.
void TestOpenPage::open_asksWithFilters_startsWhereLastOpenedOrSaved() {
    FakeWindow f;
    f.trigger("mnuFileOpen"); // cancelled
    f.fakes.dialog.answers.push_back(QStringLiteral("/home/user/saved.htm"));
    f.trigger("mnuFileSave");
    Open(f, kPagePath, "<body text=red>");
    f.trigger("mnuFileOpen"); // cancelled
    f.trigger("mnuFileSave"); // cancelled
    const QList<OpenRequest>& asked = f.fakes.openDialog.requests;
    QCOMPARE(asked.size(), 3);
    // The first request shows the filter list and the filter selected in it; selectedFilter is an
    // index into filters.
    QCOMPARE(asked[0].filters, (QStringList{QStringLiteral("HTML Files (*.htm;*.html)"),
                                            QStringLiteral("Style Sheets (*.css)"),
                                            QStringLiteral("All Files (*.*)")}));
    QCOMPARE(asked[0].filters.value(asked[0].selectedFilter),
             QStringLiteral("HTML Files (*.htm;*.html)"));
    QVERIFY(!asked[0].title.isEmpty());
    // Nothing has been opened or saved yet, so the first Open starts with no path. The second
    // starts at the name just saved, and the third at the page just opened.
    QCOMPARE(asked[0].path, QString());
    QCOMPARE(asked[1].path, QStringLiteral("/home/user/saved.htm"));
    QCOMPARE(asked[2].path, kPagePath);
    // Save never starts at the opened page, which it would replace: at the name last saved.
    QCOMPARE(f.fakes.dialog.requests.last().path, QStringLiteral("/home/user/saved.htm"));
    // Only the page that was actually opened is read. Neither the cancelled dialogs nor the Save
    // read any file.
    QCOMPARE(f.fakes.files.reads, QStringList{kPagePath});
}

void TestOpenPage::open_cancelled_readsAndChangesNothing() {
    FakeWindow f;
    // A colour and a ticked box are set first, so any reset caused by the cancelled Open would
    // show up in Look.
    Act(f, QStringLiteral("hc=1,2,3 ul"));
    const QStringList before = Look(*f.window);
    const QString status = StatusText(*f.window);
    f.trigger("mnuFileOpen");
    QCOMPARE(f.fakes.openDialog.requests.size(), 1);
    QCOMPARE(f.fakes.files.reads, QStringList());
    QCOMPARE(Look(*f.window), before);
    QCOMPARE(StatusText(*f.window), status);
}

// The colours a browser shows where a page sets none, as actions.
const QString kBrowserDefaults =
    QStringLiteral("tc=0,0,0 lc=0,0,238 vlc=85,26,139 alc=255,0,0 bgc=255,255,255 hc=0,0,238 ");

// For example, WithDefaults("tc=1,2,3") gives the six default actions followed by "tc=1,2,3".
QString WithDefaults(const char* values) {
    return kBrowserDefaults + QString::fromLatin1(values);
}

// `before` is applied to the window that opens the page. `handBefore` is applied to the window set
// by hand, and holds only what Open keeps, such as the selected target. `status` is the exact
// status line Open must leave.
void TestOpenPage::open_equalsTheSameValuesSetByHand_data() {
    QTest::addColumn<QString>("before");     // the user's actions before Open
    QTest::addColumn<QString>("handBefore"); // of those, what still shows after Open
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("values"); // what the page gives, set by hand
    QTest::addColumn<QString>("status");
    // The hover colour is expected to be the link's red because the page gives none. "ff00ff"
    // without a '#' is expected to read as 255,0,255.
    QTest::newRow("body tag attributes, any case and quoting; the hover colour is the link's")
        << QString() << QString() << kPagePath
        << QByteArray("<HTML><BODY BGCOLOR=\"#ffffff\" text='#000' LINK=red vlink=#800080 "
                      "alink=\"ff00ff\"><p>x</p></BODY></HTML>")
        << "bgc=255,255,255 tc=0,0,0 lc=255,0,0 vlc=128,0,128 alc=255,0,255 hc=255,0,0"
        << "Opened page.htm: all 6 colors from the page.";
    QTest::newRow("legacy colour strings as a browser reads them")
        << QString() << QString() << kPagePath
        << QByteArray("<body bgcolor=\"chucknorris\" text=\"#fff\">")
        << WithDefaults("bgc=192,0,0 tc=255,255,255")
        << "Opened page.htm: 2 colors from the page; the browser's defaults for Link, Visited "
           "Link, Active Link, Hover.";
    // Traced values: rgb(100%,0%,50%) gives 255,0,128, since half of 255 rounds to 128. "#0A0"
    // gives 0,170,0, since each digit is doubled. "gold" gives 255,215,0.
    QTest::newRow("style rules alone, every colour and the hover style")
        << QString() << QString() << kPagePath
        << QByteArray("<style>/* site */ body{color:rgb(10,20,30);background:#fafafa} "
                      "a:link{color:navy} a:visited{color:#0A0} a:active{color:rgb(100%,0%,50%)} "
                      "a:hover{color:gold;text-decoration:underline overline;font-weight:bold}"
                      "</style>")
        << "tc=10,20,30 bgc=250,250,250 lc=0,0,128 vlc=0,170,0 alc=255,0,128 hc=255,215,0 ul ol "
           "weight=bold"
        << "Opened page.htm: all 6 colors from the page; hover style.";
    QTest::newRow("a style rule wins over the body tag's attributes")
        << QString() << QString() << kPagePath
        << QByteArray("<style>body { color: white } a:hover { color: #00ff00 }</style>"
                      "<body text=black link=blue>")
        << WithDefaults("tc=255,255,255 lc=0,0,255 hc=0,255,0")
        << "Opened page.htm: 3 colors from the page; the browser's defaults for Visited Link, "
           "Active Link, Background.";
    // The plain `a` rule supplies Link, Visited and Active. Hover comes from its own rule.
    QTest::newRow("the plain a selector colours every state the page gives no rule of its own")
        << QString() << QString() << kPagePath
        << QByteArray("<style>a { color: #336699 } a:hover { color: #993366 }</style>"
                      "<p>Read <a href=\"next.htm\">on</a>.</p>")
        << WithDefaults("lc=51,102,153 vlc=51,102,153 alc=51,102,153 hc=153,51,102")
        << "Opened page.htm: 4 colors from the page; the browser's defaults for Text, "
           "Background.";
    // The undefined --no falls back to teal (0,128,128) for Link, Active and Hover. Visited stays
    // at the browser's default, and the red of `nav a` is not taken.
    QTest::newRow("custom properties, classes, ids and descendants, :root's background")
        << QString() << QString() << kPagePath
        << QByteArray("<style>:root { --ink: #112233; background: #fefefe }"
                      " body { color: var(--ink) } #main .text a:link { color: var(--no, teal) }"
                      " nav a { color: red }</style>"
                      "<nav><a href=\"/\">Home</a></nav>"
                      "<div id=main><p class=text>See <a href=\"x.htm\">x</a></p></div>")
        << WithDefaults("tc=17,34,51 bgc=254,254,254 lc=0,128,128 alc=0,128,128 hc=0,128,128")
        << "Opened page.htm: 5 colors from the page; the browser's defaults for Visited Link.";
    QTest::newRow("one colour, none and a weight")
        << QString() << QString() << kPagePath
        << QByteArray("<style>a:hover{color:#123456;text-decoration:none;font-weight:900}</style>")
        << WithDefaults("hc=18,52,86 n weight=900")
        << "Opened page.htm: 1 color from the page; the browser's defaults for Text, Link, "
           "Visited Link, Active Link, Background; hover style.";
    // `before` selects Visited Link. The hand window selects it too, so both show the page's
    // Visited colour on the sliders.
    QTest::newRow("the selected target stays selected, showing its new colour")
        << "vlc"
        << "vlc" << kPagePath << QByteArray("<body vlink=#0a0b0c text=#010203>")
        << WithDefaults("vlc=10,11,12 tc=1,2,3")
        << "Opened page.htm: 2 colors from the page; the browser's defaults for Link, Active "
           "Link, Background, Hover.";
    // Active Link was set to 1,1,1 and selected. The page says nothing about it, so after Open it
    // shows the browser's default, while the hand window only selects it.
    QTest::newRow("the selected target the page is silent about shows the browser's default")
        << "alc=1,1,1"
        << "alc" << kPagePath << QByteArray("<body bgcolor=white>")
        << WithDefaults("bgc=255,255,255")
        << "Opened page.htm: 1 color from the page; the browser's defaults for Text, Link, "
           "Visited Link, Active Link, Hover.";
    // The opened window had underline, blink and a lighter weight. The hand window never had them,
    // so equal Looks mean Open cleared them.
    QTest::newRow("boxes and weight the page is silent about are cleared")
        << "ul b weight=lighter hc=9,9,9"
        << "hc" << kPagePath << QByteArray("<body link=#abcdef>")
        << WithDefaults("lc=171,205,239 hc=171,205,239")
        << "Opened page.htm: 2 colors from the page; the browser's defaults for Text, Visited "
           "Link, Active Link, Background.";
    QTest::newRow("the page's decoration replaces the ticked boxes, its weight the chosen one")
        << "ul b weight=lighter" << QString() << kPagePath
        << QByteArray("<style>a:hover { text-decoration-line: overline; font-weight: 600 }"
                      "</style><body text=#ffffff>")
        << WithDefaults("tc=255,255,255 ol weight=600")
        << "Opened page.htm: 1 color from the page; the browser's defaults for Link, Visited "
           "Link, Active Link, Background, Hover; hover style.";
    // The page's blink replaces the earlier none, which the expected values give as "b" alone.
    QTest::newRow("a page over none: none is unticked by a line")
        << "n" << QString() << kPagePath
        << QByteArray("<style>a:hover{text-decoration:blink}</style><body alink=#00f>")
        << WithDefaults("alc=0,0,255 b")
        << "Opened page.htm: 1 color from the page; the browser's defaults for Text, Link, "
           "Visited Link, Background, Hover; hover style.";
    // The earlier none and bold weight leave no trace, since the expected values are the defaults
    // alone.
    QTest::newRow("a page that sets nothing: the browser's defaults, and none over the boxes")
        << "n weight=bold" << QString() << kPagePath << QByteArray("<p>Hello</p>")
        << kBrowserDefaults << "Opened page.htm: the browser's defaults for all 6 colors.";
    QTest::newRow("a style sheet opened on its own reads as if a page linked it")
        << QString() << QString() << QStringLiteral("/home/user/pages/site.css")
        << QByteArray("a { color: #336699 } body { background: #fafafa }")
        << WithDefaults("lc=51,102,153 vlc=51,102,153 alc=51,102,153 hc=51,102,153 "
                        "bgc=250,250,250")
        << "Opened site.css: 5 colors from the page; the browser's defaults for Text; read "
           "site.css.";
    // theme.css is placed beside page.htm by the test method and gives the text colour 1,2,3.
    // "../gone.css" resolves to a path with no file, and the status names it as not read.
    QTest::newRow("a linked sheet beside the page, and one that is not there")
        << QString() << QString() << kPagePath
        << QByteArray("<link rel=stylesheet href=theme.css><link rel=stylesheet "
                      "href=\"../gone.css\"><p><a href=x.htm>x</a>")
        << WithDefaults("tc=1,2,3")
        << "Opened page.htm: 1 color from the page; the browser's defaults for Link, Visited "
           "Link, Active Link, Background, Hover; read theme.css; not read: ../gone.css (no such "
           "file).";
    // The %1 and %2 in the file name must come through literally in the status line, untouched by
    // any argument substitution.
    QTest::newRow("a name that holds a percent sign and digits")
        << QString() << QString() << QStringLiteral("/home/user/my %1 page %2.html")
        << QByteArray("<body text=#808080>") << WithDefaults("tc=128,128,128")
        << "Opened my %1 page %2.html: 1 color from the page; the browser's defaults for Link, "
           "Visited Link, Active Link, Background, Hover.";
}

// The page is opened in one window and the same values are set by hand in a fresh one. The two
// must then look the same, with no message box and with the expected status.
void TestOpenPage::open_equalsTheSameValuesSetByHand() {
    QFETCH(QString, before);
    QFETCH(QString, handBefore);
    QFETCH(QString, path);
    QFETCH(QByteArray, page);
    QFETCH(QString, values);
    QFETCH(QString, status);
    FakeWindow opened;
    // The sheet is placed in the same fake folder as kPagePath, so a page's relative link to
    // theme.css finds it.
    opened.fakes.files.files[QStringLiteral("/home/user/pages/theme.css")] = "body{color:#010203}";
    Act(opened, before);
    Open(opened, path, page);
    QCOMPARE(opened.fakes.messages.shown, QStringList());
    QCOMPARE(StatusText(*opened.window), status);

    FakeWindow byHand;
    Act(byHand, handBefore);
    SetByHand(byHand, values);
    QCOMPARE(Look(*opened.window), Look(*byHand.window));
}

// `then` holds clicks, separated by spaces, that are applied after the page to both windows.
void TestOpenPage::open_thenTheHandGoesOnAsAfterTheSameValuesByHand_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("values"); // what the page gives, set by hand
    QTest::addColumn<QString>("then");   // the user's actions after it, one by one
    QTest::newRow("a line taken off, then the other")
        << QByteArray("<style>a:hover{text-decoration:underline overline}</style>")
        << WithDefaults("ul ol") << "ul ol ul";
    QTest::newRow("a line over none") << QByteArray("<style>a:hover{text-decoration:none}</style>")
                                      << WithDefaults("n") << "b n b";
    QTest::newRow("none over the page's weight")
        << QByteArray("<style>a:hover{font-weight:bold}</style>") << WithDefaults("weight=bold")
        << "n weight=300 n";
    QTest::newRow("a page with no hover style, over ticked boxes")
        << QByteArray("<body text=#123456>") << WithDefaults("tc=18,52,86") << "lt hc=1,2,3 lt";
}

// Open leaves the hover style as the same clicks leave it, so that every click after it goes
// on as it would from there.
void TestOpenPage::open_thenTheHandGoesOnAsAfterTheSameValuesByHand() {
    QFETCH(QByteArray, page);
    QFETCH(QString, values);
    QFETCH(QString, then);
    FakeWindow opened;
    Act(opened, QStringLiteral("ul b weight=lighter"));
    Open(opened, kPagePath, page);
    FakeWindow byHand;
    SetByHand(byHand, values);
    QCOMPARE(Look(*opened.window), Look(*byHand.window));
    // Every row gives a non-empty `then`, so the split yields real actions only.
    for (const QString& action : then.split(QLatin1Char(' '))) {
        Act(opened, action);
        Act(byHand, action);
        QVERIFY2(Look(*opened.window) == Look(*byHand.window), qPrintable(action));
    }
}

// Each row is a state to save, preview and read back. An empty value means the window as it
// starts.
void TestOpenPage::open_saveOpen_roundTripsByteForByte_data() {
    QTest::addColumn<QString>("values");
    QTest::newRow("start-up state") << QString();
    QTest::newRow("own colours, underline and blink, bold")
        << "tc=1,2,3 lc=16,32,48 vlc=10,11,12 alc=250,128,7 bgc=0,0,1 hc=15,160,255 ul b "
           "weight=bold";
    QTest::newRow("black text, none, 700") << "tc=0,0,0 bgc=255,255,255 n weight=700";
    QTest::newRow("all four lines, lighter") << "ol lt b ul weight=lighter";
    QTest::newRow("weight alone, white background") << "bgc=255,255,255 weight=900";
}

// The source window saves to a.htm and writes a preview. Both outputs are read back by Open in new
// windows and must give the same body tag and style sheet text as the source.
void TestOpenPage::open_saveOpen_roundTripsByteForByte() {
    QFETCH(QString, values);
    FakeWindow source;
    Act(source, values);
    source.fakes.dialog.answers.push_back(QStringLiteral("/home/user/a.htm"));
    source.trigger("mnuFileSave");
    source.trigger("mnuFilePreview");
    const QByteArray saved = source.fakes.files.files.value(QStringLiteral("/home/user/a.htm"));
    // The preview is looked up at this path in the fake file store after the Preview action.
    const QByteArray preview =
        source.fakes.files.files.value(QStringLiteral("/home/user/Documents/Tintory/preview.htm"));
    QVERIFY(!saved.isEmpty() && !preview.isEmpty());

    FakeWindow reader;
    Open(reader, QStringLiteral("/home/user/a.htm"), saved);
    QCOMPARE(BodyText(*reader.window), BodyText(*source.window));
    QCOMPARE(CssText(*reader.window), CssText(*source.window));
    // Save starts with no name (the window never saved), not at the opened page, and writes the
    // page again byte for byte.
    reader.fakes.dialog.answers.push_back(QStringLiteral("/home/user/b.htm"));
    reader.trigger("mnuFileSave");
    // The reader has opened a.htm but never saved, so its Save dialog starts with no path. Its
    // output must equal the file it read, byte for byte.
    QCOMPARE(reader.fakes.dialog.requests.last().path, QString());
    QCOMPARE(reader.fakes.files.files.value(QStringLiteral("/home/user/b.htm")), saved);

    FakeWindow previewReader;
    // The preview is opened from a different path, so the reading relies on the bytes alone and
    // not on where they were saved.
    Open(previewReader, QStringLiteral("/tmp/preview.htm"), preview);
    QCOMPARE(BodyText(*previewReader.window), BodyText(*source.window));
    QCOMPARE(CssText(*previewReader.window), CssText(*source.window));
}

// Each page sets exactly one colour in the body tag and has one link, then pushes one reading
// bound past its limit. The status must still report the one colour and name what was given up.
void TestOpenPage::open_boundReached_statusSaysWhatWasGivenUp_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("givenUp");
    const QByteArray start = "<!DOCTYPE html><body text=#808080><style>";
    const QByteArray link = "<p><a href=next.html>next</a></p>";
    // 2000 nested var() fallbacks, each closed at the end.
    QTest::newRow("var() fallbacks nested deeper than the reader follows")
        << start + "p { color: " + QByteArray("var(--n, ").repeated(2000) + "red" +
               QByteArray(")").repeated(2000) + " }</style>" + link
        << "var() nested or grown too deep";
    // 40 nested rule blocks, against the limit of 32 levels named in the expected status.
    QTest::newRow("style rules nested deeper than the reader expands")
        << start + QByteArray("p { ").repeated(40) + "color: red" + QByteArray(" }").repeated(40) +
               "</style>" + link
        << "rules nested over 32 levels";
    // 3000 sibling divs for the :has() relation to look across.
    QTest::newRow(":has() over more elements than the reader looks at")
        << start + "div:has(~ b) ~ p a { color: red }</style>" +
               QByteArray("<div></div>").repeated(3000) + link
        << ":has() over too many elements";
}

// Reaching a bound is reported in the status line, not in a message box. The expected text appends
// "gave up on" followed by the row's reason.
void TestOpenPage::open_boundReached_statusSaysWhatWasGivenUp() {
    QFETCH(QByteArray, page);
    QFETCH(QString, givenUp);
    FakeWindow f;
    Open(f, kPagePath, page);
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QCOMPARE(StatusText(*f.window),
             QStringLiteral("Opened page.htm: 1 color from the page; the browser's defaults for "
                            "Link, Visited Link, Active Link, Background, Hover; gave up on %1.")
                 .arg(givenUp));
}

// `content` is either the file's bytes or an instruction: "(none)" creates nothing, "(folder)"
// makes a directory, and "->" followed by a path makes a link to that path.
void TestOpenPage::open_refused_namesFileAndReason_changesNothing_data() {
    QTest::addColumn<QString>("name");
    // "(folder)" or "(none)" for those; "->" and a path for a link to that file.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "gone.htm" << QByteArray("(none)") << "No such file or directory";
    QTest::newRow("a folder") << "pages.htm" << QByteArray("(folder)") << "It is a folder.";
    // The file is made exactly one byte longer than page_reading::kMaxPageBytes.
    QTest::newRow("a page one byte over 64 MiB")
        << "big.htm" << PageOfSize(qsizetype{page_reading::kMaxPageBytes} + 1)
        << "It is larger than 64 MiB.";
    // The bytes include NULs and also a body tag that would set a colour. The page must be refused
    // as not text, not read for its colours.
    QTest::newRow("binary, with page colours in it")
        << "image.png"
        << QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(3, '\0') + "\rIHDR<body text=red>"
        << "It is not a text file.";
    // Files of the kernel: reading one may take something out of it (/proc/kmsg takes
    // messages out of its log), so none is read, however it is reached.
    QTest::newRow("a link to a file under /proc")
        << "status.htm" << QByteArray("->/proc/self/status")
        << "It is a file of the running system, under /proc.";
    QTest::newRow("a link to a file under /sys")
        << "bits.htm" << QByteArray("->/sys/kernel/address_bits")
        << "It is a file of the running system, under /sys.";
    // "(in /dev/shm)" is a marker. The test method replaces it with page.htm inside a temporary
    // folder it makes under /dev/shm.
    QTest::newRow("a file under /dev made for the test")
        << "(in /dev/shm)" << QByteArray("<body text=red>")
        << "It is a file of the running system, under /dev.";
}

void TestOpenPage::open_refused_namesFileAndReason_changesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The /dev/shm folder is kept in a unique_ptr so that it lasts to the end of the test and is
    // removed with it.
    std::unique_ptr<QTemporaryDir> shm;
    if (name == QLatin1String("(in /dev/shm)")) {
        shm = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tintory-XXXXXX"));
        if (!shm->isValid()) {
            QSKIP("no /dev/shm to make a file in");
        }
        name = shm->filePath(QStringLiteral("page.htm"));
    }
    // Only the /dev/shm path is absolute. Every other name is made inside the temporary folder.
    const QString path = QDir::isAbsolutePath(name) ? name : folder.filePath(name);
    if (content.startsWith("->")) {
        const QString target = QString::fromLatin1(content.mid(2));
        // The link is only made when its target is a regular file here, so systems without that
        // kernel file skip the row.
        if (!QFileInfo(target).isFile()) {
            QSKIP("this system has no such file");
        }
        QVERIFY(QFile::link(target, path));
    } else if (content == "(folder)") {
        QVERIFY(QDir().mkdir(path));
    } else if (content != "(none)") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    // This window reads real files. It is given a selected target, a changed green slider and a
    // ticked box, then saved to saved.htm, so that the refusal can be shown to leave all of these
    // in place.
    RealFilesWindow f;
    Click(*f.window, "hc");
    Child<QScrollBar>(*f.window, "hsGreen")->setValue(77);
    Click(*f.window, "ul");
    f.fakes.dialog.answers.push_back(folder.filePath(QStringLiteral("saved.htm")));
    f.trigger("mnuFileSave");
    const QStringList before = Look(*f.window);
    const QString status = StatusText(*f.window);

    f.fakes.openDialog.answers.push_back(path);
    f.trigger("mnuFileOpen");
    // Exactly one message box is expected, naming the full path and the row's reason.
    QCOMPARE(
        f.fakes.messages.shown,
        QStringList{QStringLiteral("The page %1 could not be opened.\n\n%2").arg(path, reason)});
    QCOMPARE(Look(*f.window), before);
    QCOMPARE(StatusText(*f.window), status);
    // Save and Open still start where they did.
    f.trigger("mnuFileSave");
    f.trigger("mnuFileOpen");
    QCOMPARE(f.fakes.dialog.requests.last().path, folder.filePath(QStringLiteral("saved.htm")));
    QCOMPARE(f.fakes.openDialog.requests.last().path, folder.filePath(QStringLiteral("saved.htm")));
}

void TestOpenPage::open_pageOfExactlyTheLimit_opens() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("large.htm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The write must store every byte, so the page is exactly at the limit and not over it.
    QCOMPARE(file.write(PageOfSize(qsizetype{page_reading::kMaxPageBytes})),
             qint64{page_reading::kMaxPageBytes});
    file.close();
    ProgressWindow f;
    const QString before = BodyText(*f.window);
    f.fakes.openDialog.answers.push_back(path);
    f.trigger("mnuFileOpen");
    // Reading 64 MiB takes longer than a moment: its progress shows, the window answers and
    // keeps what it had until the reading is applied.
    auto* progress = f.window->findChild<QProgressDialog*>(QStringLiteral("dlgReading"));
    QVERIFY(progress != nullptr);
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->labelText(), QStringLiteral("Reading large.htm..."));
    QCOMPARE(BodyText(*f.window), before);
    // The test waits up to 240 seconds for the progress dialog to be removed, which marks the end
    // of the reading.
    QTRY_VERIFY_WITH_TIMEOUT(
        f.window->findChild<QProgressDialog*>(QStringLiteral("dlgReading")) == nullptr, 240'000);
    QCOMPARE(f.fakes.messages.shown, QStringList());
    // The page gives background #102030 and text #F0E0D0. Link, Visited and Active show the
    // browser's defaults.
    QCOMPARE(BodyText(*f.window), QStringLiteral("<Body BGColor = \"#102030\" Link = \"#0000EE\" "
                                                 "VLink = \"#551A8B\" ALink = \"#FF0000\" Text = "
                                                 "\"#F0E0D0\">"));
    QCOMPARE(StatusText(*f.window),
             QStringLiteral("Opened large.htm: 2 colors from the page; the browser's defaults for "
                            "Link, Visited Link, Active Link, Hover."));
    // Applied in one change: one Undo gives back what the window had.
    f.trigger("mnuEditUndo");
    QCOMPARE(BodyText(*f.window), before);
}

// One Open must set both the light scheme and a separate dark scheme, and one Undo must restore
// both.
void TestOpenPage::open_darkScheme_bothSchemesInOneChange() {
    FakeWindow f;
    const QString before = BodyText(*f.window);
    Open(f, kPagePath,
         "<style>body { color: #111111 } @media (prefers-color-scheme: dark) { body { color: "
         "#eeeeee } a { color: #99ccff } }</style><p><a href=x.htm>x</a>");
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QCOMPARE(StatusText(*f.window),
             QStringLiteral("Opened page.htm: 1 color from the page; the browser's defaults for "
                            "Link, Visited Link, Active Link, Background, Hover; a dark scheme of "
                            "its own."));
    // The light scheme is the page's light one; the dark one is set apart from it.
    QCOMPARE(BodyText(*f.window), QStringLiteral("<Body BGColor = \"#FFFFFF\" Link = \"#0000EE\" "
                                                 "VLink = \"#551A8B\" ALink = \"#FF0000\" Text = "
                                                 "\"#111111\">"));
    // The expected dark scheme: every target starts with the dark block's link colour, then Text
    // takes the dark body colour. Background takes white, which the dark block does not set.
    SchemeColours dark{};
    for (const Target target : kAllTargets) {
        dark[TargetIndex(target)] = {0x99, 0xCC, 0xFF};
    }
    dark[TargetIndex(Target::Text)] = {0xEE, 0xEE, 0xEE};
    dark[TargetIndex(Target::Background)] = {0xFF, 0xFF, 0xFF};
    // `dark` holds a value only when the page gave a dark scheme of its own. nullopt means the
    // dark scheme follows the light one.
    QCOMPARE(f->document().state().dark, std::optional(dark));
    // One change: one Undo gives back both schemes as they were.
    f.trigger("mnuEditUndo");
    QCOMPARE(BodyText(*f.window), before);
    QCOMPARE(f->document().state().dark, std::nullopt);
    // Redo brings the dark scheme back as a whole, matching the single change that Undo took away.
    f.trigger("mnuEditRedo");
    QCOMPARE(f->document().state().dark, std::optional(dark));
    // A page without a dark scheme of its own leaves the dark scheme following its light one,
    // and the status line as it was.
    Open(f, kPagePath, "<body text=#222222>");
    QCOMPARE(f->document().state().dark, std::nullopt);
    QCOMPARE(StatusText(*f.window),
             QStringLiteral("Opened page.htm: 1 color from the page; the browser's defaults for "
                            "Link, Visited Link, Active Link, Background, Hover."));
}

// A small page is opened first, so the window holds known colours. Then the large page is opened
// and its reading is cancelled with Escape.
void TestOpenPage::open_longReading_showsProgress_escCancels() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("large.htm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(PageOfSize(qsizetype{page_reading::kMaxPageBytes})) > 0);
    file.close();
    QFile small(folder.filePath(QStringLiteral("small.htm")));
    QVERIFY(small.open(QIODevice::WriteOnly));
    QVERIFY(small.write("<body text=red>") > 0);
    small.close();
    ProgressWindow f;
    // small.htm sets only the text colour to red, which is the FF0000 expected after the cancel.
    f.fakes.openDialog.answers.push_back(small.fileName());
    f.trigger("mnuFileOpen");
    f.fakes.openDialog.answers.push_back(path);
    f.trigger("mnuFileOpen");
    auto* progress = f.window->findChild<QProgressDialog*>(QStringLiteral("dlgReading"));
    QVERIFY(progress != nullptr);
    // The progress dialog is made active so that the Escape key reaches it.
    progress->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(progress));
    QTest::keyClick(progress, Qt::Key_Escape);
    QTRY_VERIFY(f.window->findChild<QProgressDialog*>(QStringLiteral("dlgReading")) == nullptr);
    QCOMPARE(StatusText(*f.window),
             QStringLiteral("Reading large.htm was cancelled; nothing was changed."));
    // After the cancel, the body tag is still the small page's: default colours with red text.
    QCOMPARE(BodyText(*f.window), QStringLiteral("<Body BGColor = \"#FFFFFF\" Link = \"#0000EE\" "
                                                 "VLink = \"#551A8B\" ALink = \"#FF0000\" Text = "
                                                 "\"#FF0000\">"));
    // Nothing arrives later either.
    QTest::qWait(300);
    QCOMPARE(StatusText(*f.window),
             QStringLiteral("Reading large.htm was cancelled; nothing was changed."));
}

// `colours` holds the body, link, visited and active rules joined with CRLF. The test method
// inserts the hover rule between visited and active.
void TestOpenPage::copyModernCss_exactText_readBackByOpen_data() {
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("hoverRule");
    QTest::addColumn<QString>("colours"); // body, link, visited and active rules; empty: defaults
    const QString defaults =
        Crlf({QStringLiteral("body { color: #FFFFFF; background-color: #000000; }"),
              QStringLiteral("a:link { color: #FF00FF; }"),
              QStringLiteral("a:visited { color: #0000FF; }"),
              QStringLiteral("a:active { color: #FF0000; }")});
    QTest::newRow("start-up state")
        << QString() << "a:hover, a:focus-visible { color: #FFFF00; }" << defaults;
    QTest::newRow("every colour its own")
        << "tc=1,2,3 lc=16,32,48 vlc=10,11,12 alc=250,128,7 bgc=0,0,1 hc=15,160,255"
        << "a:hover, a:focus-visible { color: #0FA0FF; }"
        << Crlf({QStringLiteral("body { color: #010203; background-color: #000001; }"),
                 QStringLiteral("a:link { color: #102030; }"),
                 QStringLiteral("a:visited { color: #0A0B0C; }"),
                 QStringLiteral("a:active { color: #FA8007; }")});
    QTest::newRow("underline")
        << "ul"
        << "a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: underline; }"
        << defaults;
    // The lines are ticked in reverse order, but the rule lists them in one fixed order.
    QTest::newRow("all four lines, ticked backwards")
        << "b ol lt ul"
        << "a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: underline "
           "line-through overline blink; }"
        << defaults;
    // Ticking none after underline gives "none" in place of the underline.
    QTest::newRow("none after underline")
        << "ul n"
        << "a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: none; }" << defaults;
    // Ticking underline twice leaves no decoration in the rule.
    QTest::newRow("underline ticked and unticked again")
        << "ul ul"
        << "a:hover, a:focus-visible { color: #FFFF00; }" << defaults;
    QTest::newRow("weight alone")
        << "weight=bold"
        << "a:hover, a:focus-visible { color: #FFFF00; font-weight: bold; }" << defaults;
    QTest::newRow("overline and 900, hover colour")
        << "hc=0,0,200 ol weight=900"
        << "a:hover, a:focus-visible { color: #0000C8; text-decoration-line: overline; "
           "font-weight: 900; }"
        << defaults;
    // New brings back the start-up colours but keeps the hover decoration and weight.
    QTest::newRow("New keeps the style, the colours return")
        << "lc=1,1,1 lt weight=lighter new"
        << "a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: line-through; "
           "font-weight: lighter; }"
        << defaults;
}

void TestOpenPage::copyModernCss_exactText_readBackByOpen() {
    QFETCH(QString, values);
    QFETCH(QString, hoverRule);
    QFETCH(QString, colours);
    FakeWindow source;
    Act(source, values);
    source.trigger("mnuEditCopyModernCSS");
    QStringList rules = colours.split(QStringLiteral("\r\n"));
    // Index 3 places the hover rule after a:visited and before a:active. For example, the rules
    // become body, a:link, a:visited, hover, a:active.
    rules.insert(3, hoverRule);
    // Exactly one text is put on the clipboard, and it must match the rules joined with CRLF.
    QCOMPARE(source.fakes.clipboard.texts, QStringList{Crlf(rules)});

    // A page that uses it opens to the same palette.
    const QString page = QStringLiteral("<!DOCTYPE html>\r\n<html><head><style>\r\n") +
                         source.fakes.clipboard.texts.first() +
                         QStringLiteral("\r\n</style></head><body><p><a href=\"#\">x</a></p>"
                                        "</body></html>\r\n");
    FakeWindow reader;
    Open(reader, kPagePath, page.toUtf8());
    QCOMPARE(BodyText(*reader.window), BodyText(*source.window));
    QCOMPARE(CssText(*reader.window), CssText(*source.window));
}

// `initial` is the colour the dialog must be opened with, `answer` is what the fake dialog
// returns, and `body` and `rule` are the expected body tag and hover rule line.
void TestOpenPage::chooseColor_appliedThroughTheSliders_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("rule");
    // The hover rule line as it stands when the hover style is unchanged.
    const QString defaultRule = QStringLiteral("a:hover { color: #FFFF00}");
    QTest::newRow("link colour")
        << "lc" << QColor(255, 0, 255) << QColor(12, 34, 56)
        << "<Body BGColor = \"#000000\" Link = \"#0C2238\" VLink = \"#0000FF\" ALink = \"#FF0000\" "
           "Text = \"#FFFFFF\">"
        << defaultRule;
    // With hover selected, the chosen colour changes the hover rule and leaves the body tag as it
    // was.
    QTest::newRow("hover colour, into the style sheet")
        << "hc ul" << QColor(255, 255, 0) << QColor(1, 2, 250)
        << "<Body BGColor = \"#000000\" Link = \"#FF00FF\" VLink = \"#0000FF\" ALink = \"#FF0000\" "
           "Text = \"#FFFFFF\">"
        << "a:hover { color: #0102FA; text-decoration: underline }";
    // The sliders stand at 0 after start while the text is white.
    QTest::newRow("black text right after start")
        << QString() << QColor(255, 255, 255) << QColor(0, 0, 0)
        << "<Body BGColor = \"#000000\" Link = \"#FF00FF\" VLink = \"#0000FF\" ALink = \"#FF0000\" "
           "Text = \"#000000\">"
        << defaultRule;
    // After New the sliders still show the text colour from before it.
    QTest::newRow("text after New, the colour the sliders still show")
        << "tc=10,20,30 new" << QColor(255, 255, 255) << QColor(10, 20, 30)
        << "<Body BGColor = \"#000000\" Link = \"#FF00FF\" VLink = \"#0000FF\" ALink = \"#FF0000\" "
           "Text = \"#0A141E\">"
        << defaultRule;
}

// The answer is preset on the fake colour dialog before the menu item runs. The chosen colour must
// then appear in the body tag or rule line, and on every slider and text box.
void TestOpenPage::chooseColor_appliedThroughTheSliders() {
    QFETCH(QString, before);
    QFETCH(QColor, initial);
    QFETCH(QColor, answer);
    QFETCH(QString, body);
    QFETCH(QString, rule);
    FakeWindow f;
    Act(f, before);
    f.fakes.colourDialog.answer = answer;
    f.trigger("mnuEditChooseColor");
    QCOMPARE(f.fakes.colourDialog.initials, QList<QColor>{initial});
    QCOMPARE(BodyText(*f.window), body);
    QCOMPARE(RuleLine(*f.window), rule);
    for (const ChannelControl& channel : kChannelControls) {
        // Picks the answer's red, green or blue value according to the channel of this slider and
        // box pair.
        const int value = channel.channel == Channel::Red     ? answer.red()
                          : channel.channel == Channel::Green ? answer.green()
                                                              : answer.blue();
        QCOMPARE(Child<QScrollBar>(*f.window, Latin1(channel.slider))->value(), value);
        QCOMPARE(Child<QLineEdit>(*f.window, Latin1(channel.box))->text(), QString::number(value));
    }
}

// With no answer preset, the dialog is cancelled. It must still be opened with the selected
// target's colour, 1,2,3, and leave the look and status as they were.
void TestOpenPage::chooseColor_cancelled_changesNothing() {
    FakeWindow f;
    Act(f, QStringLiteral("vlc=1,2,3 ol"));
    const QStringList before = Look(*f.window);
    const QString status = StatusText(*f.window);
    f.trigger("mnuEditChooseColor");
    QCOMPARE(f.fakes.colourDialog.initials, QList<QColor>{QColor(1, 2, 3)});
    QCOMPARE(Look(*f.window), before);
    QCOMPARE(StatusText(*f.window), status);
}

// A sheet that links to a file of the kernel is named as not read, like any sheet that cannot be.
void TestOpenPage::open_sheetOfTheSystem_isNotRead() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The page links a sheet that is a link to a kernel file, and then a plain sheet. The status
    // must name the first as not read, with its reason, and the second as read.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/status"),
                        folder.filePath(QStringLiteral("status.css"))));
    QFile ok(folder.filePath(QStringLiteral("ok.css")));
    QVERIFY(ok.open(QIODevice::WriteOnly));
    // ok.css gives the one colour counted in the status line.
    ok.write("body { color: #010203 }");
    ok.close();
    const QString page = folder.filePath(QStringLiteral("page.htm"));
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<link rel=stylesheet href=status.css><link rel=stylesheet href=ok.css>");
    file.close();
    RealFilesWindow f;
    f.fakes.openDialog.answers.push_back(page);
    f.trigger("mnuFileOpen");
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QCOMPARE(StatusText(*f.window),
             QStringLiteral("Opened page.htm: 1 color from the page; the browser's defaults for "
                            "Link, Visited Link, Active Link, Background, Hover; read ok.css; not "
                            "read: status.css (it is a file of the running system, under /proc)."));
}

// A folder and files whose names are not UTF-8 (Latin-1 bytes, as an old archive unpacks them):
// the page opens with the sheet beside it, and Save writes the name the user chose, byte for byte.
void TestOpenPage::openAndSave_namesThatAreNotUtf8() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The folder name is built as raw bytes and made with mkdir, because these names cannot pass
    // through a UTF-8 QString unchanged.
    const QByteArray folder = QFile::encodeName(root.path()) + "/caf\xe9";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    // Creates the file by its raw byte path, failing if it already exists. Returns true only when
    // every byte was written and the close succeeded. If open fails, close(-1) returns an error,
    // so the result is false.
    const auto write = [](const QByteArray& path, const QByteArray& bytes) {
        const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        const bool written =
            descriptor >= 0 &&
            ::write(descriptor, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
        return ::close(descriptor) == 0 && written;
    };
    QVERIFY(write(folder + "/site.css", "body { color: #010203 }"));
    QVERIFY(write(folder + "/p\xe2ge \xff.htm", "<link rel=stylesheet href=site.css>"));
    RealFilesWindow f;
    // PathFromSystem turns the byte path into the QString the window is given.
    f.fakes.openDialog.answers.push_back(PathFromSystem(folder + "/p\xe2ge \xff.htm"));
    f.trigger("mnuFileOpen");
    QCOMPARE(f.fakes.messages.shown, QStringList());
    // In the expected status, each byte that is not valid UTF-8 appears as 0xDC00 plus the byte.
    // For example, 0xE2 becomes 0xDCE2 and 0xFF becomes 0xDCFF.
    QCOMPARE(StatusText(*f.window),
             QStringLiteral("Opened p") + QChar(0xDCE2) + QStringLiteral("ge ") + QChar(0xDCFF) +
                 QStringLiteral(".htm: 1 color from the page; the browser's defaults for Link, "
                                "Visited Link, Active Link, Background, Hover; read site.css."));
    // The name the user chose for Save holds a Latin-1 byte, which must be written to disk
    // exactly.
    f.fakes.dialog.answers.push_back(PathFromSystem(folder + "/saved \xe9.htm"));
    f.trigger("mnuFileSave");
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QFile saved;
    // The saved file is opened by its byte path, and the descriptor is handed to QFile, which
    // closes it. The text colour from site.css must be in the saved page.
    const int descriptor = ::open((folder + "/saved \xe9.htm").constData(), O_RDONLY);
    QVERIFY(descriptor >= 0);
    QVERIFY(saved.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QVERIFY(saved.readAll().contains("Text = \"#010203\""));
}

// QTEST_MAIN supplies main for this test class. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestOpenPage)
#include "test_open_page.moc"
