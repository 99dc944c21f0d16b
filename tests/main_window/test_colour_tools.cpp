// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_window.h"
#include "model/dark_scheme.h"
#include "model/palette_state.h"
#include "rgb_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

using namespace tintory;
using namespace tintory::testing;

namespace {

// A FakeWindow with three shortcuts for these tests: paste a given text as the clipboard's colour,
// and find the Contrast Check window and its cells.
class Fixture : public FakeWindow {
public:
    void paste(const QString& text) {
        // The fake clipboard is set to this one text, dropping what it held, so the paste reads
        // this text alone.
        fakes.clipboard.texts = {text};
        trigger("mnuEditPasteColor");
    }
    // Null until Contrast Check has been opened once. findChild searches every descendant of the
    // main window, so the report is found as its child.
    QWidget* contrast() const { return window->findChild<QWidget*>(QStringLiteral("frmContrast")); }
    // Needs the report to exist, so it is called only after mnuToolsContrastCheck has been
    // triggered.
    QString cell(const char* name) const { return Child<QLabel>(*contrast(), name)->text(); }
};

} // namespace

class TestColourTools : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths at test locations, so what the window saves does not land
    // among the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void paste_data();
    void paste();
    void paste_junk_changesNothingAndSaysSo_data();
    void paste_junk_changesNothingAndSaysSo();
    void paste_noPageColour_changesNothingAndSaysWhy_data();
    void paste_noPageColour_changesNothingAndSaysWhy();
    void paste_whileSlidersShowAnotherColour_data();
    void paste_whileSlidersShowAnotherColour();
    void paste_afterARefusal_clearsIt_data();
    void paste_afterARefusal_clearsIt();
    void copyColor_givesTheSelectedTarget();
    void copyColorAs_isASubmenuAfterCopyColor();
    void copyColorAs_givesEachForm();
    void copyColorAs_pastesBackToTheSameColour_data();
    void copyColorAs_pastesBackToTheSameColour();
    void contrast_listsDefaultsAndFollowsEdits();
    void contrast_drawnInSystemColours_nonModalAndOwned();
    void contrast_reachesScreenReadersAsANamedWindow();
    void contrast_goesWithTheMainWindow();
    void deriveDarkScheme_setsItInOneStep_data();
    void deriveDarkScheme_setsItInOneStep();
};

// Each row gives the clipboard text, the red, green and blue sliders expected once it is pasted
// onto Hover, and the hover rule it gives.
void TestColourTools::paste_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("sliders");
    QTest::addColumn<QString>("rule");
    QTest::newRow("#RRGGBB") << "#0AFF00" << QList<int>{10, 255, 0} << "a:hover { color: #0AFF00}";
    // Each short hex digit counts twice: f gives FF, 255; 0 gives 00; a gives AA, 170.
    QTest::newRow("#RGB") << "#f0a" << QList<int>{255, 0, 170} << "a:hover { color: #FF00AA}";
    QTest::newRow("rgb()") << "rgb(1, 2, 3)" << QList<int>{1, 2, 3} << "a:hover { color: #010203}";
    // The blanks around the name are dropped; teal is 0, 128, 128.
    QTest::newRow("a name") << " Teal " << QList<int>{0, 128, 128} << "a:hover { color: #008080}";
    // The same colour in each notation the reader takes.
    const QList<int> blue{51, 102, 153};
    const QString blueRule = QStringLiteral("a:hover { color: #336699}");
    QTest::newRow("rgb() blank syntax") << "rgb(51 102 153)" << blue << blueRule;
    QTest::newRow("rgba() with alpha 1") << "rgba(51, 102, 153, 1)" << blue << blueRule;
    // Percentages scale 255: 20% gives 51, 40% gives 102, 60% gives 153.
    QTest::newRow("rgb() percentages") << "rgb(20%, 40%, 60%)" << blue << blueRule;
    QTest::newRow("#RRGGBBAA opaque") << "#336699ff" << blue << blueRule;
    // Hue 210 with 50% saturation and 40% lightness: chroma (1 - |0.8 - 1|) × 0.5 = 0.4, offset
    // 0.4 - 0.2 = 0.2, so 0.2, 0.4, 0.6, which is 51, 102, 153.
    QTest::newRow("hsl() with deg") << "hsl(210deg 50% 40%)" << blue << blueRule;
    // 0.5833333 of a turn is 210 degrees. hsla() with commas and no alpha is still read.
    QTest::newRow("hsl() in turns, legacy") << "hsla(0.5833333turn, 50%, 40%)" << blue << blueRule;
    // Pure hue 210 is 0, 0.5, 1. Scaled by 1 - 20% - 40% = 0.4 and raised by the 20% white, it
    // gives 0.2, 0.4, 0.6.
    QTest::newRow("hwb()") << "hwb(210 20% 40%)" << blue << blueRule;
    QTest::newRow("color(srgb)") << "color(srgb 0.2 0.4 0.6)" << blue << blueRule;
    QTest::newRow("hex digits without #") << "336699" << blue << blueRule;
    // Three digits expand as #RGB does, to 336699. The junk rows show that four bare digits are
    // refused.
    QTest::newRow("three hex digits without #") << "369" << blue << blueRule;
    QTest::newRow("a declaration") << "color: #336699;" << blue << blueRule;
    QTest::newRow("a declaration of a function") << "  background-color: rgb(51 102 153)\n"
                                                 << blue << blueRule;
    // The escape with the blank after it stands for one letter of the function name, and the
    // comment is skipped. The missing closing parenthesis does not stop the read.
    QTest::newRow("escape and comment, as CSS reads them")
        << "r\\67 b(51 /* red */ 102 153" << blue << blueRule;
}

// Hover is the target, so the paste must move the sliders, the blue text box, the rule line and
// the Hover swatch, and leave Link at its default.
void TestColourTools::paste() {
    QFETCH(QString, text);
    QFETCH(QList<int>, sliders);
    QFETCH(QString, rule);
    Fixture f;
    Click(*f.window, "hc");
    f.paste(text);
    QCOMPARE((QList<int>{Child<QScrollBar>(*f.window, "hsRed")->value(),
                         Child<QScrollBar>(*f.window, "hsGreen")->value(),
                         Child<QScrollBar>(*f.window, "hsBlue")->value()}),
             sliders);
    QCOMPARE(Child<QLineEdit>(*f.window, "txtBlue")->text(), QString::number(sliders[2]));
    QCOMPARE(RuleLine(*f.window), rule);
    QCOMPARE(Child<QLabel>(*f.window, "lbhc")->palette().color(QPalette::WindowText),
             QColor(sliders[0], sliders[1], sliders[2]));
    QCOMPARE(ColourOf(f.window->colourModel(), Target::Link), DefaultColour(Target::Link));
}

// Right after start, and after New, the sliders still show another colour than Text's: a paste of
// a value they stand at already must set it all the same.
void TestColourTools::paste_whileSlidersShowAnotherColour_data() {
    QTest::addColumn<bool>("afterNew");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("attribute");
    // At start Text is selected, so each of these pastes must land in the body tag's Text
    // attribute.
    QTest::newRow("black right after start") << false << "black"
                                             << "Text = \"#000000\"";
    QTest::newRow("red right after start") << false << "#F00"
                                           << "Text = \"#FF0000\"";
    // 0A, 14, 1E are 10, 20, 30, the values the sliders were left at before New.
    QTest::newRow("after New, what the sliders show") << true << "#0A141E"
                                                      << "Text = \"#0A141E\"";
}

void TestColourTools::paste_whileSlidersShowAnotherColour() {
    QFETCH(bool, afterNew);
    QFETCH(QString, text);
    QFETCH(QString, attribute);
    Fixture f;
    // Link and then Text are selected, and Text is moved to 10, 20, 30. New then resets the
    // document while the sliders may keep standing there.
    if (afterNew) {
        Click(*f.window, "lc");
        Click(*f.window, "tc");
        for (const auto& [slider, value] :
             {std::pair{"hsRed", 10}, {"hsGreen", 20}, {"hsBlue", 30}}) {
            Child<QScrollBar>(*f.window, slider)->setValue(value);
        }
        f.trigger("mnuFileNew");
    }
    f.paste(text);
    // Text is the body tag's last attribute, so its value sits just before the closing '>'. On
    // failure the whole tag is printed.
    QVERIFY2(BodyText(*f.window).endsWith(attribute + QLatin1Char('>')),
             qPrintable(BodyText(*f.window)));
    QCOMPARE(TargetButtonOf(*f.window), QStringLiteral("tc"));
}

void TestColourTools::paste_junk_changesNothingAndSaysSo_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << "not a colour";
    QTest::newRow("empty clipboard") << "";
    // Commas and blanks mixed in one rgb() are refused, though either alone is read.
    QTest::newRow("commas and blanks mixed") << "rgb(51, 102 153)";
    QTest::newRow("four hex digits without #") << "369f";
    QTest::newRow("two declarations") << "color: red; background: blue";
    QTest::newRow("a whole rule") << "a:hover { color: #336699 }";
    // Twenty thousand blanks before a colour name are refused, though a few around a name are
    // trimmed.
    QTest::newRow("a long text") << QString(20000, QLatin1Char(' ')) + QStringLiteral("red");
}

void TestColourTools::paste_junk_changesNothingAndSaysSo() {
    QFETCH(QString, text);
    Fixture f;
    // Link is selected, its red slider at 255. Seeing 255 again after the paste shows the sliders
    // did not move.
    Click(*f.window, "lc");
    const QString body = BodyText(*f.window);
    f.paste(text);
    QCOMPARE(BodyText(*f.window), body);
    QCOMPARE(Child<QScrollBar>(*f.window, "hsRed")->value(), 255);
    QCOMPARE(StatusText(*f.window), QStringLiteral("The clipboard holds no color."));
}

void TestColourTools::paste_noPageColour_changesNothingAndSaysWhy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    // The refusal quotes what was pasted, as shown in the expected text of each row.
    const auto seeThrough = [](const char* shown) {
        return QString::fromUtf8(shown) +
               QStringLiteral(" is see-through: a page color must be opaque");
    };
    QTest::newRow("transparent") << "transparent" << seeThrough("transparent");
    // The quote drops the blanks around the text.
    QTest::newRow("rgba() half") << " rgba(51, 102, 153, 0.5) "
                                 << seeThrough("rgba(51, 102, 153, 0.5)");
    // An alpha of fe, one step below ff, is already see-through.
    QTest::newRow("#RRGGBBAA a step short of opaque") << "#336699fe" << seeThrough("#336699fe");
    QTest::newRow("alpha none") << "rgb(51 102 153 / none)" << seeThrough("rgb(51 102 153 / none)");
    // The line break and indentation in the quote fold to one blank.
    QTest::newRow("a declaration, on one line")
        << "color:\n  hsl(210 50% 40% / 10%);" << seeThrough("color: hsl(210 50% 40% / 10%);");
    // A long text is quoted only in part and ends with an ellipsis.
    QTest::newRow("a long text, shortened")
        << "rgb(51 102 153 / 0.5) /* the brand blue, see the style guide */"
        << seeThrough("rgb(51 102 153 / 0.5) /* the brand blue\u2026");
    // currentColor and inherit get a reason of their own rather than the see-through one.
    QTest::newRow("currentcolor")
        << "currentColor"
        << "currentColor takes the color of the text: a page color must be a color of its own";
    QTest::newRow("inherit") << "color: inherit"
                             << "color: inherit takes its color from elsewhere in the page: a page "
                                "color must be a color of its own";
}

// As with junk: the body tag and the sliders stay, and only the status line says why.
void TestColourTools::paste_noPageColour_changesNothingAndSaysWhy() {
    QFETCH(QString, text);
    QFETCH(QString, status);
    Fixture f;
    Click(*f.window, "lc");
    const QString body = BodyText(*f.window);
    f.paste(text);
    QCOMPARE(BodyText(*f.window), body);
    QCOMPARE(Child<QScrollBar>(*f.window, "hsRed")->value(), 255);
    QCOMPARE(StatusText(*f.window), status);
}

// A paste that works takes back what the status line said of a refused one.
void TestColourTools::paste_afterARefusal_clearsIt_data() {
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no colour") << "not a colour"
                               << "The clipboard holds no color.";
    // An alpha of 80, about half, is refused as see-through.
    QTest::newRow("see-through") << "#33669980"
                                 << "#33669980 is see-through: a page color must be opaque";
}

void TestColourTools::paste_afterARefusal_clearsIt() {
    QFETCH(QString, refused);
    QFETCH(QString, refusal);
    Fixture f;
    Click(*f.window, "lc");
    f.paste(refused);
    QCOMPARE(StatusText(*f.window), refusal);
    // A custom property's declaration is read too. Its red, 09, is the 9 checked next.
    f.paste(QStringLiteral("--blue-9: #0969da;"));
    QCOMPARE(Child<QScrollBar>(*f.window, "hsRed")->value(), 9);
    QCOMPARE(StatusText(*f.window), QString());
    // What took the refusal's place since stays.
    f.paste(refused);
    Click(*f.window, "hc");
    const QString hover = StatusText(*f.window);
    QVERIFY(hover != refusal);
    f.paste(QStringLiteral("#0969da"));
    QCOMPARE(StatusText(*f.window), hover);
}

// Link is #FF00FF. Hover with its blue moved to 9 is #FFFF09. The fake clipboard keeps every text
// put on it in order, so both copies show.
void TestColourTools::copyColor_givesTheSelectedTarget() {
    Fixture f;
    Click(*f.window, "lc");
    f.trigger("mnuEditCopyColor");
    Click(*f.window, "hc");
    Child<QScrollBar>(*f.window, "hsBlue")->setValue(9);
    f.trigger("mnuEditCopyColor");
    QCOMPARE(f.fakes.clipboard.texts,
             (QStringList{QStringLiteral("#FF00FF"), QStringLiteral("#FFFF09")}));
}

void TestColourTools::copyColorAs_isASubmenuAfterCopyColor() {
    Fixture f;
    const auto* edit = Child<QMenu>(*f.window, "mnuEdit");
    QStringList captions;
    for (const QAction* action : edit->actions()) {
        captions << action->text();
    }
    // The captions carry their '&' access-key marks. value() gives an empty string past the end,
    // so a missing item fails as a mismatch rather than an out-of-range read.
    const qsizetype copyColor = captions.indexOf(QStringLiteral("Copy Co&lor"));
    QVERIFY(copyColor >= 0);
    QCOMPARE(captions.value(copyColor + 1), QStringLiteral("Copy Color &As"));
    QCOMPARE(captions.value(copyColor + 2), QStringLiteral("C&hoose Color..."));
    // This index is reached only after the caption checks above have passed.
    const QMenu* submenu = edit->actions().at(copyColor + 1)->menu();
    QVERIFY(submenu != nullptr);
    QStringList items;
    for (const QAction* action : submenu->actions()) {
        items << action->text();
    }
    QCOMPARE(items, (QStringList{QStringLiteral("&#RRGGBB"), QStringLiteral("&rgb()"),
                                 QStringLiteral("&hsl()"), QStringLiteral("&oklch()")}));
}

// The first clipboard text is the pasted #0C2238. The four copies follow it. As hsl, 12, 34, 56
// has blue largest: hue 60 × (12 - 34) / 44 + 240 = 210, and lightness (56 + 12) / 2 / 255 =
// 13.3%.
void TestColourTools::copyColorAs_givesEachForm() {
    Fixture f;
    Click(*f.window, "bgc");
    f.paste(QStringLiteral("#0C2238"));
    for (const char* item : {"mnuEditCopyColorAsHex", "mnuEditCopyColorAsRgb",
                             "mnuEditCopyColorAsHsl", "mnuEditCopyColorAsOklch"}) {
        f.trigger(item);
    }
    QCOMPARE(f.fakes.clipboard.texts,
             (QStringList{QStringLiteral("#0C2238"), QStringLiteral("#0C2238"),
                          QStringLiteral("rgb(12, 34, 56)"), QStringLiteral("hsl(210, 65%, 13.3%)"),
                          QStringLiteral("oklch(0.247 0.05 250)")}));
}

// What Copy Color As puts on the clipboard, pasted into another target, is the same colour.
void TestColourTools::copyColorAs_pastesBackToTheSameColour_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("colour");
    for (const char* item : {"mnuEditCopyColorAsHex", "mnuEditCopyColorAsRgb",
                             "mnuEditCopyColorAsHsl", "mnuEditCopyColorAsOklch"}) {
        for (const QList<int>& colour :
             {QList<int>{0, 0, 0}, QList<int>{255, 255, 255}, QList<int>{1, 254, 127},
              QList<int>{128, 128, 129}, QList<int>{200, 17, 3}, QList<int>{7, 7, 7}}) {
            // "mnuEditCopyColorAs" is 18 characters long, so the row is named by the form and the
            // colour, as "Hex 1,254,127". That gives 4 forms × 6 colours = 24 rows.
            const QByteArray row = QByteArray(item).mid(18) + ' ' + QByteArray::number(colour[0]) +
                                   ',' + QByteArray::number(colour[1]) + ',' +
                                   QByteArray::number(colour[2]);
            QTest::newRow(row.constData()) << QString::fromLatin1(item) << colour;
        }
    }
}

// Each form is copied from Visited Link and pasted onto Hover. The status still reading "Hover..."
// means no refusal, and the sliders must match to the unit, even through the rounded oklch() text.
void TestColourTools::copyColorAs_pastesBackToTheSameColour() {
    QFETCH(QString, item);
    QFETCH(QList<int>, colour);
    Fixture f;
    Click(*f.window, "vlc");
    for (const auto& [slider, value] :
         {std::pair{"hsRed", colour[0]}, {"hsGreen", colour[1]}, {"hsBlue", colour[2]}}) {
        Child<QScrollBar>(*f.window, slider)->setValue(value);
    }
    f.trigger(item.toLatin1().constData());
    const QString copied = f.fakes.clipboard.texts.value(0);
    Click(*f.window, "hc");
    f.paste(copied);
    QCOMPARE(StatusText(*f.window), QStringLiteral("Hover..."));
    QCOMPARE((QList<int>{Child<QScrollBar>(*f.window, "hsRed")->value(),
                         Child<QScrollBar>(*f.window, "hsGreen")->value(),
                         Child<QScrollBar>(*f.window, "hsBlue")->value()}),
             colour);
}

// The report is only made on the first trigger. By default Visited Link fails at 2.44:1.
void TestColourTools::contrast_listsDefaultsAndFollowsEdits() {
    Fixture f;
    QCOMPARE(f.contrast(), nullptr);
    f.trigger("mnuToolsContrastCheck");
    QVERIFY(f.contrast() != nullptr);
    QVERIFY(f.contrast()->isVisible());
    QCOMPARE(f.cell("pair2"), QStringLiteral("Visited Link on Background"));
    QCOMPARE(f.cell("ratio2"), QStringLiteral("2.44:1"));
    QCOMPARE(f.cell("verdict2"), QStringLiteral("\u2718 fails AA and AAA"));
    QCOMPARE(f.cell("pair5"), QStringLiteral("Link against Text"));
    QVERIFY(Child<QLabel>(*f.contrast(), "hoverCue")->isVisibleTo(f.contrast()));
    QVERIFY(f.cell("activeNote").contains(QLatin1String("hides the Active Link color")));

    // A white background: the white text now fails, live.
    Click(*f.window, "bgc");
    // With the background moved to white, the white text falls to 1.00:1 while the report is open,
    // with no reopening.
    for (const char* slider : {"hsRed", "hsGreen", "hsBlue"}) {
        Child<QScrollBar>(*f.window, slider)->setValue(255);
    }
    QCOMPARE(f.cell("pair0"), QStringLiteral("Text on Background"));
    QCOMPARE(f.cell("ratio0"), QStringLiteral("1.00:1"));
    QCOMPARE(f.cell("verdict0"), QStringLiteral("\u2718 fails AA and AAA"));
    // Underlining on hover gives the cue.
    Click(*f.window, "ul");
    QVERIFY(!Child<QLabel>(*f.contrast(), "hoverCue")->isVisibleTo(f.contrast()));

    // Ctrl+K again brings back the same window.
    QWidget* first = f.contrast();
    // A second trigger shows the existing report rather than making a new one.
    f.trigger("mnuToolsContrastCheck");
    QCOMPARE(f.contrast(), first);
}

void TestColourTools::contrast_drawnInSystemColours_nonModalAndOwned() {
    Fixture f;
    // A main window in colours and a font of its own, which the report must not take on from
    // its owner.
    QPalette odd = f.window->palette();
    odd.setColor(QPalette::Window, QColor(12, 34, 56));
    odd.setColor(QPalette::WindowText, QColor(200, 100, 50));
    f.window->setPalette(odd);
    f.window->setFont(QFont(QStringLiteral("Serif"), 23, QFont::Bold));
    Click(*f.window, "bgc");
    Child<QScrollBar>(*f.window, "hsGreen")->setValue(200); // a page background of 0, 200, 0
    f.trigger("mnuToolsContrastCheck");
    QWidget* report = f.contrast();
    // The main window is the report's parent, yet the report is a top-level window of its own and
    // not modal.
    QCOMPARE(report->parentWidget(), f.window.get());
    QVERIFY(report->isWindow());
    QVERIFY(!report->isModal());
    const QPalette system = QApplication::palette();
    QCOMPARE(report->font(), QApplication::font());
    const QWidget* sample = Child<QWidget>(*report, "sample");
    const QWidget* darkSample = Child<QWidget>(*report, "sampleDark");
    // Every label outside the two samples uses the application palette, not the main window's odd
    // one.
    for (QWidget* widget : report->findChildren<QLabel*>()) {
        if (sample->isAncestorOf(widget) || darkSample->isAncestorOf(widget)) {
            continue; // the samples alone show the page's colours
        }
        QCOMPARE(widget->palette().color(QPalette::Window), system.color(QPalette::Window));
        QCOMPARE(widget->palette().color(QPalette::WindowText), system.color(QPalette::WindowText));
    }
    // The main window still takes input while the report is open.
    Click(*f.window, "tc");
    QCOMPARE(StatusText(*f.window), QStringLiteral("Text Color..."));
}

void TestColourTools::contrast_reachesScreenReadersAsANamedWindow() {
    Fixture f;
    f.trigger("mnuToolsContrastCheck");
    // The report must come through as a Window with its title as its name.
    QAccessibleInterface* report = QAccessible::queryAccessibleInterface(f.contrast());
    QVERIFY(report != nullptr);
    QCOMPARE(report->role(), QAccessible::Window);
    QCOMPARE(report->text(QAccessible::Name), QStringLiteral("Contrast Check"));
    // Its report is still read out: the rows are the window's children.
    QVERIFY(report->childCount() > 0);
}

// Closing the main window while the report is open takes the report with it, and the program
// opens its main window to be deleted on close: nothing is left on screen, and nothing crashes.
void TestColourTools::contrast_goesWithTheMainWindow() {
    Fixture f;
    f.trigger("mnuToolsContrastCheck");
    QPointer<QWidget> report = f.contrast();
    QVERIFY(QTest::qWaitForWindowExposed(report));
    // release() takes the window out of the fixture, so it is not deleted a second time once
    // WA_DeleteOnClose has done so. QPointer turns null when its object is destroyed.
    QPointer<FrmMain> main = f.window.release();
    main->setAttribute(Qt::WA_DeleteOnClose);
    Child<QAction>(*main, "mnuFileExit")->trigger();
    // Exit hides the report at once, but it still exists until its parent goes.
    QVERIFY(!report.isNull() && !report->isVisible());
    // Deletion on close happens later, in the event loop, so the check waits for it.
    QTRY_VERIFY(main.isNull());
    // The report is deleted together with its parent window.
    QVERIFY(report.isNull());
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

QTEST_MAIN(TestColourTools)
#include "test_colour_tools.moc"

void TestColourTools::deriveDarkScheme_setsItInOneStep_data() {
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("status");
    // Each row gives the light colours to set first, with an empty text keeping the defaults, and
    // the status line that Derive Dark Scheme must show.
    QTest::newRow("defaults, whose 21:1 no dark background gives")
        << QString() << QStringLiteral("Dark scheme derived: 6 of 7 pairs lose contrast.");
    QTest::newRow("dark grey text on white")
        << QStringLiteral("tc=51,51,51 lc=0,102,204 vlc=102,51,153 alc=204,0,0 bgc=255,255,255 "
                          "hc=0,68,153")
        << QStringLiteral("Dark scheme derived: every pair keeps its contrast.");
}

void TestColourTools::deriveDarkScheme_setsItInOneStep() {
    QFETCH(QString, light);
    QFETCH(QString, status);
    Fixture f;
    Act(f, light);
    // A copy of the state, so it can be compared after the derive.
    const PaletteState before = f->document().state();
    QVERIFY(!before.dark);
    const QString body = BodyText(*f.window);
    const QString css = CssText(*f.window);
    const int steps = f->document().history().count();

    f.trigger("mnuToolsDeriveDarkScheme");
    const PaletteState& derived = f->document().state();
    QVERIFY(derived.dark);
    // The dark background is fixed to kDarkViewBackground, and the dark text must reach 7:1 on it,
    // the AAA level.
    QCOMPARE(derived.dark->at(TargetIndex(Target::Background)), kDarkViewBackground);
    QVERIFY(WcagRatio(derived.dark->at(TargetIndex(Target::Text)), kDarkViewBackground) >= 7.0);
    // The light colours, body tag and CSS stay as they were, since only the dark scheme changes.
    QVERIFY(SameColours(derived.colours, before.colours));
    QCOMPARE(BodyText(*f.window), body);
    QCOMPARE(CssText(*f.window), css);
    QCOMPARE(StatusText(*f.window), status);
    // The derive adds exactly one history entry.
    QCOMPARE(f->document().history().count(), steps + 1);

    // One Undo: the dark scheme follows the light one again.
    f.trigger("mnuEditUndo");
    QVERIFY(!f->document().state().dark);
    QVERIFY(SameColours(f->document().state().colours, before.colours));
    QCOMPARE(BodyText(*f.window), body);
    // Redo brings the derived dark scheme back with the same background.
    f.trigger("mnuEditRedo");
    QVERIFY(f->document().state().dark);
    QCOMPARE(f->document().state().dark->at(TargetIndex(Target::Background)), kDarkViewBackground);
}
