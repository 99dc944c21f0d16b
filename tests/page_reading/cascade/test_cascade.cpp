// SPDX-License-Identifier: GPL-3.0-or-later
// The cascade stage as a page shows it: the colour attributes of old markup read as HTML reads
// them, the order of the cascade with its layers, conditions and values, and the linked sheets a
// page applies.

#include "page_readings.h"

#include <QTest>

using namespace tintory;
using namespace tintory::page_reading;
using namespace tintory::testing;

// Qt Test runs each private slot as a test. A slot ending in _data fills a table of rows, and the
// slot of the same name without that suffix then runs once per row, reading the columns with
// QFETCH.
class TestCascade : public QObject {
    Q_OBJECT
private slots:
    // Each row is a bgcolor value, optional markup after the body tag, and the expected
    // background. The parenthesised numbers in each row name are the steps of the standard's
    // legacy colour algorithm that decide it.
    void legacyColour_data();
    void legacyColour();
    // Each row is a whole page and the one-line description that DescribedPage must return for it.
    void cascade_orderLayersValues_data();
    void cascade_orderLayersValues();
    // These rows add a table of files, so that the page's link elements and @import rules resolve
    // against it instead of the disk.
    void linkedSheets_readAsAPageLinksThem_data();
    void linkedSheets_readAsAPageLinksThem();
};

void TestCascade::legacyColour_data() {
    // Each expectation follows the HTML standard's rules for parsing a legacy colour value by
    // hand; the row names give the steps that decide it.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("elsewhere"); // more of the page, after the body tag
    QTest::addColumn<QString>("colour");       // empty: no colour
    // An empty expected colour matches the empty QString that legacyColour builds when the
    // background comes from defaults, so a no-colour row passes only if the reader falls back.
    QTest::newRow("empty: no colour (2)") << QByteArray("") << QByteArray() << QString();
    QTest::newRow("blanks only: stripped, padded to 000, black (3, 11)")
        << QByteArray("   ") << QByteArray() << "#000000";
    QTest::newRow("transparent after stripping: no colour (3, 4)")
        << QByteArray(" TransParent ") << QByteArray() << QString();
    QTest::newRow("name in mixed case (5)")
        << QByteArray("LightGoldenRodYellow") << QByteArray() << "#FAFAD2";
    QTest::newRow("name with blanks around (3, 5)")
        << QByteArray("  rebeccapurple\t") << QByteArray() << "#663399";
    QTest::newRow("#fff: each digit times 17 (6)")
        << QByteArray("#fff") << QByteArray() << "#FFFFFF";
    QTest::newRow("#F0a: digits of either case (6)")
        << QByteArray("#F0a") << QByteArray() << "#FF00AA";
    QTest::newRow("#ff00ff: # dropped, split ff 00 ff (9, 12)")
        << QByteArray("#ff00ff") << QByteArray() << "#FF00FF";
    QTest::newRow("ff00ff without #: split ff 00 ff (12)")
        << QByteArray("ff00ff") << QByteArray() << "#FF00FF";
    QTest::newRow("fff without #: split f f f, one digit each (12, 16)")
        << QByteArray("fff") << QByteArray() << "#0F0F0F";
    QTest::newRow("#ffg: not #rgb, g becomes 0, split f f 0 (6, 9, 10, 12)")
        << QByteArray("#ffg") << QByteArray() << "#0F0F00";
    QTest::newRow("#: dropped, empty padded to 000 (9, 11)")
        << QByteArray("#") << QByteArray() << "#000000";
    QTest::newRow("#abcd: # dropped, padded to abcd00 (9, 11, 12)")
        << QByteArray("#abcd") << QByteArray() << "#ABCD00";
    QTest::newRow("chucknorris: c00c0000000, padded, c00c 0000 0000, two each (10, 11, 12, 15)")
        << QByteArray("chucknorris") << QByteArray() << "#C00000";
    QTest::newRow("ninjaturtle: 0000a00000e0 splits 0000 a000 00e0, two each (10, 11, 12, 15)")
        << QByteArray("ninjaturtle") << QByteArray() << "#00A000";
    QTest::newRow("crap: c0a0 padded to c0a000 (10, 11, 12)")
        << QByteArray("crap") << QByteArray() << "#C0A000";
    QTest::newRow("rgb(255,0,0) is an odd string: 0000 2550 0000 (10, 12, 15)")
        << QByteArray("rgb(255,0,0)") << QByteArray() << "#002500";
    QTest::newRow("1234567890: padded, 1234 5678 9000, first two each (11, 12, 15)")
        << QByteArray("1234567890") << QByteArray() << "#125690";
    // The twelve characters split four each, 000a 000b 000c. Every component still starts with a
    // zero, so one zero is dropped from each until two are left: 0a 0b 0c.
    QTest::newRow("000a000b000c: zeros leading in all three dropped to two (14)")
        << QByteArray("000a000b000c") << QByteArray() << "#0A0B0C";
    // The thirty digits split ten each, ff000000ab ff000000cd ff000000ef. Keeping the last eight
    // gives 000000ab and so on, and dropping the shared leading zeros down to two leaves ab cd ef.
    QTest::newRow("30 digits: last eight of each kept, then zeros dropped (13, 14)")
        << QByteArray("ff000000abff000000cdff000000ef") << QByteArray() << "#ABCDEF";
    // The 128 characters are padded to 129 and split 43 each. Red's last eight are all zeros, and
    // blue's last eight are 000000f0, so after zeros are dropped the result is 00 00 f0.
    QTest::newRow("128 characters: all kept, last f lands in blue (8, 11, 13, 14)")
        << QByteArray("f") + QByteArray(126, '0') + "f" << QByteArray() << "#0000F0";
    // After the cut, the value is an f and 127 zeros. Only red holds a non-zero digit, and it is
    // not among red's last eight characters, so every component is 00.
    QTest::newRow("129 characters: the 129th, an f, is cut off (8)")
        << QByteArray("f") + QByteArray(127, '0') + "f" << QByteArray() << "#000000";
    // The four bytes are one UTF-8 character outside the BMP. It becomes 00, giving 00fff, which
    // is padded to 00fff0 and split two each.
    QTest::newRow("character beyond the BMP becomes 00: 00fff0 (7, 11)")
        << QByteArray("\xF0\x9F\x98\x80"
                      "fff")
        << QByteArray() << "#00FFF0";
    // The two bytes become one 0, giving 0fff, which is padded to 0fff00 and split into 0f ff 00.
    QTest::newRow("UTF-8 page: two-byte e-acute is one character, 0fff00 (10, 11)")
        << QByteArray("\xC3\xA9"
                      "fff")
        << QByteArray() << "#0FFF00";
    // The lone E9 byte after caf is not valid UTF-8, so the whole page is read as 8-bit. C3 and A9
    // then each become a 0: 00fff padded to 00fff0.
    QTest::newRow("8-bit page: the same two bytes are two characters, 00fff0 (10, 11)")
        << QByteArray("\xC3\xA9"
                      "fff")
        << QByteArray("<p>caf\xE9</p>") << "#00FFF0";
    // Spaces beyond ASCII: those of the bidirectional class WS are stripped as browsers strip
    // them, the no-break ones are not.
    QTest::newRow("em space before ab: stripped, a b 0 (3, 12)")
        << QByteArray("&emsp;ab") << QByteArray() << "#0A0B00";
    QTest::newRow("ideographic space after ab: stripped, a b 0 (3, 12)")
        << QByteArray("ab&#x3000;") << QByteArray() << "#0A0B00";
    // The no-break space is kept and, being no hex digit, becomes 0. The three characters 0ab
    // split one each and each widens to two digits: 00 0A 0B.
    QTest::newRow("no-break space before ab: kept as a 0, 0 a b (10, 12)")
        << QByteArray("&nbsp;ab") << QByteArray() << "#000A0B";
    QTest::newRow("paragraph separator before ab: kept as a 0, 0 a b (10, 12)")
        << QByteArray("&#x2029;ab") << QByteArray() << "#000A0B";
    QTest::newRow("numeric reference decoded first: #fff (6)")
        << QByteArray("&#x23;fff") << QByteArray() << "#FFFFFF";
    // The reference decodes to a single ampersand. The four characters &fff become 0fff, which is
    // padded to 0fff00.
    QTest::newRow("&amp; decoded first: &fff is four characters, 0fff00 (10, 11)")
        << QByteArray("&amp;fff") << QByteArray() << "#0FFF00";
}

void TestCascade::legacyColour() {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, elsewhere);
    QFETCH(QString, colour);
    // A bgcolor that gives no colour leaves the background the browser's default.
    const QByteArray page = "<body text=\"#010203\" bgcolor=\"" + value + "\">" + elsewhere;
    // The length is passed explicitly, so bytes past ASCII reach the reader unchanged. The view
    // points into page, which must outlive the call.
    const PageReading reading = Read(std::string_view(page.constData(), page.size()));
    // Even a value that yields no colour is no reason to refuse the page.
    QVERIFY(!reading.problem);
    const std::size_t background = TargetIndex(Target::Background);
    // fromDefaults is checked before the colour. When the page set no background, the compared
    // text is empty, whatever colour the reading holds.
    QCOMPARE(reading.fromDefaults[background]
                 ? QString()
                 : QString::fromStdString(HexColourText(reading.colours[background])),
             colour);
    QVERIFY(reading.colours[TargetIndex(Target::Text)] == (Rgb{1, 2, 3}));
}

void TestCascade::cascade_orderLayersValues_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    // Wraps the CSS in a style element and places the link inside a paragraph. Rules such as p a,
    // p > a and p:hover a then have an element to match. The href is unquoted on purpose.
    const auto style = [](const char* css) {
        return "<style>" + QByteArray(css) + "</style><p><a href=x.htm>x</a>";
    };
    // Specificity, then order.
    QTest::newRow("an id beats two classes beats a type, whatever their order")
        << QByteArray("<style>#l { color: #000003 } a.b.c { color: #000002 } a { color: #000001 }"
                      "</style><p><a id=l class=\"b c\" href=x>x</a>")
        << "Link #000003, Visited #000003, Active #000003, Hover #000003";
    // :where() has specificity 0,0,0, so the plain a, at 0,0,1, wins. Red therefore never shows.
    QTest::newRow(":where() counts nothing, so a later a wins")
        << style(":where(#x, a) { color: red } a { color: blue }")
        << "Link #0000FF, Visited #0000FF, Active #0000FF, Hover #0000FF";
    // body p a counts 0,0,3 and beats p > a at 0,0,2, even though the latter comes later.
    QTest::newRow("a rule's most specific matching selector counts")
        << style("a, p a, body p a { color: red } p > a { color: blue }")
        << "Link #FF0000, Visited #FF0000, Active #FF0000, Hover #FF0000";
    // The states: a state without a rule of its own takes the link's other rules.
    QTest::newRow("the plain a selector colours every state")
        << style("a { color: #336699 }")
        << "Link #336699, Visited #336699, Active #336699, Hover #336699";
    // Active and Hover still take the colour, because an unvisited link that is pressed or hovered
    // still matches :link.
    QTest::newRow("a:link does not colour a visited link")
        << style("a:link { color: #336699 }") << "Link #336699, Active #336699, Hover #336699";
    // Link and Visited are absent, because neither rule holds when the paragraph is neither
    // hovered nor pressed.
    QTest::newRow("hover and active apply to the link's ancestors too")
        << style("p:hover a { color: #000001 } p:active > a { color: #000002 }")
        << "Active #000002, Hover #000001";
    QTest::newRow("a pressed link is focused, not focus-visible")
        << style("a:focus { color: #000001 } a:focus-visible { color: #000002 }")
        << "Active #000001";
    QTest::newRow("the browser's active colour loses to any rule of the page")
        << style("a:link { color: green }") << "Link #008000, Active #008000, Hover #008000";
    // Hover has no rule of its own, so it shows the link attribute's colour. Only the visited
    // state has a rule, and that rule beats vlink.
    QTest::newRow("body link attributes are the browser's link colours, which rules beat")
        << "<body link=#000001 vlink=#000002 alink=#000003>" + style("a:visited { color: red }")
        << "Link #000001, Visited #FF0000, Active #000003, Hover #000001";
    // Importance, the style attribute, layers.
    QTest::newRow("!important beats specificity")
        << style("a { color: red !important } #x, p a { color: blue }")
        << "Link #FF0000, Visited #FF0000, Active #FF0000, Hover #FF0000";
    // Hover is lime because the !important rule outranks the style attribute. Every other state
    // takes the attribute's blue over the rule for p a.
    QTest::newRow("the style attribute beats rules, !important rules beat it")
        << QByteArray("<style>p a { color: red } a:hover { color: lime !important }</style><p>"
                      "<a href=x style=\"color: blue\">x</a>")
        << "Link #0000FF, Visited #0000FF, Active #0000FF, Hover #00FF00";
    // Specificity only ranks rules within the same layer. The unlayered a wins over a:link and
    // a:link:hover, which sit in layers.
    QTest::newRow("unlayered styles beat layered ones, later layers earlier ones")
        << style("@layer base, theme; a { color: #000003 } @layer theme { a:link { color: "
                 "#000002 } } @layer base { a:link:hover { color: #000001 } }")
        << "Link #000003, Visited #000003, Active #000003, Hover #000003";
    // The statement makes b the earlier layer. The later layer a wins even though its block comes
    // first.
    QTest::newRow("the order of @layer statements decides, not of the blocks")
        << style("@layer b, a; @layer a { a { color: #000001 } } @layer b { a { color: #000002 } }")
        << "Link #000001, Visited #000001, Active #000001, Hover #000001";
    QTest::newRow("!important reverses the layers: the earliest layer wins")
        << style("@layer a, b; @layer a { a { color: #000001 !important } } @layer b { a { "
                 "color: #000002 !important } } a { color: #000003 !important }")
        << "Link #000001, Visited #000001, Active #000001, Hover #000001";
    // Within layer x, the rule outside the nested layer y beats y's rule, although y's comes later
    // in the sheet.
    QTest::newRow("a layer's own styles beat its sublayers'")
        << style("@layer x { a { color: #000001 } @layer y { a { color: #000002 } } }")
        << "Link #000001, Visited #000001, Active #000001, Hover #000001";
    // Inheritance and the CSS-wide keywords.
    QTest::newRow("color inherits; background does not: the root's shows")
        << style("html { background: #000001 } p { color: #000002; background: #000003 }")
        << "Background #000001";
    QTest::newRow("inherit on a link takes its paragraph's colour")
        << style("p { color: #000002 } a { color: inherit }")
        << "Link #000002, Visited #000002, Active #000002, Hover #000002";
    // Link gets black from initial. Visited inherits #000002 through unset. Hover reverts to the
    // browser's colour and so drops out. Active follows the a:link rule.
    QTest::newRow("initial is black, unset inherits, revert is the browser's link colour")
        << style("body { color: #000002 } a:link { color: initial } a:visited { color: unset } "
                 "a:hover { color: revert }")
        << "Text #000002, Link #000000, Visited #000002, Active #000000";
    QTest::newRow("currentcolor in a background is the element's own colour")
        << style("body { color: #000002; background: currentcolor }")
        << "Text #000002, Background #000002";
    // #12345 has five digits and is invalid, so the background declaration is dropped. The
    // nonsense colour is also dropped, leaving #000002.
    QTest::newRow("an invalid value is dropped, the one before it stands")
        << style("body { color: #000002; color: nonsense; background: #12345 }") << "Text #000002";
    // Custom properties.
    QTest::newRow("var() inherited from :root")
        << style(":root { --ink: #000002 } body { color: var(--ink) }") << "Text #000002";
    QTest::newRow("var() fallbacks, nested")
        << style("body { color: var(--a, var(--b, #000002)) }") << "Text #000002";
    // The unset custom property makes the declaration unset at computed-value time. The paragraph
    // then inherits the body's colour rather than keeping the earlier red.
    QTest::newRow("a var() without fallback of an unset property is unset: inherited")
        << style("body { color: #000002 } p { color: red; color: var(--none) }") << "Text #000002";
    // --a and --b refer to each other, so both are invalid along with their own fallbacks. color
    // then takes its own fallback, #000003.
    QTest::newRow("a cycle makes each property in it invalid, fallbacks and all")
        << style("body { --a: var(--b, red); --b: var(--a, red); color: #000002; color: "
                 "var(--a, #000003) }")
        << "Text #000003";
    QTest::newRow("var() in a shorthand")
        << style(":root { --bg: #000001 } body { background: var(--bg) url(x.png) }")
        << "Background #000001";
    // 12px substituted into color is not a colour, so the declaration becomes unset and inherits
    // #000002.
    QTest::newRow("var() that makes a value invalid makes it unset")
        << style(":root { --x: 12px } body { color: #000002 } p { color: var(--x) }")
        << "Text #000002";
    // --Ink and --ink are different properties, so the fallback applies.
    QTest::newRow("custom property names are case-sensitive")
        << style(":root { --Ink: #000001 } body { color: var(--ink, #000002) }") << "Text #000002";
    // Conditional rules, for a 1280 by 720 screen in light mode.
    QTest::newRow("media queries that hold here")
        << style("@media screen and (min-width: 1000px) { body { --a: #000001 } } @media "
                 "(400px <= width <= 1400px) { body { color: var(--a) } } @media not print, "
                 "tv { body { background: #000003 } }")
        << "Text #000001, Background #000003";
    // Only the prefers-color-scheme block holds in dark mode, so its red appears in the dark part
    // of the reading alone.
    QTest::newRow("media queries that do not")
        << style("@media print { body { color: red } } @media (max-width: 600px) { body { color: "
                 "red } } @media (prefers-color-scheme: dark) { body { color: red } } @media "
                 "(unknown-feature) { body { color: red } } @media screen and (orientation: "
                 "portrait) { body { color: red } } @media only screen and { body { color: red } "
                 "} body { background: #000001 }")
        << "Background #000001; dark: Text #FF0000";
    // A condition that joins and with or without parentheses is invalid. Each such block is
    // dropped entirely, whatever its parts would say.
    QTest::newRow("a condition that mixes and with or is not all")
        << style("body { background: #000002 } @media screen and (min-width: 1px) or (max-width: "
                 "1px) { body { color: red } } @media (min-width: 1px) and (max-width: 1px) or "
                 "(min-width: 1px) { a { color: red } } @supports (color: red) and (color: "
                 "nonsense) or (color: blue) { body { background: red } }")
        << "Background #000002";
    QTest::newRow("@supports for what a browser supports")
        << style("@supports (color: red) and (not (fake-property: 1)) { body { color: #000001 } } "
                 "@supports (color: nonsense) or selector(:nonsense) { body { color: red } } "
                 "@supports selector(a:is(p, div)) { body { background: #000002 } }")
        << "Text #000001, Background #000002";
    QTest::newRow("@supports tells a keyword a browser takes from one it drops")
        << style("@supports (display: nonsense) { body { color: red } } "
                 "@supports (display: inline flex) and (position: sticky) and (not (float: up)) "
                 "{ body { color: #000001 } } @supports (display: block block) { body { "
                 "background: red } }")
        << "Text #000001";
    // & > a matches the link. a:hover & would need a hovered link above the paragraph, so it never
    // matches. The nested @media block gives p a:hover its colour.
    QTest::newRow("rules nested in rules and in @media inside them")
        << style("p { & > a { color: #000001 } a:hover & { color: red } @media screen { a:hover "
                 "{ color: #000002 } } }")
        << "Link #000001, Visited #000001, Active #000001, Hover #000002";
    // The hover style as the page sets it.
    QTest::newRow("decorations and weight reach the hover link through its rules")
        << style("p { font-weight: 600 } a { text-decoration: none } a:hover { "
                 "text-decoration-line: underline overline }")
        << "lines underline overline, weight 600";
    // The hover font shorthand names no weight, so it resets the weight to normal and undoes the
    // link's bold.
    QTest::newRow("the font shorthand sets the weight, normal where it names none")
        << style("a { font: bold 12px serif } a:hover { font: italic 1em/1.5 sans-serif }")
        << "weight normal";
    // 450 gives no weight, and the bold from b is the browser's own style rather than the page's.
    // The expected description is therefore empty.
    QTest::newRow("a weight outside the list, and the browser's own bold, give none")
        << QByteArray("<style>a { font-weight: 450 }</style><p><b><a href=x>x</a></b>")
        << QString();
}

// The whole comparison rests on DescribedPage. This slot only feeds it the page and checks its
// text.
void TestCascade::cascade_orderLayersValues() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

void TestCascade::linkedSheets_readAsAPageLinksThem_data() {
    // The page is /site/pages/index.htm; the files are "path=content", separated by "|".
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("reading");
    // alt.css is an alternate sheet and is not read. %20 becomes a space, and the query and
    // fragment are dropped. REL in upper case still counts. Sheets are listed in the order they
    // were read.
    QTest::newRow("relative, parent folder, file: URL, escapes and a query")
        << QByteArray("<link rel=stylesheet href=a.css><link rel=\"Alternate StyleSheet\" "
                      "href=alt.css><link rel=stylesheet href=\"../css/b%20c.css?v=2#x\">"
                      "<link REL=STYLESHEET href=\"file:///site/d.css\">")
        << "/site/pages/a.css=body{color:#000001}|/site/css/b c.css=body{background:#000002}|"
           "/site/d.css=a{color:#000003}|/site/pages/alt.css=body{color:red}"
        << "Text #000001, Link #000003, Visited #000003, Active #000003, Background #000002, "
           "Hover #000003, read a.css, read b c.css, read d.css";
    // print.css is skipped, because the screen is not print. b.css applies, because 1280 >= 800.
    // The layered !important link colour beats main.css, but a:link leaves Visited at #000001.
    QTest::newRow("@import relative to the importing sheet, with media and layer")
        << QByteArray("<link rel=stylesheet href=css/main.css>")
        << "/site/pages/css/main.css=@import url(\"parts/a.css\") layer(base); @import "
           "'print.css' print; @import \"b.css\" screen and (min-width: 800px); a { color: "
           "#000001 }|/site/pages/css/parts/a.css=a:link { color: #000002 !important }|"
           "/site/pages/css/b.css=body { color: #000003 }|/site/pages/css/print.css=body { "
           "color: red }"
        << "Text #000003, Link #000002, Visited #000001, Active #000002, Hover #000002, read "
           "main.css, read a.css, read b.css";
    // An @import after a rule is invalid, so late.css is not even named among the sheets.
    QTest::newRow("an @import after a rule is ignored")
        << QByteArray("<style>body { color: #000001 } @import 'late.css';</style>")
        << "/site/pages/late.css=body{color:red}"
        << "Text #000001";
    // b.css tries to import a.css while a.css is still on the chain, so the second a.css is
    // reported as not read.
    QTest::newRow("a cycle stops where a sheet would import itself")
        << QByteArray("<link rel=stylesheet href=a.css>")
        << "/site/pages/a.css=@import 'b.css'; body{color:#000001}|/site/pages/b.css=@import "
           "'a.css'; body{background:#000002}"
        << "Text #000001, Background #000002, read a.css, read b.css, not read a.css (it "
           "imports itself)";
    // The chain runs through nine files. 1.css to 8.css are read, so both colours come from 7.css
    // and 8.css, and 9.css's red never applies.
    QTest::newRow("a chain of imports stops past 8 sheets")
        << QByteArray("<link rel=stylesheet href=1.css>")
        << "/site/pages/1.css=@import '2.css';|/site/pages/2.css=@import '3.css';|"
           "/site/pages/3.css=@import '4.css';|/site/pages/4.css=@import '5.css';|"
           "/site/pages/5.css=@import '6.css';|/site/pages/6.css=@import '7.css';|"
           "/site/pages/7.css=@import '8.css'; body{color:#000008}|/site/pages/8.css=@import "
           "'9.css'; body{background:#000008}|/site/pages/9.css=body{color:red}"
        << "Text #000008, Background #000008, read 1.css, read 2.css, read 3.css, read 4.css, "
           "read 5.css, read 6.css, read 7.css, read 8.css, not read 9.css (it is imported "
           "deeper than 8 sheets)";
    // The table is empty because none of these sheets is ever looked up. Each is named with its
    // own reason.
    QTest::newRow("network addresses and other schemes are never fetched")
        << QByteArray("<link rel=stylesheet href=\"https://cdn.example/a.css\"><link "
                      "rel=stylesheet href=\"//cdn.example/b.css\"><style>@import "
                      "url(http://x.example/c.css); @import 'data:text/css,a{}';</style><link "
                      "rel=stylesheet href=\"file://server/share/d.css\">")
        << QString()
        << "not read https://cdn.example/a.css (it is a network address, which is not "
           "fetched), not read //cdn.example/b.css (it is a network address, which is not "
           "fetched), not read http://x.example/c.css (it is a network address, which is not "
           "fetched), not read data:text/css,a{} (it is not a local file), not read "
           "file://server/share/d.css (it is a file on another computer, which is not fetched)";
    QTest::newRow("a missing sheet is named with the reason")
        << QByteArray("<link rel=stylesheet href=gone.css>") << QString()
        << "not read gone.css (there is no such file)";
    // Every link here is skipped without a word, so the expected description is empty.
    QTest::newRow("links for print, disabled, of another type or without href are not read")
        << QByteArray("<link rel=stylesheet media=print href=p.css><link rel=stylesheet "
                      "disabled href=d.css><link rel=stylesheet type=text/less href=l.css><link "
                      "rel=stylesheet><link rel=icon href=i.css>")
        << "/site/pages/p.css=body{color:red}|/site/pages/d.css=body{color:red}|"
           "/site/pages/l.css=body{color:red}|/site/pages/i.css=body{color:red}"
        << QString();
    // Preferred is the first title, so first.css and third.css form the preferred set. second.css,
    // titled Another, is left out.
    QTest::newRow("of two titled sheets the first names the preferred set; the other is not read")
        << QByteArray("<link rel=stylesheet href=plain.css><link rel=stylesheet title=Preferred "
                      "href=first.css><link rel=stylesheet title=Another href=second.css><link "
                      "rel=stylesheet title=Preferred href=third.css>")
        << "/site/pages/plain.css=body{color:#000001}|/site/pages/first.css=body{background:"
           "#000002}|/site/pages/second.css=body{color:red;background:red}|/site/pages/"
           "third.css=a{color:#000003}"
        << "Text #000001, Link #000003, Visited #000003, Active #000003, Background #000002, "
           "Hover #000003, read plain.css, read first.css, read third.css";
    // ../theme/ resolved from /site/pages/ gives /site/theme/, where t.css is found.
    QTest::newRow("a base element moves where relative addresses start")
        << QByteArray("<base href=\"../theme/\"><link rel=stylesheet href=t.css>")
        << "/site/theme/t.css=body{color:#000001}"
        << "Text #000001, read t.css";
    // With a network base, the relative t.css and the @import of i.css both resolve to network
    // addresses. The absolute file: URL is still read.
    QTest::newRow("a base on the network leaves the page's relative sheets there, unread")
        << QByteArray("<base href=\"http://example.org/theme/\"><link rel=stylesheet href=t.css>"
                      "<link rel=stylesheet href=file:///site/theme/f.css><style>@import "
                      "\"i.css\";</style>")
        << "/site/pages/t.css=body{color:#000001}|/site/pages/i.css=body{color:#000002}|"
           "/site/theme/f.css=a{color:#000003}"
        << "Link #000003, Visited #000003, Active #000003, Hover #000003, read f.css, not read "
           "t.css (it is a network address, which is not fetched), not read i.css (it is a "
           "network address, which is not fetched)";
    // %2F is decoded only after the path is resolved, so it makes no folder. Neither file is read,
    // although the table holds /secret.css.
    QTest::newRow("an escaped slash makes no new folder after the path is resolved")
        << QByteArray("<link rel=stylesheet href=\"..%2F..%2Fsecret.css\"><link rel=stylesheet "
                      "href=\"sub%2fx.css\">")
        << "/secret.css=body{color:#000001}|/site/pages/sub/x.css=body{color:#000002}"
        << "not read ..%2F..%2Fsecret.css (it names no file), not read sub%2fx.css (it names no "
           "file)";
    QTest::newRow("all of a page's sheets together are held to 64 MiB")
        << QByteArray("<link rel=stylesheet href=1.css><link rel=stylesheet href=2.css><link "
                      "rel=stylesheet href=3.css><link rel=stylesheet href=4.css><link "
                      "rel=stylesheet href=5.css>")
        << "(16 MiB each)"
        << "Text #000004, read 1.css, read 2.css, read 3.css, read 4.css, not read 5.css (the "
           "page's sheets are over 64 MiB together)";
}

void TestCascade::linkedSheets_readAsAPageLinksThem() {
    QFETCH(QByteArray, page);
    QFETCH(QString, files);
    QFETCH(QString, reading);
    TableFiles table;
    // This marker stands for five generated sheets instead of a list of files.
    if (files == QLatin1String("(16 MiB each)")) {
        for (int i = 1; i <= 5; ++i) {
            std::string sheet = "body{color:#00000" + std::to_string(i) + "}";
            // The comment markers add four bytes, so each sheet is exactly kMaxSheetBytes long.
            // Four of them reach the total, and the fifth is refused, which leaves the text colour
            // set by 4.css.
            sheet += "/*" + std::string(kMaxSheetBytes - sheet.size() - 4, 'x') + "*/";
            table.files["/site/pages/" + std::to_string(i) + ".css"] = sheet;
        }
    } else {
        // SkipEmptyParts lets an empty files column produce an empty table.
        for (const QString& file : files.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            // section 0 is the path before the first equals sign. section 1 with no end keeps all
            // text after it, including any later equals signs in the CSS.
            table.files[file.section(QLatin1Char('='), 0, 0).toStdString()] =
                file.section(QLatin1Char('='), 1).toStdString();
        }
    }
    QCOMPARE(DescribedPage(page, &table), reading);
}

// QTEST_APPLESS_MAIN builds a main that runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestCascade)
#include "test_cascade.moc"
