// SPDX-License-Identifier: GPL-3.0-or-later
// The CSS tokenizer, the colour reader's verdicts, the forms of Copy Color As and the hex colour
// texts. What Chromium
// paints for each notation is checked by the colour oracle (tests/colour_oracle); these cases
// hold what needs no browser: how a text splits into tokens, which texts give which verdict, and
// that every written form reads back to its colour.

#include "colour/colour_forms.h"
#include "colour/css_colour.h"
#include "colour/hex_colour.h"
#include "page_reading/css_syntax/css_tokens.h"

#include <QTest>

using namespace tintory;

namespace {

// Tokens as one line: kinds with their values, numbers with their type flag.
QString Dump(std::string_view css) {
    // Builds one space-separated line per text so a whole token stream can be compared as a single
    // string; each token is named by its kind, followed by its value where the kind carries one.
    QStringList parts;
    for (const CssToken& token : TokenizeCss(css)) {
        const QString value = QString::fromUtf8(token.value.data(), qsizetype(token.value.size()));
        // Numbers are printed with up to ten significant digits and then tagged "i" or "n" by
        // their type flag. So "1e3" shows as "1000n", which means the exponent alone made it a
        // non-integer number.
        const QString number = QString::number(token.number, 'g', 10) +
                               (token.numberType == CssNumberType::Integer ? QStringLiteral("i")
                                                                           : QStringLiteral("n"));
        // Each enumerator has its own case and there is no default, so adding a token kind leaves
        // that kind out of the dump until a case is written for it.
        switch (token.kind) {
        case CssTokenKind::Ident:
            parts << QStringLiteral("ident:") + value;
            break;
        case CssTokenKind::Function:
            parts << QStringLiteral("function:") + value;
            break;
        case CssTokenKind::AtKeyword:
            parts << QStringLiteral("at:") + value;
            break;
        case CssTokenKind::Hash:
            // The hash flag separates "#abc", which reads as a name, from "#123", which starts
            // with a digit. The data rows expect "hash-id:abc" and "hash:123".
            parts << (token.hashIsId ? QStringLiteral("hash-id:") : QStringLiteral("hash:")) +
                         value;
            break;
        case CssTokenKind::String:
            parts << QStringLiteral("string:") + value;
            break;
        case CssTokenKind::BadString:
            parts << QStringLiteral("bad-string");
            break;
        case CssTokenKind::Url:
            parts << QStringLiteral("url:") + value;
            break;
        case CssTokenKind::BadUrl:
            parts << QStringLiteral("bad-url");
            break;
        case CssTokenKind::Delim:
            parts << QStringLiteral("delim:") + value;
            break;
        case CssTokenKind::Number:
            parts << QStringLiteral("number:") + number;
            break;
        case CssTokenKind::Percentage:
            parts << QStringLiteral("percentage:") + number;
            break;
        case CssTokenKind::Dimension:
            // The unit is appended directly after the type flag, so "90DEG" dumps as
            // "dimension:90iDEG" and keeps the case it was written in.
            parts << QStringLiteral("dimension:") + number +
                         QString::fromUtf8(token.unit.data(), qsizetype(token.unit.size()));
            break;
        case CssTokenKind::Whitespace:
            parts << QStringLiteral("ws");
            break;
        case CssTokenKind::Cdo:
            parts << QStringLiteral("<!--");
            break;
        case CssTokenKind::Cdc:
            parts << QStringLiteral("-->");
            break;
        case CssTokenKind::Colon:
            parts << QStringLiteral(":");
            break;
        case CssTokenKind::Semicolon:
            parts << QStringLiteral(";");
            break;
        case CssTokenKind::Comma:
            parts << QStringLiteral(",");
            break;
        case CssTokenKind::OpenSquare:
            parts << QStringLiteral("[");
            break;
        case CssTokenKind::CloseSquare:
            parts << QStringLiteral("]");
            break;
        case CssTokenKind::OpenParen:
            parts << QStringLiteral("(");
            break;
        case CssTokenKind::CloseParen:
            parts << QStringLiteral(")");
            break;
        case CssTokenKind::OpenCurly:
            parts << QStringLiteral("{");
            break;
        case CssTokenKind::CloseCurly:
            parts << QStringLiteral("}");
            break;
        }
    }
    // An empty stream joins to an empty string; a text made only of comments therefore compares
    // equal to "".
    return parts.join(QLatin1Char(' '));
}

// Turns a reading into one comparable string. Opaque colours print as lower-case hex, padded to
// two digits per channel, so 10, 2 and 255 print "#0a02ff". The other verdicts print their name,
// with the keyword attached where one exists.
QString VerdictOf(std::string_view text) {
    const CssColourReading reading = ReadCssColour(text);
    switch (reading.verdict) {
    case CssColourVerdict::Opaque:
        return QStringLiteral("#%1%2%3")
            .arg(reading.colour.red, 2, 16, QLatin1Char('0'))
            .arg(reading.colour.green, 2, 16, QLatin1Char('0'))
            .arg(reading.colour.blue, 2, 16, QLatin1Char('0'));
    case CssColourVerdict::SeeThrough:
        return QStringLiteral("see-through");
    case CssColourVerdict::CurrentColor:
        return QStringLiteral("currentcolor:") + QString::fromStdString(reading.keyword);
    case CssColourVerdict::WideKeyword:
        return QStringLiteral("keyword:") + QString::fromStdString(reading.keyword);
    // NotAColour breaks out of the switch so that it falls through to "none", the same text any
    // unlisted verdict would get.
    case CssColourVerdict::NotAColour:
        break;
    }
    return QStringLiteral("none");
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data fills rows that QFETCH reads in
// the slot of the same name without the suffix, once per row.
class TestCssColour : public QObject {
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void tokens_knowWhereTheyStand();
    void reading_data();
    void reading();
    void reading_ofComponentTokens();
    void reading_lightDarkInTheDarkScheme();
    void reading_deepColoursOfColours();
    void forms_exactText_data();
    void forms_exactText();
    void hexText_data();
    void hexText();
    void forms_readBackToTheSameColour();
};

void TestCssColour::tokens_data() {
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QString>("tokens");
    // Whitespace between numbers is its own token. "3%" is a percentage token that keeps the
    // integer flag of its number, and the closing parenthesis stays a separate token.
    QTest::newRow("a colour function") << QByteArray("rgb(1 2.5 3%)")
                                       << "function:rgb number:1i ws number:2.5n ws "
                                          "percentage:3i )";
    QTest::newRow("comments vanish, even between numbers")
        << QByteArray("1/* x */2/* open") << "number:1i number:2i";
    // The escape "\67 " decodes to the letter g, and the space after the hex digits ends the
    // escape rather than counting as whitespace. The function's value is therefore "rgb".
    QTest::newRow("an escape in a name") << QByteArray("r\\67 b(") << "function:rgb";
    QTest::newRow("an escape of a letter") << QByteArray("\\72 ed") << "ident:red";
    QTest::newRow("exponents and signs") << QByteArray("1e3 +.5 -0.5e-2 1E+2")
                                         << "number:1000n ws number:0.5n ws number:-0.005n ws "
                                            "number:100n";
    // An "e" without digits after it is not an exponent, so "1e" keeps the integer flag and takes
    // "e" as its unit, and "2e-" takes "e-".
    QTest::newRow("e without digits is a unit") << QByteArray("1e 2e-")
                                                << "dimension:1ie ws "
                                                   "dimension:2ie-";
    QTest::newRow("dimensions keep their unit as written")
        << QByteArray("90DEG 0.5turn") << "dimension:90iDEG ws dimension:0.5nturn";
    QTest::newRow("hashes: id and unrestricted")
        << QByteArray("#abc #123 #-x") << "hash-id:abc ws hash:123 ws hash-id:-x";
    QTest::newRow("a lone # is a delim") << QByteArray("# ") << "delim:# ws";
    // Unquoted, url( yields a url token with the blanks around its address trimmed. Quoted, it
    // stays a function followed by a string token.
    QTest::newRow("url, plain and quoted")
        << QByteArray("url( a.png ) url( 'b' )") << "url:a.png ws function:url ws string:b ws )";
    // A blank inside an unquoted url makes it bad; the bad-url token swallows everything up to the
    // closing parenthesis, and tokenizing resumes after it.
    QTest::newRow("a bad url") << QByteArray("url(a b) x") << "bad-url ws ident:x";
    QTest::newRow("strings, closed by the end")
        << QByteArray("'a\\'b' \"c") << "string:a'b ws string:c";
    // The newline ends the first string as bad and becomes whitespace. The final quote then opens
    // a string that the end of the text closes empty.
    QTest::newRow("a newline breaks a string")
        << QByteArray("'a\nb'") << "bad-string ws ident:b string:";
    // "--x" and "-x" are idents, while a bare "-->" is the CDC token.
    QTest::newRow("CDO and CDC, custom names")
        << QByteArray("<!-- --> --x -x") << "<!-- ws --> ws ident:--x ws ident:-x";
    QTest::newRow("punctuation") << QByteArray("a:b;c,[d]{e}@f")
                                 << "ident:a : ident:b ; ident:c , [ ident:d ] { ident:e } at:f";
    // A backslash followed by a newline is not an escape, so it stands alone as a delim.
    QTest::newRow("a backslash before a newline is a delim")
        << QByteArray("\\\nx") << "delim:\\ ws ident:x";
    // CR LF counts as one newline and FF as another, and both fold into a single whitespace token
    // between the two idents.
    QTest::newRow("CR LF and FF are one newline") << QByteArray("a\r\n\fb") << "ident:a ws ident:b";
    // The explicit length 4 keeps the embedded NUL in the byte array. Both the NUL and the lone
    // 0xFF byte come out as the UTF-8 bytes of U+FFFD inside the ident.
    QTest::newRow("NUL and broken UTF-8 become U+FFFD") << QByteArray("a\0b\xff", 4)
                                                        << "ident:a\xEF\xBF\xBD"
                                                           "b\xEF\xBF\xBD";
    QTest::newRow("an escape of zero is U+FFFD") << QByteArray("\\0 x")
                                                 << "ident:\xEF\xBF\xBD"
                                                    "x";
}

void TestCssColour::tokens() {
    QFETCH(QByteArray, css);
    QFETCH(QString, tokens);
    // The view uses the array's size rather than its terminator, so rows holding a NUL reach the
    // tokenizer whole.
    QCOMPARE(Dump(std::string_view(css.constData(), std::size_t(css.size()))), tokens);
}

// Each token's begin and end are offsets into the source text. Slicing with them shows the comment
// owns no token, and that the blanks on either side of it stay two separate whitespace tokens.
void TestCssColour::tokens_knowWhereTheyStand() {
    const std::string_view css = "a /* c */ r\\67 b(1)\r\n";
    QStringList spans;
    for (const CssToken& token : TokenizeCss(css)) {
        // The escaped function spans its raw text "r\67 b(" even though its value is "rgb". The CR
        // LF pair forms one whitespace span.
        spans << QString::fromUtf8(css.substr(token.begin, token.end - token.begin).data(),
                                   qsizetype(token.end - token.begin));
    }
    QCOMPARE(spans, (QStringList{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral(" "),
                                 QStringLiteral("r\\67 b("), QStringLiteral("1"),
                                 QStringLiteral(")"), QStringLiteral("\r\n")}));
}

void TestCssColour::reading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");
    // Builds "rgb(" + depth copies of "calc(" + "1" + depth closing parentheses + " 0 0)". Depth
    // 100 must read red as 1; depth 5000 must come back as no colour.
    const auto nested = [](int depth) {
        return QStringLiteral("rgb(") + QStringLiteral("calc(").repeated(depth) + QLatin1Char('1') +
               QString(depth, QLatin1Char(')')) + QStringLiteral(" 0 0)");
    };
    QTest::newRow("hex, short and with alpha") << "#f0a"
                                               << "#ff00aa";
    // An alpha of ff counts as opaque, so the row prints only the three colour channels.
    QTest::newRow("hex with an opaque alpha") << "#FF00AAff"
                                              << "#ff00aa";
    QTest::newRow("hex a step short of opaque") << "#ff00aafe"
                                                << "see-through";
    // The escape inside the hash decodes to "f", giving "#f00", which expands to ff0000.
    QTest::newRow("hex with an escape") << "#\\66 00"
                                        << "#ff0000";
    QTest::newRow("a name in capitals") << "RebeccaPurple"
                                        << "#663399";
    QTest::newRow("transparent") << "Transparent"
                                 << "see-through";
    QTest::newRow("currentcolor") << "currentColor"
                                  << "currentcolor:currentcolor";
    QTest::newRow("revert-layer") << "REVERT-LAYER"
                                  << "keyword:revert-layer";
    // The Canvas system colour reads as white here, as an opaque colour.
    QTest::newRow("a system colour") << "Canvas"
                                     << "#ffffff";
    // 127.5 rounds to 128 (0x80), 0.5 to 1, and 254.49 to 254 (0xfe), which gives #8001fe.
    QTest::newRow("rgb() rounds half up") << "rgb(127.5 0.5 254.49)"
                                          << "#8001fe";
    QTest::newRow("rgb() clamps") << "rgb(300, -1, 1e3)"
                                  << "#ff00ff";
    QTest::newRow("rgb() percentages") << "rgb(50% 0% 100%)"
                                       << "#8000ff";
    // In the space-separated syntax, none in a channel reads as 0.
    QTest::newRow("rgb() none") << "rgb(none 255 none)"
                                << "#00ff00";
    QTest::newRow("legacy rgb() takes no none") << "rgb(none, 255, 0)"
                                                << "none";
    QTest::newRow("legacy rgb() mixes no percentages") << "rgb(50%, 255, 0)"
                                                       << "none";
    QTest::newRow("commas and blanks mixed") << "rgb(1, 2 3)"
                                             << "none";
    // 0.99804 × 255 = 254.5002, which rounds to 255 and so is opaque. 0.99803 × 255 = 254.4977,
    // which rounds to 254 and is see-through.
    QTest::newRow("alpha 254.5/255 is opaque") << "rgb(0 0 0 / 0.99804)"
                                               << "#000000";
    QTest::newRow("alpha just below is not") << "rgb(0 0 0 / 0.99803)"
                                             << "see-through";
    QTest::newRow("alpha none is zero") << "rgb(0 0 0 / none)"
                                        << "see-through";
    QTest::newRow("alpha above 1 clamps") << "rgba(0, 0, 0, 7)"
                                          << "#000000";
    // A missing closing parenthesis is accepted at the end of the text, matching the tokenizer
    // rows where the end closes strings.
    QTest::newRow("closed by the end of the text") << "hsl(120 100% 25%"
                                                   << "#008000";
    QTest::newRow("hsl() legacy") << "hsla(120, 100%, 25%)"
                                  << "#008000";
    QTest::newRow("hsl() legacy takes no plain numbers") << "hsl(120, 100, 25)"
                                                         << "none";
    // -0.5turn is -180°, which wraps to 180° and gives cyan. 480° wraps to 120° and gives green.
    // 400grad is 360°, which gives red.
    QTest::newRow("hue in turns, negative") << "hsl(-0.5turn 100% 50%)"
                                            << "#00ffff";
    QTest::newRow("hue above a turn") << "hsl(480 100% 50%)"
                                      << "#00ff00";
    QTest::newRow("hue in grad and rad") << "hsl(400grad 100% 50%)"
                                         << "#ff0000";
    // White and black add up to 120%, so each is scaled to 50% of the total. The grey is 0.5 × 255
    // = 127.5, which rounds to 128, giving #808080.
    QTest::newRow("hwb() white and black over 100%") << "hwb(0 60% 60%)"
                                                     << "#808080";
    // Colours made of colours: what their syntax takes, and the verdicts that need no browser.
    QTest::newRow("color-mix() of one colour") << "color-mix(in srgb, red)"
                                               << "none";
    // color-mix() must take exactly two colours here, so both one and three colours are rejected.
    QTest::newRow("color-mix() of three colours") << "color-mix(in srgb, red, blue, lime)"
                                                  << "none";
    QTest::newRow("color-mix() above 100%") << "color-mix(in srgb, red 101%, blue)"
                                            << "none";
    QTest::newRow("color-mix() below 0%") << "color-mix(in srgb, red -1%, blue)"
                                          << "none";
    // Percentages that sum to under 100% leave the mix partly transparent, and 0% plus 0% leaves
    // nothing. When the sum is over 100%, as with 60% and 80% of red, it is scaled and the result
    // stays opaque red.
    QTest::newRow("color-mix() of 0% and 0% is see-through")
        << "color-mix(in srgb, red 0%, blue 0%)"
        << "see-through";
    QTest::newRow("color-mix() under 100% in all is see-through")
        << "color-mix(in srgb, red 20%, blue 30%)"
        << "see-through";
    QTest::newRow("color-mix() over 100% in all is scaled")
        << "color-mix(in srgb, red 60%, red 80%)"
        << "#ff0000";
    // Leaving out the "in" clause is accepted; the mix of red with red reads as #ff0000.
    QTest::newRow("color-mix() without a space") << "color-mix(red, red)"
                                                 << "#ff0000";
    QTest::newRow("color-mix() percentage first") << "color-mix(in srgb, 100% lime, red)"
                                                  << "#00ff00";
    QTest::newRow("color-mix() a hue method in a space without hue")
        << "color-mix(in srgb shorter hue, red, blue)"
        << "none";
    QTest::newRow("color-mix() an unknown space") << "color-mix(in rgb, red, blue)"
                                                  << "none";
    QTest::newRow("color-mix() no comma after the space") << "color-mix(in srgb red, blue)"
                                                          << "none";
    // A mix that includes currentcolor gives "none", because its result depends on a colour the
    // text alone does not fix.
    QTest::newRow("color-mix() of currentcolor has no colour of its own")
        << "color-mix(in srgb, currentcolor, red)"
        << "none";
    // Relative syntax binds r, g and b to the origin's channels, so "b g r" of 0c2238 swaps its
    // outer channels to 38220c. calc(r * 2) doubles 0x0c to 0x18.
    QTest::newRow("relative: the origin's channels") << "rgb(from #0c2238 r g b)"
                                                     << "#0c2238";
    QTest::newRow("relative: channels swapped") << "rgb(from #0c2238 b g r)"
                                                << "#38220c";
    QTest::newRow("relative: the origin's alpha") << "rgb(from #00000080 r g b)"
                                                  << "see-through";
    QTest::newRow("relative: an alpha of its own") << "rgb(from #00000080 r g b / 1)"
                                                   << "#000000";
    QTest::newRow("relative: calc() of a channel") << "rgb(from #0c2238 calc(r * 2) g b)"
                                                   << "#182238";
    // x, y and z are not keywords of rgb(), so using them gives no colour.
    QTest::newRow("relative: a keyword of another space") << "rgb(from red x y z)"
                                                          << "none";
    QTest::newRow("relative: commas") << "rgb(from red, r, g, b)"
                                      << "none";
    // r is a plain number, so adding a percentage to it mixes types and is refused.
    QTest::newRow("relative: a number plus a percentage") << "rgb(from red calc(r + 10%) g b)"
                                                          << "none";
    QTest::newRow("relative: two channels") << "rgb(from red r g)"
                                            << "none";
    // color() takes the keywords of the space it names. Without a space name, no keyword has a
    // meaning.
    QTest::newRow("relative: color() keeps its space's keywords")
        << "color(from #0c2238 srgb r g b)"
        << "#0c2238";
    QTest::newRow("relative: color() without a space") << "color(from red r g b)"
                                                       << "none";
    QTest::newRow("light-dark() of one colour") << "light-dark(red)"
                                                << "none";
    // With no scheme given, the light scheme applies and the first colour is chosen. The other
    // colour must still be a valid colour.
    QTest::newRow("light-dark() in the light scheme") << "light-dark(red, blue)"
                                                      << "#ff0000";
    QTest::newRow("light-dark() whose other colour is none") << "light-dark(red, nonsense)"
                                                             << "none";
    // A light-dark() whose chosen colour is currentcolor reads as currentcolor. A CSS-wide keyword
    // inside it reads as no colour.
    QTest::newRow("light-dark() of currentcolor") << "light-dark(currentcolor, red)"
                                                  << "currentcolor:currentcolor";
    QTest::newRow("light-dark() of a CSS-wide keyword") << "light-dark(inherit, red)"
                                                        << "none";
    // none is accepted as a missing lower or upper bound. clamp(100, 50, none) raises 50 to 100,
    // which is 0x64.
    QTest::newRow("clamp() without a lower bound") << "rgb(clamp(none, 300, 255) 0 0)"
                                                   << "#ff0000";
    QTest::newRow("clamp() without an upper bound") << "rgb(clamp(100, 50, none) 0 0)"
                                                    << "#640000";
    QTest::newRow("clamp() whose value is none") << "rgb(clamp(0, none, 10) 0 0)"
                                                 << "none";
    // Per the row's name, NaN turns min() into NaN, and a NaN channel reads as 0, so red is 0 and
    // the result is #00ff00.
    QTest::newRow("NaN in min() makes it NaN, and a NaN channel zero") << "rgb(min(NaN, 255) 255 0)"
                                                                       << "#00ff00";
    QTest::newRow("lab() lightness clamps") << "lab(150 0 0)"
                                            << "#ffffff";
    QTest::newRow("lch() chroma below 0 is 0") << "lch(100 -20 30)"
                                               << "#ffffff";
    QTest::newRow("oklch() lightness above 1") << "oklch(1.5 0 0)"
                                               << "#ffffff";
    QTest::newRow("oklab() black") << "oklab(0 0 0)"
                                   << "#000000";
    QTest::newRow("color() srgb") << "color(srgb 1 0.5 0)"
                                  << "#ff8000";
    // Out-of-range channels are clipped to 0 and 1 before scaling, so 0.5 × 255 = 127.5, which
    // rounds to 128 (0x80).
    QTest::newRow("color() out of gamut is clipped") << "color(srgb 1.5 -0.5 0.5)"
                                                     << "#ff0080";
    QTest::newRow("color() of an unknown space") << "color(cmyk 1 0 0)"
                                                 << "none";
    QTest::newRow("color() takes no commas") << "color(srgb, 1, 0, 0)"
                                             << "none";
    // A blank between a name and "(" makes it an ident followed by a parenthesis rather than a
    // function, so the text is no colour.
    QTest::newRow("a space before the parenthesis") << "rgb (1 2 3)"
                                                    << "none";
    QTest::newRow("something after the colour") << "red blue"
                                                << "none";
    QTest::newRow("a unit that is no angle") << "hsl(120px 50% 50%)"
                                             << "none";
    // 255 / 2 = 127.5, which rounds to 0x80. 50% + 10% = 60% of 255 = 153, which is 0x99.
    QTest::newRow("calc() of numbers") << "rgb(calc(255 / 2) 0 0)"
                                       << "#800000";
    QTest::newRow("calc() of percentages") << "rgb(calc(50% + 10%) 0 0)"
                                           << "#990000";
    QTest::newRow("calc() mixing percentage and number") << "rgb(calc(50% + 10) 0 0)"
                                                         << "none";
    // Without blanks, "+2" tokenizes as a signed number, so calc(10+2) has no operator between its
    // values and is refused.
    QTest::newRow("calc() + without blanks") << "rgb(calc(10+2) 0 0)"
                                             << "none";
    // The channels read as min(10, 20) = 10 (0x0a), max(1, 2) = 2, and clamp(0, 300, 255) = 255.
    QTest::newRow("min(), max(), clamp()") << "rgb(min(10, 20) max(1, 2) clamp(0, 300, 255))"
                                           << "#0a02ff";
    QTest::newRow("calc() NaN is 0") << "rgb(calc(NaN) 0 0)"
                                     << "#000000";
    // An infinite hue reads as 0. hsl(0 50% 50%) gives a maximum of 0.75 × 255, which rounds to
    // 191 (0xbf), and a minimum of 0.25 × 255, which rounds to 64 (0x40).
    QTest::newRow("calc() infinite hue is 0") << "hsl(calc(infinity) 50% 50%)"
                                              << "#bf4040";
    QTest::newRow("calc() nested a hundred deep") << nested(100) << "#010000";
    // At a depth of 5000, the expected verdict is "none".
    QTest::newRow("calc() nested deeper is refused, not recursed") << nested(5000) << "none";
    QTest::newRow("empty") << ""
                           << "none";
    QTest::newRow("only a comment") << "/* red */"
                                    << "none";
}

void TestCssColour::reading() {
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    // The QString is passed on as UTF-8 bytes in a std::string, which lives until the comparison
    // ends.
    QCOMPARE(VerdictOf(text.toStdString()), verdict);
}

// The page reader hands over a declaration's value as tokens, blanks around it and all.
void TestCssColour::reading_ofComponentTokens() {
    // The stream starts with ident "color" and a colon, then the whitespace before rgb().
    // subspan(2) skips just those first two tokens, so the value keeps its surrounding blanks, and
    // the reading must ignore them.
    const std::vector<CssToken> tokens = TokenizeCss("color: \t rgb(0 128 0) \n");
    const std::span<const CssToken> value = std::span<const CssToken>(tokens).subspan(2);
    const CssColourReading reading = ReadCssColour(value);
    QCOMPARE(int(reading.verdict), int(CssColourVerdict::Opaque));
    QCOMPARE(reading.colour, (Rgb{0, 128, 0}));
    // Given the whole declaration with its property name, the reading is NotAColour.
    QCOMPARE(int(ReadCssColour(std::span<const CssToken>(tokens)).verdict),
             int(CssColourVerdict::NotAColour));
}

void TestCssColour::reading_lightDarkInTheDarkScheme() {
    // The Dark scheme picks the second colour, blue. When that second colour is currentcolor, the
    // verdict is CurrentColor rather than a colour.
    const CssColourReading dark = ReadCssColour("light-dark(red, blue)", ColourScheme::Dark);
    QCOMPARE(int(dark.verdict), int(CssColourVerdict::Opaque));
    QCOMPARE(dark.colour, (Rgb{0, 0, 255}));
    QCOMPARE(int(ReadCssColour("light-dark(red, currentcolor)", ColourScheme::Dark).verdict),
             int(CssColourVerdict::CurrentColor));
}

// Colours nested in colours are read once each: light-dark() nested 90 deep in its first colour
// reads at once (reading the chosen colour again would take 2^90 steps), and beyond the depth a
// browser's texts reach it is no colour.
void TestCssColour::reading_deepColoursOfColours() {
    // Wraps "red" in depth copies of the opener and the same number of closers. At depth 2,
    // light-dark gives "light-dark(light-dark(red, blue), blue)", and each level picks the inner
    // red in the light scheme.
    const auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += open;
        }
        text += "red";
        for (int i = 0; i < depth; ++i) {
            text += close;
        }
        return text;
    };
    QCOMPARE(VerdictOf(nested(90, "light-dark(", ", blue)")), QStringLiteral("#ff0000"));
    // Relative syntax and color-mix() are nested 90 deep in the same way and must also read as
    // red. The color-mix() case mixes red with red at each level.
    QCOMPARE(VerdictOf(nested(90, "rgb(from ", " r g b)")), QStringLiteral("#ff0000"));
    QCOMPARE(VerdictOf(nested(90, "color-mix(in srgb, ", ", red)")), QStringLiteral("#ff0000"));
    // At 5000 levels, light-dark() must read as no colour.
    QCOMPARE(VerdictOf(nested(5000, "light-dark(", ", blue)")), QStringLiteral("none"));
}

void TestCssColour::forms_exactText_data() {
    QTest::addColumn<int>("form");
    // Colours are written as 0xRRGGBB and unpacked by shifting. The cast to uint8_t keeps only the
    // low eight bits of each shift.
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("text");
    QTest::newRow("hex, upper case") << int(ColourForm::Hex) << 0x0C22ABu << "#0C22AB";
    QTest::newRow("rgb() with commas") << int(ColourForm::Rgb) << 0x0C2238u << "rgb(12, 34, 56)";
    QTest::newRow("hsl() of a primary") << int(ColourForm::Hsl) << 0xFF0000u << "hsl(0, 100%, 50%)";
    // 0x80 is 128, and 128 / 255 ≈ 50.2%, which prints as 50%. The case named "127.5 rounding up"
    // is that 50% reads back to 128.
    QTest::newRow("hsl() of a grey, 127.5 rounding up")
        << int(ColourForm::Hsl) << 0x808080u << "hsl(0, 0%, 50%)";
    QTest::newRow("oklch() of white") << int(ColourForm::Oklch) << 0xFFFFFFu << "oklch(1 0 0)";
    QTest::newRow("oklch() of black") << int(ColourForm::Oklch) << 0x000000u << "oklch(0 0 0)";
}

void TestCssColour::forms_exactText() {
    QFETCH(int, form);
    QFETCH(uint, colour);
    QFETCH(QString, text);
    // Shifting by 16 gives red and shifting by 8 gives green. The uint8_t casts drop the higher
    // bytes, so 0x0C2238 becomes 12, 34 and 56.
    const Rgb rgb{std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour)};
    QCOMPARE(QString::fromStdString(ColourFormText(ColourForm(form), rgb)), text);
}

void TestCssColour::hexText_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("text");
    QTest::newRow("black, each channel two digits") << 0x000000u << false << "#000000";
    QTest::newRow("a channel under 16 padded") << 0x0A0B0Cu << false << "#0A0B0C";
    QTest::newRow("letters in upper case") << 0xABCDEFu << false << "#ABCDEF";
    QTest::newRow("letters in lower case, when asked") << 0xABCDEFu << true << "#abcdef";
    QTest::newRow("lower case padded too") << 0x0F00F0u << true << "#0f00f0";
}

void TestCssColour::hexText() {
    QFETCH(uint, colour);
    QFETCH(bool, lower);
    QFETCH(QString, text);
    // The lower flag picks the letter case of the hex digits; the same colour prints "#ABCDEF" or
    // "#abcdef".
    const Rgb rgb{std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour)};
    QCOMPARE(
        QString::fromStdString(HexColourText(rgb, lower ? HexLetters::Lower : HexLetters::Upper)),
        text);
}

// Every grey, every colour with channels at 0, 1, 127, 128, 254 or 255, and a spread of 4,096
// more: each form reads back to the colour it was written from.
void TestCssColour::forms_readBackToTheSameColour() {
    // The list holds 256 greys, 216 corner colours and 4,096 spread colours, 4,568 in all. Every
    // colour is written in each form listed in kColourForms.
    std::vector<Rgb> colours;
    for (int v = 0; v < 256; ++v) {
        colours.push_back({std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)});
    }
    // Six values per channel give 6 × 6 × 6 = 216 colours. They sit at the extremes and around the
    // middle, where rounding is most likely to drift by one.
    constexpr std::uint8_t kEdges[] = {0, 1, 127, 128, 254, 255};
    for (const std::uint8_t r : kEdges) {
        for (const std::uint8_t g : kEdges) {
            for (const std::uint8_t b : kEdges) {
                colours.push_back({r, g, b});
            }
        }
    }
    // A stride prime to 2^24 visits colours spread over the whole cube.
    for (std::uint32_t i = 0, v = 0; i < 4096; ++i, v = (v + 4093 * 1031) % (1u << 24)) {
        // v holds a 24-bit colour. Its top byte is red, its middle byte is green and its low byte
        // is blue.
        colours.push_back({std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
    }
    for (const Rgb colour : colours) {
        for (const ColourFormInfo& info : kColourForms) {
            const std::string text = ColourFormText(info.form, colour);
            const CssColourReading reading = ReadCssColour(text);
            // Each form's text must read as opaque and give back exactly the same channels. The
            // failing text is shown as the failure message.
            QVERIFY2(reading.verdict == CssColourVerdict::Opaque && reading.colour == colour,
                     text.c_str());
        }
    }
}

// QTEST_APPLESS_MAIN builds a main that runs the test object without creating a QApplication. The
// moc output included below supplies the Q_OBJECT code for the slots.
QTEST_APPLESS_MAIN(TestCssColour)
#include "test_css_colour.moc"
