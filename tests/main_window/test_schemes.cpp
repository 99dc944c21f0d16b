// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two schemes: View switches which one the sliders, swatches and colour commands
// edit, the texts stay the light scheme's, and Undo, Redo and New cover both.

#include "fake_window.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>

using namespace tintory;
using namespace tintory::testing;

namespace {

const QString kDefaultBodyTag = QStringLiteral(
    R"(<Body BGColor = "#000000" Link = "#FF00FF" VLink = "#0000FF" ALink = "#FF0000" Text = "#FFFFFF">)");

QAction* Item(const FakeWindow& f, const char* name) {
    return f->findChild<QAction*>(QString::fromLatin1(name));
}

// The swatch's colour of a target, by its option button's name.
QString Swatch(const QWidget& window, const char* button) {
    for (const TargetControl& target : kTargetControls) {
        if (target.button == button) {
            return target.target == Target::Background
                       ? Child<QWidget>(window, "lbbc")->palette().color(QPalette::Window).name()
                       : Child<QLabel>(window, Latin1(target.swatch))
                             ->palette()
                             .color(QPalette::WindowText)
                             .name();
        }
    }
    return {};
}

QString Sliders(const QWidget& window) {
    QStringList values;
    for (const char* slider : {"hsRed", "hsGreen", "hsBlue"}) {
        values << QString::number(Child<QScrollBar>(window, slider)->value());
    }
    return values.join(QLatin1Char(','));
}

// Paste Color of the text on the target, one step of Undo.
void Paste(FakeWindow& f, const char* target, const QString& text) {
    Click(*f.window, target);
    f.fakes.clipboard.texts = {text};
    f.trigger("mnuEditPasteColor");
}

// The window with keyboard focus, so that menu shortcuts reach it as they reach a user's.
struct ActiveWindow : FakeWindow {
    ActiveWindow() {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qFatal("the main window did not become active");
        }
    }
};

} // namespace

class TestSchemes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void darkEdits_showInTheFrameAndLeaveTheTextsLight();
    void keys_switchInEitherWindow_data();
    void keys_switchInEitherWindow();
    void pasteColor_readsTheEditedPartOfLightDark_data();
    void pasteColor_readsTheEditedPartOfLightDark();
    void undoAndRedo_showTheSchemeTheyChange();
    void new_leavesTheDarkSchemeFollowing();
};

// Sliders, Paste Color and Choose Color in the dark scheme: the swatches, the sliders and the
// copied colour are the dark scheme's, the texts stay byte for byte, and the light scheme shows
// again as it was.
void TestSchemes::darkEdits_showInTheFrameAndLeaveTheTextsLight() {
    FakeWindow f;
    const QWidget& w = *f.window;
    const QString style = CssText(w);
    f.trigger("mnuViewDarkScheme");
    QVERIFY(Item(f, "mnuViewDarkScheme")->isChecked());
    QVERIFY(!Item(f, "mnuViewLightScheme")->isChecked());
    // It follows the light one: the Link target shows its light colour on the sliders.
    Click(w, "lc");
    QCOMPARE(Sliders(w), QStringLiteral("255,0,255"));
    Act(f, QStringLiteral("lc=1,2,3 hc=10,20,30"));
    Click(w, "bgc");
    f.fakes.clipboard.texts = {QStringLiteral("#123456")};
    f.trigger("mnuEditPasteColor");
    QCOMPARE(Sliders(w), QStringLiteral("18,52,86"));
    Click(w, "tc");
    f.fakes.colourDialog.answer = QColor(0xE0, 0xE0, 0xD0);
    f.trigger("mnuEditChooseColor");
    f.trigger("mnuEditCopyColor");
    QCOMPARE(f.fakes.clipboard.plainText(), QStringLiteral("#E0E0D0"));

    QCOMPARE(BodyText(w), kDefaultBodyTag);
    QCOMPARE(CssText(w), style);
    QCOMPARE(Swatch(w, "lc"), QStringLiteral("#010203"));
    QCOMPARE(Swatch(w, "hc"), QStringLiteral("#0a141e"));
    QCOMPARE(Swatch(w, "bgc"), QStringLiteral("#123456"));
    QCOMPARE(Swatch(w, "tc"), QStringLiteral("#e0e0d0"));
    QCOMPARE(Swatch(w, "vlc"), QStringLiteral("#0000ff"));
    f.trigger("mnuEditCopyModernCSS");
    QCOMPARE(f.fakes.clipboard.plainText().split(QStringLiteral("\r\n")).mid(0, 3),
             (QStringList{
                 QStringLiteral(":root { color-scheme: light dark; }"),
                 QStringLiteral("body { color: light-dark(#FFFFFF, #E0E0D0); "
                                "background-color: light-dark(#000000, #123456); }"),
                 QStringLiteral("a:link { color: light-dark(#FF00FF, #010203); }"),
             }));

    // Back in the light scheme, the selected Text target's light colour on the sliders.
    f.trigger("mnuViewLightScheme");
    QCOMPARE(Sliders(w), QStringLiteral("255,255,255"));
    QCOMPARE(Swatch(w, "lc"), QStringLiteral("#ff00ff"));
    QCOMPARE(Swatch(w, "bgc"), QStringLiteral("#000000"));
    f.trigger("mnuEditCopyColor");
    QCOMPARE(f.fakes.clipboard.plainText(), QStringLiteral("#FFFFFF"));
    QCOMPARE(BodyText(w), kDefaultBodyTag);
}

void TestSchemes::keys_switchInEitherWindow_data() {
    QTest::addColumn<bool>("contrast"); // pressed in the contrast window
    QTest::newRow("main window") << false;
    QTest::newRow("contrast window") << true;
}

// Ctrl+2 and Ctrl+1 switch; the title names the dark scheme while it is edited, the status line
// says which is edited, and switching leaves nothing to undo.
void TestSchemes::keys_switchInEitherWindow() {
    QFETCH(bool, contrast);
    ActiveWindow f;
    QWidget* keys = f.window.get();
    if (contrast) {
        f.trigger("mnuToolsContrastCheck");
        keys = Child<QWidget>(*f.window, "frmContrast");
        keys->activateWindow();
        QTRY_VERIFY(keys->isActiveWindow());
    }
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    };
    press(Qt::Key_2);
    QCOMPARE(f->windowTitle(), QStringLiteral("Tintory - Dark Scheme"));
    QCOMPARE(StatusText(*f.window), QStringLiteral("Editing the dark scheme"));
    QVERIFY(Item(f, "mnuViewDarkScheme")->isChecked());
    QVERIFY(!Item(f, "mnuEditUndo")->isEnabled());
    press(Qt::Key_1);
    QCOMPARE(f->windowTitle(), QStringLiteral("Tintory"));
    QCOMPARE(StatusText(*f.window), QStringLiteral("Editing the light scheme"));
    QVERIFY(Item(f, "mnuViewLightScheme")->isChecked());
    QVERIFY(!Item(f, "mnuEditUndo")->isEnabled());
    QVERIFY(keys->isActiveWindow());
}

void TestSchemes::pasteColor_readsTheEditedPartOfLightDark_data() {
    QTest::addColumn<QString>("scheme"); // the View item
    QTest::addColumn<QString>("swatch");
    QTest::newRow("light") << "mnuViewLightScheme"
                           << "#111111";
    QTest::newRow("dark") << "mnuViewDarkScheme"
                          << "#222222";
}

void TestSchemes::pasteColor_readsTheEditedPartOfLightDark() {
    QFETCH(QString, scheme);
    QFETCH(QString, swatch);
    FakeWindow f;
    f.trigger(qPrintable(scheme));
    Click(*f.window, "lc");
    f.fakes.clipboard.texts = {QStringLiteral("light-dark(#111111, #222222)")};
    f.trigger("mnuEditPasteColor");
    QCOMPARE(Swatch(*f.window, "lc"), swatch);
}

// Each step taken back or forth shows the scheme whose colour comes back, with its target
// selected and its colour on the sliders; the texts follow the light scheme alone.
void TestSchemes::undoAndRedo_showTheSchemeTheyChange() {
    FakeWindow f;
    const QWidget& w = *f.window;
    Paste(f, "lc", QStringLiteral("#010203"));
    const QString lightBody = BodyText(w);
    f.trigger("mnuViewDarkScheme");
    Paste(f, "bgc", QStringLiteral("#282828"));
    Click(w, "tc");
    f.trigger("mnuViewLightScheme");

    f.trigger("mnuEditUndo");
    QCOMPARE(f->windowTitle(), QStringLiteral("Tintory - Dark Scheme"));
    QCOMPARE(StatusText(w), QStringLiteral("Editing the dark scheme"));
    QVERIFY(Item(f, "mnuViewDarkScheme")->isChecked());
    QCOMPARE(TargetButtonOf(w), QStringLiteral("bgc"));
    QCOMPARE(Sliders(w), QStringLiteral("0,0,0"));
    QCOMPARE(Swatch(w, "bgc"), QStringLiteral("#000000"));
    QCOMPARE(BodyText(w), lightBody);

    f.trigger("mnuViewLightScheme");
    f.trigger("mnuEditRedo");
    QVERIFY(Item(f, "mnuViewDarkScheme")->isChecked());
    QCOMPARE(Sliders(w), QStringLiteral("40,40,40"));
    QCOMPARE(Swatch(w, "bgc"), QStringLiteral("#282828"));
    QCOMPARE(BodyText(w), lightBody);

    // The light step taken back while the dark scheme follows: the dark one shows it too.
    f.trigger("mnuEditUndo");
    f.trigger("mnuEditUndo");
    QVERIFY(Item(f, "mnuViewDarkScheme")->isChecked());
    QCOMPARE(Swatch(w, "lc"), QStringLiteral("#ff00ff"));
    QCOMPARE(BodyText(w), kDefaultBodyTag);
    f.trigger("mnuEditRedo");
    f.trigger("mnuEditRedo");
    // A light step taken back while the dark scheme is set apart shows the light scheme.
    f.trigger("mnuViewLightScheme");
    Paste(f, "lc", QStringLiteral("#090909"));
    f.trigger("mnuViewDarkScheme");
    f.trigger("mnuEditUndo");
    QCOMPARE(f->windowTitle(), QStringLiteral("Tintory"));
    QVERIFY(Item(f, "mnuViewLightScheme")->isChecked());
    QCOMPARE(TargetButtonOf(w), QStringLiteral("lc"));
    QCOMPARE(Sliders(w), QStringLiteral("1,2,3"));
    QCOMPARE(BodyText(w), lightBody);
}

// New resets the light scheme and lets the dark one follow it again: Copy Modern CSS gives the
// one scheme's text as it always has.
void TestSchemes::new_leavesTheDarkSchemeFollowing() {
    FakeWindow f;
    const QWidget& w = *f.window;
    f.trigger("mnuEditCopyModernCSS");
    const QString modern = f.fakes.clipboard.plainText();
    f.trigger("mnuViewDarkScheme");
    Act(f, QStringLiteral("lc=1,2,3"));
    f.trigger("mnuViewLightScheme");
    Act(f, QStringLiteral("vlc=4,5,6"));
    f.trigger("mnuFileNew");
    QCOMPARE(BodyText(w), kDefaultBodyTag);
    f.trigger("mnuEditCopyModernCSS");
    QCOMPARE(f.fakes.clipboard.plainText(), modern);
    f.trigger("mnuViewDarkScheme");
    QCOMPARE(Swatch(w, "lc"), QStringLiteral("#ff00ff"));
    QCOMPARE(Swatch(w, "vlc"), QStringLiteral("#0000ff"));
}

QTEST_MAIN(TestSchemes)
#include "test_schemes.moc"
