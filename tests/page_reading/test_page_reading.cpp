// SPDX-License-Identifier: GPL-3.0-or-later
#include "../expected_texts.h"
#include "model/body_tag.h"
#include "model/colour_text.h"
#include "model/hover_style.h"
#include "model/page_files.h"
#include "page_reading/page_reading.h"

#include <QElapsedTimer>
#include <QTest>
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
    for (const SkippedSheet& sheet : reading.sheetsSkipped) {
        parts << QStringLiteral("not read %1 (%2)")
                     .arg(QString::fromStdString(sheet.name), QString::fromStdString(sheet.reason));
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
    void ownPages_readBackExactly_data();
    void ownPages_readBackExactly();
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
    QTest::newRow("exactly 1 MiB is read") << 1'048'576 << "Background #102030, Hover #FFFF00";
    QTest::newRow("one byte over is refused")
        << 1'048'577 << "refused: it is over 1 MiB (1,048,576 bytes)";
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

QTEST_APPLESS_MAIN(TestPageReading)
#include "test_page_reading.moc"
