// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Fixture: a FakeWindow with helpers that paste through the fake clipboard and read the contrast
// report's labels by their object names.
class Fixture : public FakeWindow {
public:
    // Replaces the whole clipboard history with this one text, so FakeClipboard::plainText, which
    // answers the last text pushed, gives the paste command exactly it; an empty text still leaves
    // one empty entry.
    void paste(const QString& text) {
        fakes.clipboard.texts = {text};
        trigger("mnuEditPasteColor");
    }
    // Null until the contrast check has been opened once; cell dereferences it, so cell may only
    // be called after mnuToolsContrastCheck.
    QWidget* contrast() const { return window->findChild<QWidget*>(QStringLiteral("frmContrast")); }
    QString cell(const char* name) const { return Child<QLabel>(*contrast(), name)->text(); }
};

} // namespace

class TestColourTools : public QObject {
    Q_OBJECT
private slots:
    // Test mode points the standard locations at test folders before any window is built, so no
    // run reads or writes the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void paste_data();
    void paste();
    void paste_junk_changesNothingAndSaysSo_data();
    void paste_junk_changesNothingAndSaysSo();
    void paste_whileSlidersShowAnotherColour_data();
    void paste_whileSlidersShowAnotherColour();
    void copyColor_givesTheSelectedTarget();
    void contrast_listsDefaultsAndFollowsEdits();
    void contrast_drawnInSystemColours_nonModalAndOwned();
    void contrast_reachesScreenReadersAsANamedWindow();
    void contrast_goesWithTheMainWindow();
};

// Each row pastes one written form and expects the rule in upper-case #RRGGBB: "#f0a" doubles each
// digit to FF, 00, AA, that is 255, 0, 170; " Teal " is matched with its spaces trimmed.
void TestColourTools::paste_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("sliders");
    QTest::addColumn<QString>("rule");
    QTest::newRow("#RRGGBB") << "#0AFF00" << QList<int>{10, 255, 0} << "a:hover { color: #0AFF00}";
    QTest::newRow("#RGB") << "#f0a" << QList<int>{255, 0, 170} << "a:hover { color: #FF00AA}";
    QTest::newRow("rgb()") << "rgb(1, 2, 3)" << QList<int>{1, 2, 3} << "a:hover { color: #010203}";
    QTest::newRow("a name") << " Teal " << QList<int>{0, 128, 128} << "a:hover { color: #008080}";
}

void TestColourTools::paste() {
    QFETCH(QString, text);
    QFETCH(QList<int>, sliders);
    QFETCH(QString, rule);
    Fixture f;
    // The hover target is chosen first, so the paste must land on it and nowhere else.
    Click(*f.window, "hc");
    f.paste(text);
    QCOMPARE((QList<int>{Child<QScrollBar>(*f.window, "hsRed")->value(),
                         Child<QScrollBar>(*f.window, "hsGreen")->value(),
                         Child<QScrollBar>(*f.window, "hsBlue")->value()}),
             sliders);
    // The number box follows the slider, not only the scroll bar.
    QCOMPARE(Child<QLineEdit>(*f.window, "txtBlue")->text(), QString::number(sliders[2]));
    QCOMPARE(RuleLine(*f.window), rule);
    QCOMPARE(Child<QLabel>(*f.window, "lbhc")->palette().color(QPalette::WindowText),
             QColor(sliders[0], sliders[1], sliders[2]));
    // Link still at its default proves the paste touched the selected target alone.
    QCOMPARE(ColourOf(f.window->colourModel(), Target::Link), DefaultColour(Target::Link));
}

// Right after start, and after New, the sliders still show another colour than Text's: a paste of
// a value they stand at already must set it all the same.
void TestColourTools::paste_whileSlidersShowAnotherColour_data() {
    QTest::addColumn<bool>("afterNew");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("black right after start") << false << "black"
                                             << "Text = \"#000000\"";
    QTest::newRow("red right after start") << false << "#F00"
                                           << "Text = \"#FF0000\"";
    QTest::newRow("after New, what the sliders show") << true << "#0A141E"
                                                      << "Text = \"#0A141E\"";
}

void TestColourTools::paste_whileSlidersShowAnotherColour() {
    QFETCH(bool, afterNew);
    QFETCH(QString, text);
    QFETCH(QString, attribute);
    Fixture f;
    // Selects Link, then Text, moves the sliders to 10, 20, 30, then New: the sliders keep showing
    // 0A, 14, 1E (10, 20, 30), which the third row pastes back as #0A141E.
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
    // The body tag must end in Text's new attribute, so the value was written even where it equals
    // what the sliders already showed.
    QVERIFY2(BodyText(*f.window).endsWith(attribute + QLatin1Char('>')),
             qPrintable(BodyText(*f.window)));
    // After the paste, Text is still the selected target.
    QCOMPARE(TargetButtonOf(*f.window), QStringLiteral("tc"));
}

void TestColourTools::paste_junk_changesNothingAndSaysSo_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << "not a colour";
    QTest::newRow("empty clipboard") << "";
    // A component above 255 is refused, not clamped.
    QTest::newRow("out of range") << "rgb(300, 0, 0)";
}

// Link is selected first, whose red is 255 (its colour copies as #FF00FF); after any refused paste
// the red slider, the body and the status line show that nothing moved.
void TestColourTools::paste_junk_changesNothingAndSaysSo() {
    QFETCH(QString, text);
    Fixture f;
    Click(*f.window, "lc");
    const QString body = BodyText(*f.window);
    f.paste(text);
    QCOMPARE(BodyText(*f.window), body);
    QCOMPARE(Child<QScrollBar>(*f.window, "hsRed")->value(), 255);
    QCOMPARE(StatusText(*f.window), QStringLiteral("The clipboard holds no color."));
}

// Two copies append two entries, in order: Link as #FF00FF, then Hover after its blue slider moves
// to 9, as #FFFF09.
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

void TestColourTools::contrast_listsDefaultsAndFollowsEdits() {
    Fixture f;
    // No report exists before the menu command makes it.
    QCOMPARE(f.contrast(), nullptr);
    f.trigger("mnuToolsContrastCheck");
    QVERIFY(f.contrast() != nullptr);
    QVERIFY(f.contrast()->isVisible());
    QCOMPARE(f.cell("pair2"), QStringLiteral("Visited Link on Background"));
    // Row indices are fixed: row 2 is Visited on Background, row 5 is Link against Text.
    QCOMPARE(f.cell("ratio2"), QStringLiteral("2.44:1"));
    QCOMPARE(f.cell("verdict2"), QStringLiteral("\u2718 fails AA and AAA"));
    QCOMPARE(f.cell("pair5"), QStringLiteral("Link against Text"));
    QVERIFY(Child<QLabel>(*f.contrast(), "hoverCue")->isVisibleTo(f.contrast()));
    QVERIFY(f.cell("activeNote").contains(QLatin1String("hides the Active Link color")));

    // A white background: the white text now fails, live.
    Click(*f.window, "bgc");
    // All three sliders at 255 make Background white; Text on it gives the lowest ratio, 1.00:1.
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
    f.trigger("mnuToolsContrastCheck");
    // The same pointer: the report is reused, not built again.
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
    // Only green moves, so the page background becomes 0, 200, 0, which the sample alone may show.
    Child<QScrollBar>(*f.window, "hsGreen")->setValue(200); // a page background of 0, 200, 0
    f.trigger("mnuToolsContrastCheck");
    QWidget* report = f.contrast();
    // Owned by the main window yet a window of its own, and not modal.
    QCOMPARE(report->parentWidget(), f.window.get());
    QVERIFY(report->isWindow());
    QVERIFY(!report->isModal());
    const QPalette system = QApplication::palette();
    QCOMPARE(report->font(), QApplication::font());
    const QWidget* sample = Child<QWidget>(*report, "sample");
    // Every label outside the sample must take the application's palette, not the owner's odd one.
    for (QWidget* widget : report->findChildren<QLabel*>()) {
        if (sample->isAncestorOf(widget)) {
            continue; // the sample alone shows the page's colours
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
    // Null would mean no accessible interface for the report.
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
    // The fixture's pointer gives up ownership, so delete-on-close alone frees the window; the
    // QPointer turns null once it is gone.
    QPointer<FrmMain> main = f.window.release();
    main->setAttribute(Qt::WA_DeleteOnClose);
    Child<QAction>(*main, "mnuFileExit")->trigger();
    // Right after Exit the report is hidden but not yet deleted, because delete-on-close deletes
    // later.
    QVERIFY(!report.isNull() && !report->isVisible());
    // QTRY_VERIFY runs the event loop until the deferred deletion happens; the report, a child of
    // the main window, goes with it.
    QTRY_VERIFY(main.isNull());
    QVERIFY(report.isNull());
    // Any top-level widget still visible fails the test, named by its object name.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because Q_OBJECT
// is declared in this .cpp file.
QTEST_MAIN(TestColourTools)
#include "test_colour_tools.moc"
