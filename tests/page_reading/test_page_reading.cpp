// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_texts.h"
#include "hostile_pages.h"
#include "model/body_tag.h"
#include "model/colour_text.h"
#include "model/hover_style.h"
#include "model/page_files.h"
#include "page_reading/css_syntax/css_syntax.h"
#include "page_reading/html/html.h"
#include "page_reading/page_reading.h"

#include <QElapsedTimer>
#include <QTest>
#include <ctime>
#include <map>

using namespace tintory;
using namespace tintory::page_reading;

namespace {

// Linked sheets from the test's own table of files, by path.
struct TableFiles : SheetFiles {
    std::map<std::string, std::string> files;
    std::vector<std::string> reads;
    SheetFile Read(const std::string& path, std::size_t maxBytes) override {
        reads.push_back(path);
        const auto found = files.find(path);
        if (found == files.end()) {
            return {{}, "there is no such file"};
        }
        if (found->second.size() > maxBytes) {
            return {{}, "it is too large"};
        }
        return {found->second, std::nullopt};
    }
};

PageReading Read(std::string_view page, SheetFiles* files = nullptr) {
    PageSource source;
    source.folder = "/site/pages";
    source.files = files;
    return ReadPage(page, source);
}

const PageIdentity& kIdentity = testing::kSampleIdentity;

// A reading as one line, the colours that are the browser's defaults left out: "Text #FFFFFF,
// Hover #FFFF00, lines underline blink, weight bold, read a.css, not read b.css (why)", or
// "refused: <reason>".
QString Described(const PageReading& reading) {
    if (reading.problem) {
        return QStringLiteral("refused: ") +
               QString::fromUtf8(PageProblemText(*reading.problem).data(),
                                 static_cast<qsizetype>(PageProblemText(*reading.problem).size()));
    }
    static const char* const kNames[] = {"Text",   "Link",       "Visited",
                                         "Active", "Background", "Hover"};
    QStringList parts;
    for (const Target target : kAllTargets) {
        const Rgb& colour = reading.colours[TargetIndex(target)];
        if (!reading.fromDefaults[TargetIndex(target)]) {
            parts << QString::fromLatin1(kNames[TargetIndex(target)]) + QLatin1Char(' ') +
                         QString::fromStdString(HexColourText(colour));
        } else if (colour != kBrowserDefaults[TargetIndex(target)]) {
            parts << QStringLiteral("default ") + QString::fromLatin1(kNames[TargetIndex(target)]) +
                         QLatin1Char(' ') + QString::fromStdString(HexColourText(colour));
        }
    }
    if (reading.decorations != HoverDecorations{}) {
        QStringList lines;
        const HoverDecorations& d = reading.decorations;
        for (const auto& [on, name] :
             {std::pair{d.underline, "underline"}, std::pair{d.lineThrough, "line-through"},
              std::pair{d.overline, "overline"}, std::pair{d.blink, "blink"},
              std::pair{d.none, "none"}}) {
            if (on) {
                lines << QString::fromLatin1(name);
            }
        }
        parts << QStringLiteral("lines ") + lines.join(QLatin1Char(' '));
    }
    if (!reading.weight.empty()) {
        parts << QStringLiteral("weight ") + QString::fromStdString(reading.weight);
    }
    for (const std::string& name : reading.sheetsRead) {
        parts << QStringLiteral("read ") + QString::fromStdString(name);
    }
    if (reading.moreSheetsRead > 0) {
        parts << QStringLiteral("read %1 more").arg(reading.moreSheetsRead);
    }
    for (const SkippedSheet& sheet : reading.sheetsSkipped) {
        parts << QStringLiteral("not read %1 (%2)")
                     .arg(QString::fromStdString(sheet.name), QString::fromStdString(sheet.reason));
    }
    if (reading.moreSheetsSkipped > 0) {
        parts << QStringLiteral("not read %1 more").arg(reading.moreSheetsSkipped);
    }
    return parts.join(QStringLiteral(", "));
}

QString DescribedPage(const QByteArray& page, SheetFiles* files = nullptr) {
    return Described(Read(std::string_view(page.constData(), page.size()), files));
}

// A palette as the window holds it: the colour model and the hover style state, set through
// the operations the controls use.
struct WindowState {
    ColourModel colours;
    HoverStyle style;
};

WindowState StateOf(const PageReading& reading) {
    WindowState state;
    ResetToDefaults(state.colours);
    for (const Target target : kAllTargets) {
        const Rgb& colour = reading.colours[TargetIndex(target)];
        SetChannel(state.colours, target, Channel::Red, colour.red);
        SetChannel(state.colours, target, Channel::Green, colour.green);
        SetChannel(state.colours, target, Channel::Blue, colour.blue);
    }
    {
        const HoverDecorations& d = reading.decorations;
        if (d.none) {
            NoneOnBegin(state.style);
            NoneOnEnd(state.style);
        }
        for (const auto& [on, decoration] :
             {std::pair{d.underline, Decoration::Underline},
              std::pair{d.lineThrough, Decoration::LineThrough},
              std::pair{d.overline, Decoration::Overline}, std::pair{d.blink, Decoration::Blink}}) {
            if (on) {
                DecorationOn(state.style, decoration);
                PrefixCheck(state.style);
            }
        }
    }
    if (!reading.weight.empty()) {
        WeightChosen(state.style, reading.weight);
    }
    return state;
}

std::string SavedPageOf(WindowState state) {
    return SavedPage(BodyTagText(state.colours), StyleSheetText(state.style, state.colours),
                     kIdentity);
}

std::string PreviewPageOf(WindowState state) {
    return PreviewPage(BodyTagText(state.colours), StyleSheetText(state.style, state.colours),
                       kIdentity);
}

QByteArray Utf16(const QByteArray& utf8, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : QString::fromUtf8(utf8)) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                              : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

} // namespace

class TestPageReading : public QObject {
    Q_OBJECT
private slots:
    void legacyColour_data();
    void legacyColour();
    void bodyTag_data();
    void bodyTag();
    void styleRules_data();
    void styleRules();
    void refusedOrDefaults_data();
    void refusedOrDefaults();
    void sizeLimit_data();
    void sizeLimit();
    void utf16Page_readsLikeItsText();
    void worstShapedPages_readAtOnce_data();
    void worstShapedPages_readAtOnce();
    void hostileShapes_readInLinearTime_data();
    void hostileShapes_readInLinearTime();
    void importedManyTimes_readOnceNamedOnce();
    void ownPages_readBackExactly_data();
    void ownPages_readBackExactly();
    void characterReferences_inAttributes_data();
    void characterReferences_inAttributes();
    void linkChoice_runningTextFirst_data();
    void linkChoice_runningTextFirst();
    void selectors_matchAndSpecificity_data();
    void selectors_matchAndSpecificity();
    void cascade_orderLayersValues_data();
    void cascade_orderLayersValues();
    void linkedSheets_readAsAPageLinksThem_data();
    void linkedSheets_readAsAPageLinksThem();
    void styleSheetFile_readAsIfLinked();
};

void TestPageReading::legacyColour_data() {
    // Each expectation follows the HTML standard's rules for parsing a legacy colour value by
    // hand; the row names give the steps that decide it.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("elsewhere"); // more of the page, after the body tag
    QTest::addColumn<QString>("colour");       // empty: no colour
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
    QTest::newRow("000a000b000c: zeros leading in all three dropped to two (14)")
        << QByteArray("000a000b000c") << QByteArray() << "#0A0B0C";
    QTest::newRow("30 digits: last eight of each kept, then zeros dropped (13, 14)")
        << QByteArray("ff000000abff000000cdff000000ef") << QByteArray() << "#ABCDEF";
    QTest::newRow("128 characters: all kept, last f lands in blue (8, 11, 13, 14)")
        << QByteArray("f") + QByteArray(126, '0') + "f" << QByteArray() << "#0000F0";
    QTest::newRow("129 characters: the 129th, an f, is cut off (8)")
        << QByteArray("f") + QByteArray(127, '0') + "f" << QByteArray() << "#000000";
    QTest::newRow("character beyond the BMP becomes 00: 00fff0 (7, 11)")
        << QByteArray("\xF0\x9F\x98\x80"
                      "fff")
        << QByteArray() << "#00FFF0";
    QTest::newRow("UTF-8 page: two-byte e-acute is one character, 0fff00 (10, 11)")
        << QByteArray("\xC3\xA9"
                      "fff")
        << QByteArray() << "#0FFF00";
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
    QTest::newRow("no-break space before ab: kept as a 0, 0 a b (10, 12)")
        << QByteArray("&nbsp;ab") << QByteArray() << "#000A0B";
    QTest::newRow("paragraph separator before ab: kept as a 0, 0 a b (10, 12)")
        << QByteArray("&#x2029;ab") << QByteArray() << "#000A0B";
    QTest::newRow("numeric reference decoded first: #fff (6)")
        << QByteArray("&#x23;fff") << QByteArray() << "#FFFFFF";
    QTest::newRow("&amp; decoded first: &fff is four characters, 0fff00 (10, 11)")
        << QByteArray("&amp;fff") << QByteArray() << "#0FFF00";
}

void TestPageReading::legacyColour() {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, elsewhere);
    QFETCH(QString, colour);
    // A bgcolor that gives no colour leaves the background the browser's default.
    const QByteArray page = "<body text=\"#010203\" bgcolor=\"" + value + "\">" + elsewhere;
    const PageReading reading = Read(std::string_view(page.constData(), page.size()));
    QVERIFY(!reading.problem);
    const std::size_t background = TargetIndex(Target::Background);
    QCOMPARE(reading.fromDefaults[background]
                 ? QString()
                 : QString::fromStdString(HexColourText(reading.colours[background])),
             colour);
    QVERIFY(reading.colours[TargetIndex(Target::Text)] == (Rgb{1, 2, 3}));
}

void TestPageReading::bodyTag_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    QTest::newRow("bgcolor alone")
        << QByteArray("<body bgcolor=\"#102030\">") << "Background #102030";
    QTest::newRow("text alone") << QByteArray("<body text=\"#102030\">") << "Text #102030";
    QTest::newRow("link alone") << QByteArray("<body link=\"#102030\">")
                                << "Link #102030, Hover #102030";
    QTest::newRow("vlink alone") << QByteArray("<body vlink=\"#102030\">") << "Visited #102030";
    QTest::newRow("alink alone") << QByteArray("<body alink=\"#102030\">") << "Active #102030";
    QTest::newRow("capitals") << QByteArray("<BODY BGCOLOR=\"#102030\" TeXt=\"Red\">")
                              << "Text #FF0000, Background #102030";
    QTest::newRow("single quotes")
        << QByteArray("<body bgcolor='#102030'>") << "Background #102030";
    QTest::newRow("unquoted") << QByteArray("<body bgcolor=#102030 text=red>")
                              << "Text #FF0000, Background #102030";
    QTest::newRow("blanks and line breaks around =")
        << QByteArray("<body\r\n  bgcolor =\t\"#102030\"\r\n>") << "Background #102030";
    QTest::newRow("our own body tag")
        << QByteArray("<Body BGColor = \"#000000\" Link = \"#FF00FF\" VLink = \"#0000FF\" ALink = "
                      "\"#FF0000\" Text = \"#FFFFFF\">")
        << "Text #FFFFFF, Link #FF00FF, Visited #0000FF, Active #FF0000, Background #000000, Hover "
           "#FF00FF";
    QTest::newRow("unquoted value takes the slash: #102030/ is an odd string")
        << QByteArray("<body bgcolor=#102030/>") << "Background #100300";
    QTest::newRow("first of two same attributes counts")
        << QByteArray("<body bgcolor=#111111 BGCOLOR=#222222>") << "Background #111111";
    QTest::newRow("a later body tag adds only what the first lacked")
        << QByteArray("<body bgcolor=#111111><p>text<body bgcolor=#222222 text=#333333>")
        << "Text #333333, Background #111111";
    QTest::newRow("attribute without value before")
        << QByteArray("<body nowrap bgcolor=#102030>") << "Background #102030";
    QTest::newRow("quoted > does not end the tag")
        << QByteArray("<body class=\"a>b\" bgcolor=#102030>") << "Background #102030";
    QTest::newRow("no blank after a quoted value")
        << QByteArray("<body class=\"x\"bgcolor=\"#102030\">") << "Background #102030";
    QTest::newRow("body tag in a comment is not read")
        << QByteArray("<!-- a > b: <body bgcolor=red> --><body text=#102030>") << "Text #102030";
    QTest::newRow("comment ended by --!>")
        << QByteArray("<!-- <body bgcolor=red> --!><body text=#102030>") << "Text #102030";
    QTest::newRow("comment ended at once by <!-->")
        << QByteArray("<!--><body text=#102030><!-- <body bgcolor=red> -->") << "Text #102030";
    QTest::newRow("body tag in a script is not read")
        << QByteArray("<script>document.write('<body bgcolor=red>')</script><body text=#102030>")
        << "Text #102030";
    QTest::newRow("body tag in a title is not read")
        << QByteArray("<title><body bgcolor=red></title><body text=#102030>") << "Text #102030";
    QTest::newRow("another element whose name begins with body")
        << QByteArray("<bodyx bgcolor=red><body text=#102030>") << "Text #102030";
    QTest::newRow("an end tag's attributes are not read")
        << QByteArray("</body bgcolor=red><body text=#102030>") << "Text #102030";
    QTest::newRow("empty value gives nothing")
        << QByteArray("<body bgcolor=\"\" text=#102030>") << "Text #102030";
    QTest::newRow("tag cut off by the end of the file is dropped")
        << QByteArray("<body text=#102030 bgcolor=#302010") << "";
}

void TestPageReading::bodyTag() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

void TestPageReading::styleRules_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    const auto style = [](const char* css) { return "<style>" + QByteArray(css) + "</style>"; };

    // Each rule and property alone.
    QTest::newRow("body color") << style("body { color: #102030 }") << "Text #102030";
    QTest::newRow("body background-color")
        << style("body { background-color: #102030 }") << "Background #102030";
    QTest::newRow("body background of one colour")
        << style("body { background: #102030 }") << "Background #102030";
    QTest::newRow("body background with an image: the shorthand's colour")
        << style("body { background: url(x.png) #102030; color: red }")
        << "Text #FF0000, Background #102030";
    QTest::newRow("a:link color") << style("a:link { color: #102030 }")
                                  << "Link #102030, Active #102030, Hover #102030";
    QTest::newRow("a:visited color") << style("a:visited { color: #102030 }") << "Visited #102030";
    QTest::newRow("a:active color") << style("a:active { color: #102030 }") << "Active #102030";
    QTest::newRow("a:hover color") << style("a:hover { color: #102030 }") << "Hover #102030";
    QTest::newRow("selectors in any case")
        << style("A:Link { color: #102030 } BODY { color: red }")
        << "Text #FF0000, Link #102030, Active #102030, Hover #102030";
    QTest::newRow("hover grouped with focus")
        << style("a:hover, a:focus-visible { color: #123 }") << "Hover #112233";
    QTest::newRow("one selector of a group") << style("h1, a:link,\r\np { color: lime }")
                                             << "Link #00FF00, Active #00FF00, Hover #00FF00";
    QTest::newRow("every selector that matches the link counts")
        << style("a { color: red } .nav a:hover, a:hover span, a:link:hover, :link { color: red } "
                 "a:visited { color: blue }")
        << "Link #FF0000, Visited #0000FF, Active #FF0000, Hover #FF0000";
    QTest::newRow("a:link's decoration and weight reach the link under the pointer")
        << style("a:link { text-decoration: underline; font-weight: bold; color: red }")
        << "Link #FF0000, Active #FF0000, Hover #FF0000, lines underline, weight bold";

    // The hover style.
    QTest::newRow("text-decoration one line")
        << style("a:hover { color: red; text-decoration: underline }")
        << "Hover #FF0000, lines underline";
    QTest::newRow("text-decoration lines in any order")
        << style("a:hover { color: red; text-decoration: blink Overline underline }")
        << "Hover #FF0000, lines underline overline blink";
    QTest::newRow("text-decoration-line")
        << style("a:hover { color: red; text-decoration-line: line-through }")
        << "Hover #FF0000, lines line-through";
    QTest::newRow("text-decoration none")
        << style("a:hover { color: red; text-decoration: none }") << "Hover #FF0000, lines none";
    QTest::newRow("shorthand with style, colour and thickness")
        << style("a:hover { color: red; text-decoration: underline dotted rgb(0, 0, 255) 2px }")
        << "Hover #FF0000, lines underline";
    QTest::newRow("shorthand without lines sets none")
        << style("a:hover { color: red; text-decoration: wavy red }")
        << "Hover #FF0000, lines none";
    QTest::newRow("a line twice is no value")
        << style("a:hover { color: red; text-decoration: underline underline }") << "Hover #FF0000";
    QTest::newRow("none with a line is no value")
        << style("a:hover { color: red; text-decoration-line: none underline }") << "Hover #FF0000";
    QTest::newRow("the longhand takes no colour")
        << style("a:hover { color: red; text-decoration-line: underline red }") << "Hover #FF0000";
    QTest::newRow("lines apart from each other are no value")
        << style("a:hover { color: red; text-decoration: underline red overline }")
        << "Hover #FF0000";
    QTest::newRow("an unknown word is no value")
        << style("a:hover { color: red; text-decoration: underline wobbly }") << "Hover #FF0000";
    QTest::newRow("the longhand after the shorthand wins")
        << style("a:hover { color: red; text-decoration: underline; text-decoration-line: blink }")
        << "Hover #FF0000, lines blink";
    QTest::newRow("weight keyword in any case")
        << style("a:hover { color: red; font-weight: BOLD }") << "Hover #FF0000, weight bold";
    QTest::newRow("weight number")
        << style("a:hover { color: red; font-weight: 700 }") << "Hover #FF0000, weight 700";
    QTest::newRow("weight not in the list")
        << style("a:hover { color: red; font-weight: 650 }") << "Hover #FF0000";
    QTest::newRow("hover style without colour")
        << style("a:hover { font-weight: lighter; text-decoration: overline } body { color: red }")
        << "Text #FF0000, lines overline, weight lighter";

    // Colour syntax.
    QTest::newRow("#RGB") << style("body { color: #aBc }") << "Text #AABBCC";
    QTest::newRow("#RRGGBB") << style("body { color: #a0B1c2 }") << "Text #A0B1C2";
    QTest::newRow("#RGBA opaque") << style("body { color: #abcf }") << "Text #AABBCC";
    QTest::newRow("#RRGGBBAA see-through text: its colour channels")
        << style("body { color: #a0b1c280; background: #000 }")
        << "Text #A0B1C2, Background #000000";
    QTest::newRow("#RRGGBB without # is no colour")
        << style("body { color: a0b1c2; background: #000 }") << "Background #000000";
    QTest::newRow("rgb() with commas") << style("body { color: rgb(1, 2, 3) }") << "Text #010203";
    QTest::newRow("rgb() with blanks") << style("body { color: RGB( 1 2 3 ) }") << "Text #010203";
    QTest::newRow("rgb() with percentages: 50% is 127.5, rounded up")
        << style("body { color: rgb(100%, 50%, 0%) }") << "Text #FF8000";
    QTest::newRow("rgb() clamped, fractions rounded")
        << style("body { color: rgb(300, -5, 12.6) }") << "Text #FF000D";
    QTest::newRow("rgb() percentages clamped")
        << style("body { color: rgb(120% -10% 0.2%) }") << "Text #FF0001";
    QTest::newRow("rgb() with an exponent")
        << style("body { color: rgb(1e2, 0, 0) }") << "Text #640000";
    QTest::newRow("rgb() mixes numbers and percentages with blanks")
        << style("body { color: rgb(1 2% 3) }") << "Text #010503";
    QTest::newRow("rgb() mixed with commas is no colour")
        << style("body { color: rgb(1, 2%, 3); background: #000 }") << "Background #000000";
    QTest::newRow("rgba() opaque") << style("body { color: rgba(1, 2, 3, 1) }") << "Text #010203";
    QTest::newRow("rgb() with an opaque alpha")
        << style("body { color: rgb(1 2 3 / 100%) }") << "Text #010203";
    QTest::newRow("rgb() see-through text: its colour channels")
        << style("body { color: rgb(1 2 3 / 50%); background: #000 }")
        << "Text #010203, Background #000000";
    QTest::newRow("rgb() with two channels is no colour")
        << style("body { color: rgb(1, 2); background: #000 }") << "Background #000000";
    QTest::newRow("name in capitals") << style("body { color: RebeccaPurple }") << "Text #663399";
    QTest::newRow("currentcolor in the last rule is the inherited text colour")
        << style("a:link { color: red } a:link { color: inherit } a:link { color: transparent } "
                 "a:link { color: var(--x) } a:link { color: currentColor }")
        << "default Link #000000, default Active #000000, default Hover #000000";

    // The cascade.
    QTest::newRow("later rule wins") << style("a:link { color: red } a:link { color: blue }")
                                     << "Link #0000FF, Active #0000FF, Hover #0000FF";
    QTest::newRow("later declaration in a rule wins")
        << style("a:link { color: red; color: blue }")
        << "Link #0000FF, Active #0000FF, Hover #0000FF";
    QTest::newRow("later style element wins")
        << style("body { color: red }") + style("body { color: blue }") << "Text #0000FF";
    QTest::newRow("important wins over later")
        << style("a:link { color: red !important } a:link { color: blue }")
        << "Link #FF0000, Active #FF0000, Hover #FF0000";
    QTest::newRow("important in any spelling")
        << style("a:link { color: red ! IMPORTANT; color: blue }")
        << "Link #FF0000, Active #FF0000, Hover #FF0000";
    QTest::newRow("later important wins over important")
        << style("a:link { color: red !important } a:link { color: blue !important }")
        << "Link #0000FF, Active #0000FF, Hover #0000FF";
    QTest::newRow("style rule wins over the body tag, before or after it")
        << style("body { background: #111111 }") + "<body bgcolor=#222222 text=#333333>" +
               style("a:link { color: #444444 }") + "<body link=#555555>"
        << "Text #333333, Link #444444, Active #444444, Background #111111, Hover #444444";
    QTest::newRow("style attribute wins over style rules")
        << style("body { color: red; background: #010101 }") +
               "<body bgcolor=#020202 style=\"color: blue\">"
        << "Text #0000FF, Background #010101";
    QTest::newRow("important style rule wins over the style attribute")
        << style("body { color: red !important }") + "<body style='color: blue'>"
        << "Text #FF0000";
    QTest::newRow("style attribute with a character reference")
        << QByteArray("<body style=\"color: &#x23;102030\">") << "Text #102030";

    // What is passed over.
    QTest::newRow("comments") << style("/* a:link { color: red } */ body { color: /* x */ blue }")
                              << "Text #0000FF";
    QTest::newRow("an unclosed comment runs to the end")
        << style("body { color: blue } /* a:link { color: red }") << "Text #0000FF";
    QTest::newRow("our own <!-- --> wrapper")
        << QByteArray("<style type=\"text/css\">\r\n<!--\r\na:hover { color: #FFFF00}\r\n-->\r\n"
                      "</style>")
        << "Hover #FFFF00";
    QTest::newRow("at-rules with their blocks")
        << style("@import url(\"x.css\"); a:link { color: lime } @media print { body { color: red "
                 "} } @font-face { font-family: x } body { background: blue }")
        << "Link #00FF00, Active #00FF00, Background #0000FF, Hover #00FF00, not read x.css "
           "(linked files are not read here)";
    QTest::newRow("strings holding braces and semicolons")
        << style("body { font-family: \"a;}b\"; color: red } a:link { content: '{'; color: blue }")
        << "Text #FF0000, Link #0000FF, Active #0000FF, Hover #0000FF";
    QTest::newRow("a nested rule is a rule of its own, the outer rule's declarations stay")
        << style("body { color: red; a:hover { color: blue; background: #222; } } "
                 "a:link { color: lime }")
        << "Text #FF0000, Link #00FF00, Active #00FF00, Hover #0000FF";
    QTest::newRow("a block cut off by the end of the sheet still counts")
        << style("a:link { color: red") << "Link #FF0000, Active #FF0000, Hover #FF0000";
    QTest::newRow("style element of another type")
        << QByteArray("<style type=\"text/plain\">body { color: red }</style>"
                      "<style type=\"TEXT/CSS\">a:link { color: blue }</style>")
        << "Link #0000FF, Active #0000FF, Hover #0000FF";
    QTest::newRow("style element for print only")
        << QByteArray("<style media=\"print\">body { color: red }</style>"
                      "<style media=\"Screen, print\">a:link { color: blue }</style>")
        << "Link #0000FF, Active #0000FF, Hover #0000FF";
    QTest::newRow("style element in a comment")
        << "<!-- " + style("body { color: red }") + " -->" + style("a:link { color: blue }")
        << "Link #0000FF, Active #0000FF, Hover #0000FF";
    QTest::newRow("end tag in capitals ends the sheet")
        << QByteArray("<style>a:link { color: blue }</STYLE ><body bgcolor=#102030>")
        << "Link #0000FF, Active #0000FF, Background #102030, Hover #0000FF";
    QTest::newRow("linked style sheets without files to read them from are named")
        << QByteArray("<link rel=stylesheet href=\"site.css\"><body text=#102030>")
        << "Text #102030, not read site.css (linked files are not read here)";
}

void TestPageReading::styleRules() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

void TestPageReading::refusedOrDefaults_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    const QByteArray saved = QByteArray::fromStdString(SavedPageOf(StateOf(PageReading{})));
    QTest::newRow("our saved page with one NUL byte")
        << saved.left(40) + QByteArray(1, '\0') + saved.mid(40) << "refused: it is not a text file";
    QTest::newRow("an image") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR<body bgcolor=red>", 34)
                              << "refused: it is not a text file";
    QTest::newRow("UTF-16 without a byte-order mark")
        << Utf16(saved, true).mid(2) << "refused: it is not a text file";
    QTest::newRow("empty file: the browser's defaults") << QByteArray() << "";
    QTest::newRow("plain text: the browser's defaults")
        << QByteArray("Colours: red, #FF0000, bgcolor=blue.") << "";
    QTest::newRow("body tag without colours: the browser's defaults")
        << QByteArray("<html><body class=main><p>Hello</p></body></html>") << "";
    QTest::newRow("hover style without any colour")
        << QByteArray("<style>a:hover { text-decoration: underline; font-weight: bold }</style>")
        << "lines underline, weight bold";
    QTest::newRow("colours only where a browser does not take them")
        << QByteArray("<!-- <body bgcolor=red> --><style>@media print { body { color: red } } "
                      "p { color: blue }</style><body bgcolor=\"\" text=transparent>")
        << "";
    QTest::newRow("8-bit legacy page is text")
        << QByteArray("<body bgcolor=#102030><p>caf\xE9 na\xEFve</p>") << "Background #102030";
}

void TestPageReading::refusedOrDefaults() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

void TestPageReading::sizeLimit_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("reading");
    QTest::newRow("exactly 64 MiB is read")
        << static_cast<int>(kMaxPageBytes) << "Background #102030, Hover #FFFF00";
    QTest::newRow("one byte over is refused")
        << static_cast<int>(kMaxPageBytes) + 1 << "refused: it is over 64 MiB (67,108,864 bytes)";
}

void TestPageReading::sizeLimit() {
    QFETCH(int, size);
    QFETCH(QString, reading);
    // A real page grown to the size by a long paragraph, its colours in the head and body tag.
    const QByteArray head = "<html><head>\r\n<title>Archive</title>\r\n<style type=\"text/css\">"
                            "\r\n<!--\r\na:hover { color: #FFFF00}\r\n-->\r\n</style>\r\n"
                            "</head>\r\n<body bgcolor=\"#102030\">\r\n<p>";
    const QByteArray tail = "</p>\r\n</body></html>\r\n";
    const QByteArray page = head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
    QCOMPARE(page.size(), size);
    QCOMPARE(DescribedPage(page), reading);
}

void TestPageReading::utf16Page_readsLikeItsText() {
    const QByteArray page =
        "<body bgcolor=\"\xF0\x9F\x98\x80"
        "fff\" text=\"&#x23;102030\"><style>a:hover { color: red; font-weight: bold }</style>";
    const QString expected =
        QStringLiteral("Text #102030, Background #00FFF0, Hover #FF0000, weight bold");
    QCOMPARE(DescribedPage(page), expected);
    QCOMPARE(DescribedPage(Utf16(page, true)), expected);
    QCOMPARE(DescribedPage(Utf16(page, false)), expected);
}

void TestPageReading::worstShapedPages_readAtOnce_data() {
    // Pages of nearly the size limit whose shape would make a reader that goes back over the page
    // take minutes; the window waits for the reading.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    const auto repeated = [](const QByteArray& piece, qsizetype bytes) {
        return piece.repeated(bytes / piece.size());
    };
    QTest::newRow("empty comments")
        << "<body bgcolor=red>" + repeated("<!---->", 1'000'000) << "Background #FF0000";
    QByteArray attributes = "<body";
    for (int i = 0; attributes.size() < 1'000'000; ++i) {
        attributes += " a" + QByteArray::number(i) + "=1";
    }
    QTest::newRow("one tag of many attributes") << attributes + " bgcolor=red>"
                                                << "Background #FF0000";
    QTest::newRow("many selectors in a group, many declarations")
        << "<style>" + repeated("a:hover,", 500'000) + "a:link{" + repeated("color:red;", 500'000) +
               "}</style>"
        << "Link #FF0000, Active #FF0000, Hover #FF0000";
    QTest::newRow("many end tags that are not the style's")
        << "<style>a:link{color:red}" + repeated("</x", 1'000'000)
        << "Link #FF0000, Active #FF0000, Hover #FF0000";
}

void TestPageReading::worstShapedPages_readAtOnce() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QVERIFY(page.size() <= 1'048'576);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(DescribedPage(page), reading);
    // A plain build needs some 100 ms, one with sanitizers a few seconds; going back over the page
    // takes minutes.
    QVERIFY2(timer.elapsed() < 20'000, QByteArray::number(timer.elapsed()) + " ms");
}

void TestPageReading::hostileShapes_readInLinearTime_data() {
    QTest::addColumn<int>("shape"); // in testing::HostilePages()
    QTest::addColumn<QString>("reading");
    const std::map<std::string, const char*> readings{
        {"nesting & & 20 levels", "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"var() four times per level, 30 levels",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"nested :is(~) over 2,000 siblings",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"an :is(section div) div over 1,000 nested elements",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"100,000 nested elements", "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"a class attribute of 1 MB",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"a role attribute of 1 MB",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"ten sheets each importing the next ten times",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000, read s0.css, read s1.css, "
         "read s2.css, "
         "read s3.css, read s4.css, read s5.css, read s6.css, read s7.css, "
         "not read s8.css (it is imported deeper than 8 sheets)"},
    };
    const std::vector<testing::HostilePage> pages = testing::HostilePages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        QTest::newRow(pages[i].name.c_str())
            << static_cast<int>(i) << QString::fromUtf8(readings.at(pages[i].name));
    }
}

void TestPageReading::hostileShapes_readInLinearTime() {
    QFETCH(int, shape);
    QFETCH(QString, reading);
    const testing::HostilePage hostile = testing::HostilePages()[static_cast<std::size_t>(shape)];
    TableFiles table;
    for (const auto& [name, sheet] : hostile.sheets) {
        table.files["/site/pages/" + name] = sheet;
    }
    // The processor time to tokenize the page as HTML and all its text as CSS, the best of
    // three; processor time, so that other work on the machine does not count.
    const auto nanoseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    };
    qint64 tokenizing = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        const qint64 start = nanoseconds();
        const std::u32string text = html::DecodePage(hostile.page);
        html::Tokenizer tokenizer(text);
        while (tokenizer.Next().kind != html::Token::Kind::EndOfFile) {
        }
        std::size_t tokens = css::Tokenize(hostile.page).size();
        for (const auto& [name, sheet] : hostile.sheets) {
            tokens += css::Tokenize(sheet).size();
        }
        QVERIFY(tokens > 0);
        tokenizing = std::min(tokenizing, nanoseconds() - start);
    }
    const qint64 start = nanoseconds();
    QCOMPARE(DescribedPage(QByteArray::fromStdString(hostile.page), &table), reading);
    const qint64 readingTime = nanoseconds() - start;
    // Three times the tokenizing, and a floor for what every page costs (the browser's own sheet,
    // the cascade of the link's chain); the sanitizers slow the reader's containers more than
    // the tokenizers' loops.
#if defined(__SANITIZE_ADDRESS__)
    const qint64 allowed = 10 * tokenizing + 3'000'000'000;
#else
    const qint64 allowed = 3 * tokenizing + 250'000'000;
#endif
    qInfo("%s: tokenizing %.1f ms, reading %.1f ms", hostile.name.c_str(), tokenizing / 1e6,
          readingTime / 1e6);
    QVERIFY2(readingTime <= allowed, QByteArray::number(readingTime / 1'000'000) + " ms");
}

void TestPageReading::importedManyTimes_readOnceNamedOnce() {
    // Six sheets, each importing the next one 50 times; ten more sheets and 30 links to files
    // that are not there; the third sheet linked again at the end.
    TableFiles table;
    std::string page = "<link rel=stylesheet href=s0.css>";
    for (int i = 0; i < 6; ++i) {
        std::string sheet;
        for (int times = 0; times < 50 && i < 5; ++times) {
            sheet += "@import \"s" + std::to_string(i + 1) + ".css\";";
        }
        table.files["/site/pages/s" + std::to_string(i) + ".css"] =
            sheet + "body{color:#00000" + std::to_string(i) + "}";
    }
    for (int i = 0; i < 10; ++i) {
        table.files["/site/pages/l" + std::to_string(i) + ".css"] = "body{color:#0000A0}";
        page += "<link rel=stylesheet href=l" + std::to_string(i) + ".css>";
    }
    for (int i = 0; i < 30; ++i) {
        page += "<link rel=stylesheet href=gone" + std::to_string(i) + ".css>";
    }
    page += "<link rel=stylesheet href=s3.css>";
    QCOMPARE(
        DescribedPage(QByteArray::fromStdString(page), &table),
        QStringLiteral(
            "Text #000003, read s0.css, read s1.css, read s2.css, read s3.css, read s4.css, read "
            "s5.css, read l0.css, read l1.css, read 8 more, not read gone0.css (there is no such "
            "file), not read gone1.css (there is no such file), not read gone2.css (there is no "
            "such file), not read gone3.css (there is no such file), not read gone4.css (there "
            "is no such file), not read gone5.css (there is no such file), not read gone6.css "
            "(there is no such file), not read gone7.css (there is no such file), not read 22 "
            "more"));
    QCOMPARE(table.reads.size(), 46u);
}

void TestPageReading::ownPages_readBackExactly_data() {
    QTest::addColumn<QList<int>>("channels"); // 18: red, green, blue of each target in order
    QTest::addColumn<QString>("decorations"); // the words of the hover decoration, or empty
    QTest::addColumn<QString>("weight");      // empty: none chosen
    QTest::addColumn<QString>("reading");
    const QList<int> defaults{255, 255, 255, 255, 0, 255, 0,   0,   255,
                              255, 0,   0,   0,   0, 0,   255, 255, 0};
    const QList<int> mixed{1, 2, 3, 16, 32, 48, 10, 11, 12, 250, 128, 7, 0, 0, 1, 15, 160, 255};
    QTest::newRow("start-up state") << defaults << QString() << QString()
                                    << "Text #FFFFFF, Link #FF00FF, Visited #0000FF, Active "
                                       "#FF0000, Background #000000, Hover #FFFF00";
    QTest::newRow("own colours, underline and blink, bold")
        << mixed << "underline blink"
        << "bold"
        << "Text #010203, Link #102030, Visited #0A0B0C, Active #FA8007, Background #000001, "
           "Hover #0FA0FF, lines underline blink, weight bold";
    QTest::newRow("none, weight 700") << mixed << "none"
                                      << "700"
                                      << "Text #010203, Link #102030, Visited #0A0B0C, Active "
                                         "#FA8007, Background #000001, Hover #0FA0FF, lines none, "
                                         "weight 700";
    QTest::newRow("all four lines, lighter")
        << defaults << "underline line-through overline blink"
        << "lighter"
        << "Text #FFFFFF, Link #FF00FF, Visited #0000FF, Active #FF0000, Background #000000, "
           "Hover #FFFF00, lines underline line-through overline blink, weight lighter";
    QTest::newRow("overline alone, no weight")
        << mixed << "overline" << QString()
        << "Text #010203, Link #102030, Visited #0A0B0C, Active #FA8007, Background #000001, "
           "Hover #0FA0FF, lines overline";
    QTest::newRow("weight alone") << defaults << QString() << "900"
                                  << "Text #FFFFFF, Link #FF00FF, Visited #0000FF, Active "
                                     "#FF0000, Background #000000, Hover #FFFF00, weight 900";
}

void TestPageReading::ownPages_readBackExactly() {
    QFETCH(QList<int>, channels);
    QFETCH(QString, decorations);
    QFETCH(QString, weight);
    QFETCH(QString, reading);
    // The window's state as set by hand, through the same operations as its controls.
    PageReading chosen;
    for (const Target target : kAllTargets) {
        const qsizetype at = 3 * static_cast<qsizetype>(TargetIndex(target));
        chosen.colours[TargetIndex(target)] = Rgb{static_cast<ChannelValue>(channels[at]),
                                                  static_cast<ChannelValue>(channels[at + 1]),
                                                  static_cast<ChannelValue>(channels[at + 2])};
    }
    if (!decorations.isEmpty()) {
        HoverDecorations lines;
        for (const QString& word : decorations.split(QLatin1Char(' '))) {
            lines.underline |= word == QLatin1String("underline");
            lines.lineThrough |= word == QLatin1String("line-through");
            lines.overline |= word == QLatin1String("overline");
            lines.blink |= word == QLatin1String("blink");
            lines.none |= word == QLatin1String("none");
        }
        chosen.decorations = lines;
    }
    if (!weight.isEmpty()) {
        chosen.weight = weight.toStdString();
    }
    const std::string saved = SavedPageOf(StateOf(chosen));
    const std::string preview = PreviewPageOf(StateOf(chosen));

    const PageReading fromSaved = Read(saved);
    QCOMPARE(Described(fromSaved), reading);
    const auto samePalette = [&chosen](const PageReading& read) {
        return read.colours == chosen.colours && read.decorations == chosen.decorations &&
               read.weight == chosen.weight &&
               read.fromDefaults == std::array<bool, kTargets.size()>{};
    };
    QVERIFY(samePalette(fromSaved));
    QVERIFY(samePalette(Read(preview)));
    // Open, then save again: the same bytes.
    QCOMPARE(QByteArray::fromStdString(SavedPageOf(StateOf(fromSaved))),
             QByteArray::fromStdString(saved));
}

void TestPageReading::characterReferences_inAttributes_data() {
    // The value as the page writes it, and the characters an HTML parser makes of it (13.2.5.72
    // to 13.2.5.80), seen through an attribute selector that matches those characters only.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("a named reference with its semicolon")
        << QByteArray("&num;fff") << QByteArray("#fff");
    QTest::newRow("a legacy name without it, before a blank")
        << QByteArray("&acute x") << QByteArray("\xC2\xB4 x");
    QTest::newRow("a legacy name before a letter stays as written in an attribute")
        << QByteArray("&acutex") << QByteArray("&acutex");
    QTest::newRow("a legacy name before = stays as written in an attribute")
        << QByteArray("&amp=1") << QByteArray("&amp=1");
    QTest::newRow("&notit; is not &not followed by it; in an attribute")
        << QByteArray("&notit;") << QByteArray("&notit;");
    QTest::newRow("a legacy name before a hyphen is decoded")
        << QByteArray("&not-it") << QByteArray("\xC2\xAC-it");
    QTest::newRow("the longest name wins: &notin; is one character")
        << QByteArray("&notin;") << QByteArray("\xE2\x88\x89");
    QTest::newRow("names are case-sensitive: &Amp; is none")
        << QByteArray("&Amp;") << QByteArray("&Amp;");
    QTest::newRow("a name that is not in the table")
        << QByteArray("&nosuch;") << QByteArray("&nosuch;");
    QTest::newRow("a name for two characters")
        << QByteArray("&NotNestedLessLess;") << QByteArray("\xE2\xAA\xA1\xCC\xB8");
    QTest::newRow("AElig may go without its semicolon")
        << QByteArray("&AElig!") << QByteArray("\xC3\x86!");
    QTest::newRow("hexadecimal and decimal, with and without the semicolon")
        << QByteArray("&#x23;&#35&#X23;") << QByteArray("###");
    QTest::newRow("a numeric reference to 0x80 is the euro sign of windows-1252")
        << QByteArray("&#x80;") << QByteArray("\xE2\x82\xAC");
    QTest::newRow("0, a surrogate and a number past Unicode are U+FFFD")
        << QByteArray("&#0;&#xD800;&#x110000;")
        << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    QTest::newRow("&# and &#x without digits stay as written")
        << QByteArray("&#;&#x;") << QByteArray("&#;&#x;");
}

void TestPageReading::characterReferences_inAttributes() {
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, decoded);
    const QByteArray page = "<style>body[title=\"" + decoded +
                            "\"] { color: #123456 }</style><body title=\"" + written + "\">";
    QCOMPARE(DescribedPage(page), QStringLiteral("Text #123456"));
}

void TestPageReading::linkChoice_runningTextFirst_data() {
    // Each link l1, l2, ... gets a colour of its own; the reading's link colour says which link
    // the palette was taken from.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("chosen"); // "none": the page has no link, a plain one stands in
    QTest::newRow("a link in a paragraph")
        << QByteArray("<p>See <a id=l1 href=next.htm>next</a>.</p>") << "l1";
    QTest::newRow("the page's furniture is passed over")
        << QByteArray("<nav><p><a id=l1 href=a.htm>a</a></nav><header><p><a id=l2 href=b>b</a>"
                      "</header><footer><p><a id=l3 href=c>c</a></footer><aside><p><a id=l4 "
                      "href=d>d</a></aside><h2><a id=l5 href=e>e</a></h2><div role=\"main "
                      "navigation\"><p><a id=l6 href=f>f</a></div><div role=banner><p><a id=l7 "
                      "href=g>g</a></div><p><a id=l8 href=h>h</a>")
        << "l8";
    QTest::newRow("a paragraph's link beats an earlier list item's")
        << QByteArray("<ul><li><a id=l1 href=a>a</a></ul><p><a id=l2 href=b>b</a>") << "l2";
    QTest::newRow("a list item's link when no paragraph has one")
        << QByteArray("<ul><li><a id=l1 href=a>a</a></ul><p>No link.</p>") << "l1";
    QTest::newRow("a table header cell counts as a cell")
        << QByteArray("<table><tr><th><a id=l1 href=a>a</a></th></tr></table>") << "l1";
    QTest::newRow("links within the page, mail, scripts and telephones only when nothing else")
        << QByteArray("<p><a id=l1 href=#top>t</a> <a id=l2 href=MAILTO:x@y>m</a> <a id=l3 "
                      "href=\" javascript:go()\">j</a> <a id=l4 href=tel:1>t</a> <a id=l5 "
                      "href=next.htm>n</a>")
        << "l5";
    QTest::newRow("mail, scripts and telephones stay out when only links within the page remain")
        << QByteArray("<p><a id=l1 href=mailto:x@y>m</a> <a id=l2 href=#top>t</a>") << "l2";
    QTest::newRow("a link within the page in running text beats one elsewhere outside it")
        << QByteArray("<div><a id=l1 href=x.htm>x</a></div><p><a id=l2 href=#s>s</a>") << "l2";
    QTest::newRow("else the body's first link")
        << QByteArray("<div><a id=l1 href=x>x</a></div><nav><p><a id=l2 href=y>y</a></nav>")
        << "l1";
    QTest::newRow("an a without href is no link")
        << QByteArray("<p><a id=l1 name=top>top</a> <a id=l2 href=y>y</a>") << "l2";
    QTest::newRow("no link at all") << QByteArray("<p>Hello</p>") << "none";
    QTest::newRow("a div closes the paragraph, so its link is not in it")
        << QByteArray("<p>Intro<div><a id=l1 href=a>a</a></div><ul><li><a id=l2 href=b>b</a>")
        << "l2";
    QTest::newRow("a list closes the paragraph; a later paragraph's link wins")
        << QByteArray("<p>Intro<ul><li><a id=l1 href=a>a</a></ul><p><a id=l2 href=b>b</a>") << "l2";
    QTest::newRow("a heading closes the paragraph, and its link is furniture")
        << QByteArray("<p>Intro<h3><a id=l1 href=a>a</a></h3><table><td><a id=l2 href=b>b</a>")
        << "l2";
    QTest::newRow("a template's links are not the page's")
        << QByteArray("<template><p><a id=l1 href=a>a</a></template><p><a id=l2 href=b>b</a>")
        << "l2";
    QTest::newRow("content after </body> and </html> is still the body's")
        << QByteArray("</body></html><p><a id=l1 href=a>a</a>") << "l1";
    QTest::newRow("an a start tag closes the open a")
        << QByteArray("<p><a id=l1 href=#x>one <a id=l2 href=b>two</a>") << "l2";
    QTest::newRow("li closes the open li: the link is in the second item, not inside the first")
        << QByteArray("<ul><li class=one>One<li><a id=l1 href=a>a</a></ul>"
                      "<style>.one a { color: red }</style>")
        << "l1";
}

void TestPageReading::linkChoice_runningTextFirst() {
    QFETCH(QByteArray, body);
    QFETCH(QString, chosen);
    QByteArray css = "<style>";
    for (int i = 1; i <= 9; ++i) {
        css += "#l" + QByteArray::number(i) + " { color: #00000" + QByteArray::number(i) + " }";
    }
    const PageReading reading = Read(std::string(css + "</style>" + body));
    const Rgb link = reading.colours[TargetIndex(Target::Link)];
    const QString found = reading.fromDefaults[TargetIndex(Target::Link)]
                              ? QStringLiteral("none")
                              : QStringLiteral("l%1").arg(link.blue);
    QCOMPARE(found, chosen);
}

void TestPageReading::selectors_matchAndSpecificity_data() {
    // The link is <a id=go class="btn primary" href="next.htm" lang="en-GB" data-x="Hello
    // World"> in <p class=intro>, the second child of the body, after an <h1>.
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<bool>("matches"); // the rule gives the link #010203
    const auto row = [](const char* name, const char* selector, bool matches) {
        QTest::newRow(name) << QByteArray(selector) << matches;
    };
    row("type", "a", true);
    row("type in capitals", "A", true);
    row("universal", "*", true);
    row("class", ".btn", true);
    row("two classes", ".primary.btn", true);
    row("a class it lacks", ".btn.secondary", false);
    row("id", "#go", true);
    row("id is case-sensitive in a standards-mode page", "#GO", false);
    row("attribute present", "[href]", true);
    row("attribute equal", "a[href=\"next.htm\"]", true);
    row("attribute word", "[class~=primary]", true);
    row("attribute word is a whole word", "[class~=prim]", false);
    row("attribute dash-prefix", "[lang|=en]", true);
    row("attribute prefix, suffix, substring", "[href^=next][href$=\".htm\"][href*=xt]", true);
    row("attribute value case-insensitive with i", "[data-x=\"hello world\" i]", true);
    row("attribute value case-sensitive by default", "[data-x=\"hello world\"]", false);
    row("child", "p > a", true);
    row("child of the wrong parent", "body > a", false);
    row("descendant through the body", "html body a", true);
    row("next sibling", "h1 + p a", true);
    row("subsequent sibling", "h1 ~ .intro > a", true);
    row("next sibling that is not next", "h1 + a", false);
    row(":root", ":root a", true);
    row(":root is the html element only", ":root > a", false);
    row(":is()", ":is(div, .intro) > a", true);
    row(":is() forgives a selector it cannot read", ":is(:nonsense, p) a", true);
    row(":not()", "a:not(.secondary, [target])", true);
    row(":not() that excludes it", "a:not(#go)", false);
    row(":any-link and :link at rest", "a:any-link:link", true);
    row(":visited at rest", "a:visited", false);
    row(":hover at rest", "a:hover", false);
    row(":first-child of its paragraph", "a:first-child", true);
    row(":nth-child(2n) of the body: the paragraph is the second child", "p:nth-child(2n) a", true);
    row(":last-of-type", "p:last-of-type a", true);
    row("a pseudo-element is no element", "a::before", false);
    row("an unknown pseudo-class drops the whole rule", "a, a:nonsense", false);
    row("a rule with an empty selector drops", "a,", false);
}

void TestPageReading::selectors_matchAndSpecificity() {
    QFETCH(QByteArray, css);
    QFETCH(bool, matches);
    const QByteArray page = "<!DOCTYPE html><style>" + css +
                            " { color: #010203 }</style><h1>Title</h1><p class=intro><a id=go "
                            "class=\"btn primary\" href=\"next.htm\" lang=\"en-GB\" "
                            "data-x=\"Hello World\">next</a></p>";
    const PageReading reading = Read(std::string(page));
    QCOMPARE(reading.colours[TargetIndex(Target::Link)] == (Rgb{1, 2, 3}), matches);
}

void TestPageReading::cascade_orderLayersValues_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    const auto style = [](const char* css) {
        return "<style>" + QByteArray(css) + "</style><p><a href=x.htm>x</a>";
    };
    // Specificity, then order.
    QTest::newRow("an id beats two classes beats a type, whatever their order")
        << QByteArray("<style>#l { color: #000003 } a.b.c { color: #000002 } a { color: #000001 }"
                      "</style><p><a id=l class=\"b c\" href=x>x</a>")
        << "Link #000003, Visited #000003, Active #000003, Hover #000003";
    QTest::newRow(":where() counts nothing, so a later a wins")
        << style(":where(#x, a) { color: red } a { color: blue }")
        << "Link #0000FF, Visited #0000FF, Active #0000FF, Hover #0000FF";
    QTest::newRow("a rule's most specific matching selector counts")
        << style("a, p a, body p a { color: red } p > a { color: blue }")
        << "Link #FF0000, Visited #FF0000, Active #FF0000, Hover #FF0000";
    // The states: a state without a rule of its own takes the link's other rules.
    QTest::newRow("the plain a selector colours every state")
        << style("a { color: #336699 }")
        << "Link #336699, Visited #336699, Active #336699, Hover #336699";
    QTest::newRow("a:link does not colour a visited link")
        << style("a:link { color: #336699 }") << "Link #336699, Active #336699, Hover #336699";
    QTest::newRow("hover and active apply to the link's ancestors too")
        << style("p:hover a { color: #000001 } p:active > a { color: #000002 }")
        << "Active #000002, Hover #000001";
    QTest::newRow("a pressed link is focused, not focus-visible")
        << style("a:focus { color: #000001 } a:focus-visible { color: #000002 }")
        << "Active #000001";
    QTest::newRow("the browser's active colour loses to any rule of the page")
        << style("a:link { color: green }") << "Link #008000, Active #008000, Hover #008000";
    QTest::newRow("body link attributes are the browser's link colours, which rules beat")
        << "<body link=#000001 vlink=#000002 alink=#000003>" + style("a:visited { color: red }")
        << "Link #000001, Visited #FF0000, Active #000003, Hover #000001";
    // Importance, the style attribute, layers.
    QTest::newRow("!important beats specificity")
        << style("a { color: red !important } #x, p a { color: blue }")
        << "Link #FF0000, Visited #FF0000, Active #FF0000, Hover #FF0000";
    QTest::newRow("the style attribute beats rules, !important rules beat it")
        << QByteArray("<style>p a { color: red } a:hover { color: lime !important }</style><p>"
                      "<a href=x style=\"color: blue\">x</a>")
        << "Link #0000FF, Visited #0000FF, Active #0000FF, Hover #00FF00";
    QTest::newRow("unlayered styles beat layered ones, later layers earlier ones")
        << style("@layer base, theme; a { color: #000003 } @layer theme { a:link { color: "
                 "#000002 } } @layer base { a:link:hover { color: #000001 } }")
        << "Link #000003, Visited #000003, Active #000003, Hover #000003";
    QTest::newRow("the order of @layer statements decides, not of the blocks")
        << style("@layer b, a; @layer a { a { color: #000001 } } @layer b { a { color: #000002 } }")
        << "Link #000001, Visited #000001, Active #000001, Hover #000001";
    QTest::newRow("!important reverses the layers: the earliest layer wins")
        << style("@layer a, b; @layer a { a { color: #000001 !important } } @layer b { a { "
                 "color: #000002 !important } } a { color: #000003 !important }")
        << "Link #000001, Visited #000001, Active #000001, Hover #000001";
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
    QTest::newRow("initial is black, unset inherits, revert is the browser's link colour")
        << style("body { color: #000002 } a:link { color: initial } a:visited { color: unset } "
                 "a:hover { color: revert }")
        << "Text #000002, Link #000000, Visited #000002, Active #000000";
    QTest::newRow("currentcolor in a background is the element's own colour")
        << style("body { color: #000002; background: currentcolor }")
        << "Text #000002, Background #000002";
    QTest::newRow("an invalid value is dropped, the one before it stands")
        << style("body { color: #000002; color: nonsense; background: #12345 }") << "Text #000002";
    // Custom properties.
    QTest::newRow("var() inherited from :root")
        << style(":root { --ink: #000002 } body { color: var(--ink) }") << "Text #000002";
    QTest::newRow("var() fallbacks, nested")
        << style("body { color: var(--a, var(--b, #000002)) }") << "Text #000002";
    QTest::newRow("a var() without fallback of an unset property is unset: inherited")
        << style("body { color: #000002 } p { color: red; color: var(--none) }") << "Text #000002";
    QTest::newRow("a cycle makes each property in it invalid, fallbacks and all")
        << style("body { --a: var(--b, red); --b: var(--a, red); color: #000002; color: "
                 "var(--a, #000003) }")
        << "Text #000003";
    QTest::newRow("var() in a shorthand")
        << style(":root { --bg: #000001 } body { background: var(--bg) url(x.png) }")
        << "Background #000001";
    QTest::newRow("var() that makes a value invalid makes it unset")
        << style(":root { --x: 12px } body { color: #000002 } p { color: var(--x) }")
        << "Text #000002";
    QTest::newRow("custom property names are case-sensitive")
        << style(":root { --Ink: #000001 } body { color: var(--ink, #000002) }") << "Text #000002";
    // Conditional rules, for a 1280 by 720 screen in light mode.
    QTest::newRow("media queries that hold here")
        << style("@media screen and (min-width: 1000px) { body { --a: #000001 } } @media "
                 "(400px <= width <= 1400px) { body { color: var(--a) } } @media not print, "
                 "tv { body { background: #000003 } }")
        << "Text #000001, Background #000003";
    QTest::newRow("media queries that do not")
        << style("@media print { body { color: red } } @media (max-width: 600px) { body { color: "
                 "red } } @media (prefers-color-scheme: dark) { body { color: red } } @media "
                 "(unknown-feature) { body { color: red } } @media screen and (orientation: "
                 "portrait) { body { color: red } } @media only screen and { body { color: red } "
                 "} body { background: #000001 }")
        << "Background #000001";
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
    QTest::newRow("rules nested in rules and in @media inside them")
        << style("p { & > a { color: #000001 } a:hover & { color: red } @media screen { a:hover "
                 "{ color: #000002 } } }")
        << "Link #000001, Visited #000001, Active #000001, Hover #000002";
    // The hover style as the page sets it.
    QTest::newRow("decorations and weight reach the hover link through its rules")
        << style("p { font-weight: 600 } a { text-decoration: none } a:hover { "
                 "text-decoration-line: underline overline }")
        << "lines underline overline, weight 600";
    QTest::newRow("the font shorthand sets the weight, normal where it names none")
        << style("a { font: bold 12px serif } a:hover { font: italic 1em/1.5 sans-serif }")
        << "weight normal";
    QTest::newRow("a weight outside the list, and the browser's own bold, give none")
        << QByteArray("<style>a { font-weight: 450 }</style><p><b><a href=x>x</a></b>")
        << QString();
}

void TestPageReading::cascade_orderLayersValues() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

void TestPageReading::linkedSheets_readAsAPageLinksThem_data() {
    // The page is /site/pages/index.htm; the files are "path=content", separated by "|".
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("reading");
    QTest::newRow("relative, parent folder, file: URL, escapes and a query")
        << QByteArray("<link rel=stylesheet href=a.css><link rel=\"Alternate StyleSheet\" "
                      "href=alt.css><link rel=stylesheet href=\"../css/b%20c.css?v=2#x\">"
                      "<link REL=STYLESHEET href=\"file:///site/d.css\">")
        << "/site/pages/a.css=body{color:#000001}|/site/css/b c.css=body{background:#000002}|"
           "/site/d.css=a{color:#000003}|/site/pages/alt.css=body{color:red}"
        << "Text #000001, Link #000003, Visited #000003, Active #000003, Background #000002, "
           "Hover #000003, read a.css, read b c.css, read d.css";
    QTest::newRow("@import relative to the importing sheet, with media and layer")
        << QByteArray("<link rel=stylesheet href=css/main.css>")
        << "/site/pages/css/main.css=@import url(\"parts/a.css\") layer(base); @import "
           "'print.css' print; @import \"b.css\" screen and (min-width: 800px); a { color: "
           "#000001 }|/site/pages/css/parts/a.css=a:link { color: #000002 !important }|"
           "/site/pages/css/b.css=body { color: #000003 }|/site/pages/css/print.css=body { "
           "color: red }"
        << "Text #000003, Link #000002, Visited #000001, Active #000002, Hover #000002, read "
           "main.css, read a.css, read b.css";
    QTest::newRow("an @import after a rule is ignored")
        << QByteArray("<style>body { color: #000001 } @import 'late.css';</style>")
        << "/site/pages/late.css=body{color:red}"
        << "Text #000001";
    QTest::newRow("a cycle stops where a sheet would import itself")
        << QByteArray("<link rel=stylesheet href=a.css>")
        << "/site/pages/a.css=@import 'b.css'; body{color:#000001}|/site/pages/b.css=@import "
           "'a.css'; body{background:#000002}"
        << "Text #000001, Background #000002, read a.css, read b.css, not read a.css (it "
           "imports itself)";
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
    QTest::newRow("links for print, disabled, of another type or without href are not read")
        << QByteArray("<link rel=stylesheet media=print href=p.css><link rel=stylesheet "
                      "disabled href=d.css><link rel=stylesheet type=text/less href=l.css><link "
                      "rel=stylesheet><link rel=icon href=i.css>")
        << "/site/pages/p.css=body{color:red}|/site/pages/d.css=body{color:red}|"
           "/site/pages/l.css=body{color:red}|/site/pages/i.css=body{color:red}"
        << QString();
    QTest::newRow("of two titled sheets the first names the preferred set; the other is not read")
        << QByteArray("<link rel=stylesheet href=plain.css><link rel=stylesheet title=Preferred "
                      "href=first.css><link rel=stylesheet title=Another href=second.css><link "
                      "rel=stylesheet title=Preferred href=third.css>")
        << "/site/pages/plain.css=body{color:#000001}|/site/pages/first.css=body{background:"
           "#000002}|/site/pages/second.css=body{color:red;background:red}|/site/pages/"
           "third.css=a{color:#000003}"
        << "Text #000001, Link #000003, Visited #000003, Active #000003, Background #000002, "
           "Hover #000003, read plain.css, read first.css, read third.css";
    QTest::newRow("a base element moves where relative addresses start")
        << QByteArray("<base href=\"../theme/\"><link rel=stylesheet href=t.css>")
        << "/site/theme/t.css=body{color:#000001}"
        << "Text #000001, read t.css";
    QTest::newRow("a base on the network leaves the page's relative sheets there, unread")
        << QByteArray("<base href=\"http://example.org/theme/\"><link rel=stylesheet href=t.css>"
                      "<link rel=stylesheet href=file:///site/theme/f.css><style>@import "
                      "\"i.css\";</style>")
        << "/site/pages/t.css=body{color:#000001}|/site/pages/i.css=body{color:#000002}|"
           "/site/theme/f.css=a{color:#000003}"
        << "Link #000003, Visited #000003, Active #000003, Hover #000003, read f.css, not read "
           "t.css (it is a network address, which is not fetched), not read i.css (it is a "
           "network address, which is not fetched)";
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

void TestPageReading::linkedSheets_readAsAPageLinksThem() {
    QFETCH(QByteArray, page);
    QFETCH(QString, files);
    QFETCH(QString, reading);
    TableFiles table;
    if (files == QLatin1String("(16 MiB each)")) {
        for (int i = 1; i <= 5; ++i) {
            std::string sheet = "body{color:#00000" + std::to_string(i) + "}";
            sheet += "/*" + std::string(kMaxSheetBytes - sheet.size() - 4, 'x') + "*/";
            table.files["/site/pages/" + std::to_string(i) + ".css"] = sheet;
        }
    } else {
        for (const QString& file : files.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            table.files[file.section(QLatin1Char('='), 0, 0).toStdString()] =
                file.section(QLatin1Char('='), 1).toStdString();
        }
    }
    QCOMPARE(DescribedPage(page, &table), reading);
}

void TestPageReading::styleSheetFile_readAsIfLinked() {
    TableFiles table;
    table.files["/site/pages/base.css"] = "body { color: #000001 }";
    PageSource source;
    source.folder = "/site/pages";
    source.files = &table;
    const PageReading reading =
        ReadStyleSheet("@import 'base.css'; p > a { color: #000002 } a:visited { color: #000003 }",
                       "site.css", source);
    QCOMPARE(Described(reading), QStringLiteral("Text #000001, Link #000002, Visited #000003, "
                                                "Active #000002, Hover #000002, read site.css, "
                                                "read base.css"));
}

QTEST_APPLESS_MAIN(TestPageReading)
#include "test_page_reading.moc"
