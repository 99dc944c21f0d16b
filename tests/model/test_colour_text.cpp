// SPDX-License-Identifier: GPL-3.0-or-later
// The colour texts the window takes from the clipboard and the colour dialog, and the names CSS
// gives colours.
#include "model/colour_text.h"

#include "rgb_text.h"

#include <QColor>
#include <QTest>

using namespace tintory;

class TestColourText : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void parse_lightDark_takesTheSchemesColour_data();
    void parse_lightDark_takesTheSchemesColour();
    void names_matchTheToolkitsList();
};

// Each row gives a text, whether it parses, and the expected colour as 0xRRGGBB; the colour is
// ignored where the text is rejected.
void TestColourText::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("colour");
    QTest::newRow("#RRGGBB") << "#0AFF00" << true << 0x0AFF00u;
    QTest::newRow("#rrggbb lower case") << "#c0ffee" << true << 0xC0FFEEu;
    // Each digit is doubled, so F0A becomes FF 00 AA, or 0xFF00AA.
    QTest::newRow("#RGB doubles each digit") << "#F0A" << true << 0xFF00AAu;
    QTest::newRow("blanks around") << "  #123456\n" << true << 0x123456u;
    // The decimal channels 10, 20 and 30 are 0A, 14 and 1E in hex.
    QTest::newRow("rgb()") << "rgb(10, 20, 30)" << true << 0x0A141Eu;
    QTest::newRow("rgb() without blanks, upper case") << "RGB(255,0,128)" << true << 0xFF0080u;
    QTest::newRow("a name") << "rebeccapurple" << true << 0x663399u;
    QTest::newRow("a name in capitals") << "CornflowerBlue" << true << 0x6495EDu;
    QTest::newRow("grey and gray") << "lightgrey" << true << 0xD3D3D3u;
    // An alpha of 44 is rejected while ff in the next row is taken, so only a fully opaque alpha
    // passes.
    QTest::newRow("#RRGGBBAA see-through is not taken") << "#11223344" << false << 0u;
    QTest::newRow("#RRGGBBFF is opaque") << "#112233ff" << true << 0x112233u;
    QTest::newRow("five digits") << "#12345" << false << 0u;
    QTest::newRow("not hexadecimal") << "#GGGGGG" << false << 0u;
    // A value of 256 is clamped to 255 rather than rejected.
    QTest::newRow("rgb() above 255 is clamped") << "rgb(256, 0, 0)" << true << 0xFF0000u;
    QTest::newRow("rgb() with two channels") << "rgb(1, 2)" << false << 0u;
    // An alpha of 4 lies above 1 and is treated as opaque.
    QTest::newRow("rgb() with an alpha above 1 is opaque")
        << "rgb(1, 2, 3, 4)" << true << 0x010203u;
    // A red channel of 1.5 rounds up to 2.
    QTest::newRow("rgb() with a fraction rounds half up") << "rgb(1.5, 2, 3)" << true << 0x020203u;
    QTest::newRow("rgb() with a sign is clamped") << "rgb(-1, 2, 3)" << true << 0x000203u;
    // A missing closing parenthesis is tolerated at the end of the text.
    QTest::newRow("rgb() closed by the end of the text") << "rgb(1, 2, 30" << true << 0x01021Eu;
    QTest::newRow("rgb() mixing commas and blanks") << "rgb(1, 2 3)" << false << 0u;
    // none is read as 0, so 12, none and 56 give 0C, 00 and 38.
    QTest::newRow("blank syntax with none") << "rgb(12 none 56)" << true << 0x0C0038u;
    // Under the CSS hsl() rule, lightness 0.4 and saturation 0.5 give a chroma of 0.4; at hue 210
    // the channels come out as 0.2, 0.4 and 0.6, which is 51, 102 and 153, or 0x336699.
    QTest::newRow("hsl()") << "hsl(210deg 50% 40%)" << true << 0x336699u;
    QTest::newRow("hex digits without #") << "0c2238" << true << 0x0C2238u;
    QTest::newRow("three hex digits without #") << "fa0" << true << 0xFFAA00u;
    // Bare six-digit and three-digit hex is taken, but four bare digits are not.
    QTest::newRow("four hex digits without # are no colour") << "fa0f" << false << 0u;
    QTest::newRow("a declaration") << "color: #0c2238;" << true << 0x0C2238u;
    QTest::newRow("a declaration with !important") << "color: red !important" << true << 0xFF0000u;
    // The escaped function name is still read as rgb(), giving 1, 2 and 3.
    QTest::newRow("an escape in the function name") << "r\\67 b(1 2 3)" << true << 0x010203u;
    QTest::newRow("a comment inside") << "rgb(1 /* red */ 2 3)" << true << 0x010203u;
    QTest::newRow("transparent") << "transparent" << false << 0u;
    QTest::newRow("currentcolor") << "currentcolor" << false << 0u;
    QTest::newRow("unknown name") << "blurple" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("a sentence") << "the sky is blue" << false << 0u;
    // What authors copy from their own files.
    QTest::newRow("a custom property with digits") << "--blue-9: #0969da;" << true << 0x0969DAu;
    QTest::newRow("a custom property of a scale")
        << "  --color-red-500:rgb(239 68 68)  " << true << 0xEF4444u;
    // A property name must not begin with a digit, so this text is rejected rather than read as a
    // declaration.
    QTest::newRow("a name that starts with a digit is no property") << "9a: red" << false << 0u;
    QTest::newRow("var() gives its fallback") << "var(--accent, #0969da)" << true << 0x0969DAu;
    QTest::newRow("var() in a declaration")
        << "color: var(--link, teal) !important;" << true << 0x008080u;
    QTest::newRow("var() in a var() fallback")
        << "var(--a, var(--b, rgb(1 2 3)))" << true << 0x010203u;
    QTest::newRow("var() in place of a channel") << "rgb(var(--r, 10) 20 30)" << true << 0x0A141Eu;
    // var() yields a colour only through its fallback, so each of these fails: a missing fallback,
    // an empty fallback, a name without --, or text after the closing parenthesis.
    QTest::newRow("var() without a fallback") << "var(--accent)" << false << 0u;
    QTest::newRow("var() with an empty fallback") << "var(--accent,)" << false << 0u;
    QTest::newRow("var() of a name without --") << "var(accent, red)" << false << 0u;
    QTest::newRow("var() and more") << "var(--a, red) blue" << false << 0u;
    QTest::newRow("var() left open") << "var(--a, #0969da" << true << 0x0969DAu;
    // Forty nested var() with red at the bottom is rejected, so nesting is cut off somewhere below
    // forty levels.
    QTest::newRow("var() nested past any page's depth")
        << QString(QStringLiteral("var(--a, ")).repeated(40) + QStringLiteral("red") +
               QString(QLatin1Char(')')).repeated(40)
        << false << 0u;
    QTest::newRow("in double quotes") << "\"#0969da\"" << true << 0x0969DAu;
    QTest::newRow("in single quotes") << "'rgb(1 2 3)'" << true << 0x010203u;
    QTest::newRow("hex digits in quotes") << "\"0969da\"" << true << 0x0969DAu;
    // Quotes must be closed and of one kind; the colour inside is then read as if it were
    // unquoted.
    QTest::newRow("a quote left open") << "\"#0969da" << false << 0u;
    QTest::newRow("quotes of two kinds") << "\"#0969da'" << false << 0u;
    // A token member named $value gives its quoted colour, but other members and a bare number do
    // not.
    QTest::newRow("a design token") << "\"$value\": \"#0969da\"" << true << 0x0969DAu;
    QTest::newRow("a design token with its comma")
        << "  \"$value\" : \"#0969da\",  " << true << 0x0969DAu;
    QTest::newRow("a token member that is no colour") << "\"$type\": \"color\"" << false << 0u;
    QTest::newRow("a token member that is a number") << "\"$value\": 12" << false << 0u;
    QTest::newRow("light-dark() gives the light colour")
        << "light-dark(#0969da, #58a6ff)" << true << 0x0969DAu;
}

// Beyond the parse itself, each accepted colour must print back as # and six upper-case digits;
// arg pads with leading zeros to a width of six, so 0x0A141E prints as #0A141E.
void TestColourText::parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(uint, colour);
    const std::optional<Rgb> parsed = ParseColourText(text.toStdString());
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, Colour(colour));
        QCOMPARE(QString::fromStdString(HexColourText(*parsed)),
                 QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0')).toUpper());
    }
}

// light-dark() is read for the scheme asked for, in a paste as in a declaration.
void TestColourText::parse_lightDark_takesTheSchemesColour_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("light");
    QTest::addColumn<uint>("dark");
    QTest::newRow("two colours") << "light-dark(#0969da, #58a6ff)" << 0x0969DAu << 0x58A6FFu;
    QTest::newRow("in a declaration") << "color: light-dark(white, black);" << 0xFFFFFFu << 0u;
    // Each side of light-dark() may itself be a var() whose fallback gives the colour.
    QTest::newRow("through var()")
        << "--fg: light-dark(var(--a, #010203), var(--b, #040506))" << 0x010203u << 0x040506u;
    // Light takes the light side of the light side, which is red; dark takes the dark side of the
    // dark side, which is teal.
    QTest::newRow("nested") << "light-dark(light-dark(red, lime), light-dark(blue, teal))"
                            << 0xFF0000u << 0x008080u;
}

void TestColourText::parse_lightDark_takesTheSchemesColour() {
    QFETCH(QString, text);
    QFETCH(uint, light);
    QFETCH(uint, dark);
    // The same text is parsed once per scheme, and both parses must succeed before the two colours
    // are compared.
    const std::optional<Rgb> inLight = ParseColourText(text.toStdString(), ColourScheme::Light);
    const std::optional<Rgb> inDark = ParseColourText(text.toStdString(), ColourScheme::Dark);
    QVERIFY(inLight && inDark);
    QCOMPARE(*inLight, Colour(light));
    QCOMPARE(*inDark, Colour(dark));
}

// Walks the CSS name table once, checking that each name comes strictly after the one before and,
// where QColor knows the name, that both give the same channels.
void TestColourText::names_matchTheToolkitsList() {
    int checked = 0;
    std::string_view previous;
    for (const auto& [name, colour] : CssNamedColours()) {
        QVERIFY(previous < name); // sorted, for the lookup
        previous = name;
        // The string_view is not null-terminated, so its size is passed along with its data.
        const QColor known = QColor::fromString(QString::fromLatin1(name.data(), name.size()));
        if (!known.isValid()) {
            continue; // a name newer than the toolkit's list
        }
        QCOMPARE(colour, (Rgb{ChannelValue(known.red()), ChannelValue(known.green()),
                              ChannelValue(known.blue())}));
        ++checked;
    }
    // There are 148 names in all, and at least 147 must have been compared, so at most one may be
    // unknown to the toolkit.
    QCOMPARE(int(CssNamedColours().size()), 148);
    QVERIFY(checked >= 147);
}

QTEST_APPLESS_MAIN(TestColourText)
#include "test_colour_text.moc"
