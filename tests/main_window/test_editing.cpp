// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_window.h"

#include "model/number_text.h"

#include <QLocale>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

using namespace tintory;
using namespace tintory::testing;

namespace {

const QString kDefaultRule = QStringLiteral("a:hover { color: #FFFF00}");

// Collects the decoration boxes that are checked, always in the fixed order ul, lt, ol, b, n and
// not in click order, so tests can compare the result with an ordered expected list.
QStringList CheckedBoxes(const QWidget& window) {
    QStringList checked;
    for (const char* name : {"ul", "lt", "ol", "b", "n"}) {
        if (Child<QCheckBox>(window, name)->isChecked()) {
            checked << QString::fromLatin1(name);
        }
    }
    return checked;
}

// Reads the three sliders in red, green, blue order, as the expected lists write them.
QList<int> SliderValues(const QWidget& window) {
    return {Child<QScrollBar>(window, "hsRed")->value(),
            Child<QScrollBar>(window, "hsGreen")->value(),
            Child<QScrollBar>(window, "hsBlue")->value()};
}

} // namespace

// Data-driven Qt Test: each slot ending in _data fills a table with addColumn and newRow, and its
// matching slot runs once per row, reading the columns back with QFETCH.
class TestEditing : public QObject {
    Q_OBJECT
private slots:
    // Closing a window writes its placement: to Qt's test location, never the user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void numberBox_data();
    void numberBox();
    void target_chosen_showsItsStatus_data();
    void target_chosen_showsItsStatus();
    void target_link_loadsItsChannels();
    void target_equalToSliders_regeneratesNothing();
    void channel_showsInItsPlaceOfTheTexts_data();
    void channel_showsInItsPlaceOfTheTexts();
    void hoverRed10_givesHexAndRule();
    void hoverBlueToZero_givesTwoDigits();
    void startUp_styleSheetText();
    void decorationCascade_data();
    void decorationCascade();
    void allFour_anyClickOrder_data();
    void allFour_anyClickOrder();
    void weight_leavesStatus_andSurvivesDecorationsAndReset();
    void randomUserSession();
};

void TestEditing::numberBox_data() {
    QTest::addColumn<int>("sliderBefore");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("typed"); // key by key, else set whole as by a paste
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("slider");

    // Typed key by key, "2" gives 2 and "25" gives 25; only the third key makes 256, which is out
    // of range and resets to 0.
    QTest::newRow("256 typed: the last key resets") << 0 << "256" << true << "0" << 0;
    QTest::newRow("-1 pasted") << 100 << "-1" << false << "0" << 0;
    QTest::newRow("empty box") << 100 << "" << false << "0" << 0;
    QTest::newRow("007 with slider at 0") << 0 << "007" << false << "7" << 7;
    QTest::newRow("07 with slider at 7 stays as typed") << 7 << "07" << false << "07" << 7;
    QTest::newRow("12.5 pasted") << 0 << "12.5" << false << "12" << 12;
    // Typing "12." already puts the slider at 12; the final "5" still rounds to 12, so nothing
    // moves and the box keeps the text as typed.
    QTest::newRow("12.5 typed: the last key moves nothing") << 0 << "12.5" << true << "12.5" << 12;
    // "13." puts the slider at 13; the final "5" rounds to 14, the slider moves, and the box is
    // rewritten to "14".
    QTest::newRow("13.5 typed") << 0 << "13.5" << true << "14" << 14;
    QTest::newRow("254.5") << 0 << "254.5" << false << "254" << 254;
    QTest::newRow("255.4 rejected") << 100 << "255.4" << false << "0" << 0;
    QTest::newRow("254.6") << 0 << "254.6" << false << "255" << 255;
    QTest::newRow("blanks around") << 0 << "  42 " << false << "42" << 42;
    QTest::newRow("letters change nothing") << 100 << "abc" << false << "abc" << 100;
    QTest::newRow("lone minus changes nothing") << 100 << "-" << false << "-" << 100;
    // Typed, "-" changes nothing by itself, and the following "5" makes -5, which is below 0 and
    // resets both.
    QTest::newRow("minus then digit is below 0") << 100 << "-5" << true << "0" << 0;
    QTest::newRow("lone dot changes nothing") << 100 << "." << false << "." << 100;
    QTest::newRow("400 digits") << 100 << QString(400, QLatin1Char('7')) << false << "0" << 0;
}

void TestEditing::numberBox() {
    QFETCH(int, sliderBefore);
    QFETCH(QString, input);
    QFETCH(bool, typed);
    QFETCH(QString, box);
    QFETCH(int, slider);

    // Each row gets a new window, so no state carries over between rows.
    FakeWindow window;
    auto* red = Child<QScrollBar>(*window, "hsRed");
    auto* edit = Child<QLineEdit>(*window, "txtRed");
    red->setValue(1); // so that the Text target's red channel follows the slider from here on
    // These checks confirm the starting point before the input, so a failure later points at the
    // input rather than the setup.
    red->setValue(sliderBefore);
    QCOMPARE(edit->text(), QString::number(sliderBefore));
    QCOMPARE(window->colourModel().textcolor_red, ChannelValue(sliderBefore));

    if (typed) {
        edit->setFocus();
        // The whole text is selected so that the first typed key replaces the old value instead of
        // being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, input);
    } else {
        // Setting the whole text in one call stands for a paste: only the final string is read,
        // not each key along the way.
        edit->setText(input);
    }
    QCOMPARE(edit->text(), box);
    QCOMPARE(red->value(), slider);
    QCOMPARE(window->colourModel().textcolor_red, ChannelValue(slider));
    // The other channels and targets are untouched.
    QCOMPARE(window->colourModel().textcolor_green, ChannelValue{255});
    QCOMPARE(ColourOf(window->colourModel(), Target::Link), DefaultColour(Target::Link));
}

void TestEditing::target_chosen_showsItsStatus_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("status");
    QTest::newRow("Text") << "tc"
                          << "Text Color...";
    QTest::newRow("Link") << "lc"
                          << "Link Color...";
    QTest::newRow("Visited Link") << "vlc"
                                  << "Visited Link Color...";
    QTest::newRow("Active Link") << "alc"
                                 << "Active Link Color...";
    QTest::newRow("Background") << "bgc"
                                << "Background...";
    QTest::newRow("Hover") << "hc"
                           << "Hover...";
}

void TestEditing::target_chosen_showsItsStatus() {
    QFETCH(QString, button);
    QFETCH(QString, status);
    FakeWindow window;
    // From another target, so that the click changes the choice (Text is chosen at start).
    Click(*window, button == QLatin1String("hc") ? "tc" : "hc");
    Click(Child<QAbstractButton>(*window, button));
    QCOMPARE(StatusText(*window), status);
}

void TestEditing::target_link_loadsItsChannels() {
    FakeWindow window;
    // The Link target starts as FF00FF, so choosing it must load 255, 0, 255 into the sliders and
    // their boxes.
    Click(*window, "lc");
    QCOMPARE(StatusText(*window), QStringLiteral("Link Color..."));
    QCOMPARE(SliderValues(*window), (QList<int>{255, 0, 255}));
    QCOMPARE(Child<QLineEdit>(*window, "txtRed")->text(), QStringLiteral("255"));
    QCOMPARE(Child<QLineEdit>(*window, "txtGreen")->text(), QStringLiteral("0"));
    QCOMPARE(Child<QLineEdit>(*window, "txtBlue")->text(), QStringLiteral("255"));
    // Loading the sliders stored nothing new.
    for (Target target : kAllTargets) {
        QCOMPARE(ColourOf(window->colourModel(), target), DefaultColour(target));
    }
}

// Text typed by hand into the CSS area survives a target change that moves no slider, and is
// replaced once a slider move regenerates the text.
void TestEditing::target_equalToSliders_regeneratesNothing() {
    FakeWindow window;
    auto* css = Child<TextArea>(*window, "txtCSS");
    css->setFocus();
    css->moveCursor(QTextCursor::End);
    // The cursor goes to the end first, so the typed words land after the generated text and the
    // endsWith check can find them.
    QTest::keyClicks(css, QStringLiteral(" typed"));
    const QString typed = css->text();
    QVERIFY(typed.endsWith(QLatin1String(" typed")));

    // Background starts at 0, 0, 0 and the sliders also start at 0, so selecting it sets nothing
    // new and nothing regenerates.
    Click(*window, "bgc"); // black, as the sliders at 0
    QCOMPARE(StatusText(*window), QStringLiteral("Background..."));
    QCOMPARE(css->text(), typed);

    Click(*window, "alc"); // the sliders move, and every move regenerates
    // Active Link is FF0000, so the red slider moves to 255. The regenerated text splits on CRLF
    // into style tag, comment open, rule, comment close and end tag, so element 2 is the rule
    // line, back at its default.
    QCOMPARE(css->text().split(QStringLiteral("\r\n")).value(2), kDefaultRule);
}

void TestEditing::channel_showsInItsPlaceOfTheTexts_data() {
    QTest::addColumn<QString>("actions"); // as Act takes them: only the named channel moves
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("rule");
    // The arguments follow the attribute order in the tag (background, link, visited, active,
    // text), not the order of the target buttons.
    const auto body = [](const char* background, const char* link, const char* visited,
                         const char* active, const char* text) {
        return QStringLiteral("<Body BGColor = \"#%1\" Link = \"#%2\" VLink = \"#%3\" ALink = "
                              "\"#%4\" Text = \"#%5\">")
            .arg(QLatin1String(background), QLatin1String(link), QLatin1String(visited),
                 QLatin1String(active), QLatin1String(text));
    };
    // The start colours of every target: only the one channel moved in a row should differ from
    // these.
    const QString start = body("000000", "FF00FF", "0000FF", "FF0000", "FFFFFF");
    // Green 18 is hex 12, so only the middle pair of the Text field changes, from FF to 12.
    QTest::newRow("text's green") << "tc=255,18,255"
                                  << body("000000", "FF00FF", "0000FF", "FF0000", "FF12FF")
                                  << kDefaultRule;
    QTest::newRow("link's green") << "lc=255,18,255"
                                  << body("000000", "FF12FF", "0000FF", "FF0000", "FFFFFF")
                                  << kDefaultRule;
    // 128 is hex 80, so the visited link field goes from 0000FF to 0080FF.
    QTest::newRow("visited link's green")
        << "vlc=0,128,255" << body("000000", "FF00FF", "0080FF", "FF0000", "FFFFFF")
        << kDefaultRule;
    QTest::newRow("visited link's blue")
        << "vlc=0,0,18" << body("000000", "FF00FF", "000012", "FF0000", "FFFFFF") << kDefaultRule;
    QTest::newRow("active link's green")
        << "alc=255,18,0" << body("000000", "FF00FF", "0000FF", "FF1200", "FFFFFF") << kDefaultRule;
    QTest::newRow("background's green")
        << "bgc=0,18,0" << body("001200", "FF00FF", "0000FF", "FF0000", "FFFFFF") << kDefaultRule;
    // Each hover channel in two digits, also below 16.
    QTest::newRow("hover's red") << "hc=5,255,0" << start
                                 << QStringLiteral("a:hover { color: #05FF00}");
    QTest::newRow("hover's green")
        << "hc=255,5,0" << start << QStringLiteral("a:hover { color: #FF0500}");
    QTest::newRow("hover's blue") << "hc=255,255,5" << start
                                  << QStringLiteral("a:hover { color: #FFFF05}");
}

// One slider of one target moved: the two digits of that channel change in the texts, and
// nothing else does.
void TestEditing::channel_showsInItsPlaceOfTheTexts() {
    // The actions string picks a target and sets its channels; the rest of the checks compare the
    // whole body tag and the whole rule line, so a change in any other place also fails.
    QFETCH(QString, actions);
    QFETCH(QString, body);
    QFETCH(QString, rule);
    FakeWindow window;
    Act(window, actions);
    QCOMPARE(BodyText(*window), body);
    QCOMPARE(RuleLine(*window), rule);
}

void TestEditing::hoverRed10_givesHexAndRule() {
    FakeWindow window;
    // Hover is picked first so that the red slider edits the hover colour and not the Text target.
    Click(*window, "hc");
    QCOMPARE(StatusText(*window), QStringLiteral("Hover..."));
    const QString bodyBefore = BodyText(*window);
    Child<QScrollBar>(*window, "hsRed")->setValue(10);
    QCOMPARE(Child<QLineEdit>(*window, "txtRed")->text(), QStringLiteral("10"));
    QCOMPARE(window->colourModel().hovercolor_red, ChannelValue{10});
    // Decimal 10 is stored as the two-digit hex "0A", with a leading zero and capital letters.
    QCOMPARE(window->colourModel().Hhovercolor_red, std::string("0A"));
    QCOMPARE(RuleLine(*window), QStringLiteral("a:hover { color: #0AFF00}"));
    // The hover colour appears only in the CSS rule, so the body tag must not change.
    QCOMPARE(BodyText(*window), bodyBefore);
    // The Hover label is painted in the new colour: red 10, with green 255 and blue 0 from the
    // hover start colour.
    QCOMPARE(Child<QLabel>(*window, "lbhc")->palette().color(QPalette::WindowText),
             QColor(10, 255, 0));
}

void TestEditing::hoverBlueToZero_givesTwoDigits() {
    FakeWindow window;
    Click(*window, "hc");
    auto* blue = Child<QLineEdit>(*window, "txtBlue");
    // A one-digit value must still give two hex digits: 9 gives "09" and 0 gives "00".
    blue->setText(QStringLiteral("9"));
    QCOMPARE(window->colourModel().Hhovercolor_blue, std::string("09"));
    blue->setText(QStringLiteral("0"));
    QCOMPARE(window->colourModel().Hhovercolor_blue, std::string("00"));
    // Blue starts at 0 for Hover, so setting it back to 0 gives the default rule again.
    QCOMPARE(RuleLine(*window), kDefaultRule);
}

// At start the CSS is five lines joined by CRLF, with the rule in the middle; randomUserSession
// checks the line count against this.
void TestEditing::startUp_styleSheetText() {
    FakeWindow window;
    QCOMPARE(CssText(*window),
             QStringLiteral("<style type=\"text/css\">\r\n<!--\r\na:hover { color: "
                            "#FFFF00}\r\n-->\r\n</style>"));
}

// The rows set the rules of the decoration boxes. "n" is exclusive: checking it clears every other
// box, and checking another box clears "n". The count must equal the number of checked boxes. The
// status shows the keyword, with a trailing space, of a box turned on, and is empty after a box is
// turned off.
void TestEditing::decorationCascade_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("rule");

    const QString noneRule = QStringLiteral("a:hover { color: #FFFF00; text-decoration: none }");
    // Underline and blink are both cleared by "none", leaving one box and the rule
    // "text-decoration: none".
    QTest::newRow("underline and blink, then none")
        << QStringList{QStringLiteral("ul"), QStringLiteral("b")} << "n"
        << QStringList{QStringLiteral("n")} << 1 << "none " << noneRule;
    QTest::newRow("none, then underline")
        << QStringList{QStringLiteral("n")} << "ul" << QStringList{QStringLiteral("ul")} << 1
        << "underline "
        << "a:hover { color: #FFFF00; text-decoration: underline }";
    QTest::newRow("none, then none off")
        << QStringList{QStringLiteral("n")} << "n" << QStringList{} << 0 << "" << kDefaultRule;
    QTest::newRow("one box on and off again")
        << QStringList{QStringLiteral("ol")} << "ol" << QStringList{} << 0 << "" << kDefaultRule;
    QTest::newRow("none alone") << QStringList{} << "n" << QStringList{QStringLiteral("n")} << 1
                                << "none " << noneRule;
    QTest::newRow("all four, then none")
        << QStringList{QStringLiteral("ul"), QStringLiteral("lt"), QStringLiteral("ol"),
                       QStringLiteral("b")}
        << "n" << QStringList{QStringLiteral("n")} << 1 << "none " << noneRule;
    QTest::newRow("none, then blink") << QStringList{QStringLiteral("n")} << "b"
                                      << QStringList{QStringLiteral("b")} << 1 << "blink "
                                      << "a:hover { color: #FFFF00; text-decoration: blink }";
    // lt and b are on, then lt goes off: blink stays in the rule, the count drops to 1, and the
    // status is empty because the last click turned a box off.
    QTest::newRow("two on, one off") << QStringList{QStringLiteral("lt"), QStringLiteral("b")}
                                     << "lt" << QStringList{QStringLiteral("b")} << 1 << ""
                                     << "a:hover { color: #FFFF00; text-decoration: blink }";
}

void TestEditing::decorationCascade() {
    QFETCH(QStringList, before);
    QFETCH(QString, click);
    QFETCH(QStringList, checked);
    QFETCH(int, count);
    QFETCH(QString, status);
    QFETCH(QString, rule);

    FakeWindow window;
    // The boxes in before are clicked in the listed order, then the box under test, all on a new
    // window.
    for (const QString& name : before) {
        Click(Child<QAbstractButton>(*window, name));
    }
    Click(Child<QAbstractButton>(*window, click));
    QCOMPARE(CheckedBoxes(*window), checked);
    // The count is read as an int so that QCOMPARE compares two values of the same type.
    QCOMPARE(int(window->hoverStyle().nCSS), count);
    QCOMPARE(StatusText(*window), status);
    QCOMPARE(RuleLine(*window), rule);
}

void TestEditing::allFour_anyClickOrder_data() {
    QTest::addColumn<QStringList>("order");
    // The list starts sorted (b, lt, ol, ul), so next_permutation walks through all 24 orders
    // before it returns false.
    QStringList order{QStringLiteral("b"), QStringLiteral("lt"), QStringLiteral("ol"),
                      QStringLiteral("ul")};
    do {
        // Each row is named by its click order, so a failing order can be read from the test
        // output.
        QTest::newRow(qPrintable(order.join(QLatin1Char(' ')))) << order;
    } while (std::next_permutation(order.begin(), order.end()));
}

void TestEditing::allFour_anyClickOrder() {
    QFETCH(QStringList, order);
    FakeWindow window;
    for (const QString& name : order) {
        Click(Child<QAbstractButton>(*window, name));
    }
    // Whatever the click order, the keywords appear in one fixed order: underline, line-through,
    // overline, blink.
    QCOMPARE(
        RuleLine(*window),
        QStringLiteral(
            "a:hover { color: #FFFF00; text-decoration: underline line-through overline blink }"));
    QCOMPARE(int(window->hoverStyle().nCSS), 4);
    // The status shows the keyword of the box clicked last.
    const QMap<QString, QString> keyword{{QStringLiteral("ul"), QStringLiteral("underline ")},
                                         {QStringLiteral("lt"), QStringLiteral("line-through ")},
                                         {QStringLiteral("ol"), QStringLiteral("overline ")},
                                         {QStringLiteral("b"), QStringLiteral("blink ")}};
    QCOMPARE(StatusText(*window), keyword.value(order.last()));
}

void TestEditing::weight_leavesStatus_andSurvivesDecorationsAndReset() {
    FakeWindow window;
    // A known status is set first, to show that choosing a weight does not write to the status.
    window->ShowStatus(QStringLiteral("before"));
    QVERIFY(ChooseWeight(*window, QStringLiteral("bold")));
    QCOMPARE(StatusText(*window), QStringLiteral("before"));
    QCOMPARE(RuleLine(*window), QStringLiteral("a:hover { color: #FFFF00; font-weight: bold}"));

    QVERIFY(ChooseWeight(*window, QStringLiteral("700")));
    Click(*window, "ol");
    // The weight comes after the decorations, separated by "; ". The space before the semicolon
    // comes from the keyword's trailing space.
    QCOMPARE(
        RuleLine(*window),
        QStringLiteral("a:hover { color: #FFFF00; text-decoration: overline ; font-weight: 700}"));
    // Turning "none" on clears overline; turning it off again leaves no decoration, while the
    // weight stays.
    Click(*window, "n");
    Click(*window, "n");
    QCOMPARE(RuleLine(*window), QStringLiteral("a:hover { color: #FFFF00; font-weight: 700}"));

    Click(*window, "ul");
    Click(*window, "hc");
    // The hover green is set to 0 so that the reset has a colour change to undo.
    Child<QScrollBar>(*window, "hsGreen")->setValue(0);
    window->ResetDefaults();
    // The reset keeps the checked boxes and the weight, but the rule shows FFFF00 again, so it
    // does reset the hover colour.
    QCOMPARE(CheckedBoxes(*window), QStringList{QStringLiteral("ul")});
    QCOMPARE(Child<QComboBox>(*window, "cbweight")->currentText(), QStringLiteral("700"));
    QCOMPARE(
        RuleLine(*window),
        QStringLiteral("a:hover { color: #FFFF00; text-decoration: underline ; font-weight: 700}"));
}

// Runs 400 random user actions and checks invariants after each one. The seed comes from
// TINTORY_SEED when that is set, else from the global generator. It is printed in every failure
// message, so a failing run can be repeated exactly.
void TestEditing::randomUserSession() {
    const quint32 seed = qEnvironmentVariableIsSet("TINTORY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TINTORY_SEED"))
                             : QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QString context = QStringLiteral("seed %1 (rerun with TINTORY_SEED=%1)").arg(seed);

    FakeWindow window;
    const QStringList targets{QStringLiteral("tc"),  QStringLiteral("lc"),  QStringLiteral("vlc"),
                              QStringLiteral("alc"), QStringLiteral("bgc"), QStringLiteral("hc")};
    const QList<Target> targetOf{Target::Text,       Target::Link,       Target::VisitedLink,
                                 Target::ActiveLink, Target::Background, Target::Hover};
    const QStringList sliders{QStringLiteral("hsRed"), QStringLiteral("hsGreen"),
                              QStringLiteral("hsBlue")};
    const QStringList boxes{QStringLiteral("txtRed"), QStringLiteral("txtGreen"),
                            QStringLiteral("txtBlue")};
    const QStringList decorations{QStringLiteral("ul"), QStringLiteral("lt"), QStringLiteral("ol"),
                                  QStringLiteral("b"), QStringLiteral("n")};
    // Inputs from the numberBox rows, plus a 60-digit number as an overlong value.
    const QStringList texts{
        QStringLiteral(""),      QStringLiteral("0"),     QStringLiteral("7"),
        QStringLiteral("07"),    QStringLiteral("12.5"),  QStringLiteral("255"),
        QStringLiteral("256"),   QStringLiteral("-1"),    QStringLiteral("-"),
        QStringLiteral("."),     QStringLiteral("abc"),   QStringLiteral(" 99 "),
        QStringLiteral("254.6"), QStringLiteral("255.4"), QString(60, QLatin1Char('9'))};
    const QList<Qt::Key> sliderKeys{Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
    const QString keyChars = QStringLiteral("0123456789.-");
    // Static, so the pattern is compiled once and not on every call.
    static const QRegularExpression hexPair(QStringLiteral("^[0-9A-F]{2}$"));

    for (int step = 0; step < 400; ++step) {
        // A copy taken by value, so it keeps the colours from before the step after the model
        // changes.
        const ColourModel before = window->colourModel();
        // bounded(8) gives 0 to 7; cases 0 to 6 are user actions and 7 falls to the default
        // branch, a reset.
        const int action = random.bounded(8);
        QString what;
        switch (action) {
        case 0: {
            const QString name = targets[random.bounded(targets.size())];
            Click(Child<QAbstractButton>(*window, name));
            what = QStringLiteral("target ") + name;
            break;
        }
        case 1: {
            auto* slider = Child<QScrollBar>(*window, sliders[random.bounded(3)]);
            slider->setFocus();
            QTest::keyClick(slider, sliderKeys[random.bounded(sliderKeys.size())]);
            what = QStringLiteral("key on ") + slider->objectName();
            break;
        }
        case 2: {
            auto* slider = Child<QScrollBar>(*window, sliders[random.bounded(3)]);
            slider->setValue(random.bounded(256));
            what = QStringLiteral("value of ") + slider->objectName();
            break;
        }
        case 3: {
            auto* box = Child<QLineEdit>(*window, boxes[random.bounded(3)]);
            box->setText(texts[random.bounded(texts.size())]);
            what = QStringLiteral("paste into ") + box->objectName();
            break;
        }
        case 4: {
            auto* box = Child<QLineEdit>(*window, boxes[random.bounded(3)]);
            box->setFocus();
            // One key in four is Backspace, so box text shrinks as well as grows and can become
            // empty.
            if (random.bounded(4) == 0) {
                QTest::keyClick(box, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(box, QString(keyChars[random.bounded(keyChars.size())]));
            }
            what = QStringLiteral("key in ") + box->objectName();
            break;
        }
        case 5: {
            const QString name = decorations[random.bounded(decorations.size())];
            Click(Child<QAbstractButton>(*window, name));
            what = QStringLiteral("box ") + name;
            break;
        }
        case 6: {
            auto* list = Child<QComboBox>(*window, "cbweight");
            list->setFocus();
            QTest::keyClick(list, random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
            what = QStringLiteral("weight key");
            break;
        }
        default:
            window->ResetDefaults();
            what = QStringLiteral("reset");
            break;
        }
        // Each failure message carries the seed, the step number and the action just done.
        const QString where = QStringLiteral("%1, step %2 (%3)").arg(context).arg(step).arg(what);

        const QStringList checked = CheckedBoxes(*window);
        // The decoration count must always equal the number of checked boxes.
        QVERIFY2(int(window->hoverStyle().nCSS) == checked.size(), qPrintable(where));
        // If "n" is checked, it must be the only checked box.
        QVERIFY2(!checked.contains(QLatin1String("n")) || checked.size() == 1, qPrintable(where));
        // The body tag has a fixed length, because every colour field is always exactly six hex
        // digits.
        QVERIFY2(BodyText(*window).size() == 96, qPrintable(where));
        // The CSS text must keep its five lines, whatever the decorations and weight are.
        QVERIFY2(CssText(*window).split(QStringLiteral("\r\n")).size() == 5, qPrintable(where));
        const ColourModel& model = window->colourModel();
        for (const std::string& hex :
             {model.Hhovercolor_red, model.Hhovercolor_green, model.Hhovercolor_blue}) {
            // Each hover channel must stay as two capital hex digits, including values below 16.
            QVERIFY2(hexPair.match(QString::fromStdString(hex)).hasMatch(), qPrintable(where));
        }
        for (int c = 0; c < 3; ++c) {
            const int value = Child<QScrollBar>(*window, sliders[c])->value();
            // The box text is read with the same parser and the system locale's decimal point, to
            // check that the box and its slider agree.
            const NumberReading reading =
                ReadChannelNumber(Child<QLineEdit>(*window, boxes[c])->text().toStdString(),
                                  QLocale().decimalPoint().toStdString());
            // An out-of-range value must never stay in a box, and a text that reads as a channel
            // must equal its slider.
            QVERIFY2(reading.kind != NumberReading::Kind::OutOfRange, qPrintable(where));
            QVERIFY2(reading.kind != NumberReading::Kind::Channel || reading.value == value,
                     qPrintable(where));
        }
        // Only the selected target may change, except by a reset.
        if (action != 7) {
            for (int t = 0; t < targets.size(); ++t) {
                // The checked radio button is the selected target; every other target must keep
                // the colour it had before the step.
                if (!Child<QRadioButton>(*window, targets[t])->isChecked()) {
                    QVERIFY2(ColourOf(model, targetOf[t]) == ColourOf(before, targetOf[t]),
                             qPrintable(where));
                }
            }
        }
    }
}

// QTEST_MAIN supplies main() for this test class. The moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestEditing)
#include "test_editing.moc"
