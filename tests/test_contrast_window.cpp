// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast window's fixes, its colour-vision views and its APCA column, on the real main
// window.

#include "fake_window.h"

#include "colour/colour_vision.h"
#include "model/contrast.h"

#include <QPushButton>
#include <QStandardPaths>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Each Fixture starts with the contrast window opened through its menu item on the main window,
// and every helper below finds that window's widgets by object name: a column name joined to a row
// index, such as "pair0" or "fix0".
struct Fixture : FakeWindow {
    Fixture() { trigger("mnuToolsContrastCheck"); }
    // Looked up afresh on each call rather than kept, so helpers used after the window is closed
    // and opened again reach the window that is current.
    QWidget& contrast() const { return *Child<QWidget>(*window, "frmContrast"); }
    // The table row whose first cell reads pair.
    int row(const QString& pair) const {
        // A linear scan over all kContrastRows rows, comparing each row's "pair" label with the
        // text asked for.
        for (int row = 0; row < static_cast<int>(kContrastRows); ++row) {
            if (cell("pair", row) == pair) {
                return row;
            }
        }
        // qFatal ends the test run, so a misspelt pair stops everything instead of handing -1 to
        // the name builders below.
        qFatal("no row %s", qPrintable(pair));
    }
    // The label's name is the column followed by the row, so cell("ratio", 2) reads the label
    // "ratio2".
    QString cell(const char* column, int row) const {
        return Child<QLabel>(contrast(), QString::fromLatin1(column) + QString::number(row))
            ->text();
    }
    // The row index comes from row(), so the button is found by the pair's text and not by its
    // place in the table.
    QPushButton* fix(const QString& pair) const {
        return Child<QPushButton>(contrast(), QStringLiteral("fix%1").arg(row(pair)));
    }
    // The pairs that show a Fix button.
    QStringList fixable() const {
        QStringList pairs;
        for (int row = 0; row < static_cast<int>(kContrastRows); ++row) {
            // isVisibleTo the contrast window rather than isVisible, so a Fix button counts as
            // shown whether or not the window itself is on screen.
            if (Child<QPushButton>(contrast(), QStringLiteral("fix%1").arg(row))
                    ->isVisibleTo(&contrast())) {
                pairs << cell("pair", row);
            }
        }
        return pairs;
    }
    QString fixStatus() const {
        auto* label = Child<QLabel>(contrast(), "fixStatus");
        // A hidden label reads as empty, so tests compare against QString() for "nothing said",
        // whatever text the hidden label still holds.
        return label->isVisibleTo(&contrast()) ? label->text() : QString();
    }
    void viewAs(const char* view) const {
        auto* list = Child<QComboBox>(contrast(), "cbViewAs");
        // Chooses a view by its shown text; findText gives -1 for a name not in the list, and
        // setCurrentIndex(-1) leaves no view chosen.
        list->setCurrentIndex(list->findText(QString::fromLatin1(view)));
    }
};

// Takes the text before the first colon, so "2.44:1" gives 2.44; text that does not parse gives 0,
// which fails every >= check.
double Ratio(const QString& cell) {
    return cell.section(QLatin1Char(':'), 0, 0).toDouble();
}

// The body tag with one colour replaced: "VLink" and "#2C68FF".
QString BodyWith(const QString& body, const QString& attribute, const QString& colour) {
    // Works on a copy, so the caller's body text stays as it was for later comparisons.
    QString changed = body;
    // The leading space keeps a search for "Link" from matching inside "VLink" or "ALink"; the key
    // ends at the opening quote of the value.
    const QString key = QLatin1Char(' ') + attribute + QStringLiteral(" = \"");
    const qsizetype at = changed.indexOf(key);
    Q_ASSERT(at >= 0);
    // Replaces exactly the seven characters of a "#RRGGBB" value after the quote, leaving the rest
    // of the tag unchanged.
    changed.replace(at + key.size(), 7, colour);
    return changed;
}

} // namespace

// QTest runs the private slots in the order they are declared, and feeds each slot that has a
// _data partner once per row of its table.
class TestContrastWindow : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends anything stored under standard locations to Qt's test folders instead of the
    // user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void defaults_oneFixNamedByItsRow();
    void fix_defaultVisitedLink_changesThatColourAlone_oneStep();
    void fix_noSharedLightness_fixesTheRowAndSaysWhatStillFails();
    void fixAll_everyFailingRow_oneStep();
    void viewAs_deficiency_judgesAndShowsSimulatedColours_data();
    void viewAs_deficiency_judgesAndShowsSimulatedColours();
    void viewAs_fix_passesForBothViews();
    void apca_rowsOnTheBackgroundOnly();
};

// With the colours the program starts with, only one row fails, so exactly one Fix button shows
// and Fix All is enabled; the button's accessible name adds the row's pair to "Fix".
void TestContrastWindow::defaults_oneFixNamedByItsRow() {
    Fixture f;
    QCOMPARE(f.fixable(), QStringList{QStringLiteral("Visited Link on Background")});
    QPushButton* fix = f.fix(QStringLiteral("Visited Link on Background"));
    // The ampersand marks F as the button's access key.
    QCOMPARE(fix->text(), QStringLiteral("&Fix"));
    QCOMPARE(fix->accessibleName(), QStringLiteral("Fix Visited Link on Background"));
    auto* views = Child<QComboBox>(f.contrast(), "cbViewAs");
    QStringList offered;
    for (int i = 0; i < views->count(); ++i) {
        offered << views->itemText(i);
    }
    QCOMPARE(offered, (QStringList{QStringLiteral("Normal vision"), QStringLiteral("Protanopia"),
                                   QStringLiteral("Deuteranopia"), QStringLiteral("Tritanopia"),
                                   QStringLiteral("Achromatopsia")}));
    QCOMPARE(views->currentText(), QStringLiteral("Normal vision"));
    auto* all = Child<QPushButton>(f.contrast(), "cmdFixAll");
    QCOMPARE(all->text(), QStringLiteral("Fix &All"));
    QVERIFY(all->isEnabled());
}

// The fix goes through the Visited Link option button and the sliders, as the user's own edit
// would: the body tag changes in that colour alone, the row passes, and Undo takes it back.
void TestContrastWindow::fix_defaultVisitedLink_changesThatColourAlone_oneStep() {
    // The body and CSS are taken before the fix, so the checks below can show that only the VLink
    // value changed and that Undo restores the exact text.
    Fixture f;
    const QString body = BodyText(*f.window);
    const QString css = CssText(*f.window);
    const int row = f.row(QStringLiteral("Visited Link on Background"));
    // The row starts at 2.44:1, below the 4.5:1 that the verdict below needs for AA.
    QCOMPARE(f.cell("ratio", row), QStringLiteral("2.44:1"));
    Click(f.fix(QStringLiteral("Visited Link on Background")));

    QCOMPARE(BodyText(*f.window),
             BodyWith(body, QStringLiteral("VLink"), QStringLiteral("#2C68FF")));
    QCOMPARE(CssText(*f.window), css);
    // The fix leaves the main window as a user's own edit would: the vlc option is chosen, the
    // status names it, and the green box reads 104, which is 0x68 from #2C68FF.
    QCOMPARE(TargetButtonOf(*f.window), QStringLiteral("vlc"));
    QCOMPARE(StatusText(*f.window), QStringLiteral("Visited Link Color..."));
    QCOMPARE(Child<QLineEdit>(*f.window, "txtGreen")->text(), QStringLiteral("104"));
    QCOMPARE(Child<QLabel>(*f.window, "lbvlc")->palette().color(QPalette::WindowText),
             QColor(0x2C, 0x68, 0xFF));
    QVERIFY(Ratio(f.cell("ratio", row)) >= 4.5);
    QVERIFY(f.cell("verdict", row).contains(QLatin1String("passes AA")));
    // With no failing row left, no Fix button shows and Fix All is disabled.
    QCOMPARE(f.fixable(), QStringList());
    QVERIFY(!Child<QPushButton>(f.contrast(), "cmdFixAll")->isEnabled());
    QCOMPARE(f.fixStatus(), QStringLiteral("Visited Link Color is now #2C68FF."));
    // Another view is no edit: what the fix did is still said.
    f.viewAs("Tritanopia");
    QCOMPARE(f.fixStatus(), QStringLiteral("Visited Link Color is now #2C68FF."));
    f.viewAs("Normal vision");
    // Closed, it is not said again: edits may follow unseen.
    f.contrast().close();
    f.trigger("mnuToolsContrastCheck");
    QCOMPARE(f.fixStatus(), QString());

    // A single Undo reverses the whole fix, and Undo is then disabled, so the fix was one step on
    // the undo stack.
    f.trigger("mnuEditUndo");
    QCOMPARE(BodyText(*f.window), body);
    QCOMPARE(f.cell("ratio", row), QStringLiteral("2.44:1"));
    QCOMPARE(f.fixable(), QStringList{QStringLiteral("Visited Link on Background")});
    QVERIFY(!f->findChild<QAction*>(QStringLiteral("mnuEditUndo"))->isEnabled());
    // What the fix said goes with the next edit.
    QCOMPARE(f.fixStatus(), QString());
}

// Light grey text on black: a link 3:1 from the text would have to be darker than a link may be
// on black. The row asked for passes, and the window says which row of Link still fails.
void TestContrastWindow::fix_noSharedLightness_fixesTheRowAndSaysWhatStillFails() {
    Fixture f;
    Act(f, QStringLiteral("tc=188,188,188"));
    // Before the fix, Link against Text fails while Link on Background passes; after it, the first
    // passes and the second fails, so the fix trades one row for the other and the status has to
    // name the row that still fails.
    QVERIFY(f.fixable().contains(QStringLiteral("Link against Text")));
    QVERIFY(!f.fixable().contains(QStringLiteral("Link on Background")));
    Click(f.fix(QStringLiteral("Link against Text")));
    QVERIFY(Ratio(f.cell("ratio", f.row(QStringLiteral("Link against Text")))) >= 3.0);
    QVERIFY(f.fixable().contains(QStringLiteral("Link on Background")));
    // The new Link value is read from the body: section(..., 1) gives everything after ` Link =
    // "`, whose leading space skips VLink and ALink, and its first seven characters are the
    // "#RRGGBB" value.
    const QString link = BodyText(*f.window).section(QStringLiteral(" Link = \""), 1).left(7);
    QCOMPARE(f.fixStatus(),
             QStringLiteral("Link Color is now %1. Link on Background still fails: no lightness "
                            "of Link Color passes it together with Link against Text.")
                 .arg(link));
}

void TestContrastWindow::fixAll_everyFailingRow_oneStep() {
    // After the two edits at least three rows fail; if fewer do, the failure message lists the
    // ones that do.
    Fixture f;
    Act(f, QStringLiteral("bgc=32,32,32"));
    Act(f, QStringLiteral("hc=96,96,32"));
    const QString body = BodyText(*f.window);
    const QString css = CssText(*f.window);
    const QStringList failing = f.fixable();
    QVERIFY2(failing.size() >= 3, qPrintable(failing.join(QStringLiteral(", "))));
    // A single click on Fix All clears every failing row, and a single Undo restores the body, the
    // CSS and the same failing list in the same order.
    Click(Child<QPushButton>(f.contrast(), "cmdFixAll"));
    QCOMPARE(f.fixable(), QStringList());
    // The background, which five rows depend on, stays.
    QVERIFY(BodyText(*f.window).startsWith(QLatin1String("<Body BGColor = \"#202020\"")));
    // The a:hover rule no longer holds the colour set above (96,96,32 is #606020), so the hover
    // colour was among those changed.
    QVERIFY(RuleLine(*f.window) != QStringLiteral("a:hover { color: #606020}"));
    f.trigger("mnuEditUndo");
    QCOMPARE(BodyText(*f.window), body);
    QCOMPARE(CssText(*f.window), css);
    QCOMPARE(f.fixable(), failing);
}

// Each row gives the view's text to choose in the list, the matching Vision stored as an int and
// cast back in the test, and the pairs expected to show a Fix button in that view.
void TestContrastWindow::viewAs_deficiency_judgesAndShowsSimulatedColours_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("vision");
    QTest::addColumn<QStringList>("fixable");
    const QString visited = QStringLiteral("Visited Link on Background");
    // A reader without red cones sees the red active link as dark.
    QTest::newRow("protanopia") << "Protanopia" << int(Vision::Protanopia)
                                << QStringList{visited,
                                               QStringLiteral("Active Link on Background")};
    // Without green cones the magenta link comes within 3:1 of the white text.
    QTest::newRow("deuteranopia") << "Deuteranopia" << int(Vision::Deuteranopia)
                                  << QStringList{visited, QStringLiteral("Link against Text")};
    // Under tritanopia, achromatopsia and normal vision only the row that fails by default has a
    // Fix button.
    QTest::newRow("tritanopia") << "Tritanopia" << int(Vision::Tritanopia) << QStringList{visited};
    QTest::newRow("achromatopsia")
        << "Achromatopsia" << int(Vision::Achromatopsia) << QStringList{visited};
    QTest::newRow("normal") << "Normal vision" << int(Vision::Normal) << QStringList{visited};
}

void TestContrastWindow::viewAs_deficiency_judgesAndShowsSimulatedColours() {
    QFETCH(QString, view);
    QFETCH(int, vision);
    QFETCH(QStringList, fixable);
    Fixture f;
    // The main window's look is taken before the view changes, to be compared at the end.
    const QStringList mainWindow = Look(*f.window);
    // viewAs takes a const char*, so the view name is converted to Latin-1; every name in the
    // table is plain ASCII.
    f.viewAs(view.toLatin1().constData());
    QCOMPARE(f.fixable(), fixable);
    QCOMPARE(Child<QComboBox>(f.contrast(), "cbViewAs")->accessibleName(),
             QStringLiteral("View as"));

    // The sample: each caption on the background, in the colours that reader sees.
    const auto seen = [vision](const Rgb& colour) {
        const Rgb8 simulated =
            SimulateVision(static_cast<Vision>(vision), {colour.red, colour.green, colour.blue});
        return QColor(simulated.red, simulated.green, simulated.blue);
    };
    const ColourModel& model = f->colourModel();
    QCOMPARE(Child<QWidget>(f.contrast(), "sample")->palette().color(QPalette::Window),
             seen(ColourOf(model, Target::Background)));
    // The background is the sample widget's own Window colour; every other target has a caption
    // label named "sample" followed by its enum value.
    for (const TargetControl& target : kTargetControls) {
        if (target.target == Target::Background) {
            continue;
        }
        auto* caption =
            Child<QLabel>(f.contrast(), QStringLiteral("sample%1").arg(int(target.target)));
        QCOMPARE(caption->text(), Latin1(target.caption));
        QCOMPARE(caption->palette().color(QPalette::WindowText),
                 seen(ColourOf(model, target.target)));
    }
    // The main window is never re-coloured.
    QCOMPARE(Look(*f.window), mainWindow);
}

// Fixed with a view chosen, the colour passes for that reader and for normal vision.
void TestContrastWindow::viewAs_fix_passesForBothViews() {
    Fixture f;
    // Under protanopia, Active Link on Background fails, as the data table above shows, so it has
    // a Fix button in this view.
    f.viewAs("Protanopia");
    const QString pair = QStringLiteral("Active Link on Background");
    Click(f.fix(pair));
    QVERIFY(!f.fixable().contains(pair));
    QVERIFY(Ratio(f.cell("ratio", f.row(pair))) >= 4.5);
    f.viewAs("Normal vision");
    // The same row is checked again under normal vision after the switch, not only in the view in
    // which the fix was made.
    QVERIFY(Ratio(f.cell("ratio", f.row(pair))) >= 4.5);
    // The active link no longer has the red value that failed under protanopia.
    QVERIFY(!BodyText(*f.window).contains(QLatin1String("ALink = \"#FF0000\"")));
}

void TestContrastWindow::apca_rowsOnTheBackgroundOnly() {
    Fixture f;
    // White background with grey text gives a positive value, 63.1; light text on a darker
    // background in the second pair of edits gives a negative one, -68.5. The sign shows which of
    // the two is lighter, and both values are rated for fluent text.
    Act(f, QStringLiteral("bgc=255,255,255"));
    Act(f, QStringLiteral("tc=136,136,136"));
    const int text = f.row(QStringLiteral("Text on Background"));
    QCOMPARE(f.cell("apca", text), QStringLiteral("63.1"));
    QCOMPARE(f.cell("apcaUse", text), QStringLiteral("fluent text"));
    Act(f, QStringLiteral("bgc=136,136,136"));
    Act(f, QStringLiteral("tc=255,255,255"));
    QCOMPARE(f.cell("apca", text), QStringLiteral("-68.5"));
    QCOMPARE(f.cell("apcaUse", text), QStringLiteral("fluent text"));
    const int against = f.row(QStringLiteral("Link against Text"));
    // Link against Text does not lie on the background, so it has no APCA value and its cell is
    // empty.
    QCOMPARE(f.cell("apca", against), QString());
    QVERIFY(Child<QLabel>(f.contrast(), "apcaNote")->text().contains(QLatin1String("WCAG 3")));
}

QTEST_MAIN(TestContrastWindow)
#include "test_contrast_window.moc"
