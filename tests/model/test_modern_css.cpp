// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_texts.h"
#include "model/modern_css.h"
#include "model/page_files.h"
#include "page_reading/page_reading.h"

#include <QTest>

using namespace tintory;

namespace {

// Decorations and weight stay default-constructed. The "nothing chosen" row shows this gives a
// hover rule with the colour alone.
PagePalette StartUpPalette() {
    PagePalette palette;
    for (const Target target : kAllTargets) {
        palette.colours[TargetIndex(target)] = DefaultColour(target);
    }
    return palette;
}

// "underline blink" → those two lines; "none" → none.
HoverDecorations Lines(const QString& words) {
    // Each flag is set with |=, so repeated words or their order change nothing, unknown words are
    // ignored, and an empty string leaves every flag false.
    HoverDecorations lines;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        lines.underline |= word == QLatin1String("underline");
        lines.lineThrough |= word == QLatin1String("line-through");
        lines.overline |= word == QLatin1String("overline");
        lines.blink |= word == QLatin1String("blink");
        lines.none |= word == QLatin1String("none");
    }
    return lines;
}

// The sheet's rules are joined by "\r\n" with none after the last, so five rules split into
// exactly five entries.
QStringList TextLines(const std::string& text) {
    return QString::fromStdString(text).split(QStringLiteral("\r\n"));
}

// Every colour from the page, none of them the browser's default, and no linked sheet.
page_reading::PageReading ReadingOf(const PagePalette& palette) {
    // Only colours, decorations and weight are copied; every other field keeps its default, which
    // is what reading the generated sheet is expected to produce.
    page_reading::PageReading reading;
    reading.colours = palette.colours;
    reading.decorations = palette.decorations;
    reading.weight = palette.weight;
    return reading;
}

page_reading::PageReading ReadPage(const std::string& page) {
    return page_reading::ReadPage(page, {});
}

} // namespace

class TestModernCss : public QObject {
    Q_OBJECT
private slots:
    void startUpPalette_fiveRulesByteForByte();
    void hoverRule_data();
    void hoverRule();
    void colours_upperCaseWithTwoDigitsEach();
    void readBack_givesThePalette_data();
    void readBack_givesThePalette();
    void darkScheme_pairsEveryColourAndOffersBothSchemes();
};

// The body rule carries both text and background, the hover rule also covers a:focus-visible, and
// there is no break after the last rule.
void TestModernCss::startUpPalette_fiveRulesByteForByte() {
    QCOMPARE(QByteArray::fromStdString(ModernCssText(StartUpPalette())),
             QByteArray("body { color: #FFFFFF; background-color: #000000; }\r\n"
                        "a:link { color: #FF00FF; }\r\n"
                        "a:visited { color: #0000FF; }\r\n"
                        "a:hover, a:focus-visible { color: #FFFF00; }\r\n"
                        "a:active { color: #FF0000; }"));
}

// Each colour its light-dark() pair, the light one first, the hover rule's decorations and weight
// as without a dark scheme; a dark colour equal to the light one is a pair all the same.
void TestModernCss::darkScheme_pairsEveryColourAndOffersBothSchemes() {
    // The dark array follows TargetIndex order. The expected text maps its entries in turn to
    // text, link, visited, active, background and hover. The link's dark colour equals its light
    // one and still becomes a light-dark() pair. The ":root" line makes six lines instead of five.
    PagePalette palette = StartUpPalette();
    palette.decorations = Lines(QStringLiteral("underline"));
    palette.weight = "bold";
    const std::array<Rgb, kTargets.size()> dark{Rgb{0x10, 0x20, 0x30}, {0xFF, 0x00, 0xFF},
                                                {0x01, 0x02, 0x03},    {0xAB, 0xCD, 0xEF},
                                                {0xFE, 0xFE, 0xFE},    {0x0F, 0x0E, 0x0D}};
    QCOMPARE(QByteArray::fromStdString(ModernCssText(palette, dark)),
             QByteArray(":root { color-scheme: light dark; }\r\n"
                        "body { color: light-dark(#FFFFFF, #102030); "
                        "background-color: light-dark(#000000, #FEFEFE); }\r\n"
                        "a:link { color: light-dark(#FF00FF, #FF00FF); }\r\n"
                        "a:visited { color: light-dark(#0000FF, #010203); }\r\n"
                        "a:hover, a:focus-visible { color: light-dark(#FFFF00, #0F0E0D); "
                        "text-decoration-line: underline; font-weight: bold; }\r\n"
                        "a:active { color: light-dark(#FF0000, #ABCDEF); }"));
}

// Lines always come out as underline, line-through, overline, blink, whatever order the words are
// in. "none" replaces any lines chosen with it. The weight follows the decoration inside the same
// rule.
void TestModernCss::hoverRule_data() {
    QTest::addColumn<QString>("decorations");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("rule");
    QTest::newRow("nothing chosen")
        << QString() << QString() << "a:hover, a:focus-visible { color: #FFFF00; }";
    QTest::newRow("underline") << "underline" << QString()
                               << "a:hover, a:focus-visible { color: #FFFF00; "
                                  "text-decoration-line: underline; }";
    QTest::newRow("lines in their fixed order")
        << "blink overline line-through underline" << QString()
        << "a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: underline "
           "line-through overline blink; }";
    QTest::newRow("none") << "none" << QString()
                          << "a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: "
                             "none; }";
    QTest::newRow("none excludes the lines")
        << "underline none" << QString()
        << "a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: none; }";
    QTest::newRow("weight alone") << QString() << "bold"
                                  << "a:hover, a:focus-visible { color: #FFFF00; font-weight: "
                                     "bold; }";
    QTest::newRow("lines and a weight")
        << "overline blink"
        << "700"
        << "a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: overline blink; "
           "font-weight: 700; }";
}

void TestModernCss::hoverRule() {
    QFETCH(QString, decorations);
    QFETCH(QString, weight);
    QFETCH(QString, rule);
    PagePalette palette = StartUpPalette();
    palette.decorations = Lines(decorations);
    palette.weight = weight.toStdString();
    const QStringList lines = TextLines(ModernCssText(palette));
    const QStringList plain = TextLines(ModernCssText(StartUpPalette()));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[3], rule);
    // The other rules stay as they are, and the hover rule keeps its place before a:active.
    QCOMPARE(lines.mid(0, 3), plain.mid(0, 3));
    QCOMPARE(lines[4], plain[4]);
}

// Each channel is written as two upper-case hex digits with a leading zero, for example 10 as
// "0A", 1 as "01" and 0 as "00".
void TestModernCss::colours_upperCaseWithTwoDigitsEach() {
    PagePalette palette;
    palette.colours[TargetIndex(Target::Text)] = {10, 11, 12};
    palette.colours[TargetIndex(Target::Background)] = {171, 205, 239};
    palette.colours[TargetIndex(Target::Link)] = {0, 1, 2};
    palette.colours[TargetIndex(Target::VisitedLink)] = {254, 16, 15};
    palette.colours[TargetIndex(Target::Hover)] = {160, 176, 192};
    palette.colours[TargetIndex(Target::ActiveLink)] = {1, 0, 0};
    QCOMPARE(QByteArray::fromStdString(ModernCssText(palette)),
             QByteArray("body { color: #0A0B0C; background-color: #ABCDEF; }\r\n"
                        "a:link { color: #000102; }\r\n"
                        "a:visited { color: #FE100F; }\r\n"
                        "a:hover, a:focus-visible { color: #A0B0C0; }\r\n"
                        "a:active { color: #010000; }"));
}

// Rows with an empty channel list keep the start-up colours, so those rows vary only decorations
// and weight.
void TestModernCss::readBack_givesThePalette_data() {
    QTest::addColumn<QList<int>>("channels"); // 18: red, green, blue of each target in order
    QTest::addColumn<QString>("decorations");
    QTest::addColumn<QString>("weight");
    // The values include 0, 1, 15 and 255, so the read-back covers both single-digit hex channels
    // needing a leading zero and the channel's ends.
    const QList<int> mixed{1, 2, 3, 16, 32, 48, 10, 11, 12, 250, 128, 7, 0, 0, 1, 15, 160, 255};
    QTest::newRow("start-up palette") << QList<int>() << QString() << QString();
    QTest::newRow("own colours, underline and line-through, bolder")
        << mixed << "underline line-through"
        << "bolder";
    QTest::newRow("none, 100") << mixed << "none"
                               << "100";
    QTest::newRow("all four lines, no weight")
        << QList<int>() << "underline line-through overline blink" << QString();
    QTest::newRow("weight normal alone") << mixed << QString() << "normal";
}

void TestModernCss::readBack_givesThePalette() {
    QFETCH(QList<int>, channels);
    QFETCH(QString, decorations);
    QFETCH(QString, weight);
    PagePalette palette = StartUpPalette();
    for (const Target target : kAllTargets) {
        // Each target owns three consecutive entries. For example, index 2 starts at 6 and reads
        // 10, 11, 12.
        const qsizetype at = 3 * static_cast<qsizetype>(TargetIndex(target));
        if (!channels.isEmpty()) {
            palette.colours[TargetIndex(target)] = {static_cast<ChannelValue>(channels[at]),
                                                    static_cast<ChannelValue>(channels[at + 1]),
                                                    static_cast<ChannelValue>(channels[at + 2])};
        }
    }
    palette.decorations = Lines(decorations);
    palette.weight = weight.toStdString();
    const std::string css = ModernCssText(palette);

    // The sheet is wrapped in a bare style element. Reading it must give back exactly the
    // palette's colours, decorations and weight.
    const std::string sheetOnly = "<style>\r\n" + css + "\r\n</style>";
    QVERIFY(ReadPage(sheetOnly) == ReadingOf(palette));
    // In a saved page whose body tag says other colours, the style sheet wins.
    const std::string saved =
        SavedPage("<Body BGColor = \"#123456\" Link = \"#123456\" VLink = \"#123456\" ALink = "
                  "\"#123456\" Text = \"#123456\">",
                  "<style type=\"text/css\">\r\n" + css + "\r\n</style>", testing::kSampleIdentity);
    QVERIFY(ReadPage(saved) == ReadingOf(palette));
}

QTEST_APPLESS_MAIN(TestModernCss)
#include "test_modern_css.moc"
