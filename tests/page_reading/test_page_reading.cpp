// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_texts.h"
#include "hostile_pages.h"
#include "model/body_tag.h"
#include "model/colour_text.h"
#include "model/hover_style.h"
#include "model/page_files.h"
#include "page_reading/css_syntax/css_tokens.h"
#include "page_reading/html/html.h"
#include "page_reading/page_reading.h"
#include "page_readings.h"

#include <QElapsedTimer>
#include <QTest>
#include <ctime>
#include <map>

using namespace tintory;
using namespace tintory::page_reading;
using namespace tintory::testing;

namespace {

// The identity written into every saved and preview page built here.
const PageIdentity& kIdentity = testing::kSampleIdentity;

// A palette as the window holds it: the colour model and the hover style state, set through
// the operations the controls use.
struct WindowState {
    // The colour model, set channel by channel from a reading.
    ColourModel colours;
    // The hover style, set through the same calls the hover controls make.
    HoverStyle style;
};

// The state starts from the defaults, then takes every channel of every target from the reading
// through SetChannel. "None" is applied before any line, each chosen line is followed by
// PrefixCheck, and an empty weight leaves the weight unchosen.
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
        // Each flag is paired with its decoration, in the order underline, line-through, overline,
        // blink.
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

// The body tag and the style sheet are both made from the state, then wrapped as a saved page. The
// state is taken by value.
std::string SavedPageOf(WindowState state) {
    return SavedPage(BodyTagText(state.colours), StyleSheetText(state.style, state.colours),
                     kIdentity);
}

// The same as SavedPageOf, but wrapped as the preview page.
std::string PreviewPageOf(WindowState state) {
    return PreviewPage(BodyTagText(state.colours), StyleSheetText(state.style, state.colours),
                       kIdentity);
}

// Writes the text as UTF-16 with its byte-order mark: FF FE for little-endian, FE FF for
// big-endian. Each QChar is one UTF-16 unit, so a character beyond U+FFFF comes out as its two
// surrogates. For example, 'A' (0x0041) becomes 41 00 in little-endian.
QByteArray Utf16(const QByteArray& utf8, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : QString::fromUtf8(utf8)) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        // Little-endian puts the low byte first.
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                              : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

} // namespace

class TestPageReading : public QObject {
    Q_OBJECT
private slots:
    void styleRules_data();
    void styleRules();
    void asChromiumReads_data();
    void asChromiumReads();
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
    void linkChoice_runningTextFirst_data();
    void linkChoice_runningTextFirst();
    void styleSheetFile_readAsIfLinked();
    void darkScheme_data();
    void darkScheme();
    void darkScheme_originsForApply_data();
    void darkScheme_originsForApply();
};

// Each row is a page and the exact description DescribedPage gives for it. An empty description
// means that everything is at the browser's defaults.
void TestPageReading::styleRules_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    // Wraps a sheet in a style element, with no doctype, so these pages are read in quirks mode.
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
    // a:link also matches the link while it is active or under the pointer, but not once it is
    // visited. So three targets take the colour.
    QTest::newRow("a:link color") << style("a:link { color: #102030 }")
                                  << "Link #102030, Active #102030, Hover #102030";
    QTest::newRow("a:visited color") << style("a:visited { color: #102030 }") << "Visited #102030";
    QTest::newRow("a:active color") << style("a:active { color: #102030 }") << "Active #102030";
    QTest::newRow("a:hover color") << style("a:hover { color: #102030 }") << "Hover #102030";
    QTest::newRow("selectors in any case")
        << style("A:Link { color: #102030 } BODY { color: red }")
        << "Text #FF0000, Link #102030, Active #102030, Hover #102030";
    // #123 doubles each digit into #112233.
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
    // 0x80 is an alpha of 128/255. Over black, a0 = 160 × 128 / 255 ≈ 80 = 0x50, and c2 = 194 ×
    // 128 / 255 ≈ 97 = 0x61.
    QTest::newRow("#RRGGBBAA see-through text, as seen over its background")
        << style("body { color: #a0b1c280; background: #000 }")
        << "Text #505961, Background #000000";
    // Without the doctype the page would be in quirks mode, which reads hashless colours.
    QTest::newRow("#RRGGBB without # is no colour")
        << "<!DOCTYPE html>" + style("body { color: a0b1c2; background: #000 }")
        << "Background #000000";
    QTest::newRow("rgb() with commas") << style("body { color: rgb(1, 2, 3) }") << "Text #010203";
    QTest::newRow("rgb() with blanks") << style("body { color: RGB( 1 2 3 ) }") << "Text #010203";
    // 50% of 255 is 127.5, which rounds to 128 = 0x80.
    QTest::newRow("rgb() with percentages: 50% is 127.5, rounded up")
        << style("body { color: rgb(100%, 50%, 0%) }") << "Text #FF8000";
    // 300 clamps to 255, −5 clamps to 0, and 12.6 rounds to 13 = 0x0D.
    QTest::newRow("rgb() clamped, fractions rounded")
        << style("body { color: rgb(300, -5, 12.6) }") << "Text #FF000D";
    // 120% clamps to 255, −10% clamps to 0, and 0.2% of 255 is 0.51, which rounds to 1.
    QTest::newRow("rgb() percentages clamped")
        << style("body { color: rgb(120% -10% 0.2%) }") << "Text #FF0001";
    // 1e2 is 100 = 0x64.
    QTest::newRow("rgb() with an exponent")
        << style("body { color: rgb(1e2, 0, 0) }") << "Text #640000";
    // 2% of 255 is 5.1, which rounds to 5.
    QTest::newRow("rgb() mixes numbers and percentages with blanks")
        << style("body { color: rgb(1 2% 3) }") << "Text #010503";
    QTest::newRow("rgb() mixed with commas is no colour")
        << style("body { color: rgb(1, 2%, 3); background: #000 }") << "Background #000000";
    QTest::newRow("rgba() opaque") << style("body { color: rgba(1, 2, 3, 1) }") << "Text #010203";
    QTest::newRow("rgb() with an opaque alpha")
        << style("body { color: rgb(1 2 3 / 100%) }") << "Text #010203";
    // Half of each channel over black: 1 gives 0.5, which rounds up to 1, and 3 gives 1.5, which
    // rounds up to 2.
    QTest::newRow("rgb() see-through text, as seen over its background")
        << style("body { color: rgb(1 2 3 / 50%); background: #000 }")
        << "Text #010102, Background #000000";
    QTest::newRow("rgb() with two channels is no colour")
        << style("body { color: rgb(1, 2); background: #000 }") << "Background #000000";
    QTest::newRow("name in capitals") << style("body { color: RebeccaPurple }") << "Text #663399";
    // Each later rule replaces the one before, and only the last, currentColor, decides. It takes
    // the default black text colour.
    QTest::newRow("currentcolor in the last rule is the inherited text colour")
        << style("a:link { color: red } a:link { color: inherit } a:link { color: transparent } "
                 "a:link { color: var(--x) } a:link { color: currentColor }")
        << "default Link #000000, default Active #000000, default Hover #000000";

    // See-through colours, as a visitor sees them: painted over what lies behind them.
    QTest::newRow("see-through text on the white canvas")
        << style("body { color: rgba(0, 0, 0, .8) }") << "Text #333333";
    // White shows through with weight 255 − 179 = 76, which is 0x4C.
    QTest::newRow("alpha rounded half up: 0.7 of 255 is 178.5, painted as 179")
        << style("body { color: rgb(0 0 0 / 0.7) }") << "Text #4C4C4C";
    QTest::newRow("an alpha within a hair of opaque paints opaque")
        << style("body { color: rgb(10 20 30 / 0.999) }") << "Text #0A141E";
    QTest::newRow("transparent text shows its background")
        << style("body { color: transparent; background: #123456 }")
        << "Text #123456, Background #123456";
    // Red is 255 × 0.55 + 0x10 × 0.45 ≈ 147 = 0x93.
    QTest::newRow("a see-through body background over the html element's")
        << style("html { background: #102030 } body { background: rgb(255 255 255 / 55%) }")
        << "Background #939AA1";
    // Red is 255 × 0.6 = 153 = 0x99. Green is 128 × 0.4 + 255 × 0.6 = 204 = 0xCC.
    QTest::newRow("a see-through html background over the canvas")
        << style("html { background: rgba(0, 128, 0, .4) }") << "Background #99CC99";
    QTest::newRow("see-through text over a see-through body over the html element")
        << style("html { background: #102030 } body { background: rgb(255 255 255 / 55%); "
                 "color: rgb(0 0 0 / 30%) }")
        << "Text #666B70, Background #939AA1";
    QTest::newRow("a link over a see-through background of its own")
        << style("body { background: #000 } a { background: rgba(255, 0, 0, .3); "
                 "color: rgba(255, 255, 255, .7) }")
        << "Link #CAB3B3, Visited #CAB3B3, Active #CAB3B3, Background #000000, Hover #CAB3B3";
    // The link inherits the body's half-blue text and is painted over the paragraph's half-yellow
    // background, which itself lies over white.
    QTest::newRow("a link over a paragraph's see-through background, its colour inherited")
        << style("body { color: rgb(0 0 255 / .5) } p { background: hsl(50 100% 50% / .5) } "
                 "a:link { color: inherit }")
        << "Text #7F7FFF, Link #7F75BF, default Visited #AA8285, Active #7F75BF, Hover #7F75BF";
    // The background is blue at alpha 128 over white, giving 0x7F in red and green. The text, half
    // over that again, gives 0x7F × 127 / 255 ≈ 63 = 0x3F.
    QTest::newRow("a background of currentcolor takes the text's alpha")
        << style("body { color: #0000FF80; background: currentcolor }")
        << "Text #3F3FFF, Background #7F7FFF";
    QTest::newRow("color-mix() with transparent; the visited colour takes the unvisited alpha")
        << style("a:link { color: color-mix(in srgb, red 40%, transparent) }")
        << "Link #FF9999, default Visited #BBA3D1, Active #FF9999, Hover #FF9999";
    // The dark reading mixes the see-through colours over the dark canvas instead of over white.
    QTest::newRow("a see-through body over the dark canvas, mixed with it on its own")
        << style("body { background: rgba(255, 255, 255, .08); color: rgb(255 255 255 / 85%) } "
                 "@media (prefers-color-scheme: dark) { :root { color-scheme: dark } }")
        << "Text #FFFFFF, Background #FFFFFF; dark: Text #DEDEDE, Background #252525";
    QTest::newRow("the system's Highlight is see-through")
        << style("body { color: Highlight; background: #000 }")
        << "Text #00349E, Background #000000";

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
    // Presentational attributes lose to any rule for the same property. The text colour comes from
    // the body tag only because no rule sets it.
    QTest::newRow("style rule wins over the body tag, before or after it")
        << style("body { background: #111111 }") + "<body bgcolor=#222222 text=#333333>" +
               style("a:link { color: #444444 }") + "<body link=#555555>"
        << "Text #333333, Link #444444, Active #444444, Background #111111, Hover #444444";
    // bgcolor still loses to the rule's background, which the style attribute does not set.
    QTest::newRow("style attribute wins over style rules")
        << style("body { color: red; background: #010101 }") +
               "<body bgcolor=#020202 style=\"color: blue\">"
        << "Text #0000FF, Background #010101";
    QTest::newRow("important style rule wins over the style attribute")
        << style("body { color: red !important }") + "<body style='color: blue'>"
        << "Text #FF0000";
    // The attribute's character reference is decoded to '#' before the value is read as CSS.
    QTest::newRow("style attribute with a character reference")
        << QByteArray("<body style=\"color: &#x23;102030\">") << "Text #102030";

    // What is passed over.
    QTest::newRow("comments") << style("/* a:link { color: red } */ body { color: /* x */ blue }")
                              << "Text #0000FF";
    QTest::newRow("an unclosed comment runs to the end")
        << style("body { color: blue } /* a:link { color: red }") << "Text #0000FF";
    // The CSS reader passes over the <!-- and --> markers themselves, so the rule between them
    // counts.
    QTest::newRow("our own <!-- --> wrapper")
        << QByteArray("<style type=\"text/css\">\r\n<!--\r\na:hover { color: #FFFF00}\r\n-->\r\n"
                      "</style>")
        << "Hover #FFFF00";
    // @import is named in the reading, but no files are given here, so x.css is reported as not
    // read.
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
    // The type is compared in any case: TEXT/CSS is read, text/plain is not.
    QTest::newRow("style element of another type")
        << QByteArray("<style type=\"text/plain\">body { color: red }</style>"
                      "<style type=\"TEXT/CSS\">a:link { color: blue }</style>")
        << "Link #0000FF, Active #0000FF, Hover #0000FF";
    // Only style elements whose media includes the screen are read, whatever the case of the media
    // names.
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

    // Each element's own classes, as matching remembers them: the body's, the paragraph's and
    // the link's differ, and in quirks mode (no doctype) they match in any case, in standards
    // mode only as written.
    QTest::newRow("classes of each element, in any case in quirks mode")
        << QByteArray("<style>.PAGE .Note A.GO { color: #102030 } .note .page a { color: red }"
                      " .go .go { color: red }</style><body class=\"Page wide\">"
                      "<p class=\"NOTE x\"><a class=Go href=x>x</a>")
        << "Link #102030, Visited #102030, Active #102030, Hover #102030";
    // The doctype makes classes case-sensitive, so only the rule with the classes as written
    // matches.
    QTest::newRow("classes as written in standards mode")
        << QByteArray("<!DOCTYPE html><style>.PAGE .Note a { color: red } .page .Note a.go "
                      "{ color: #102030 }</style><body class=page><p class=\"Note\">"
                      "<a class=go href=x>x</a>")
        << "Link #102030, Visited #102030, Active #102030, Hover #102030";
    // Past 512 open elements a new element goes beside the current one: the link then follows
    // the deepest div instead of being its only child.
    QTest::newRow("the tree is 512 elements deep at most")
        << "<style>div + a { color: #00A000 } div > a:only-child { color: red }</style>" +
               QByteArray("<div>").repeated(600) + "<a href=x>x</a>"
        << "Link #00A000, Visited #00A000, Active #00A000, Hover #00A000";
    // 508 divs under html and body make 510 open elements, so the link is the 511th and still goes
    // inside the last div.
    QTest::newRow("an element 511 deep still goes into its parent")
        << "<style>div + a { color: red } div > a:only-child { color: #00A000 }</style>" +
               QByteArray("<div>").repeated(508) + "<a href=x>x</a>"
        << "Link #00A000, Visited #00A000, Active #00A000, Hover #00A000";
}

// The reading is compared as the whole description text.
void TestPageReading::styleRules() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

// Constructs where a reader easily parts from what Chromium shows, each as Chromium shows it
// (the random pages of the page oracle found them).
void TestPageReading::asChromiumReads_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    // A standards-mode page whose link is followed by a span sibling. The second argument is
    // pasted into the body tag as attributes.
    const auto page = [](const char* css, const char* body = "") {
        return "<!DOCTYPE html><style>" + QByteArray(css) + "</style><body" + QByteArray(body) +
               "><p class=intro>Read <a class=x href=next.html>this</a><span>!</span></p>";
    };
    // A page with no doctype and no span, so it is read in quirks mode.
    const auto quirks = [](const char* css) {
        return "<style>" + QByteArray(css) +
               "</style><body><p class=intro>Read <a class=x href=next.html>this</a></p>";
    };
    const char* const everyLinkState =
        "Link #102030, Visited #102030, Active #102030, Hover #102030";
    QTest::newRow(":has() with a child, a sibling and a descendant")
        << page("p:has(> a.x) a { color: red } p:has(> a.x) a:has(+ span) { color: #102030 } "
                "p:has(> a.x) a:has(+ em) { color: red } body:has(span) { background: #203040 }")
        << "Link #102030, Visited #102030, Active #102030, Background #203040, Hover #102030";
    QTest::newRow(":has() that finds nothing, :has() in :has() and a pseudo-element in it")
        << page("a { color: #102030 } p:has(> span > a) a, p:has(:has(a)) a, "
                "p:has(::before) a { color: red } p:has(em) a { color: red }")
        << everyLinkState;
    QTest::newRow(":nth-child(of) counts only the siblings that match")
        << page("a:nth-last-child(1 of a) { color: #102030 } a.x:nth-child(2 of *) { color: red }")
        << everyLinkState;
    // The #none in the list gives the rule an id's specificity. That beats a.x even though a.x
    // comes later.
    QTest::newRow(":nth-child(of) has the specificity of its list")
        << page("a:nth-child(1 of #none, .x) { color: #102030 } a.x { color: red }")
        << everyLinkState;
    // Each list holds a pseudo-element that is not known. Only the lone a rule survives, and the
    // body's background comes from its rule, with a valid prefixed pseudo-element.
    QTest::newRow("a list with one invalid selector drops the whole rule")
        << page("a { color: #102030 } a, a::bogus { color: red } a, ::-moz-selection { color: red }"
                " body, body::-webkit-scrollbar { background: #203040 }")
        << "Link #102030, Visited #102030, Active #102030, Background #203040, Hover #102030";
    QTest::newRow("revert-layer goes back to the layer below, not to the browser")
        << page("@layer a, b; @layer a { a { color: #102030 } } @layer b { a { color: red; "
                "color: revert-layer } }")
        << everyLinkState;
    QTest::newRow("important revert-layer goes back along the layers in their normal order")
        << page("@layer a, b, c; @layer a { a { color: #102030 } } @layer c { a { color: blue "
                "!important } } @layer b { a { color: revert-layer !important } }")
        << everyLinkState;
    // Going back to the browser undoes even the later important rule, so the description is empty.
    QTest::newRow("revert-layer in the first layer goes back to the browser's link colours")
        << page("@layer a { a { color: revert-layer !important } } a { color: red !important }")
        << "";
    QTest::newRow("revert-layer below the first layer finds the body's attributes")
        << page("@layer a { body { color: revert-layer } }", " text=#102030") << "Text #102030";
    QTest::newRow("colours written with the colour functions are used, not dropped")
        << page("a { color: red; color: color-mix(in srgb, #204060 50%, #000000) } "
                "body { background: red; background: rgb(from #302010 b g r) }")
        << "Link #102030, Visited #102030, Active #102030, Background #102030, Hover #102030";
    QTest::newRow("the \\9 hack of an old browser is no value")
        << page("a { color: #102030; color: red\\9; color: #f00\\9; color: rgb(1, 2, 3)\\9 }")
        << everyLinkState;
    QTest::newRow("@supports with var(), relative colours and font technologies")
        << page("@supports (color: var(--x)) and (color: rgb(from red r g b)) and "
                "font-tech(color-COLRv1) and font-format(woff2) { a { color: #102030 } } "
                "@supports font-tech(color-SVG) or font-format(svg) or (color: red\\9) { "
                "a { color: red } }")
        << everyLinkState;
    QTest::newRow("@media with calc() and the device pixel ratio of the old prefix")
        << page("@media (min-width: calc(400px + 10em)) and (-webkit-min-device-pixel-ratio: 1)"
                " { a { color: #102030 } } @media (max-width: calc(100px * 3)), "
                "(-webkit-min-device-pixel-ratio: 2) { a { color: red } }")
        << everyLinkState;
    // Each malformed var() drops only its own declaration. The #203040 fallback applies because
    // --y was dropped.
    QTest::newRow("var() written wrong drops its declaration when the sheet is read")
        << page("a { color: #102030; color: var(); color: var(x, red); color: var(--x red); "
                "--y: var(); background: red } body { background: var(--y, #203040) }")
        << "Link #102030, Visited #102030, Active #102030, Background #203040, Hover #102030";
    QTest::newRow("custom properties set under :visited are not used")
        << page("a:visited { --v: red } a { color: var(--v, #102030) } a:link { --w: #405060 } "
                "a:visited { color: var(--w) }")
        << "Link #102030, Visited #405060, Active #102030, Hover #102030";
    // A bare number is padded to six digits, so 123 becomes #000123, not #112233. The shorthand's
    // 1a2 is not read.
    QTest::newRow("hashless colours in quirks mode, not in the background shorthand")
        << quirks("body { color: a0b1c2; background-color: 123 } p { background: 1a2 } "
                  "a { color: 0c0 }")
        << "Text #A0B1C2, Link #0000C0, Visited #0000C0, Active #0000C0, Background #000123, "
           "Hover #0000C0";
    QTest::newRow("the :hover quirk: a compound of only :hover matches only links in quirks mode")
        << quirks(":hover > a, *:hover > a { color: red } p:hover > a { background: red } "
                  "a { color: #102030 } :hover { color: #203040 }")
        << "Link #102030, Visited #102030, Active #102030, Hover #203040";
}

// Rows are compared against the description as Chromium would show the page.
void TestPageReading::asChromiumReads() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

void TestPageReading::refusedOrDefaults_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    // A saved page of the default palette serves as otherwise valid text.
    const QByteArray saved = QByteArray::fromStdString(SavedPageOf(StateOf(PageReading{})));
    // The NUL goes at byte 40, inside the page's text.
    QTest::newRow("our saved page with one NUL byte")
        << saved.left(40) + QByteArray(1, '\0') + saved.mid(40) << "refused: it is not a text file";
    // The length 34 is needed because the literal holds NUL bytes: 8 bytes of signature, 4 bytes
    // of length, IHDR, and an 18-byte body tag.
    QTest::newRow("an image") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR<body bgcolor=red>", 34)
                              << "refused: it is not a text file";
    // mid(2) drops the byte-order mark, leaving bare UTF-16 bytes.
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
    // The commented tag, the print-only block, the empty bgcolor and the transparent text are all
    // ignored, as is the p rule, which never reaches the body.
    QTest::newRow("colours only where a browser does not take them")
        << QByteArray("<!-- <body bgcolor=red> --><style>@media print { body { color: red } } "
                      "p { color: blue }</style><body bgcolor=\"\" text=transparent>")
        << "";
    // E9 and EF are not valid UTF-8 here, yet the page is still read as text.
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
    // The int column holds kMaxPageBytes, 67,108,864, which fits in an int.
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
    // The filler is the size minus the head and tail, so the page is exactly the row's size.
    const QByteArray page = head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
    QCOMPARE(page.size(), size);
    QCOMPARE(DescribedPage(page), reading);
}

// The legacy colour rules of HTML turn the character beyond U+FFFF into "00". That leaves "00fff",
// which is padded to "00fff0" and read as #00FFF0. The text attribute's reference decodes to
// #102030.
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
    // Repeats the piece floor(bytes / size) times, so the result never passes the bytes asked for.
    const auto repeated = [](const QByteArray& piece, qsizetype bytes) {
        return piece.repeated(bytes / piece.size());
    };
    // A 7-byte piece gives 142,857 empty comments.
    QTest::newRow("empty comments")
        << "<body bgcolor=red>" + repeated("<!---->", 1'000'000) << "Background #FF0000";
    QByteArray attributes = "<body";
    // Attributes are added until the tag reaches 1,000,000 bytes. Only then does bgcolor come
    // last.
    for (int i = 0; attributes.size() < 1'000'000; ++i) {
        attributes += " a" + QByteArray::number(i) + "=1";
    }
    QTest::newRow("one tag of many attributes") << attributes + " bgcolor=red>"
                                                << "Background #FF0000";
    // This gives 62,500 selectors of 8 bytes and 50,000 declarations of 10 bytes.
    QTest::newRow("many selectors in a group, many declarations")
        << "<style>" + repeated("a:hover,", 500'000) + "a:link{" + repeated("color:red;", 500'000) +
               "}</style>"
        << "Link #FF0000, Active #FF0000, Hover #FF0000";
    // The style element is never closed. 333,333 copies of "</x" each look like the start of its
    // end tag.
    QTest::newRow("many end tags that are not the style's")
        << "<style>a:link{color:red}" + repeated("</x", 1'000'000)
        << "Link #FF0000, Active #FF0000, Hover #FF0000";
}

void TestPageReading::worstShapedPages_readAtOnce() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    // Keeps each page within the 1 MiB the timing bound was chosen for.
    QVERIFY(page.size() <= 1'048'576);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(DescribedPage(page), reading);
    // A plain build needs some 100 ms, one with sanitizers a few seconds; going back over the page
    // takes minutes.
    QVERIFY2(timer.elapsed() < 20'000, QByteArray::number(timer.elapsed()) + " ms");
}

// Rows come from HostilePages() in order. Each row carries its index and the reading expected for
// that page.
void TestPageReading::hostileShapes_readInLinearTime_data() {
    QTest::addColumn<int>("shape"); // in testing::HostilePages()
    QTest::addColumn<QString>("reading");
    // Keyed by page name. at() throws if a page has no expected reading, so every hostile page
    // must be listed here.
    const std::map<std::string, const char*> readings{
        {"nesting & & 20 levels", "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"var() four times per level, 30 levels",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"var() four times per level, 30 levels, in both schemes",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000; dark: Link #F000F0, "
         "Visited #F000F0, Active #F000F0, Hover #F000F0"},
        {"nested :is(~) over 2,000 siblings",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"an :is(section div) div over 1,000 nested elements",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"100,000 nested elements", "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"100,000 nested elements in both schemes",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000; dark: Link #F000F0, "
         "Visited #F000F0, Active #F000F0, Hover #F000F0"},
        {"a class attribute of 1 MB",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {"a role attribute of 1 MB",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000"},
        {":has(~ b) over 20,000 siblings", ""},
        {"ten sheets each importing the next ten times",
         "Link #00F000, Visited #00F000, Active #00F000, Hover #00F000, read s0.css, read s1.css, "
         "read s2.css, "
         "read s3.css, read s4.css, read s5.css, read s6.css, read s7.css, "
         "not read s8.css (it is imported deeper than 8 sheets)"},
    };
    // The loop is generated from the same list the test slot indexes, so the row indices match.
    const std::vector<testing::HostilePage> pages = testing::HostilePages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        QTest::newRow(pages[i].name.c_str())
            << static_cast<int>(i) << QString::fromUtf8(readings.at(pages[i].name));
    }
}

void TestPageReading::hostileShapes_readInLinearTime() {
    QFETCH(int, shape);
    QFETCH(QString, reading);
    // The page is fetched again by the row's index.
    const testing::HostilePage hostile = testing::HostilePages()[static_cast<std::size_t>(shape)];
    TableFiles table;
    for (const auto& [name, sheet] : hostile.sheets) {
        // Each sheet is placed under /site/pages/, the folder the reading resolves the page's
        // relative links against.
        table.files["/site/pages/" + name] = sheet;
    }
    // The processor time to tokenize the page as HTML and all its text as CSS, the best of
    // three; processor time, so that other work on the machine does not count.
    const auto nanoseconds = [] {
        timespec now{};
        // CLOCK_PROCESS_CPUTIME_ID counts the CPU time of this process only.
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    };
    // Starting at the maximum lets the first run's time replace it through std::min.
    qint64 tokenizing = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        const qint64 start = nanoseconds();
        const std::u32string text = html::DecodePage(hostile.page);
        html::Tokenizer tokenizer(text);
        // Pulls HTML tokens until end of file, with no other work per token.
        while (tokenizer.Next().kind != html::Token::Kind::EndOfFile) {
        }
        // The page's whole text, not just its style elements, is also tokenized as CSS, along with
        // every sheet.
        std::size_t tokens = TokenizeCss(hostile.page).size();
        for (const auto& [name, sheet] : hostile.sheets) {
            tokens += TokenizeCss(sheet).size();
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
    // Three times the best tokenizing time plus 250 ms. For example, 40 ms of tokenizing allows
    // 370 ms of reading.
    const qint64 allowed = 3 * tokenizing + 250'000'000;
#endif
    qInfo("%s: tokenizing %.1f ms, reading %.1f ms", hostile.name.c_str(), tokenizing / 1e6,
          readingTime / 1e6);
    // Fails if reading takes longer than allowed, and reports the time in milliseconds.
    QVERIFY2(readingTime <= allowed, QByteArray::number(readingTime / 1'000'000) + " ms");
}

void TestPageReading::importedManyTimes_readOnceNamedOnce() {
    // Six sheets, each importing the next one 50 times; ten more sheets and 30 links to files
    // that are not there; the third sheet linked again at the end.
    TableFiles table;
    std::string page = "<link rel=stylesheet href=s0.css>";
    for (int i = 0; i < 6; ++i) {
        std::string sheet;
        // i < 5 leaves s5.css with no imports. s0 to s4 each import the next sheet 50 times.
        for (int times = 0; times < 50 && i < 5; ++times) {
            sheet += "@import \"s" + std::to_string(i + 1) + ".css\";";
        }
        // Sheet i sets the body text to #00000i. s3.css is linked last, so its #000003 wins the
        // cascade.
        table.files["/site/pages/s" + std::to_string(i) + ".css"] =
            sheet + "body{color:#00000" + std::to_string(i) + "}";
    }
    for (int i = 0; i < 10; ++i) {
        // The ten l sheets all set #0000A0, which the later s3.css link overrides.
        table.files["/site/pages/l" + std::to_string(i) + ".css"] = "body{color:#0000A0}";
        page += "<link rel=stylesheet href=l" + std::to_string(i) + ".css>";
    }
    for (int i = 0; i < 30; ++i) {
        page += "<link rel=stylesheet href=gone" + std::to_string(i) + ".css>";
    }
    page += "<link rel=stylesheet href=s3.css>";
    // The description names the first eight sheets read and the first eight not read, then counts
    // the rest. That is 16 read, giving 8 more, and 30 missing, giving 22 more.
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
    // 6 + 10 + 30 = 46. Each name is looked up once, despite the 50 imports per sheet and the
    // second link to s3.css.
    QCOMPARE(table.reads.size(), 46u);
}

void TestPageReading::ownPages_readBackExactly_data() {
    QTest::addColumn<QList<int>>("channels"); // 18: red, green, blue of each target in order
    QTest::addColumn<QString>("decorations"); // the words of the hover decoration, or empty
    QTest::addColumn<QString>("weight");      // empty: none chosen
    QTest::addColumn<QString>("reading");
    // The 18 channels, in target order, give Text #FFFFFF, Link #FF00FF, Visited #0000FF, Active
    // #FF0000, Background #000000 and Hover #FFFF00.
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
        // The channels of target i sit at 3i, 3i + 1 and 3i + 2.
        const qsizetype at = 3 * static_cast<qsizetype>(TargetIndex(target));
        chosen.colours[TargetIndex(target)] = Rgb{static_cast<ChannelValue>(channels[at]),
                                                  static_cast<ChannelValue>(channels[at + 1]),
                                                  static_cast<ChannelValue>(channels[at + 2])};
    }
    if (!decorations.isEmpty()) {
        HoverDecorations lines;
        // Each word sets its own flag. Unknown words set nothing.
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
    // The saved page and the preview are both built from the same state, through the window's
    // operations.
    const std::string saved = SavedPageOf(StateOf(chosen));
    const std::string preview = PreviewPageOf(StateOf(chosen));

    const PageReading fromSaved = Read(saved);
    QCOMPARE(Described(fromSaved), reading);
    // No target may be reported as coming from the browser's defaults, since the page wrote every
    // one.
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
    // #l1 to #l9 get the colours #000001 to #000009, so the link colour's blue channel names the
    // chosen link.
    QByteArray css = "<style>";
    for (int i = 1; i <= 9; ++i) {
        css += "#l" + QByteArray::number(i) + " { color: #00000" + QByteArray::number(i) + " }";
    }
    const PageReading reading = Read(std::string(css + "</style>" + body));
    const Rgb link = reading.colours[TargetIndex(Target::Link)];
    // When no link is present, Link comes from the defaults and the test reports "none".
    const QString found = reading.fromDefaults[TargetIndex(Target::Link)]
                              ? QStringLiteral("none")
                              : QStringLiteral("l%1").arg(link.blue);
    QCOMPARE(found, chosen);
}

void TestPageReading::styleSheetFile_readAsIfLinked() {
    TableFiles table;
    table.files["/site/pages/base.css"] = "body { color: #000001 }";
    // The folder and the file table let base.css be found at /site/pages/base.css.
    PageSource source;
    source.folder = "/site/pages";
    source.files = &table;
    const PageReading reading =
        ReadStyleSheet("@import 'base.css'; p > a { color: #000002 } a:visited { color: #000003 }",
                       "site.css", source);
    // The sheet itself is named first, then the sheet it imports.
    QCOMPARE(Described(reading), QStringLiteral("Text #000001, Link #000002, Visited #000003, "
                                                "Active #000002, Hover #000002, read site.css, "
                                                "read base.css"));
}

void TestPageReading::darkScheme_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    const auto style = [](const char* css) { return "<style>" + QByteArray(css) + "</style>"; };
    const QByteArray link = "<p><a href=x.htm>x</a></p>";

    // The two schemes' media blocks: the dark one applies in the dark reading only, however the
    // sheet is reached.
    QTest::newRow("media blocks")
        << style("body { color: #101010 } @media (prefers-color-scheme: dark) { body { color: "
                 "#e0e0e0 } } @media (prefers-color-scheme: light) { a { color: #0000aa } }")
        << "Text #101010, Link #0000AA, Visited #0000AA, Active #0000AA, Hover #0000AA; dark: Text "
           "#E0E0E0, default Link #0000EE, default Visited #551A8B, default Active #FF0000, "
           "default Hover #0000EE";
    QTest::newRow("a style element's media")
        << "<style media=\"(prefers-color-scheme: dark)\">body { background: #202020 }</style>" +
               link
        << "; dark: Background #202020";
    // A dark block still applies inside @supports, and inside a rule, where it acts on that rule's
    // element.
    QTest::newRow("nested in @supports and in a rule")
        << style("@supports (color: red) { @media (prefers-color-scheme: dark) { a:visited { "
                 "color: #ccaaff } } } body { @media (prefers-color-scheme: dark) { color: "
                 "#eeeeee } }")
        << "; dark: Text #EEEEEE, Visited #CCAAFF";
    // light-dark() follows the element's scheme: only where color-scheme allows dark.
    QTest::newRow("light-dark() on a page that allows both")
        << style(":root { color-scheme: light dark } body { color: light-dark(#111111, #eeeeee) }")
        << "Text #111111; dark: Text #EEEEEE";
    QTest::newRow("light-dark() through var()")
        << style(":root { color-scheme: light dark; --fg: light-dark(#111111, #eeeeee) } body { "
                 "color: var(--fg) }")
        << "Text #111111; dark: Text #EEEEEE";
    QTest::newRow("color-scheme through var() and in a style attribute")
        << "<html style=\"--s: light dark; color-scheme: var(--s)\">" +
               style("body { color: light-dark(#111111, #eeeeee) }")
        << "Text #111111; dark: Text #EEEEEE";
    QTest::newRow("meta color-scheme") << "<meta name=color-scheme content=\"light dark\">" +
                                              style("body { color: light-dark(#111111, #eeeeee) }")
                                       << "Text #111111; dark: Text #EEEEEE";
    // Only dark: the light reading is dark already, so there is no second scheme.
    QTest::newRow("only dark: light-dark() takes its dark part in both")
        << style(":root { color-scheme: only dark } body { color: light-dark(#111111, #eeeeee) }")
        << "Text #EEEEEE, default Link #9E9EFF, default Visited #D0ADF0, default Active #FF9E9E, "
           "default Background #121212, default Hover #9E9EFF";
    QTest::newRow("the root's light overrides the meta's dark")
        << "<meta name=color-scheme content=dark>" +
               style(":root { color-scheme: light } body { color: light-dark(#111111, #eeeeee) }")
        << "Text #111111";
    // No dark scheme of the page's own: the reading says none.
    QTest::newRow("light-dark() where no color-scheme allows dark")
        << style("body { color: light-dark(#111111, #eeeeee) }") << "Text #111111";
    QTest::newRow("media queries on other features")
        << style("@media (prefers-reduced-motion: no-preference) { body { color: #111111 } }")
        << "Text #111111";
    QTest::newRow("a dark block that sets what the light one sets")
        << style("body { color: #111111 } @media (prefers-color-scheme: dark) { body { color: "
                 "#111111 } }")
        << "Text #111111";
    QTest::newRow("invalid color-scheme values")
        << style(":root { color-scheme: dark normal } body { color-scheme: only } p { "
                 "color-scheme: light only dark } a { color: light-dark(#111111, #eeeeee) }")
        << "Link #111111, Visited #111111, Active #111111, Hover #111111";
}

void TestPageReading::darkScheme() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

// Each row gives a target and the text, as written in the page, that its light and dark colours
// came from.
void TestPageReading::darkScheme_originsForApply_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("dark");
    const auto style = [](const char* css) { return "<style>" + QByteArray(css) + "</style>"; };
    QTest::newRow("a media block's declaration")
        << style("body { color: #101010 } @media (prefers-color-scheme: dark) { body { color: "
                 "#e0e0e0 } }")
        << static_cast<int>(Target::Text) << "#101010"
        << "#e0e0e0";
    // The origin is light-dark() as written in --a, not the var() reference in the a rule.
    QTest::newRow("light-dark() as written, through var()")
        << style(":root { color-scheme: light dark; --a: light-dark(#111, #eee) } a { color: "
                 "var(--a) }")
        << static_cast<int>(Target::Link) << "light-dark(#111, #eee)"
        << "light-dark(#111, #eee)";
    QTest::newRow("no dark scheme: the light origins")
        << style("body { color: #101010 }") << static_cast<int>(Target::Text) << "#101010"
        << "#101010";
}

void TestPageReading::darkScheme_originsForApply() {
    QFETCH(QByteArray, page);
    QFETCH(int, target);
    QFETCH(QString, light);
    QFETCH(QString, dark);
    PageOrigins origins;
    // A default source gives the reading no folder or files.
    PageSource source;
    ReadPage(std::string_view(page.constData(), static_cast<std::size_t>(page.size())), source,
             origins);
    // begin and end count from pageAt, so the written text is the page slice from pageAt + begin
    // with length end − begin. Origins outside a style element give a fixed marker instead.
    const auto written = [&page](const ValueOrigin& origin) {
        if (origin.kind != ValueOrigin::Kind::StyleElement) {
            return QStringLiteral("not in the style element");
        }
        return QString::fromLatin1(page.mid(static_cast<qsizetype>(origin.pageAt + origin.begin),
                                            static_cast<qsizetype>(origin.end - origin.begin)));
    };
    // The target column holds the Target as an int and is cast back to find its index.
    const std::size_t index = TargetIndex(static_cast<Target>(target));
    QCOMPARE(written(origins.colours[index]), light);
    QCOMPARE(written(origins.darkColours[index]), dark);
}

QTEST_APPLESS_MAIN(TestPageReading)
#include "test_page_reading.moc"
