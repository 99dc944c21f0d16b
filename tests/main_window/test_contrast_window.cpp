// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast window's fixes, its colour-vision views and its APCA column, on the real main
// window; its place beside the main window and its size on screens of several sizes, scales and
// fonts; its keys.

#include "fake_window.h"

#include "colour/colour_vision.h"
#include "model/contrast.h"
#include "model/contrast_fixes.h"
#include "model/palette_state.h"
#include "rgb_text.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QWindow>

#include <limits>

using namespace tintory;
using namespace tintory::testing;

namespace {

struct Fixture : FakeWindow {
    // Opened from the main window's menu, while the user works there.
    Fixture() {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qFatal("the main window did not become active");
        }
        trigger("mnuToolsContrastCheck");
    }
    QWidget& contrast() const { return *Child<QWidget>(*window, "frmContrast"); }
    // The table row whose first cell reads pair.
    int row(const QString& pair) const {
        for (int row = 0; row < static_cast<int>(kContrastRows); ++row) {
            if (cell("pair", row) == pair) {
                return row;
            }
        }
        qFatal("no row %s", qPrintable(pair));
    }
    QString cell(const char* column, int row) const {
        return cell(QString::fromLatin1(column), row);
    }
    QString cell(const QString& column, int row) const {
        return Child<QLabel>(contrast(), column + QString::number(row))->text();
    }
    QPushButton* fix(const QString& pair, const QString& scheme = QString()) const {
        return Child<QPushButton>(contrast(), QStringLiteral("fix%1%2").arg(scheme).arg(row(pair)));
    }
    // The pairs that show a Fix button in the scheme's column ("" Light, "Dark").
    QStringList fixable(const QString& scheme = QString()) const {
        QStringList pairs;
        for (int row = 0; row < static_cast<int>(kContrastRows); ++row) {
            if (Child<QPushButton>(contrast(), QStringLiteral("fix%1%2").arg(scheme).arg(row))
                    ->isVisibleTo(&contrast())) {
                pairs << cell("pair", row);
            }
        }
        return pairs;
    }
    // What the scheme's column shows: each row's ratio, verdict and APCA contrast, its Fix, the
    // sample's colours and the hover cue.
    QStringList column(const QString& scheme) const {
        QStringList shown;
        for (int row = 0; row < static_cast<int>(kContrastRows); ++row) {
            QStringList cells;
            for (const char* name : {"ratio", "verdict", "apca", "apcaUse"}) {
                cells << cell(QString::fromLatin1(name) + scheme, row);
            }
            shown << cells.join(QLatin1Char(' '));
        }
        shown << fixable(scheme).join(QStringLiteral(", "));
        auto* sample = Child<QWidget>(contrast(), QStringLiteral("sample") + scheme);
        shown << sample->palette().color(QPalette::Window).name();
        for (const QLabel* caption : sample->findChildren<QLabel*>()) {
            shown << caption->palette().color(QPalette::WindowText).name();
        }
        return shown;
    }
    // The page's own dark scheme, as Open or Derive Dark Scheme give it: the colours that the
    // dark scheme has now ("tc=E8E8E8 bgc=1E1E1E") changed.
    void setDark(const QString& colours) const {
        PaletteDocument& document = window->document();
        SchemeColours dark = DarkColours(document.state());
        const QStringList targets{QStringLiteral("tc"),  QStringLiteral("lc"),
                                  QStringLiteral("vlc"), QStringLiteral("alc"),
                                  QStringLiteral("bgc"), QStringLiteral("hc")};
        for (const QString& colour : colours.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            dark[static_cast<std::size_t>(
                targets.indexOf(colour.section(QLatin1Char('='), 0, 0)))] =
                Colour(colour.section(QLatin1Char('='), 1).toUInt(nullptr, 16));
        }
        document.change(WithDarkColours(document.state(), dark));
    }
    QString heading(const char* name) const { return Child<QLabel>(contrast(), name)->text(); }
    QString fixStatus() const {
        auto* label = Child<QLabel>(contrast(), "fixStatus");
        return label->isVisibleTo(&contrast()) ? label->text() : QString();
    }
    void viewAs(const char* view) const {
        auto* list = Child<QComboBox>(contrast(), "cbViewAs");
        list->setCurrentIndex(list->findText(QString::fromLatin1(view)));
    }
};

// The window whose frame is the widget's, as the window system has it.
QRect FrameOf(const QWidget& window) {
    return window.windowHandle()->frameGeometry();
}

// Run in a child process of this test, on a screen of its own (TINTORY_PLACEMENT: the main
// window's alignment on the screen and the font's point size, 0 for the default): opens the
// contrast window beside the main window where the user put it, and prints what the screen
// holds, one rectangle a line.
int PlacementChild(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList asked = qEnvironmentVariable("TINTORY_PLACEMENT").split(QLatin1Char(' '));
    if (const int points = asked.value(1).toInt(); points > 0) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    FakeWindow f;
    const QRect available = f->screen()->availableGeometry();
    const QRect frame = FrameOf(*f.window);
    const QRect moved =
        QStyle::alignedRect(Qt::LeftToRight, static_cast<Qt::Alignment>(asked.value(0).toInt()),
                            frame.size(), available);
    f->move(moved.topLeft()); // a window's move() places its frame
    if (!QTest::qWaitFor([&] { return FrameOf(*f.window).topLeft() == moved.topLeft(); })) {
        return 2;
    }
    f.trigger("mnuToolsContrastCheck");
    QWidget& contrast = *Child<QWidget>(*f.window, "frmContrast");
    if (!QTest::qWaitForWindowExposed(&contrast)) {
        return 3;
    }
    const auto print = [](const char* what, const QRect& rect) {
        std::printf("%s %d %d %d %d\n", what, rect.x(), rect.y(), rect.width(), rect.height());
    };
    print("available", available);
    print("main", FrameOf(*f.window));
    print("contrast", FrameOf(contrast));
    // The Close button where the window shows it.
    auto* close = Child<QWidget>(contrast, "cmdClose");
    print("close", QRect(close->mapTo(&contrast, QPoint(0, 0)), close->size()));
    print("client", contrast.rect());
    return 0;
}

// The least a window of that size must cover of the owner anywhere within the screen, found by
// trying every place.
qint64 LeastCovered(const QRect& owner, const QSize& size, const QRect& available) {
    qint64 least = std::numeric_limits<qint64>::max();
    for (int x = available.left(); x + size.width() - 1 <= available.right(); ++x) {
        for (int y = available.top(); y + size.height() - 1 <= available.bottom(); ++y) {
            const QRect covered = QRect(QPoint(x, y), size).intersected(owner);
            least =
                std::min(least, covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height());
        }
    }
    return least;
}

double Ratio(const QString& cell) {
    return cell.section(QLatin1Char(':'), 0, 0).toDouble();
}

// The body tag with one colour replaced: "VLink" and "#2C68FF".
QString BodyWith(const QString& body, const QString& attribute, const QString& colour) {
    QString changed = body;
    const QString key = QLatin1Char(' ') + attribute + QStringLiteral(" = \"");
    const qsizetype at = changed.indexOf(key);
    Q_ASSERT(at >= 0);
    changed.replace(at + key.size(), 7, colour);
    return changed;
}

} // namespace

class TestContrastWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void defaults_oneFixNamedByItsRow();
    void darkScheme_followsTheLightOne_untilSet_saidSo();
    void fix_actsOnTheSchemeOfItsColumn_oneStep_data();
    void fix_actsOnTheSchemeOfItsColumn_oneStep();
    void viewAs_judgesBothSchemes();
    void fix_defaultVisitedLink_changesThatColourAlone_oneStep();
    void fix_noSharedLightness_fixesTheRowAndSaysWhatStillFails();
    void fixAll_everyFailingRow_oneStep();
    void fixAll_fixesEachColourOnce();
    void fixAllThenUndo_windowKeepsItsSize_data();
    void fixAllThenUndo_windowKeepsItsSize();
    void viewAs_deficiency_judgesAndShowsSimulatedColours_data();
    void viewAs_deficiency_judgesAndShowsSimulatedColours();
    void viewAs_fix_passesForBothViews();
    void apca_rowsOnTheBackgroundOnly();
    void opens_besideTheMainWindow_withinTheScreen_data();
    void opens_besideTheMainWindow_withinTheScreen();
    void closes_byEscOrItsButton_data();
    void closes_byEscOrItsButton();
    void historyKeys_reachTheMainWindowsHistory_data();
    void historyKeys_reachTheMainWindowsHistory();
    void mainWindowKeys_answerHere_data();
    void mainWindowKeys_answerHere();
    void accessKeys_oneControlEach();
    void screenReader_readsTheResultsAsATable();
};

void TestContrastWindow::defaults_oneFixNamedByItsRow() {
    Fixture f;
    QCOMPARE(f.fixable(), QStringList{QStringLiteral("Visited Link on Background")});
    QPushButton* fix = f.fix(QStringLiteral("Visited Link on Background"));
    QCOMPARE(fix->text(), QStringLiteral("Fix &3"));
    QCOMPARE(f.cell("number", f.row(QStringLiteral("Visited Link on Background"))),
             QStringLiteral("3"));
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

// With no dark scheme of its own, the Dark column is the light palette again and says that it
// follows; set, it shows the dark colours, and the light column stays as it was.
void TestContrastWindow::darkScheme_followsTheLightOne_untilSet_saidSo() {
    Fixture f;
    const QStringList light = f.column(QString());
    QCOMPARE(f.column(QStringLiteral("Dark")), light);
    QCOMPARE(f.heading("scheme"), QStringLiteral("Light"));
    QCOMPARE(f.heading("schemeDark"), QStringLiteral("Dark (follows Light)"));
    QCOMPARE(f.heading("sampleHeadingDark"), QStringLiteral("Dark (follows Light)"));
    // The light scheme's hover cue, said once for both.
    QVERIFY(Child<QLabel>(f.contrast(), "hoverCue")->isVisibleTo(&f.contrast()));
    QVERIFY(!Child<QLabel>(f.contrast(), "hoverCueDark")->isVisibleTo(&f.contrast()));
    // An edit of the light scheme moves both columns while the dark one follows.
    Act(f, QStringLiteral("vlc=80,128,255"));
    QCOMPARE(f.column(QStringLiteral("Dark")), f.column(QString()));
    QVERIFY(f.column(QString()) != light);

    // A dark scheme whose hover colour is near its link colour: a cue of its own.
    f.setDark(QStringLiteral("tc=E8E8E8 lc=8AB4F8 vlc=C58AF9 alc=F28B82 bgc=1E1E1E hc=9ABCF8"));
    const QStringList lightNow = f.column(QString());
    QCOMPARE(f.heading("schemeDark"), QStringLiteral("Dark"));
    QCOMPARE(f.heading("sampleHeadingDark"), QStringLiteral("Dark"));
    const int text = f.row(QStringLiteral("Text on Background"));
    QCOMPARE(f.cell("ratioDark", text), QStringLiteral("13.60:1"));
    QCOMPARE(f.cell("verdictDark", text), QStringLiteral("\u2714 passes AA and AAA"));
    // Light text on a dark background: negative.
    QVERIFY2(f.cell("apcaDark", text).startsWith(QLatin1Char('-')),
             qPrintable(f.cell("apcaDark", text)));
    QCOMPARE(Child<QWidget>(f.contrast(), "sampleDark")->palette().color(QPalette::Window),
             QColor(0x1E, 0x1E, 0x1E));
    QCOMPARE(Child<QLabel>(f.contrast(), "sampleDark1")->palette().color(QPalette::WindowText),
             QColor(0x8A, 0xB4, 0xF8));
    auto* cue = Child<QLabel>(f.contrast(), "hoverCueDark");
    QVERIFY(cue->isVisibleTo(&f.contrast()));
    QVERIFY2(cue->text().startsWith(QStringLiteral("In the dark scheme: \u2718 A hovered link "
                                                   "gives no visible cue")),
             qPrintable(cue->text()));
    QCOMPARE(f.column(QString()), lightNow);
    QCOMPARE(f.fixable(QStringLiteral("Dark")), (QStringList{QStringLiteral("Link against Text"),
                                                             QStringLiteral("Visited Link against "
                                                                            "Text")}));
}

void TestContrastWindow::fix_actsOnTheSchemeOfItsColumn_oneStep_data() {
    QTest::addColumn<QString>("dark");   // the dark scheme's colours set before; "" follows
    QTest::addColumn<QString>("scheme"); // the column clicked: "" Light, "Dark"
    QTest::addColumn<QString>("pair");   // the row whose Fix is clicked; "" for Fix All
    QTest::addColumn<int>("target");     // the colour it fixes
    QTest::addColumn<QString>("status"); // what the window says, with %1 for the new colour
    QTest::addColumn<QString>("edited"); // the scheme the main window edits: "" Light, "Dark"
    const QString visited = QStringLiteral("Visited Link on Background");
    // Light links kept on a dark background, with light text.
    const QString lightLinks =
        QStringLiteral("tc=E8E8E8 lc=1A0DAB vlc=681DA8 alc=D93025 bgc=1E1E1E");
    QTest::newRow("Dark, following: sets the dark scheme")
        << QString() << "Dark" << visited << int(Target::VisitedLink)
        << "Visited Link Color is now %1 in the dark scheme." << QString();
    QTest::newRow("Dark, set") << lightLinks << "Dark" << QStringLiteral("Link on Background")
                               << int(Target::Link) << "Link Color is now %1 in the dark scheme."
                               << QString();
    QTest::newRow("Dark, set, while the dark scheme is edited")
        << lightLinks << "Dark" << QStringLiteral("Link on Background") << int(Target::Link)
        << "Link Color is now %1 in the dark scheme."
        << "Dark";
    QTest::newRow("Light, with a dark scheme set")
        << QStringLiteral("vlc=8080FF") << "" << visited << int(Target::VisitedLink)
        << "Visited Link Color is now %1." << QString();
    QTest::newRow("Light, while the dark scheme is edited")
        << QStringLiteral("vlc=8080FF") << "" << visited << int(Target::VisitedLink)
        << "Visited Link Color is now %1."
        << "Dark";
    QTest::newRow("Fix All Dark, set")
        << lightLinks << "Dark" << QString() << 0 << QString() << QString();
    QTest::newRow("Fix All Dark, following")
        << QString() << "Dark" << QString() << 0 << QString() << QString();
}

// A fix changes the scheme of its column alone, as one change: the other column, and the body
// tag where the light scheme is not fixed, stay as they were, and one Undo takes it all back,
// the dark scheme following again where it did.
void TestContrastWindow::fix_actsOnTheSchemeOfItsColumn_oneStep() {
    QFETCH(QString, dark);
    QFETCH(QString, scheme);
    QFETCH(QString, pair);
    QFETCH(int, target);
    QFETCH(QString, status);
    QFETCH(QString, edited);
    Fixture f;
    if (!dark.isEmpty()) {
        f.setDark(dark);
    }
    if (!edited.isEmpty()) {
        f.trigger("mnuViewDarkScheme");
    }
    const QString selected = TargetButtonOf(*f.window);
    const QString other = scheme.isEmpty() ? QStringLiteral("Dark") : QString();
    const QString body = BodyText(*f.window);
    const QString css = CssText(*f.window);
    const QStringList before = f.column(scheme);
    const QStringList untouched = f.column(other);
    const QStringList fixable = f.fixable(scheme);
    const QString heading = f.heading("schemeDark");
    QVERIFY(!fixable.isEmpty());
    auto* undo = f->findChild<QAction*>(QStringLiteral("mnuEditUndo"));
    const int steps = f->document().history().index();

    Click(pair.isEmpty() ? Child<QPushButton>(f.contrast(), QStringLiteral("cmdFixAll") + scheme)
                         : f.fix(pair, scheme));
    QCOMPARE(f.column(other), untouched);
    QCOMPARE(f.heading("schemeDark"), QStringLiteral("Dark"));
    // The scheme's background, which five rows depend on, stays.
    const qsizetype background = kContrastRows + 1;
    QCOMPARE(f.column(scheme)[background], before[background]);
    if (pair.isEmpty()) {
        QCOMPARE(f.fixable(scheme), QStringList());
    } else {
        QVERIFY(!f.fixable(scheme).contains(pair));
        const int row = f.row(pair);
        QVERIFY(Ratio(f.cell(QStringLiteral("ratio") + scheme, row)) >= 4.5);
        const QColor fixed =
            Child<QLabel>(f.contrast(), QStringLiteral("sample%1%2").arg(scheme).arg(target))
                ->palette()
                .color(QPalette::WindowText);
        QCOMPARE(f.fixStatus(), status.arg(fixed.name().toUpper()));
        // A fix of the scheme being edited shows its colour selected in the main window, as
        // the user's own edit would; a fix of the other scheme leaves the selection.
        if (edited == scheme) {
            QCOMPARE(TargetButtonOf(*f.window), Latin1(ControlOf(Target(target)).button));
            QCOMPARE(Child<QLabel>(*f.window, Latin1(ControlOf(Target(target)).swatch))
                         ->palette()
                         .color(QPalette::WindowText),
                     fixed);
        } else {
            QCOMPARE(TargetButtonOf(*f.window), selected);
        }
    }
    if (!scheme.isEmpty()) {
        QCOMPARE(BodyText(*f.window), body);
    }
    QCOMPARE(CssText(*f.window), css);
    QCOMPARE(f->document().history().index(), steps + 1);

    undo->trigger();
    QCOMPARE(f.column(scheme), before);
    QCOMPARE(f.column(other), untouched);
    QCOMPARE(f.heading("schemeDark"), heading);
    QCOMPARE(BodyText(*f.window), body);
}

// The fix goes through the Visited Link option button and the sliders, as the user's own edit
// would: the body tag changes in that colour alone, the row passes, and Undo takes it back.
void TestContrastWindow::fix_defaultVisitedLink_changesThatColourAlone_oneStep() {
    Fixture f;
    const QString body = BodyText(*f.window);
    const QString css = CssText(*f.window);
    const int row = f.row(QStringLiteral("Visited Link on Background"));
    QCOMPARE(f.cell("ratio", row), QStringLiteral("2.44:1"));
    Click(f.fix(QStringLiteral("Visited Link on Background")));

    QCOMPARE(BodyText(*f.window),
             BodyWith(body, QStringLiteral("VLink"), QStringLiteral("#2C68FF")));
    QCOMPARE(CssText(*f.window), css);
    QCOMPARE(TargetButtonOf(*f.window), QStringLiteral("vlc"));
    QCOMPARE(StatusText(*f.window), QStringLiteral("Visited Link Color..."));
    QCOMPARE(Child<QLineEdit>(*f.window, "txtGreen")->text(), QStringLiteral("104"));
    QCOMPARE(Child<QLabel>(*f.window, "lbvlc")->palette().color(QPalette::WindowText),
             QColor(0x2C, 0x68, 0xFF));
    QVERIFY(Ratio(f.cell("ratio", row)) >= 4.5);
    QVERIFY(f.cell("verdict", row).contains(QLatin1String("passes AA")));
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
    QVERIFY(f.fixable().contains(QStringLiteral("Link against Text")));
    QVERIFY(!f.fixable().contains(QStringLiteral("Link on Background")));
    Click(f.fix(QStringLiteral("Link against Text")));
    QVERIFY(Ratio(f.cell("ratio", f.row(QStringLiteral("Link against Text")))) >= 3.0);
    QVERIFY(f.fixable().contains(QStringLiteral("Link on Background")));
    const QString link = BodyText(*f.window).section(QStringLiteral(" Link = \""), 1).left(7);
    QCOMPARE(f.fixStatus(),
             QStringLiteral("Link Color is now %1. Link on Background still fails: no lightness "
                            "of Link Color passes it together with Link against Text.")
                 .arg(link));
}

void TestContrastWindow::fixAll_everyFailingRow_oneStep() {
    Fixture f;
    Act(f, QStringLiteral("bgc=32,32,32"));
    Act(f, QStringLiteral("hc=96,96,32"));
    const QString body = BodyText(*f.window);
    const QString css = CssText(*f.window);
    const QStringList failing = f.fixable();
    QVERIFY2(failing.size() >= 3, qPrintable(failing.join(QStringLiteral(", "))));
    Click(Child<QPushButton>(f.contrast(), "cmdFixAll"));
    QCOMPARE(f.fixable(), QStringList());
    // The background, which five rows depend on, stays.
    QVERIFY(BodyText(*f.window).startsWith(QLatin1String("<Body BGColor = \"#202020\"")));
    QVERIFY(RuleLine(*f.window) != QStringLiteral("a:hover { color: #606020}"));
    f.trigger("mnuEditUndo");
    QCOMPARE(BodyText(*f.window), body);
    QCOMPARE(CssText(*f.window), css);
    QCOMPARE(f.fixable(), failing);
}

// No lightness of the visited link passes both on the black and against the light grey text:
// its first row has the say, and its row against the text, failing after that fix, is left. So
// is the link's row on the background after the link's own fix against the text.
void TestContrastWindow::fixAll_fixesEachColourOnce() {
    Fixture f;
    Act(f, QStringLiteral("tc=188,188,188"));
    QCOMPARE(f.fixable(), QStringList({QStringLiteral("Visited Link on Background"),
                                       QStringLiteral("Link against Text")}));
    Click(Child<QPushButton>(f.contrast(), "cmdFixAll"));
    QVERIFY(Ratio(f.cell("ratio", f.row(QStringLiteral("Visited Link on Background")))) >= 4.5);
    QCOMPARE(f.fixable(), QStringList({QStringLiteral("Link on Background"),
                                       QStringLiteral("Visited Link against Text")}));
    const auto colourOf = [&f](const char* attribute) {
        return BodyText(*f.window).section(QLatin1String(attribute), 1).left(7);
    };
    QCOMPARE(f.fixStatus(),
             QStringLiteral("Visited Link Color is now %1. Visited Link against Text still fails: "
                            "no lightness of Visited Link Color passes it together with Visited "
                            "Link on Background. Link Color is now %2. Link on Background still "
                            "fails: no lightness of Link Color passes it together with Link "
                            "against Text.")
                 .arg(colourOf(" VLink = \""), colourOf(" Link = \"")));
    // One step: Undo takes both colours back.
    f.trigger("mnuEditUndo");
    QCOMPARE(BodyText(*f.window), QStringLiteral("<Body BGColor = \"#000000\" Link = \"#FF00FF\" "
                                                 "VLink = \"#0000FF\" ALink = \"#FF0000\" Text = "
                                                 "\"#BCBCBC\">"));
}

void TestContrastWindow::fixAllThenUndo_windowKeepsItsSize_data() {
    QTest::addColumn<QString>("palette"); // set before the window opens
    QTest::newRow("the default palette") << QString();
    QTest::newRow("three rows failing") << QStringLiteral("bgc=32,32,32 hc=96,96,32");
}

// What a fix says is room the window has from the start: neither the sentence nor its going
// away moves the Close button under the user's pointer.
void TestContrastWindow::fixAllThenUndo_windowKeepsItsSize() {
    QFETCH(QString, palette);
    Fixture f;
    for (const QString& action : palette.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Act(f, action);
    }
    QWidget& contrast = f.contrast();
    QVERIFY(QTest::qWaitForWindowExposed(&contrast));
    const QSize opened = contrast.size();
    Click(Child<QPushButton>(contrast, "cmdFixAll"));
    QVERIFY(!f.fixStatus().isEmpty());
    QTest::qWait(50); // the layout's requests are posted
    QCOMPARE(contrast.size(), opened);
    f.trigger("mnuEditUndo");
    QTest::qWait(50);
    QCOMPARE(contrast.size(), opened);
}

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
    const QStringList mainWindow = Look(*f.window);
    f.viewAs(view.toLatin1().constData());
    QCOMPARE(f.fixable(), fixable);
    QCOMPARE(Child<QComboBox>(f.contrast(), "cbViewAs")->accessibleName(),
             QStringLiteral("View as"));

    // The sample: each caption on the background, in the colours that reader sees.
    const auto seen = [vision](const Rgb& colour) {
        const Rgb simulated =
            SimulateVision(static_cast<Vision>(vision), {colour.red, colour.green, colour.blue});
        return QColor(simulated.red, simulated.green, simulated.blue);
    };
    const ColourModel& model = f->colourModel();
    QCOMPARE(Child<QWidget>(f.contrast(), "sample")->palette().color(QPalette::Window),
             seen(ColourOf(model, Target::Background)));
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
    f.viewAs("Protanopia");
    const QString pair = QStringLiteral("Active Link on Background");
    Click(f.fix(pair));
    QVERIFY(!f.fixable().contains(pair));
    QVERIFY(Ratio(f.cell("ratio", f.row(pair))) >= 4.5);
    f.viewAs("Normal vision");
    QVERIFY(Ratio(f.cell("ratio", f.row(pair))) >= 4.5);
    QVERIFY(!BodyText(*f.window).contains(QLatin1String("ALink = \"#FF0000\"")));
}

// A view of the colour vision judges and shows both schemes, and a fix in the Dark column with
// a view chosen passes for that reader and for normal vision.
void TestContrastWindow::viewAs_judgesBothSchemes() {
    Fixture f;
    f.setDark(QStringLiteral("tc=E8E8E8 lc=8AB4F8 vlc=C58AF9 alc=FF5555 bgc=1E1E1E hc=FDD663"));
    const SchemeColours dark = DarkColours(f->document().state());
    const QStringList againstText{QStringLiteral("Link against Text"),
                                  QStringLiteral("Visited Link against Text")};
    QCOMPARE(f.fixable(QStringLiteral("Dark")), againstText);
    f.viewAs("Protanopia");
    QCOMPARE(f.fixable(), (QStringList{QStringLiteral("Visited Link on Background"),
                                       QStringLiteral("Active Link on Background")}));
    // A reader without red cones sees the light red active link as dark on the dark background.
    const QString pair = QStringLiteral("Active Link on Background");
    QCOMPARE(f.fixable(QStringLiteral("Dark")), QStringList{pair} + againstText);
    const auto seen = [](const Rgb& colour) {
        const Rgb simulated = SimulateVision(Vision::Protanopia, colour);
        return QColor(simulated.red, simulated.green, simulated.blue);
    };
    QCOMPARE(Child<QWidget>(f.contrast(), "sampleDark")->palette().color(QPalette::Window),
             seen(dark[TargetIndex(Target::Background)]));
    for (const Target target : kAllTargets) {
        if (target != Target::Background) {
            QCOMPARE(Child<QLabel>(f.contrast(), QStringLiteral("sampleDark%1").arg(int(target)))
                         ->palette()
                         .color(QPalette::WindowText),
                     seen(dark[TargetIndex(target)]));
        }
    }
    Click(f.fix(pair, QStringLiteral("Dark")));
    QCOMPARE(f.fixable(QStringLiteral("Dark")), againstText);
    QVERIFY(Ratio(f.cell("ratioDark", f.row(pair))) >= 4.5);
    f.viewAs("Normal vision");
    QCOMPARE(f.fixable(QStringLiteral("Dark")), againstText);
    QVERIFY(Ratio(f.cell("ratioDark", f.row(pair))) >= 4.5);
}

void TestContrastWindow::apca_rowsOnTheBackgroundOnly() {
    Fixture f;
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
    QCOMPARE(f.cell("apca", against), QString());
    QVERIFY(Child<QLabel>(f.contrast(), "apcaNote")->text().contains(QLatin1String("WCAG 3")));
}

void TestContrastWindow::opens_besideTheMainWindow_withinTheScreen_data() {
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("mainWindow"); // its alignment on the screen
    QTest::addColumn<int>("points");     // the font's size; 0 for the default
    QTest::addColumn<QString>("side");   // where the contrast window goes; "" where none has room
    const int centre = Qt::AlignCenter;
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int top = Qt::AlignTop | Qt::AlignHCenter;
    const int bottom = Qt::AlignBottom | Qt::AlignHCenter;
    const QSize fullHd(1920, 1080);
    // Scaled, a screen of that many pixels holds what 1920x1080 holds at scale 1.
    const QSize fullHdAt1_5(2880, 1620);
    const QSize fullHdAt2(3840, 2160);
    // The report of both schemes side by side is wider than a half of a 1920 pixels wide screen:
    // where the screen holds both windows side by side, the main window moves over to make room.
    QTest::newRow("scale 1, centred") << QByteArray("1") << fullHd << centre << 0 << "left";
    QTest::newRow("scale 1, at the left edge") << QByteArray("1") << fullHd << left << 0 << "right";
    QTest::newRow("scale 1, at the right edge")
        << QByteArray("1") << fullHd << right << 0 << "left";
    QTest::newRow("scale 1, 3840x2160, centred")
        << QByteArray("1") << QSize(3840, 2160) << centre << 0 << "right";
    // With a large font the report is as large as the screen, where it scrolls.
    QTest::newRow("scale 1, large font, at the left edge")
        << QByteArray("1") << fullHd << left << 20 << "";
    QTest::newRow("scale 1, large font, centred")
        << QByteArray("1") << fullHd << centre << 20 << "";
    QTest::newRow("scale 1.5, centred")
        << QByteArray("1.5") << fullHdAt1_5 << centre << 0 << "left";
    QTest::newRow("scale 1.5, small screen, at the left edge")
        << QByteArray("1.5") << fullHd << left << 0 << "";
    QTest::newRow("scale 1.5, small screen, centred")
        << QByteArray("1.5") << fullHd << centre << 0 << "";
    QTest::newRow("1366x768, centred") << QByteArray("1") << QSize(1366, 768) << centre << 0 << "";
    QTest::newRow("1600x1000, centred")
        << QByteArray("1") << QSize(1600, 1000) << centre << 0 << "";
    QTest::newRow("scale 2, centred") << QByteArray("2") << fullHdAt2 << centre << 0 << "left";
    QTest::newRow("scale 2, small screen, centred")
        << QByteArray("2") << fullHd << centre << 0 << "";
    QTest::newRow("scale 2, small screen, at the left edge")
        << QByteArray("2") << fullHd << left << 0 << "";
    QTest::newRow("1024x768, centred") << QByteArray("1") << QSize(1024, 768) << centre << 0 << "";
    QTest::newRow("1024x768, large font")
        << QByteArray("1") << QSize(1024, 768) << centre << 20 << "";
    QTest::newRow("portrait, at the top")
        << QByteArray("1") << QSize(768, 1600) << top << 0 << "below";
    QTest::newRow("portrait, at the bottom")
        << QByteArray("1") << QSize(768, 1600) << bottom << 0 << "above";
}

void TestContrastWindow::opens_besideTheMainWindow_withinTheScreen() {
    QFETCH(QByteArray, scale);
    QFETCH(QSize, screen);
    QFETCH(int, mainWindow);
    QFETCH(int, points);
    QFETCH(QString, side);
    // The scale must be set before the application starts, so each screen is a process of its
    // own, on the offscreen platform's screen of that size.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QJsonObject screenObject{{QStringLiteral("name"), QStringLiteral("probe")},
                                   {QStringLiteral("x"), 0},
                                   {QStringLiteral("y"), 0},
                                   {QStringLiteral("width"), screen.width()},
                                   {QStringLiteral("height"), screen.height()},
                                   {QStringLiteral("logicalDpi"), 96},
                                   {QStringLiteral("logicalBaseDpi"), 96},
                                   {QStringLiteral("dpr"), 1.0}};
    file.write(
        QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screenObject}}}).toJson());
    file.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    env.insert(QStringLiteral("TINTORY_PLACEMENT"),
               QStringLiteral("%1 %2").arg(mainWindow).arg(points));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QString::fromUtf8(child.readAllStandardError())));
    QMap<QString, QRect> seen;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = line.split(QLatin1Char(' '));
        QCOMPARE(words.size(), 5);
        seen[words[0]] =
            QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
    }
    const QRect available = seen.value(QStringLiteral("available"));
    const QRect main = seen.value(QStringLiteral("main"));
    const QRect contrast = seen.value(QStringLiteral("contrast"));
    const QString where =
        QStringLiteral("screen %1, main window %2, contrast window %3")
            .arg(QDebug::toString(available), QDebug::toString(main), QDebug::toString(contrast));
    QVERIFY2(!contrast.isEmpty(), qPrintable(output));
    QVERIFY2(available.contains(contrast), qPrintable(where));
    QVERIFY2(available.contains(main), qPrintable(where));
    QVERIFY2(seen.value(QStringLiteral("client")).contains(seen.value(QStringLiteral("close"))),
             qPrintable(where));
    if (side.isEmpty()) {
        QVERIFY2(contrast.intersects(main), qPrintable(where)); // else the row is wrong
        const QRect covered = contrast.intersected(main);
        QCOMPARE(qint64(covered.width()) * covered.height(),
                 LeastCovered(main, contrast.size(), available));
        return;
    }
    QVERIFY2(!contrast.intersects(main), qPrintable(where));
    const bool besideIt = side == QLatin1String("right")   ? contrast.left() > main.right()
                          : side == QLatin1String("left")  ? contrast.right() < main.left()
                          : side == QLatin1String("below") ? contrast.top() > main.bottom()
                                                           : contrast.bottom() < main.top();
    QVERIFY2(besideIt, qPrintable(side + QStringLiteral(": ") + where));
}

void TestContrastWindow::closes_byEscOrItsButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("click");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << false;
    QTest::newRow("Close clicked") << 0 << 0 << true;
}

void TestContrastWindow::closes_byEscOrItsButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, click);
    Fixture f;
    QWidget& contrast = f.contrast();
    QTRY_VERIFY(contrast.isActiveWindow());
    // A window of the main window's, which a compositor that places windows itself can tell.
    QCOMPARE(contrast.windowHandle()->transientParent(), f->windowHandle());
    auto* close = Child<QPushButton>(contrast, "cmdClose");
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    if (click) {
        Click(close);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
    }
    // An access key clicks its button as a click is shown, a moment later.
    QTRY_VERIFY(!contrast.isVisible());
    QVERIFY(f->isVisible());
}

void TestContrastWindow::historyKeys_reachTheMainWindowsHistory_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("undoFirst"); // taken back by the menu, so that the keys redo it
    QTest::newRow("Ctrl+Z undoes") << QKeySequence(Qt::CTRL | Qt::Key_Z) << false;
    QTest::newRow("Ctrl+Shift+Z redoes") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << true;
    QTest::newRow("Ctrl+Y redoes") << QKeySequence(Qt::CTRL | Qt::Key_Y) << true;
}

void TestContrastWindow::historyKeys_reachTheMainWindowsHistory() {
    QFETCH(QKeySequence, keys);
    QFETCH(bool, undoFirst);
    Fixture f;
    const QString before = BodyText(*f.window);
    Act(f, QStringLiteral("bgc=32,0,0")); // one slider moved: one step
    const QString edited = BodyText(*f.window);
    QVERIFY(edited != before);
    if (undoFirst) {
        f.trigger("mnuEditUndo");
    }
    QWidget& contrast = f.contrast();
    contrast.activateWindow();
    QTRY_VERIFY(contrast.isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), keys[0].key(), keys[0].keyboardModifiers());
    QCOMPARE(BodyText(*f.window), undoFirst ? edited : before);
    // The report follows: the background is the page's again.
    QCOMPARE(Child<QWidget>(contrast, "sample")->palette().color(QPalette::Window),
             undoFirst ? QColor(32, 0, 0) : QColor(Qt::black));
    QVERIFY(contrast.isActiveWindow());
}

void TestContrastWindow::mainWindowKeys_answerHere_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("clipboard"); // what the clipboard holds before
    QTest::addColumn<QString>("seen");      // "body", "clipboard" or "status"
    QTest::addColumn<QString>("expected");  // the body tag's start, the clipboard or the status
    const QString bodyStart = QStringLiteral("<Body BGColor = \"#%1\"");
    QTest::newRow("Ctrl+N starts anew") << QKeySequence(Qt::CTRL | Qt::Key_N) << QString() << "body"
                                        << bodyStart.arg(QStringLiteral("000000"));
    QTest::newRow("Ctrl+Shift+V pastes a color")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V) << QStringLiteral("#123456") << "body"
        << bodyStart.arg(QStringLiteral("123456"));
    QTest::newRow("Ctrl+Alt+C copies the color")
        << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C) << QString() << "clipboard"
        << QStringLiteral("#200000");
    QTest::newRow("Ctrl+Shift+P says why no pick")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) << QString() << "status"
        << QStringLiteral("No color can be picked from the screen here.");
}

// The main window's shortcuts, pressed while the user reads the report, do what they do there.
void TestContrastWindow::mainWindowKeys_answerHere() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, seen);
    QFETCH(QString, expected);
    Fixture f;
    Act(f, QStringLiteral("bgc=32,0,0"));
    if (!clipboard.isEmpty()) {
        f.fakes.clipboard.setPlainText(clipboard);
    }
    f->ShowStatus(QString());
    QWidget& contrast = f.contrast();
    contrast.activateWindow();
    QTRY_VERIFY(contrast.isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), keys[0].key(), keys[0].keyboardModifiers());
    const QString got = seen == QLatin1String("body")        ? BodyText(*f.window)
                        : seen == QLatin1String("clipboard") ? f.fakes.clipboard.plainText()
                                                             : StatusText(*f.window);
    QVERIFY2(got.startsWith(expected), qPrintable(got));
    QVERIFY(contrast.isActiveWindow());
}

// Every access key of the window's buttons and labels is one control's; each Fix button has its
// own, and pressing it fixes that row.
void TestContrastWindow::accessKeys_oneControlEach() {
    Fixture f;
    QWidget& contrast = f.contrast();
    QMap<QKeySequence, QString> owners;
    QStringList clashes;
    const auto take = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            return;
        }
        if (owners.contains(key)) {
            clashes << owners[key] + QStringLiteral(" and ") + text;
        }
        owners.insert(key, text);
    };
    for (const QAbstractButton* button : contrast.findChildren<QAbstractButton*>()) {
        take(button->text());
    }
    for (const QLabel* label : contrast.findChildren<QLabel*>()) {
        take(label->text());
    }
    QCOMPARE(clashes, QStringList());
    for (int row = 0; row < static_cast<int>(kContrastRows); ++row) {
        auto* fix = Child<QPushButton>(contrast, QStringLiteral("fix%1").arg(row));
        QVERIFY2(!QKeySequence::mnemonic(fix->text()).isEmpty(), qPrintable(fix->text()));
    }
    const QString body = BodyText(*f.window);
    QTRY_VERIFY(contrast.isActiveWindow());
    const int visited = f.row(QStringLiteral("Visited Link on Background"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + visited), Qt::AltModifier);
    QTRY_VERIFY(BodyText(*f.window) != body);
    QCOMPARE(BodyText(*f.window).section(QStringLiteral(" VLink = \""), 0, 0),
             body.section(QStringLiteral(" VLink = \""), 0, 0));
    QVERIFY(Ratio(f.cell("ratio", visited)) >= 4.5);
}

// A screen reader is given the results as a table: one row a pair that reads its colours, then
// for each scheme its ratio, verdict, APCA contrast and, where it fails, its Fix, under the nine
// columns' headers, each named with its scheme; and the view list by its name.
void TestContrastWindow::screenReader_readsTheResultsAsATable() {
    Fixture f;
    // A dark scheme in which the visited link passes and the text does not.
    f.setDark(QStringLiteral("tc=303030 vlc=C58AF9 bgc=1E1E1E"));
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(Child<QWidget>(f.contrast(), "results"));
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), int(kContrastRows));
    QCOMPARE(cells->columnCount(), 9);
    const auto rowText = [&](int row) {
        QStringList texts;
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            texts << (cell == nullptr ? QStringLiteral("<none>") : cell->text(QAccessible::Name));
        }
        return texts;
    };
    QStringList headers;
    for (int column = 0; column < cells->columnCount(); ++column) {
        for (QAccessibleInterface* header :
             cells->cellAt(0, column)->tableCellInterface()->columnHeaderCells()) {
            headers << header->text(QAccessible::Name);
        }
    }
    QCOMPARE(headers,
             (QStringList{
                 QStringLiteral("Colors"), QStringLiteral("Contrast, light scheme"),
                 QStringLiteral("Verdict, light scheme"), QStringLiteral("APCA Lc, light scheme"),
                 QStringLiteral("Fix, light scheme"), QStringLiteral("Contrast, dark scheme"),
                 QStringLiteral("Verdict, dark scheme"), QStringLiteral("APCA Lc, dark scheme"),
                 QStringLiteral("Fix, dark scheme")}));
    const int visited = f.row(QStringLiteral("Visited Link on Background"));
    QCOMPARE(rowText(visited),
             (QStringList{
                 f.cell("pair", visited), f.cell("ratio", visited), f.cell("verdict", visited),
                 f.cell("apca", visited) + QLatin1Char(' ') + f.cell("apcaUse", visited),
                 QStringLiteral("Fix Visited Link on Background"), f.cell("ratioDark", visited),
                 f.cell("verdictDark", visited),
                 f.cell("apcaDark", visited) + QLatin1Char(' ') + f.cell("apcaUseDark", visited),
                 QString()}));
    QCOMPARE(rowText(visited).first(), QStringLiteral("Visited Link on Background"));
    // Its Fix is the button itself, which the reader can press.
    QAccessibleInterface* fixCell = cells->cellAt(visited, 4);
    QCOMPARE(fixCell->childCount(), 1);
    QCOMPARE(fixCell->child(0)->object(), f.fix(QStringLiteral("Visited Link on Background")));
    QCOMPARE(fixCell->tableCellInterface()->rowIndex(), visited);
    QCOMPARE(table->child(table->indexOfChild(fixCell)), fixCell);
    QCOMPARE(cells->cellAt(visited, 8)->childCount(), 0); // it passes in the dark: no Fix
    const int text = f.row(QStringLiteral("Text on Background"));
    QCOMPARE(rowText(text)[4], QString());
    QCOMPARE(cells->cellAt(text, 4)->childCount(), 0);
    // The dark scheme's Fix is its own button, named for its scheme.
    QCOMPARE(rowText(text).last(), QStringLiteral("Fix Text on Background in the dark scheme"));
    QAccessibleInterface* darkFix = cells->cellAt(text, 8);
    QCOMPARE(darkFix->childCount(), 1);
    QCOMPARE(darkFix->child(0)->object(),
             f.fix(QStringLiteral("Text on Background"), QStringLiteral("Dark")));

    QAccessibleInterface* views =
        QAccessible::queryAccessibleInterface(Child<QWidget>(f.contrast(), "cbViewAs"));
    QCOMPARE(views->text(QAccessible::Name), QStringLiteral("View as"));
}

// Run as a test, or as the child that shows one screen for the placement test.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("TINTORY_PLACEMENT")) {
        return PlacementChild(argc, argv);
    }
    QApplication app(argc, argv);
    TestContrastWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_contrast_window.moc"
