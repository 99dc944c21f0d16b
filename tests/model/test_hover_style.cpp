// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/hover_style.h"

#include <QTest>

#include <functional>

using namespace tintory;

using StyleEdit = std::function<void(HoverStyle&)>;
// Registering the function type lets a QTest data column hold it, so each row carries a lambda
// that edits a fresh HoverStyle before the rule is read.
Q_DECLARE_METATYPE(StyleEdit)

namespace {

// With the reset colours the hover colour comes out as #FFFF00, which every expected rule below
// depends on.
ColourModel Defaults() {
    ColourModel colours;
    ResetToDefaults(colours);
    return colours;
}

// The sheet's lines are joined by "\r\n", and index 2 is the a:hover rule between "<!--" and
// "-->". QStringList::value gives an empty string past the end, so a shorter sheet fails the
// comparison rather than reading out of range.
QString RuleLine(HoverStyle& style, const ColourModel& colours) {
    const QStringList lines =
        QString::fromStdString(StyleSheetText(style, colours)).split(QStringLiteral("\r\n"));
    return lines.value(2);
}

// What a handler does for one box: the operation, then the prefix check.
void Switch(HoverStyle& style, Decoration decoration, bool on) {
    // The prefix check must follow the operation: in lastDecorationOff it is what puts the prefix
    // back after the last decoration goes off.
    on ? DecorationOn(style, decoration) : DecorationOff(style, decoration);
    PrefixCheck(style);
}

} // namespace

class TestHoverStyle : public QObject {
    Q_OBJECT
private slots:
    void ruleLine_data();
    void ruleLine();
    void styleSheet_isFiveCrLfLinesWithoutTrailingBreak();
    void lastDecorationOff_normalisesPrefixAndSemicolon();
    void noneOn_afterTwoDecorations_leavesOnlyNone();
    void hoverColour_changesOnlyTheSixDigits();
};

// Whatever order the boxes are switched in, the expected rules list the decorations as underline,
// line-through, overline, blink. A rule with no decoration ends in "}" with no space before it,
// while a decoration keeps its trailing space.
void TestHoverStyle::ruleLine_data() {
    QTest::addColumn<StyleEdit>("edit");
    QTest::addColumn<QString>("rule");
    QTest::newRow("defaults") << StyleEdit([](HoverStyle&) {}) << "a:hover { color: #FFFF00}";
    QTest::newRow("blink then underline keep the fixed order") << StyleEdit([](HoverStyle& s) {
        Switch(s, Decoration::Blink, true);
        Switch(s, Decoration::Underline, true);
    }) << "a:hover { color: #FFFF00; text-decoration: underline blink }";
    QTest::newRow("none") << StyleEdit([](HoverStyle& s) {
        NoneOnBegin(s);
        NoneOnEnd(s);
    }) << "a:hover { color: #FFFF00; text-decoration: none }";
    QTest::newRow("weight bold, no decoration")
        << StyleEdit([](HoverStyle& s) { WeightChosen(s, "bold"); })
        << "a:hover { color: #FFFF00; font-weight: bold}";
    // The decoration's trailing space stays in front of the semicolon that separates it from the
    // weight, giving "overline ;".
    QTest::newRow("overline and weight 700") << StyleEdit([](HoverStyle& s) {
        Switch(s, Decoration::Overline, true);
        WeightChosen(s, "700");
    }) << "a:hover { color: #FFFF00; text-decoration: overline ; font-weight: 700}";
    QTest::newRow("all four") << StyleEdit([](HoverStyle& s) {
        for (Decoration d : {Decoration::Overline, Decoration::Blink, Decoration::LineThrough,
                             Decoration::Underline}) {
            Switch(s, d, true);
        }
    }) << "a:hover { color: #FFFF00; text-decoration: underline line-through overline blink }";
    // Only the last weight chosen appears, so a weight is replaced rather than added.
    QTest::newRow("a second weight replaces the first") << StyleEdit([](HoverStyle& s) {
        WeightChosen(s, "bold");
        WeightChosen(s, "lighter");
    }) << "a:hover { color: #FFFF00; font-weight: lighter}";
    // Switching off the only decoration removes the text-decoration part but keeps the weight and
    // its semicolon.
    QTest::newRow("weight stays after every decoration is off") << StyleEdit([](HoverStyle& s) {
        WeightChosen(s, "900");
        Switch(s, Decoration::Underline, true);
        Switch(s, Decoration::Underline, false);
    }) << "a:hover { color: #FFFF00; font-weight: 900}";
}

void TestHoverStyle::ruleLine() {
    QFETCH(StyleEdit, edit);
    QFETCH(QString, rule);
    HoverStyle style;
    edit(style);
    QCOMPARE(RuleLine(style, Defaults()), rule);
}

// The whole sheet is five lines joined by "\r\n", with no break after "</style>".
void TestHoverStyle::styleSheet_isFiveCrLfLinesWithoutTrailingBreak() {
    HoverStyle style;
    QCOMPARE(QString::fromStdString(StyleSheetText(style, Defaults())),
             QStringLiteral("<style type=\"text/css\">\r\n<!--\r\na:hover { color: "
                            "#FFFF00}\r\n-->\r\n</style>"));
}

// After one decoration, normalising sets the semicolon to ";". Switching it off leaves textdec
// holding the bare prefix, yet the rule already omits it. Only normalising clears textdec and the
// semicolon and brings nCSS to 0.
void TestHoverStyle::lastDecorationOff_normalisesPrefixAndSemicolon() {
    HoverStyle style;
    Switch(style, Decoration::LineThrough, true);
    NormaliseToCount(style);
    QCOMPARE(style.semicolon, std::string(";"));
    Switch(style, Decoration::LineThrough, false);
    // The prefix check put the prefix back; the normalisation takes it out again.
    QCOMPARE(style.textdec, std::string(kTextDecorationPrefix));
    QCOMPARE(RuleLine(style, Defaults()), QStringLiteral("a:hover { color: #FFFF00}"));
    NormaliseToCount(style);
    QCOMPARE(style.textdec, std::string());
    QCOMPARE(style.semicolon, std::string());
    QCOMPARE(style.nCSS, std::uint8_t{0});
}

// NoneOnBegin and NoneOnEnd bracket the other boxes being switched off. Afterwards only sN is set
// ("none ") and the count is 1. NoneOff brings the count back to 0 and the rule back to the colour
// alone.
void TestHoverStyle::noneOn_afterTwoDecorations_leavesOnlyNone() {
    HoverStyle style;
    Switch(style, Decoration::Underline, true);
    Switch(style, Decoration::Blink, true);
    NoneOnBegin(style);
    // The window switches the others off through their own handlers.
    Switch(style, Decoration::Underline, false);
    Switch(style, Decoration::Blink, false);
    NoneOnEnd(style);
    QCOMPARE(style.nCSS, std::uint8_t{1});
    QCOMPARE(style.sN, std::string("none "));
    QCOMPARE(style.sUL, std::string());
    QCOMPARE(style.sB, std::string());
    NoneOff(style);
    QCOMPARE(style.nCSS, std::uint8_t{0});
    QCOMPARE(RuleLine(style, Defaults()), QStringLiteral("a:hover { color: #FFFF00}"));
}

// Only the hover target's channels reach the rule. Red 10 becomes "0A" with green and blue kept as
// FF and 00, while the text's red change has no effect.
void TestHoverStyle::hoverColour_changesOnlyTheSixDigits() {
    HoverStyle style;
    WeightChosen(style, "bold");
    ColourModel colours = Defaults();
    SetChannel(colours, Target::Hover, Channel::Red, 10);
    SetChannel(colours, Target::Text, Channel::Red, 10);
    QCOMPARE(RuleLine(style, colours),
             QStringLiteral("a:hover { color: #0AFF00; font-weight: bold}"));
}

QTEST_APPLESS_MAIN(TestHoverStyle)
#include "test_hover_style.moc"
