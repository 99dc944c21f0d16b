// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast.h"

#include "rgb_text.h"

#include <QTest>

#include <functional>

using namespace tintory;

using StyleEdit = std::function<void(HoverStyle&)>;
// Lets a change to a HoverStyle travel in a QTest data column.
Q_DECLARE_METATYPE(StyleEdit)

namespace {

// Splits a 0xRRGGBB value into channels with Colour and sets each one on the target.
void Set(ColourModel& colours, Target target, unsigned hex) {
    const Rgb rgb = Colour(hex);
    SetChannel(colours, target, Channel::Red, rgb.red);
    SetChannel(colours, target, Channel::Green, rgb.green);
    SetChannel(colours, target, Channel::Blue, rgb.blue);
}

// Finds the report row by its pair label and returns its ratio text and verdict joined by a space;
// a missing label gives a marker text, so the compare fails and shows which pair was absent.
QString Row(const ContrastReport& report, const char* pair) {
    for (const ContrastRow& row : report.rows) {
        if (row.pair == pair) {
            return QString::fromStdString(RatioText(row.ratio) + " " + row.verdict);
        }
    }
    return QStringLiteral("<no row %1>").arg(QString::fromLatin1(pair));
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void defaultPalette_report();
    void thresholds_data();
    void thresholds();
    void hoverCue_data();
    void hoverCue();
};

// Ratios are printed with the third decimal cut off, not rounded: 4.478 shows as 4.47 and 3.998 as
// 3.99.
void TestContrast::ratio_data() {
    QTest::addColumn<uint>("foreground");
    QTest::addColumn<uint>("background");
    QTest::addColumn<QString>("ratio");
    // Published examples of the WCAG contrast ratio.
    QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << "21.00:1";
    // The ratio is symmetric, so swapping foreground and background gives the same 21.00.
    QTest::newRow("white on black, the same") << 0xFFFFFFu << 0x000000u << "21.00:1";
    QTest::newRow("#777777 on white, 4.478 cut") << 0x777777u << 0xFFFFFFu << "4.47:1";
    QTest::newRow("#767676 on white, the lightest grey for AA")
        << 0x767676u << 0xFFFFFFu << "4.54:1";
    QTest::newRow("#595959 on white, AAA") << 0x595959u << 0xFFFFFFu << "7.00:1";
    QTest::newRow("blue on white") << 0x0000FFu << 0xFFFFFFu << "8.59:1";
    QTest::newRow("red on white, 3.998 cut") << 0xFF0000u << 0xFFFFFFu << "3.99:1";
    // Just under a threshold: shown under it too, never as the 4.50 or 7.00 they fail.
    QTest::newRow("#118A11 on white, 4.4994") << 0x118A11u << 0xFFFFFFu << "4.49:1";
    QTest::newRow("#0C680C on white, 6.9975") << 0x0C680Cu << 0xFFFFFFu << "6.99:1";
    QTest::newRow("same colour") << 0x336699u << 0x336699u << "1.00:1";
    // 0x0A is 10/255, about 0.039, which is under the knee, so it is linearised as 0.039/12.92,
    // about 0.0030; then (0.0030 + 0.05) / 0.05 is about 1.06.
    QTest::newRow("a channel below the 0.04045 knee") << 0x0A0A0Au << 0x000000u << "1.06:1";
}

void TestContrast::ratio() {
    QFETCH(uint, foreground);
    QFETCH(uint, background);
    QFETCH(QString, ratio);
    // WcagRatio's number goes through RatioText, so the comparison is made on the printed text.
    QCOMPARE(QString::fromStdString(RatioText(WcagRatio(Colour(foreground), Colour(background)))),
             ratio);
}

// With the default palette the report holds seven rows: five colours on Background and two links
// against Text.
void TestContrast::defaultPalette_report() {
    ColourModel colours;
    ResetToDefaults(colours);
    const ContrastReport report = CheckContrast(colours, HoverStyle());
    QCOMPARE(report.rows.size(), std::size_t(7));
    // White text on a black background gives the full 21:1.
    QCOMPARE(Row(report, "Text on Background"), QStringLiteral("21.00:1 \u2714 passes AA and AAA"));
    QCOMPARE(Row(report, "Link on Background"),
             QStringLiteral("6.69:1 \u2714 passes AA, \u2718 fails AAA"));
    QCOMPARE(Row(report, "Visited Link on Background"),
             QStringLiteral("2.44:1 \u2718 fails AA and AAA"));
    QCOMPARE(Row(report, "Active Link on Background"),
             QStringLiteral("5.25:1 \u2714 passes AA, \u2718 fails AAA"));
    QCOMPARE(Row(report, "Hover on Background"),
             QStringLiteral("19.55:1 \u2714 passes AA and AAA"));
    // Links against Text are judged only against 3:1, not against AA or AAA.
    QCOMPARE(Row(report, "Link against Text"), QStringLiteral("3.13:1 \u2714 passes 3:1"));
    QCOMPARE(Row(report, "Visited Link against Text"), QStringLiteral("8.59:1 \u2714 passes 3:1"));
    // Yellow hover on magenta links is only 2.92:1 apart, and the rule neither underlines nor
    // changes the weight.
    QVERIFY(QString::fromStdString(report.hoverCue).contains(QLatin1String("no visible cue")));
    QVERIFY(QString::fromStdString(report.hoverCue).contains(QLatin1String("2.92:1")));
}

// Each colour goes on a white Background as Text; 4.4994 and 6.9975 would reach the thresholds if
// rounded to two places, so these rows catch any rounding before the verdict.
void TestContrast::thresholds_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("verdict");
    // Colours on white just either side of 4.5:1 and 7:1: verdicts use the whole ratio.
    QTest::newRow("#777777, 4.478: fails AA") << 0x777777u << "\u2718 fails AA and AAA";
    QTest::newRow("#118A11, 4.4994: fails AA") << 0x118A11u << "\u2718 fails AA and AAA";
    QTest::newRow("#0C680C, 6.9975: fails AAA")
        << 0x0C680Cu << "\u2714 passes AA, \u2718 fails AAA";
    QTest::newRow("#767676, 4.54: passes AA") << 0x767676u << "\u2714 passes AA, \u2718 fails AAA";
    QTest::newRow("#5A5A5A, 6.90: fails AAA") << 0x5A5A5Au << "\u2714 passes AA, \u2718 fails AAA";
    QTest::newRow("#595959, 7.00: passes AAA") << 0x595959u << "\u2714 passes AA and AAA";
}

void TestContrast::thresholds() {
    QFETCH(uint, colour);
    QFETCH(QString, verdict);
    ColourModel colours;
    ResetToDefaults(colours);
    // Only Background and Text change from the defaults, and the verdict compared is the one in
    // the report's first row.
    Set(colours, Target::Background, 0xFFFFFF);
    Set(colours, Target::Text, colour);
    const ContrastReport report = CheckContrast(colours, HoverStyle());
    QCOMPARE(QString::fromStdString(report.rows[0].verdict), verdict);
}

// warned means the report's hover cue text is non-empty; 0xEE00EE sits close to the default link
// colour FF00FF, while white is 3.13:1 from it.
void TestContrast::hoverCue_data() {
    QTest::addColumn<uint>("hover");
    QTest::addColumn<StyleEdit>("style");
    QTest::addColumn<bool>("warned");
    const StyleEdit plain = [](HoverStyle&) {};
    QTest::newRow("hover near the link colour, nothing else") << 0xEE00EEu << plain << true;
    QTest::newRow("white hover, 3.13:1 from the link colour") << 0xFFFFFFu << plain << false;
    QTest::newRow("underline gives the cue")
        << 0xEE00EEu << StyleEdit([](HoverStyle& s) { DecorationOn(s, Decoration::Underline); })
        << false;
    QTest::newRow("bold gives the cue")
        << 0xEE00EEu << StyleEdit([](HoverStyle& s) { WeightChosen(s, "bold"); }) << false;
    // Only a weight heavier than normal counts: normal and 400 still warn, while 500 and bold do
    // not.
    QTest::newRow("normal weight is no change")
        << 0xEE00EEu << StyleEdit([](HoverStyle& s) { WeightChosen(s, "normal"); }) << true;
    QTest::newRow("400 is normal by number, no change")
        << 0xEE00EEu << StyleEdit([](HoverStyle& s) { WeightChosen(s, "400"); }) << true;
    QTest::newRow("500 gives the cue")
        << 0xEE00EEu << StyleEdit([](HoverStyle& s) { WeightChosen(s, "500"); }) << false;
    // Of the decorations, underline removes the warning and overline does not.
    QTest::newRow("overline alone is not underlining")
        << 0xEE00EEu << StyleEdit([](HoverStyle& s) { DecorationOn(s, Decoration::Overline); })
        << true;
}

void TestContrast::hoverCue() {
    QFETCH(uint, hover);
    QFETCH(StyleEdit, style);
    QFETCH(bool, warned);
    ColourModel colours;
    ResetToDefaults(colours);
    Set(colours, Target::Hover, hover);
    HoverStyle hoverStyle;
    // The row's style change is applied to a default HoverStyle before the check.
    style(hoverStyle);
    const ContrastReport report = CheckContrast(colours, hoverStyle);
    QCOMPARE(!report.hoverCue.empty(), warned);
}

QTEST_APPLESS_MAIN(TestContrast)
#include "test_contrast.moc"
