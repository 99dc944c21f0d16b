// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_window.h"

#include "main_window/placement.h"
#include "main_window/status_bar.h"
#include "main_window/text_area.h"
#include "platform/settings_store.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The body tag that txtBody shows at start and after a reset. Its attributes carry the start
// colours that load_showsTheStartState checks on the swatches: background #000000, link #FF00FF,
// visited link #0000FF, active link #FF0000 and text #FFFFFF. Several tests compare txtBody
// against it character for character, so any change to the order, spacing or case of the tag's
// attributes must be made here as well.
const QString kDefaultBodyTag = QStringLiteral(
    R"(<Body BGColor = "#000000" Link = "#FF00FF" VLink = "#0000FF" ALink = "#FF0000" Text = "#FFFFFF">)");

// Swatch labels show their target's colour as the WindowText role of their palette. For example,
// lbtc starts as 255, 255, 255. The background swatch lbbc is the exception: it is read from the
// Window role.
QColor TextColour(const QWidget& window, const char* label) {
    return Child<QLabel>(window, label)->palette().color(QPalette::WindowText);
}

// Reads one value from the "Settings" section of the "Tintory" store through GetSetting. The value
// comes back as a string, so placement checks compare against text such as "600".
QString Setting(const char* key) {
    return GetSetting(QStringLiteral("Tintory"), QStringLiteral("Settings"),
                      QString::fromLatin1(key));
}

// Wipes the user-scope native store that the window reads and writes. The sync makes the deletion
// reach the backing file before the next test's window starts, so a placement written by one
// test's close cannot move the next test's window.
void ClearSettings() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tintory"),
                       QStringLiteral("Tintory"));
    settings.clear();
    settings.sync();
}

} // namespace

// Each slot builds its own FakeWindow. QtTest runs initTestCase once, then init before every test
// function and before every data row, so each window starts from empty settings.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { ClearSettings(); }

    void load_showsTheStartState();
    void geometry_data();
    void geometry();
    void everyCaption_fitsItsBox();
    void textAreas_useTheDesignFont();
    void numberBoxes_haveTheirColoursAndTips();
    void fixedSize_survivesResizeAndMinimise();
    void close_writesPlacementInTwips();
    void closeMinimised_writesNothing();
    void singleText_data();
    void singleText();
    void txtBody_refusesTypedKeys_txtCSS_acceptsThem();
    void tabOrder_followsTheDesign();
    void menus_haveCaptionsKeysAndShortcuts();
    void shortcuts_clashWithNone();
    void controls_haveAccessibleNames();
    void resetDefaults_withTextSelected_movesNothing();
    void resetDefaults_withOtherTarget_loadsTextChannelsBeforeReset();
    void resetDefaults_keepsWeightListAndSelection();
    void slider_changesSelectedTargetOnly();
    void clock_data();
    void clock();
    void clock_wakesJustAfterTheMinuteTurns_data();
    void clock_wakesJustAfterTheMinuteTurns();
    void statusPanel_longText_endsInEllipsis_wholeTextInTip();
    void textArea_keepsCrLf();
};

// Turns on test mode before any QSettings object is built. It must come first because init clears
// everything in this scope before every test, and the ".qttest" check stops the whole run if the
// path is not the test one.
void TestMainWindow::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Tintory"), QStringLiteral("Tintory"));
    // Never the user's real settings.
    QVERIFY2(settings.fileName().contains(QLatin1String(".qttest")),
             qPrintable(settings.fileName()));
}

// The weight list holds 13 entries but none is chosen (index -1). The sliders and number boxes
// read 0 while the model's Text colour is 255, 255, 255, so loading does not copy the selected
// target's channels into those controls.
void TestMainWindow::load_showsTheStartState() {
    FakeWindow window;
    QCOMPARE(window->windowTitle(), QStringLiteral("Tintory"));
    QVERIFY(Child<QRadioButton>(*window, "tc")->isChecked());
    for (const char* other : {"lc", "vlc", "alc", "bgc", "hc"}) {
        QVERIFY(!Child<QRadioButton>(*window, other)->isChecked());
    }
    QCOMPARE(Child<QWidget>(*window, "lbbc")->palette().color(QPalette::Window), QColor(0, 0, 0));
    QCOMPARE(TextColour(*window, "lbtc"), QColor(255, 255, 255));
    QCOMPARE(TextColour(*window, "lblc"), QColor(255, 0, 255));
    QCOMPARE(TextColour(*window, "lbvlc"), QColor(0, 0, 255));
    QCOMPARE(TextColour(*window, "lbalc"), QColor(255, 0, 0));
    QCOMPARE(TextColour(*window, "lbhc"), QColor(255, 255, 0));
    QCOMPARE(Child<TextArea>(*window, "txtBody")->text(), kDefaultBodyTag);
    const auto* weights = Child<QComboBox>(*window, "cbweight");
    QCOMPARE(weights->count(), 13);
    QCOMPARE(weights->itemText(0), QStringLiteral("normal"));
    QCOMPARE(weights->itemText(3), QStringLiteral("lighter"));
    QCOMPARE(weights->itemText(12), QStringLiteral("900"));
    QCOMPARE(weights->currentIndex(), -1);
    QCOMPARE(weights->currentText(), QString());
    for (const char* slider : {"hsRed", "hsGreen", "hsBlue"}) {
        QCOMPARE(Child<QScrollBar>(*window, slider)->value(), 0);
    }
    for (const char* box : {"txtRed", "txtGreen", "txtBlue"}) {
        QCOMPARE(Child<QLineEdit>(*window, box)->text(), QStringLiteral("0"));
    }
    QCOMPARE(ColourOf(window->colourModel(), Target::Text), (Rgb{255, 255, 255}));
    QCOMPARE(StatusText(*window), QStringLiteral("Text Color..."));
    for (const char* box : {"ul", "lt", "ol", "b", "n"}) {
        QVERIFY(!Child<QCheckBox>(*window, box)->isChecked());
    }
}

// QWidget::geometry is relative to the parent. So tc's 8, 24 is inside Frame1, and cbweight's 24,
// 40 is inside Frame2, not in window coordinates.
void TestMainWindow::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Twips divided by 15, to the nearest pixel.
    QTest::newRow("Frame1") << "Frame1" << QRect(0, 16, 233, 193);
    QTest::newRow("Frame2") << "Frame2" << QRect(232, 16, 217, 169);
    QTest::newRow("tc in Frame1") << "tc" << QRect(8, 24, 105, 13);
    QTest::newRow("hc in Frame1") << "hc" << QRect(8, 104, 105, 13);
    QTest::newRow("lbbc square") << "lbbc" << QRect(120, 16, 97, 97);
    QTest::newRow("lbhc over the square") << "lbhc" << QRect(128, 88, 89, 17);
    QTest::newRow("hsRed") << "hsRed" << QRect(8, 120, 193, 17);
    QTest::newRow("hsBlue") << "hsBlue" << QRect(8, 168, 193, 17);
    QTest::newRow("txtGreen") << "txtGreen" << QRect(200, 144, 25, 19);
    QTest::newRow("cbweight in Frame2") << "cbweight" << QRect(24, 40, 89, 21);
    QTest::newRow("lt in Frame2") << "lt" << QRect(96, 88, 89, 13);
    QTest::newRow("Label3") << "Label3" << QRect(31, 216, 113, 17);
    QTest::newRow("txtBody") << "txtBody" << QRect(29, 232, 401, 49);
    QTest::newRow("txtCSS") << "txtCSS" << QRect(29, 304, 401, 65);
}

void TestMainWindow::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    FakeWindow window;
    // Child takes a const char*, so the row's name is turned into Latin-1 bytes first.
    QCOMPARE(Child<QWidget>(*window, name.toLatin1().constData())->geometry(), pixels);
}

// Every button and every label must be at least as wide as its size hint. The status bar panels
// (names starting "sbStatusBar") are left out because their text changes at run time and long
// texts are meant to be elided. Frame2's title is checked against the frame's width with a strict
// less-than, using font metrics.
void TestMainWindow::everyCaption_fitsItsBox() {
    FakeWindow window;
    // On failure, QVERIFY2 returns from this lambda only. The loops then go on to the next
    // control, and the test is still marked as failed; the message names the control and both
    // widths.
    const auto fits = [](const QWidget* control) {
        const QSize needed = control->sizeHint();
        QVERIFY2(needed.width() <= control->width(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                .arg(control->objectName())
                                .arg(needed.width())
                                .arg(control->width())));
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        fits(button);
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->objectName().startsWith(QLatin1String("sbStatusBar"))) {
            fits(label);
        }
    }
    const QGroupBox* frame = Child<QGroupBox>(*window, "Frame2");
    QVERIFY(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width());
    // The widest weight entry fits the closed list.
    const auto* weights = Child<QComboBox>(*window, "cbweight");
    QVERIFY(weights->sizeHint().width() <= weights->width());
}

// Both text areas use a 9.75 pt font whose first family is "MS Sans Serif", with a SansSerif style
// hint so that a system without that family still picks a sans-serif face.
void TestMainWindow::textAreas_useTheDesignFont() {
    FakeWindow window;
    for (const char* name : {"txtBody", "txtCSS"}) {
        const QFont font = Child<QWidget>(*window, name)->font();
        QCOMPARE(font.pointSizeF(), 9.75);
        QCOMPARE(font.families().value(0), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.styleHint(), QFont::SansSerif);
    }
    // Everything else keeps the smaller window font.
    QVERIFY(Child<QWidget>(*window, "tc")->font().pointSizeF() < 9.75);
}

// Each channel's box is filled with its own pure colour. The text colour differs per box: the red
// box uses the window's Button colour, the green box uses WindowText, and the blue box uses white.
// Each tooltip names the box's channel.
void TestMainWindow::numberBoxes_haveTheirColoursAndTips() {
    FakeWindow window;
    const QPalette system = window->palette();
    struct Expected {
        const char* name;
        QColor base;
        QColor text;
        const char* tip;
    };
    for (const Expected& box :
         {Expected{"txtRed", QColor(255, 0, 0), system.color(QPalette::Button), "Red"},
          Expected{"txtGreen", QColor(0, 255, 0), system.color(QPalette::WindowText), "Green"},
          Expected{"txtBlue", QColor(0, 0, 255), QColor(255, 255, 255), "Blue"}}) {
        const auto* edit = Child<QLineEdit>(*window, box.name);
        QCOMPARE(edit->palette().color(QPalette::Base), box.base);
        QCOMPARE(edit->palette().color(QPalette::Text), box.text);
        QCOMPARE(edit->toolTip(), QString::fromLatin1(box.tip));
    }
}

// The sizes add up: the height is the menu bar plus 395, the central widget is 377 high, and the
// status bar is 18 high (377 + 18 = 395). The status bar's bottom row is the window's last pixel
// row.
void TestMainWindow::fixedSize_survivesResizeAndMinimise() {
    FakeWindow window;
    const QSize fixed = window->size();
    QCOMPARE(fixed.width(), 459);
    QCOMPARE(fixed.height(), window->menuBar()->height() + 395);
    QCOMPARE(window->centralWidget()->size(), QSize(459, 377));
    QCOMPARE(window->statusBar()->height(), 18);
    QCOMPARE(window->statusBar()->geometry().bottom(), window->height() - 1);

    // Resizing larger, resizing smaller, and minimising then restoring must all leave the size at
    // what it was at start. The window also offers no maximise button.
    window->resize(800, 700);
    QCOMPARE(window->size(), fixed);
    window->resize(100, 100);
    QCOMPARE(window->size(), fixed);
    window->showMinimized();
    window->showNormal();
    QCOMPARE(window->size(), fixed);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Moving a window is applied asynchronously by the window manager, so QTRY waits for the frame to
// arrive at 40, 30. Placement is then stored in twips at 15 per pixel: 40 × 15 = 600 and 30 × 15 =
// 450. Width and height use the outer frame, decorations included.
void TestMainWindow::close_writesPlacementInTwips() {
    FakeWindow window;
    window->move(40, 30);
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(40, 30));
    const QRect outer = window->frameGeometry();
    QVERIFY(window->close());
    QCOMPARE(Setting("MainLeft"), QStringLiteral("600"));
    QCOMPARE(Setting("MainTop"), QStringLiteral("450"));
    QCOMPARE(Setting("MainWidth"), QString::number(outer.width() * 15));
    QCOMPARE(Setting("MainHeight"), QString::number(outer.height() * 15));
}

// init has already cleared the store, so an empty key list after closing a minimised window proves
// that the close wrote nothing. QTRY waits because minimising is asynchronous.
void TestMainWindow::closeMinimised_writesNothing() {
    FakeWindow window;
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    QVERIFY(window->close());
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tintory"),
                       QStringLiteral("Tintory"));
    QCOMPARE(settings.allKeys(), QStringList());
}

void TestMainWindow::singleText_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("comma");
    QTest::newRow("whole number") << 7005.0f << "7005";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative") << -120.0f << "-120";
    QTest::newRow("fraction uses the separator") << 7.5f << "7,5";
    QTest::newRow("no exponent for large values") << 30000000.0f << "30000000";
}

void TestMainWindow::singleText() {
    QFETCH(float, value);
    QFETCH(QString, comma);
    QCOMPARE(SingleText(value, QLatin1Char(',')), comma);
}

// Typed letters and Backspace leave txtBody's text untouched, but selecting by keyboard stays
// possible. txtCSS takes typing; the cursor is moved to the end first because the check is
// endsWith.
void TestMainWindow::txtBody_refusesTypedKeys_txtCSS_acceptsThem() {
    FakeWindow window;
    auto* body = Child<TextArea>(*window, "txtBody");
    body->setFocus();
    QTest::keyClicks(body, QStringLiteral("xyz"));
    QTest::keyClick(body, Qt::Key_Backspace);
    QCOMPARE(body->text(), kDefaultBodyTag);
    QVERIFY(body->textInteractionFlags() & Qt::TextSelectableByKeyboard);

    auto* css = Child<TextArea>(*window, "txtCSS");
    css->setFocus();
    css->moveCursor(QTextCursor::End);
    QTest::keyClicks(css, QStringLiteral("xyz"));
    QVERIFY(css->text().endsWith(QLatin1String("xyz")));
}

void TestMainWindow::tabOrder_followsTheDesign() {
    FakeWindow window;
    // As the window reads: targets, sliders, number boxes, decoration boxes, weight, texts.
    const QStringList expected{
        QStringLiteral("tc"),      QStringLiteral("lc"),       QStringLiteral("vlc"),
        QStringLiteral("alc"),     QStringLiteral("bgc"),      QStringLiteral("hc"),
        QStringLiteral("hsRed"),   QStringLiteral("hsGreen"),  QStringLiteral("hsBlue"),
        QStringLiteral("txtRed"),  QStringLiteral("txtGreen"), QStringLiteral("txtBlue"),
        QStringLiteral("ul"),      QStringLiteral("lt"),       QStringLiteral("ol"),
        QStringLiteral("b"),       QStringLiteral("n"),        QStringLiteral("cbweight"),
        QStringLiteral("txtBody"), QStringLiteral("txtCSS")};
    // Walks the focus chain from tc until it comes back round to tc. It keeps each expected name
    // the first time it appears and skips frames, labels and any other widget, so the list records
    // only the order of the expected controls.
    QStringList chain;
    QWidget* widget = Child<QWidget>(*window, "tc");
    do {
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName())) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != QLatin1String("tc"));
    QCOMPARE(chain, expected);
    // A place in the focus chain does not by itself make Tab stop at a widget; the focus policy
    // must also include TabFocus.
    for (const char* name : {"hsRed", "txtBody", "txtCSS"}) {
        QVERIFY(Child<QWidget>(*window, name)->focusPolicy() & Qt::TabFocus);
    }
}

// Flattens the menus into one list in menu order. Each menu becomes "name=title", each item
// becomes "name=text|shortcut", and separators become "-". Any reordering, renamed caption, moved
// accelerator or changed shortcut therefore fails the single comparison.
void TestMainWindow::menus_haveCaptionsKeysAndShortcuts() {
    FakeWindow window;
    QStringList seen;
    for (QAction* menuAction : window->menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        seen << menu->objectName() + QLatin1Char('=') + menu->title();
        for (QAction* item : menu->actions()) {
            seen << item->objectName() + QLatin1Char('=') +
                        (item->isSeparator() ? QStringLiteral("-") : item->text()) +
                        QLatin1Char('|') + item->shortcut().toString();
        }
    }
    QCOMPARE(seen, (QStringList{
                       QStringLiteral("mnuFile=&File"),
                       QStringLiteral("mnuFileNew=&New|Ctrl+N"),
                       QStringLiteral("mnuFileOpen=&Open...|Ctrl+O"),
                       QStringLiteral("mnuFileOpenRecent=Open &Recent|"),
                       QStringLiteral("mnuFileSave=&Save|Ctrl+S"),
                       QStringLiteral("mnuFileExportPalette=&Export Palette...|"),
                       QStringLiteral("line1=-|"),
                       QStringLiteral("mnuFilePreview=&Preview...|Ctrl+P"),
                       QStringLiteral("mnuFileApplyColors=Appl&y Colors to Page...|Ctrl+Shift+A"),
                       QStringLiteral("mnuFilePreviewOpened=Preview Opene&d Page...|Ctrl+Shift+O"),
                       QStringLiteral("mnuFileBar2=-|"),
                       QStringLiteral("mnuFileExit=E&xit|"),
                       QStringLiteral("mnuEdit=&Edit"),
                       QStringLiteral("mnuEditUndo=&Undo|Ctrl+Z"),
                       QStringLiteral("mnuEditRedo=&Redo|Ctrl+Shift+Z"),
                       QStringLiteral("mnuEditBar0=-|"),
                       QStringLiteral("mnuEditCopyBodyTag=Copy &Body Tag|"),
                       QStringLiteral("menuEditCopyCSS=Copy &CSS|"),
                       QStringLiteral("mnuEditCopyModernCSS=Copy &Modern CSS|"),
                       QStringLiteral("mnuEditBar1=-|"),
                       QStringLiteral("mnuEditPasteColor=&Paste Color|Ctrl+Shift+V"),
                       QStringLiteral("mnuEditCopyColor=Copy Co&lor|Ctrl+Alt+C"),
                       QStringLiteral("mnuEditCopyColorAs=Copy Color &As|"),
                       QStringLiteral("mnuEditChooseColor=C&hoose Color...|Ctrl+Shift+C"),
                       QStringLiteral("mnuEditPickColor=Pic&k Color from Screen|Ctrl+Shift+P"),
                       QStringLiteral("mnuView=&View"),
                       QStringLiteral("mnuViewLightScheme=&Light Scheme|Ctrl+1"),
                       QStringLiteral("mnuViewDarkScheme=&Dark Scheme|Ctrl+2"),
                       QStringLiteral("mnuTools=&Tools"),
                       QStringLiteral("mnuToolsContrastCheck=&Contrast Check...|Ctrl+K"),
                       QStringLiteral("mnuHelp=&Help"),
                       QStringLiteral("mnuHelpGuide=Tintory &Guide|F1"),
                       QStringLiteral("mnuHelpAbout=&About |"),
                   }));
}

// Each key is one item's, and none takes a key that the text boxes answer for their text.
void TestMainWindow::shortcuts_clashWithNone() {
    // A standard key can map to several sequences on one platform, so all of them are gathered.
    // For example, Copy Color uses Ctrl+Alt+C so that it does not take Copy's Ctrl+C from the text
    // boxes.
    FakeWindow window;
    QList<QKeySequence> textKeys;
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll}) {
        textKeys << QKeySequence::keyBindings(key);
    }
    QMap<QKeySequence, QString> owners;
    QStringList clashes;
    // A key counts as a clash if an earlier action already owns it or if it is one of the text
    // keys. The insert replaces the owner, so a third use of the same key is also reported.
    for (const QAction* item : window->findChildren<QAction*>()) {
        for (const QKeySequence& key : item->shortcuts()) {
            if (owners.contains(key) || textKeys.contains(key)) {
                clashes << key.toString() + QLatin1Char(' ') + item->objectName();
            }
            owners.insert(key, item->objectName());
        }
    }
    QCOMPARE(clashes, QStringList());
}

void TestMainWindow::controls_haveAccessibleNames() {
    FakeWindow window;
    // queryAccessibleInterface can return null. In that case the lambda gives an empty name, so
    // the comparison fails instead of the test dereferencing null.
    const auto name = [&](const char* control) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(Child<QWidget>(*window, control));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name("hsRed"), QStringLiteral("Red"));
    QCOMPARE(name("hsBlue"), QStringLiteral("Blue"));
    QCOMPARE(name("txtGreen"), QStringLiteral("Green"));
    QCOMPARE(name("vlc"), QStringLiteral("Visited Link Color"));
    QCOMPARE(name("lt"), QStringLiteral("Line Through"));
    QCOMPARE(name("lbhc"), QStringLiteral("Hover Color"));
    QCOMPARE(name("cbweight"), QStringLiteral("Weight:"));
    QCOMPARE(name("txtBody"), QStringLiteral("Body Tag:"));
    QCOMPARE(name("txtCSS"), QStringLiteral("Cascading Style Sheet:"));
}

// With Text already the selected target, ResetDefaults moves no control and leaves the status text
// as it was. Yet the model's Text colour and txtBody are back at their defaults, even though the
// slider still reads 40.
void TestMainWindow::resetDefaults_withTextSelected_movesNothing() {
    FakeWindow window;
    Child<QScrollBar>(*window, "hsGreen")->setValue(40);
    window->ShowStatus(QStringLiteral("kept"));
    window->ResetDefaults();
    QCOMPARE(StatusText(*window), QStringLiteral("kept"));
    QCOMPARE(Child<QScrollBar>(*window, "hsGreen")->value(), 40);
    QCOMPARE(Child<QLineEdit>(*window, "txtGreen")->text(), QStringLiteral("40"));
    QCOMPARE(ColourOf(window->colourModel(), Target::Text), (Rgb{255, 255, 255}));
    QCOMPARE(Child<TextArea>(*window, "txtBody")->text(), kDefaultBodyTag);
}

// The sliders first load the Text target's channels as they stood before the reset (5, 255, 255),
// and only then is the model reset. As a result, the controls show 5, 255, 255 while every target
// in the model holds its default.
void TestMainWindow::resetDefaults_withOtherTarget_loadsTextChannelsBeforeReset() {
    FakeWindow window;
    Child<QScrollBar>(*window, "hsRed")->setValue(5); // Text becomes 5, 255, 255
    Child<QRadioButton>(*window, "lc")->setChecked(true);
    QCOMPARE(StatusText(*window), QStringLiteral("Link Color..."));
    Child<QScrollBar>(*window, "hsGreen")->setValue(77); // Link becomes 255, 77, 255
    window->ResetDefaults();
    QVERIFY(Child<QRadioButton>(*window, "tc")->isChecked());
    QCOMPARE(StatusText(*window), QStringLiteral("Text Color..."));
    // The sliders show the Text target as it was before the reset, the model its defaults.
    QCOMPARE(Child<QScrollBar>(*window, "hsRed")->value(), 5);
    QCOMPARE(Child<QScrollBar>(*window, "hsGreen")->value(), 255);
    QCOMPARE(Child<QScrollBar>(*window, "hsBlue")->value(), 255);
    QCOMPARE(Child<QLineEdit>(*window, "txtRed")->text(), QStringLiteral("5"));
    for (Target target : kAllTargets) {
        QCOMPARE(ColourOf(window->colourModel(), target), DefaultColour(target));
    }
    QCOMPARE(Child<TextArea>(*window, "txtBody")->text(), kDefaultBodyTag);
}

// Index 10 is "700", counting from "normal" at 0 up to "900" at 12. Two resets in a row must
// neither add the entries again nor clear the choice.
void TestMainWindow::resetDefaults_keepsWeightListAndSelection() {
    FakeWindow window;
    auto* weights = Child<QComboBox>(*window, "cbweight");
    weights->setCurrentIndex(10);
    window->ResetDefaults();
    window->ResetDefaults();
    QCOMPARE(weights->count(), 13);
    QCOMPARE(weights->currentText(), QStringLiteral("700"));
}

// Traced by keys: setValue(4), then Right gives 5 (one step). PageDown gives 30 (a page of 25).
// PageUp, Left and Right bring it back to 5. The body tag writes 5 as two upper-case hex digits,
// so the text colour becomes "#05FFFF".
void TestMainWindow::slider_changesSelectedTargetOnly() {
    FakeWindow window;
    auto* red = Child<QScrollBar>(*window, "hsRed");
    red->setFocus();
    red->setValue(4);
    QTest::keyClick(red, Qt::Key_Right); // one step, as a user would
    QCOMPARE(red->value(), 5);
    QTest::keyClick(red, Qt::Key_PageDown);
    QCOMPARE(red->value(), 30);
    QTest::keyClick(red, Qt::Key_PageUp);
    QTest::keyClick(red, Qt::Key_Left);
    QTest::keyClick(red, Qt::Key_Right);
    QCOMPARE(Child<QLineEdit>(*window, "txtRed")->text(), QStringLiteral("5"));
    QCOMPARE(ColourOf(window->colourModel(), Target::Text), (Rgb{5, 255, 255}));
    QCOMPARE(TextColour(*window, "lbtc"), QColor(5, 255, 255));
    QVERIFY(Child<TextArea>(*window, "txtBody")->text().endsWith(QLatin1String("\"#05FFFF\">")));

    // After switching to the background target, setting blue to 128 gives 0, 0, 128, written as
    // "#000080". The Text colour keeps its 5, 255, 255, so the sliders change only the selected
    // target.
    Child<QRadioButton>(*window, "bgc")->setChecked(true);
    QCOMPARE(StatusText(*window), QStringLiteral("Background..."));
    Child<QScrollBar>(*window, "hsBlue")->setValue(128);
    QCOMPARE(Child<QWidget>(*window, "lbbc")->palette().color(QPalette::Window), QColor(0, 0, 128));
    QVERIFY(Child<TextArea>(*window, "txtBody")
                ->text()
                .startsWith(QLatin1String("<Body BGColor = \"#000080\" ")));
    QCOMPARE(ColourOf(window->colourModel(), Target::Text), (Rgb{5, 255, 255}));
    QCOMPARE(StatusText(*window), QStringLiteral("Background..."));
}

// Each row gives a locale, the hours-and-minutes format derived from it, and the date and time
// texts just before and just after midnight, each in that locale's short formats.
void TestMainWindow::clock_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("nextDate");
    QTest::addColumn<QString>("nextTime");
    QTest::newRow("C drops seconds") << QLocale::c() << "HH:mm"
                                     << "31 Dec 2023"
                                     << "23:59"
                                     << "1 Jan 2024"
                                     << "00:00";
    QTest::newRow("en_US keeps AM/PM")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "h:mm AP"
        << "12/31/23"
        << "11:59 PM"
        << "1/1/24"
        << "12:00 AM";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "HH:mm"
                           << "31.12.23"
                           << "23:59"
                           << "01.01.24"
                           << "00:00";
}

// The panels of a clock that runs from just before midnight on New Year's Eve: the date and the
// hours and minutes in the locale's short formats, and both anew once the minute has turned.
void TestMainWindow::clock() {
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, nextDate);
    QFETCH(QString, nextTime);
    QCOMPARE(HoursAndMinutesFormat(locale), format);

    FakeWindow window;
    // The fake clock starts 300 ms before the new year and runs at real speed. Each call returns
    // start plus the time measured by the copy of running captured in the lambda, which was
    // started before being copied.
    const QDateTime start(QDate(2023, 12, 31), QTime(23, 59, 59, 700));
    QElapsedTimer running;
    running.start();
    auto* bar = qobject_cast<StatusBar*>(window->statusBar());
    QVERIFY(bar != nullptr);
    bar->setClock({[start, running] { return start.addMSecs(running.elapsed()); },
                   [locale] { return locale; }});
    const auto* datePanel = Child<QLabel>(*window, "sbStatusBarPanel2");
    const auto* timePanel = Child<QLabel>(*window, "sbStatusBarPanel3");
    QCOMPARE(datePanel->text(), date);
    QCOMPARE(timePanel->text(), time);
    // The turn comes about 350 ms in (300 ms to the minute plus 50 ms), well inside the 2000 ms
    // limit. The date is checked only after the time has changed.
    QTRY_COMPARE_WITH_TIMEOUT(timePanel->text(), nextTime, 2000);
    QCOMPARE(datePanel->text(), nextDate);
}

// Each expected wake time is the time to the next minute plus 50 ms. 23:59:59.700 is 300 ms from
// the turn, giving 350. Exactly 12:00:00.000 waits a full minute, giving 60050. 12:00:30.999 is
// 29001 ms from the turn, giving 29051.
void TestMainWindow::clock_wakesJustAfterTheMinuteTurns_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("wakeInMs");
    QTest::newRow("300 ms before the turn") << QTime(23, 59, 59, 700) << 350;
    QTest::newRow("on the turn") << QTime(12, 0, 0, 0) << 60050;
    QTest::newRow("half way, odd milliseconds") << QTime(12, 0, 30, 999) << 29051;
}

// One wake-up a minute, 50 ms after the minute turns as the clock tells it, milliseconds and all.
void TestMainWindow::clock_wakesJustAfterTheMinuteTurns() {
    QFETCH(QTime, now);
    QFETCH(int, wakeInMs);
    FakeWindow window;
    auto* bar = qobject_cast<StatusBar*>(window->statusBar());
    QVERIFY(bar != nullptr);
    const QDateTime fixed(QDate(2023, 12, 31), now);
    QElapsedTimer since;
    since.start();
    bar->setClock({[fixed] { return fixed; }, [] { return QLocale::c(); }});
    // The timer is found by its object name. It must be single-shot, so it is armed again for each
    // minute rather than firing at a fixed period.
    const auto* timer = bar->findChild<QTimer*>(QStringLiteral("tmrClock"));
    QVERIFY(timer != nullptr);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // Less only by the time that has passed since the clock was set (a loaded machine's too).
    const int remaining = timer->remainingTime();
    const qint64 passed = since.elapsed();
    QVERIFY2(remaining <= wakeInMs && remaining >= wakeInMs - passed - 1,
             qPrintable(QStringLiteral("wakes in %1 ms, %2 ms after the clock was set")
                            .arg(remaining)
                            .arg(passed)));
}

// A text wider than the status panel is drawn up to an ellipsis, not cut off at the panel's edge,
// and the whole of it is the panel's tooltip; a text that fits has no tooltip.
void TestMainWindow::statusPanel_longText_endsInEllipsis_wholeTextInTip() {
    // The window is shown and exposed so that grab renders the panel as it really draws. The
    // label's text and tooltip must both hold the whole string.
    FakeWindow window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get()));
    auto* panel = Child<QLabel>(*window, "sbStatusBarPanel1");
    const QString longText = QStringLiteral(
        "rgba(12, 34, 56, 0.5) is see-through: a page color must be opaque, whatever it says");
    window->ShowStatus(longText);
    QCOMPARE(panel->text(), longText);
    QCOMPARE(panel->toolTip(), longText);
    // What the panel shows: the start of the text and an ellipsis, in the panel's own look.
    const QRect area = panel->contentsRect().adjusted(panel->indent(), 0, -panel->indent(), 0);
    const QString shown = panel->fontMetrics().elidedText(longText, Qt::ElideRight, area.width());
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // A plain QLabel given the panel's font, palette, frame, indent and size, but holding the
    // already elided text, gives the expected picture. Both images are converted to RGB32 so that
    // only colour pixels are compared.
    QLabel expected;
    expected.setFont(panel->font());
    expected.setPalette(panel->palette());
    expected.setFrameShape(panel->frameShape());
    expected.setFrameShadow(panel->frameShadow());
    expected.setIndent(panel->indent());
    expected.setFixedSize(panel->size());
    expected.setText(shown);
    QCOMPARE(panel->grab().toImage().convertToFormat(QImage::Format_RGB32),
             expected.grab().toImage().convertToFormat(QImage::Format_RGB32));

    // A text that fits clears the tooltip that the long text set.
    window->ShowStatus(QStringLiteral("Link Color..."));
    QCOMPARE(panel->toolTip(), QString());
}

void TestMainWindow::textArea_keepsCrLf() {
    TextArea area;
    // Three CR LF pairs make three line breaks and four blocks ("one", "two", an empty one,
    // "three"). The text must also come back out with its CR LF pairs unchanged.
    const QString text = QStringLiteral("one\r\ntwo\r\n\r\nthree");
    area.setText(text);
    QCOMPARE(area.text(), text);
    QCOMPARE(area.document()->blockCount(), 4);
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
