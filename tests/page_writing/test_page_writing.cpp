// SPDX-License-Identifier: GPL-3.0-or-later
// The plans of Apply Colors to Page: the bytes of every file after the change (so every byte
// outside the changed values is checked too), the review's lines, and the plans refused.

#include "model/colour_targets.h"
#include "page_writing/page_writing.h"

#include <QTest>

#include <map>

using namespace tintory;
using namespace tintory::page_writing;

namespace {

constexpr std::string_view kPagePath = "/site/page.htm";

// TableFiles serves sheets from memory: Read looks up the exact path it is given and returns the
// stored bytes with std::nullopt, or no bytes with a message when the path is absent.
struct TableFiles : page_reading::SheetFiles {
    // Keys are full paths such as "/site/site.css", as PlanFor builds them, so a lookup only
    // succeeds for a path spelled exactly that way.
    std::map<std::string, std::string> files;
    // maxBytes is ignored, so every stored file is handed back whole whatever limit the reader
    // asks for.
    page_reading::SheetFile Read(const std::string& path, std::size_t /*maxBytes*/) override {
        const auto found = files.find(path);
        if (found == files.end()) {
            return {{}, "there is no such file"};
        }
        return {found->second, std::nullopt};
    }
};

// "Text=#123456 Hover=#ABCDEF ul none weight=bold" applied to a look.
Look Changed(Look look, const QString& changes) {
    // Changes are split on spaces with empty parts skipped, and each is applied in turn to this
    // copy of the look, so a later change to the same target overrides an earlier one.
    for (const QString& change : changes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // name is the text before the first '=' and value everything after it: "weight=bold" gives
        // "weight" and "bold", while a bare word such as "ul" gives an empty value.
        const QString name = change.section(QLatin1Char('='), 0, 0);
        const QString value = change.section(QLatin1Char('='), 1);
        bool known = false;
        // A target matches when its contrast name, with its spaces removed, equals the change's
        // name, so a name with spaces is written without them in a change string; the loop does
        // not stop at a match.
        for (const Target target : kAllTargets) {
            QString targetName =
                QString::fromLatin1(Describe(target).contrast.name.data(),
                                    static_cast<qsizetype>(Describe(target).contrast.name.size()));
            if (name == targetName.remove(QLatin1Char(' '))) {
                // mid(1) drops the leading '#' and the rest is read as hex; with no ok flag, text
                // that is not hex reads as 0. For "#0C2238" the value is 0x0C2238.
                const uint rgb = value.mid(1).toUInt(nullptr, 16);
                // The channels are taken by shifting: 0x0C2238 >> 16 is 0x0C (12), (>> 8) & 0xFF
                // is 0x22 (34) and & 0xFF is 0x38 (56), which is why rows expect rgb(12, 34, 56).
                look.colours[TargetIndex(target)] = {static_cast<ChannelValue>(rgb >> 16),
                                                     static_cast<ChannelValue>((rgb >> 8) & 0xFF),
                                                     static_cast<ChannelValue>(rgb & 0xFF)};
                known = true;
            }
        }
        // These words are checked whether or not a target matched; a name that is neither a target
        // nor one of them ends the run through qFatal, so a misspelt change cannot pass unnoticed.
        if (name == QLatin1String("weight")) {
            look.weight = value.toStdString();
        } else if (name == QLatin1String("ul")) {
            // "ul" adds the underline and clears none, leaving any other decoration fields as they
            // were.
            look.decorations.underline = true;
            look.decorations.none = false;
        } else if (name == QLatin1String("none")) {
            // "none" resets every decoration field to its default and then sets none alone.
            look.decorations = {.none = true};
        } else if (name == QLatin1String("nolines")) {
            // "nolines" leaves every decoration field at its default, neither lines nor "none";
            // plan_decorationThePageSetsCannotBeTakenOut uses it to ask for a hover decoration to
            // be taken away.
            look.decorations = {};
        } else if (!known) {
            qFatal("unknown change %s", qPrintable(change));
        }
    }
    return look;
}

// Planned holds both sides of a round trip: the page as opened, the look asked for, the optional
// dark colours and the plan that PlanChanges made from them.
struct Planned {
    OpenedPage page;
    Look look;
    // Empty when PlanFor gets a null darkChanges; an empty but non-null string gives a dark scheme
    // whose colours are the light look's own.
    std::optional<SchemeColours> dark;
    Plan plan;
};

// The dark scheme: the light look's colours with darkChanges made (null: no dark scheme).
Planned PlanFor(const std::string& page, const std::map<std::string, std::string>& sheets,
                const QString& changes, bool styleSheet = false,
                const QString& darkChanges = QString()) {
    // Every sheet is put under "/site/", the folder of kPagePath and of "/site/own.css", so rows
    // give bare names such as "site.css".
    TableFiles files;
    for (const auto& [name, bytes] : sheets) {
        files.files["/site/" + name] = bytes;
    }
    Planned planned;
    // With styleSheet the text is opened as a sheet on its own at "/site/own.css", otherwise as
    // the page at kPagePath; Written then labels it "own.css:" or "page.htm:".
    planned.page =
        ReadOpenedPage(styleSheet ? std::string("/site/own.css") : std::string(kPagePath), page,
                       styleSheet, &files);
    // The look is the one the page already shows with the changes made to it, so a null or empty
    // changes string asks for the look unchanged, as plan_unchangedLookWritesNothing does.
    planned.look = Changed(LookOf(planned.page.reading), changes);
    // isNull rather than isEmpty: QString() means no dark scheme, while QStringLiteral("") still
    // makes one, equal to the light colours because Changed returns the look untouched.
    if (!darkChanges.isNull()) {
        // The dark colours start from the already changed light look, so darkChanges only names
        // what differs from the light scheme.
        planned.dark = Changed(planned.look, darkChanges).colours;
    }
    // The look and dark colours must be final before planning, since the plan is made from them
    // and the page as read.
    planned.plan = PlanChanges(planned.page, planned.look, planned.dark);
    return planned;
}

// The files after the plan, each as "name:" and its bytes; the page's always, others where
// changed.
QByteArray Written(const Planned& planned) {
    // Files come out in the plan's order, each as its name, a colon, its bytes and "\n"; bytes
    // that already end in a newline therefore show two at the end, as in the "own.css" row.
    QByteArray out;
    for (const FileWrite& file : planned.plan.files) {
        // find_last_of('/') + 1 keeps the name after the last slash, so "/site/site.css" becomes
        // "site.css"; a path with no slash gives npos + 1, which wraps to 0 and keeps it whole.
        out += QByteArray::fromStdString(file.path.substr(file.path.find_last_of('/') + 1)) + ":" +
               QByteArray::fromStdString(file.after) + "\n";
    }
    return out;
}

// Reads the written files again, as the window would open them.
Look ReadAgain(const Planned& planned) {
    // The files start as the sheets the page read and the page text as its original bytes; each
    // written file then replaces its original.
    TableFiles files;
    files.files = planned.page.sheets;
    std::string page = planned.page.bytes;
    for (const FileWrite& file : planned.plan.files) {
        // Only an exact match with the page's path replaces the page text; every other written
        // file goes into the table under its full path, overwriting the sheet read before.
        if (file.path == planned.page.path) {
            page = file.after;
        } else {
            files.files[file.path] = file.after;
        }
    }
    // The page is read again under the same path and with the same styleSheet flag as the first
    // read, so the comparison with planned.look tests only the written bytes.
    return LookOf(ReadOpenedPage(planned.page.path, page, planned.page.styleSheet, &files).reading);
}

} // namespace

// Each slot ending in _data fills the rows that QTest runs through the slot of the same name
// without it.
class TestPageWriting : public QObject {
    Q_OBJECT
private slots:
    void plan_changesOnlyTheDecidingValue_data();
    void plan_changesOnlyTheDecidingValue();
    void plan_addsRuleWhereTheSourceIsShared_data();
    void plan_addsRuleWhereTheSourceIsShared();
    void plan_reviewNamesFileLineAndWhatElse();
    void plan_unchangedLookWritesNothing();
    void plan_darkSchemeIsOneBlockAfterTheLightRules_data();
    void plan_darkSchemeIsOneBlockAfterTheLightRules();
    void plan_reviewListsTheDarkRules();
    void plan_seeThroughColourWrittenOpaque_data();
    void plan_seeThroughColourWrittenOpaque();
    void plan_decorationThePageSetsCannotBeTakenOut();
    void decode_offsetsOfEveryEncoding_data();
    void decode_offsetsOfEveryEncoding();
};

void TestPageWriting::plan_changesOnlyTheDecidingValue_data() {
    // The page and sheet are kept as byte arrays so encodings, byte order marks and NUL bytes
    // reach the reader as they are.
    QTest::addColumn<QByteArray>("page");
    // An empty sheetName means the row has no sheet file at all.
    QTest::addColumn<QByteArray>("sheetName");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QByteArray>("written");

    // The new values come out in lower case because the page wrote its attributes in lower case:
    // "Background=#ABCDEF" is written "#abcdef".
    QTest::newRow("legacy attributes, their case kept")
        << QByteArray("<body bgcolor=\"#ffffff\" text=\"#000000\">\n<p><a href=x>l</a>")
        << QByteArray() << QByteArray() << QStringLiteral("Text=#123456 Background=#ABCDEF")
        << QByteArray("page.htm:<body bgcolor=\"#abcdef\" text=\"#123456\">\n<p><a href=x>l</a>\n");
    // #112233 fits three digits because each pair repeats, giving #123, in capitals as #ABC was;
    // the comment's "#ABC" is not a value and is left alone.
    QTest::newRow("three hex digits stay three, in capitals")
        << QByteArray("<style>body { color: #ABC } /* #ABC */</style>") << QByteArray()
        << QByteArray() << QStringLiteral("Text=#112233")
        << QByteArray("page.htm:<style>body { color: #123 } /* #ABC */</style>\n");
    // #123456 cannot be shortened because its pairs differ, so a three-digit value becomes six.
    QTest::newRow("six digits where three cannot hold it")
        << QByteArray("<style>body{color:#abc}</style>") << QByteArray() << QByteArray()
        << QStringLiteral("Text=#123456")
        << QByteArray("page.htm:<style>body{color:#123456}</style>\n");
    // --fg only passes --ink on, so the change goes to --ink, where the colour is written; --fg
    // and body stay as they were.
    QTest::newRow("var() chain: the custom property that supplied it")
        << QByteArray("<style>:root { --ink: #333333; --fg: var(--ink) }\n"
                      "body { color: var(--fg) }</style>")
        << QByteArray() << QByteArray() << QStringLiteral("Text=#123456")
        << QByteArray("page.htm:<style>:root { --ink: #123456; --fg: var(--ink) }\n"
                      "body { color: var(--fg) }</style>\n");
    // --none is defined nowhere, so the fallback supplies the colour and is rewritten in its own
    // rgb() form with 12, 34, 56.
    QTest::newRow("var() fallback")
        << QByteArray("<style>body { color: var(--none, rgb(1, 2, 3)) }</style>") << QByteArray()
        << QByteArray() << QStringLiteral("Text=#0C2238")
        << QByteArray("page.htm:<style>body { color: var(--none, rgb(12, 34, 56)) }</style>\n");
    // The expected bytes end in "\r\n\n": the sheet's own CR LF, then Written's newline; the byte
    // order mark, the comment and the tab are kept.
    QTest::newRow("linked sheet: byte order mark, CR LF, comments kept")
        << QByteArray("<link rel=stylesheet href=site.css><p><a href=x>l</a>")
        << QByteArray("site.css")
        << QByteArray("\xEF\xBB\xBF/* site */\r\nbody {\r\n\tbackground: rgb(255, 255, 255);"
                      "\r\n}\r\n")
        << QStringLiteral("Background=#0C2238")
        << QByteArray("site.css:\xEF\xBB\xBF/* site */\r\nbody {\r\n\tbackground: rgb(12, 34, 56);"
                      "\r\n}\r\n\n");
    // #0C2238 in hsl(): the largest channel 56/255 and the smallest 12/255 give lightness 13.3%,
    // saturation 0.1726 / 0.2667 ≈ 65% and hue 60 × (4 − 0.5) = 210, all within hsl().
    QTest::newRow("imported sheet, hsl() kept")
        << QByteArray("<style>@import \"base.css\";</style>") << QByteArray("base.css")
        << QByteArray("body { color: hsl(0, 0%, 20%) }") << QStringLiteral("Text=#0C2238")
        << QByteArray("base.css:body { color: hsl(210, 65%, 13.3%) }\n");
    // An !important declaration in a layer outranks the later normal one, so the layered #333 is
    // the one that decides and #444 stays.
    QTest::newRow("!important in a layer wins over the later rule")
        << QByteArray("<style>@layer base { body { color: #333 !important } }\n"
                      "body { color: #444 }</style>")
        << QByteArray() << QByteArray() << QStringLiteral("Text=#123456")
        << QByteArray("page.htm:<style>@layer base { body { color: #123456 !important } }\n"
                      "body { color: #444 }</style>\n");
    // The screen query holds and comes after the plain rule, so its #333 decides; the print block
    // and "red" are left untouched.
    QTest::newRow("media query that holds")
        << QByteArray("<style>body { color: red }\n@media screen { body { color: #333 } }\n"
                      "@media print { body { color: #555 } }</style>")
        << QByteArray() << QByteArray() << QStringLiteral("Text=#123456")
        << QByteArray(
               "page.htm:<style>body { color: red }\n@media screen { body { color: #123456 } }\n"
               "@media print { body { color: #555 } }</style>\n");
    // The value keeps its oklch() form, and the other declaration, the class and the single quotes
    // stay as they were.
    QTest::newRow("style attribute")
        << QByteArray("<body class=x style='margin: 0; background-color: oklch(1 0 0)'>")
        << QByteArray() << QByteArray() << QStringLiteral("Background=#0C2238")
        << QByteArray("page.htm:<body class=x style='margin: 0; background-color: oklch(0.247 "
                      "0.05 250)'>\n");
    // One rule carries all three hover changes: #F00 becomes #0F0 in three digits, underline
    // becomes none and 600 becomes bold.
    QTest::newRow("hover rule: colour, lines and weight")
        << QByteArray("<style>a:hover { color: #F00; text-decoration: underline; font-weight: 600 "
                      "}</style>")
        << QByteArray() << QByteArray() << QStringLiteral("Hover=#00FF00 none weight=bold")
        << QByteArray("page.htm:<style>a:hover { color: #0F0; text-decoration: none; font-weight: "
                      "bold }</style>\n");
    // \xE9 must stay one byte: the page is written back in its own encoding, not as UTF-8.
    QTest::newRow("windows-1252 page, its bytes kept")
        << QByteArray("<p>caf\xE9</p><style>body{color:#333}</style>") << QByteArray()
        << QByteArray() << QStringLiteral("Text=#123456")
        << QByteArray("page.htm:<p>caf\xE9</p><style>body{color:#123456}</style>\n");
    // UTF-16 little endian with a byte order mark: 2 bytes for the mark plus 15 characters of 2
    // bytes is 32, and fromRawData takes that length because the data holds NULs. The 19
    // characters written give 40; "\0001" is NUL then '1', since "\01" would be one octal byte.
    QTest::newRow("UTF-16 page")
        << QByteArray::fromRawData("\xFF\xFE<\0b\0o\0d\0y\0 \0t\0e\0x\0t\0=\0r\0e\0d\0>\0", 32)
        << QByteArray() << QByteArray() << QStringLiteral("Text=#123456")
        << QByteArray("page.htm:") +
               QByteArray::fromRawData("\xFF\xFE<\0b\0o\0d\0y\0 \0t\0e\0x\0t\0=\0#\0001\0002\0003\0"
                                       "4\0005\0006\0>\0",
                                       40) +
               QByteArray("\n");
}

void TestPageWriting::plan_changesOnlyTheDecidingValue() {
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, sheetName);
    QFETCH(QByteArray, sheet);
    QFETCH(QString, changes);
    QFETCH(QByteArray, written);
    std::map<std::string, std::string> sheets;
    // Rows with no sheet name leave the table empty, so only the page itself can be read.
    if (!sheetName.isEmpty()) {
        sheets[sheetName.toStdString()] = sheet.toStdString();
    }
    const Planned planned = PlanFor(page.toStdString(), sheets, changes);
    // Each row must plan without a problem; on failure the problem's English wording is the
    // message shown.
    QVERIFY2(!planned.plan.problem, English(planned.plan.problem.value_or(Wording{})).c_str());
    QCOMPARE(Written(planned), written);
    // Reading the written bytes again must give exactly the look asked for, so a change that lands
    // on a value that does not decide fails here.
    QVERIFY(ReadAgain(planned) == planned.look);
}

void TestPageWriting::plan_seeThroughColourWrittenOpaque_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QByteArray>("written");
    // Each change's affects wording, or "nothing else" where it has none, is joined with " | " in
    // plan order.
    QTest::addColumn<QString>("affects"); // of each change in the review, in order

    // The wording the review is expected to give when a see-through colour is replaced with an
    // opaque one.
    const QString note = QStringLiteral("it replaces a see-through color with an opaque one");
    // The alpha is dropped and the form kept as rgb(): #123456 is 18, 52, 86.
    QTest::newRow("rgba() text") << QByteArray("<style>body { color: rgba(0, 0, 0, .8) }</style>")
                                 << QStringLiteral("Text=#123456")
                                 << QByteArray(
                                        "page.htm:<style>body { color: rgb(18, 52, 86) }</style>\n")
                                 << note;
    // All three link states are changed together and the whole #RRGGBBAA value is replaced by six
    // digits; the hover rule's red is left alone.
    QTest::newRow("#RRGGBBAA link, the hover colour with it")
        << QByteArray("<style>a { color: #0000ffcc } a:hover { color: red }</style>")
        << QStringLiteral("Link=#123456 VisitedLink=#123456 ActiveLink=#123456")
        << QByteArray("page.htm:<style>a { color: #123456 } a:hover { color: red }</style>\n")
        << note;
    // Only the background changes, but the text was 80% black over white: 0 × 0.8 + 255 × 0.2 =
    // 51, so it is fixed as rgb(51, 51, 51) to keep how it looked. Two changes follow: the text
    // with the note and the background with nothing else.
    QTest::newRow("a new background under see-through text: the text as it showed, opaque")
        << QByteArray("<style>body { background: #fff; color: rgb(0 0 0 / 80%) }</style>")
        << QStringLiteral("Background=#000000")
        << QByteArray("page.htm:<style>body { background: #000; color: rgb(51, 51, 51) }</style>\n")
        << note + QStringLiteral(" | nothing else");
    // transparent sits in a rule shared with p, so body gets a rule of its own, and both reasons
    // are joined with "; " in one affects.
    QTest::newRow("a rule of its own")
        << QByteArray("<style>body, p { color: transparent; background: #fff }</style>")
        << QStringLiteral("Text=#123456")
        << QByteArray("page.htm:<style>body, p { color: transparent; background: #fff }\n"
                      "body { color: #123456 }\n</style>\n")
        << QStringLiteral("a rule of its own: its rule's selector list also names p; ") + note;
    // Only the weight changes, so the see-through text is not touched; the page sets no hover
    // rule, so a :where(a:hover) rule is added.
    QTest::newRow("only the hover weight changes: the see-through text is left as it is")
        << QByteArray("<style>body { color: rgba(0, 0, 0, .8) }</style>")
        << QStringLiteral("weight=bold")
        << QByteArray("page.htm:<style>body { color: rgba(0, 0, 0, .8) }\n"
                      ":where(a:hover) { font-weight: bold }\n</style>\n")
        << QStringLiteral("a rule of its own: the page sets none");
}

void TestPageWriting::plan_seeThroughColourWrittenOpaque() {
    QFETCH(QByteArray, page);
    QFETCH(QString, changes);
    QFETCH(QByteArray, written);
    QFETCH(QString, affects);
    const Planned planned = PlanFor(page.toStdString(), {}, changes);
    QVERIFY2(!planned.plan.problem, English(planned.plan.problem.value_or(Wording{})).c_str());
    QCOMPARE(Written(planned), written);
    QStringList review;
    // A change with no affects wording is listed as "nothing else", so every change gives an entry
    // to compare.
    for (const Change& change : planned.plan.changes) {
        review << (change.affects.empty() ? QStringLiteral("nothing else")
                                          : QString::fromStdString(English(change.affects)));
    }
    QCOMPARE(review.join(QStringLiteral(" | ")), affects);
    QVERIFY(ReadAgain(planned) == planned.look);
}

// Rows where the value cannot be changed where it stands; the why column is the first change's
// affects wording.
void TestPageWriting::plan_addsRuleWhereTheSourceIsShared_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("why");

    // body shares the rule with .card, so the old rule stays and a body rule is added before
    // </style>.
    QTest::newRow("selector list")
        << QByteArray("<style>body, .card { color: #333 }</style>")
        << QStringLiteral("Text=#123456")
        << QByteArray(
               "page.htm:<style>body, .card { color: #333 }\nbody { color: #123456 }\n</style>\n")
        << QStringLiteral("a rule of its own: its rule's selector list also names .card");
    // --fg also feeds h1's border, so changing it would change that too; body gets its own rule
    // instead.
    QTest::newRow("custom property that other values use")
        << QByteArray("<style>:root { --fg: #333 } body { color: var(--fg) }\n"
                      "h1 { border-color: var(--fg) }\n</style>")
        << QStringLiteral("Text=#123456")
        << QByteArray("page.htm:<style>:root { --fg: #333 } body { color: var(--fg) }\n"
                      "h1 { border-color: var(--fg) }\nbody { color: #123456 }\n</style>\n")
        << QStringLiteral("a rule of its own: the custom property --fg is used elsewhere too");
    // The page has no style element, so one is added just before </head>, using the page's CR LF;
    // :where() keeps the new rule's specificity at zero.
    QTest::newRow("browser's default, new style element at the end of head")
        << QByteArray("<!DOCTYPE html>\r\n<html><head><title>t</title></head>\r\n<body><p><a "
                      "href=x>l</a></p></body></html>")
        << QStringLiteral("Background=#FFFFF0")
        << QByteArray("page.htm:<!DOCTYPE html>\r\n<html><head><title>t</title><style>\r\n"
                      ":where(body) { background-color: #FFFFF0 }\r\n</style>\r\n</head>\r\n"
                      "<body><p><a href=x>l</a></p></body></html>\n")
        << QStringLiteral("a rule of its own: the color is the browser's default");
    // a:link and a:visited share one value, so only a:visited gets a new rule and the link keeps
    // #00C.
    QTest::newRow("one value for link and visited: the link alone changes")
        << QByteArray("<style>a:link, a:visited { color: #00C }</style><p><a href=x>l</a>")
        << QStringLiteral("VisitedLink=#551A8B")
        << QByteArray("page.htm:<style>a:link, a:visited { color: #00C }\n"
                      "a:visited { color: #551A8B }\n</style><p><a href=x>l</a>\n")
        << QStringLiteral("a rule of its own: its rule's selector list also names a:link");
    // The a rule applies without hover as well, so the underline goes into a new a:hover rule as
    // text-decoration-line.
    QTest::newRow("hover style on a rule that is not for hover alone")
        << QByteArray("<style>a { text-decoration: none }</style>") << QStringLiteral("ul")
        << QByteArray("page.htm:<style>a { text-decoration: none }\n"
                      "a:hover { text-decoration-line: underline }\n</style>\n")
        << QStringLiteral("a rule of its own: its rule is not for the pointer over a link alone");
}

void TestPageWriting::plan_addsRuleWhereTheSourceIsShared() {
    QFETCH(QByteArray, page);
    QFETCH(QString, changes);
    QFETCH(QByteArray, written);
    QFETCH(QString, why);
    const Planned planned = PlanFor(page.toStdString(), {}, changes);
    QVERIFY2(!planned.plan.problem, English(planned.plan.problem.value_or(Wording{})).c_str());
    QCOMPARE(Written(planned), written);
    QVERIFY(ReadAgain(planned) == planned.look);
    // The plan must hold a change before front() is read below.
    QVERIFY(!planned.plan.changes.empty());
    QCOMPARE(QString::fromStdString(English(planned.plan.changes.front().affects)), why);
}

void TestPageWriting::plan_reviewNamesFileLineAndWhatElse() {
    const Planned planned =
        PlanFor("<link rel=stylesheet href=site.css>\n<style>\n:root { --accent: #00C }\n</style>\n"
                "<p><a href=x>l</a>",
                {{"site.css", "body {\n  color: #333;\n}\na { color: var(--accent) }\n"}},
                QStringLiteral("Text=#123456 Link=#0000AA VisitedLink=#0000AA ActiveLink=#0000AA "
                               "Hover=#0000AA"));
    QVERIFY2(!planned.plan.problem, English(planned.plan.problem.value_or(Wording{})).c_str());
    QStringList review;
    // Each change is shown as path:line, what it sets, before -> after and, in brackets, its
    // affects wording.
    for (const Change& change : planned.plan.changes) {
        review << QString::fromStdString(change.path + ":" + std::to_string(change.line) + " " +
                                         English(change.what) + ": " + change.before + " -> " +
                                         change.after + " (" + English(change.affects) + ")");
    }
    // The four link targets share one value and show as one change; #0000AA is written #00A,
    // matching the three digits of #00C.
    QCOMPARE(review, (QStringList{
                         QStringLiteral("/site/site.css:2 Text: #333 -> #123456 ()"),
                         QStringLiteral("/site/page.htm:3 Link, Visited Link, Active Link, Hover: "
                                        "#00C -> #00A (through --accent)"),
                     }));
    // The sheet is written before the page.
    QCOMPARE(planned.plan.files.size(), std::size_t{2});
    // The size check comes first so that front() is known to exist.
    QCOMPARE(planned.plan.files.front().path, std::string("/site/site.css"));
}

void TestPageWriting::plan_unchangedLookWritesNothing() {
    // A null changes string leaves the look as the page shows it, so nothing needs writing.
    const Planned planned = PlanFor("<body text=red>", {}, QString());
    QVERIFY(!planned.plan.problem);
    QVERIFY(planned.plan.files.empty());
    QVERIFY(planned.plan.changes.empty());
}

void TestPageWriting::plan_darkSchemeIsOneBlockAfterTheLightRules_data() {
    QTest::addColumn<QByteArray>("page");
    // With styleSheet the row's bytes are opened as a sheet on its own rather than as a page.
    QTest::addColumn<bool>("styleSheet");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("darkChanges");
    QTest::addColumn<QByteArray>("written");

    // The light value is changed in place; the dark rules go into one media block at the end of
    // the style element, one rule per target, with #EEEEEE shortened to #EEE.
    QTest::newRow("light value changed in place, dark block after it")
        << QByteArray("<style>body { color: #333; background: #fff }\n</style><p><a href=x>l</a>")
        << false << QStringLiteral("Text=#123456")
        << QStringLiteral("Text=#EEEEEE Background=#111111")
        << QByteArray("page.htm:<style>body { color: #123456; background: #fff }\n"
                      "@media (prefers-color-scheme: dark) {\n"
                      "  body { color: #EEE }\n"
                      "  body { background-color: #111 }\n"
                      "}\n</style><p><a href=x>l</a>\n");
    // The link's dark rule also holds for the link pressed and under the pointer, which the
    // browser's sheet and the hover colour gave: they are kept by rules of their own.
    QTest::newRow("light unchanged, browser's defaults: below every rule, new style element")
        << QByteArray("<!DOCTYPE html>\r\n<html><head><title>t</title></head>\r\n<body><p><a "
                      "href=x>l</a></p></body></html>")
        << false << QString() << QStringLiteral("Background=#101010 Link=#8AB4F8")
        << QByteArray("page.htm:<!DOCTYPE html>\r\n<html><head><title>t</title><style>\r\n"
                      "@media (prefers-color-scheme: dark) {\r\n"
                      "  :where(a:link) { color: #8AB4F8 }\r\n"
                      "  :where(a:active) { color: #FF0000 }\r\n"
                      "  :where(body) { background-color: #101010 }\r\n"
                      "  :where(a:hover) { color: #0000EE }\r\n"
                      "}\r\n</style>\r\n</head>\r\n"
                      "<body><p><a href=x>l</a></p></body></html>\n");
    // The style attribute outranks any rule in a sheet, so the dark rule needs !important to take
    // over in the dark scheme.
    QTest::newRow("style attribute: the dark rule is important")
        << QByteArray("<style>p { margin: 0 }</style><body style=\"color: #333\">") << false
        << QString() << QStringLiteral("Text=#DDDDDD")
        << QByteArray("page.htm:<style>p { margin: 0 }\n"
                      "@media (prefers-color-scheme: dark) {\n"
                      "  body { color: #DDD !important }\n"
                      "}\n</style><body style=\"color: #333\">\n");
    // The light value is !important inside layer base, so each dark rule goes into that layer with
    // !important too, one per link state.
    QTest::newRow("important in a layer: the dark rule in that layer")
        << QByteArray("<style>@layer base { a { color: #00C !important } }\n"
                      "a { color: red }\n</style><p><a href=x>l</a>")
        << false << QString()
        << QStringLiteral("Link=#99CCFF VisitedLink=#99CCFF ActiveLink=#99CCFF Hover=#99CCFF")
        << QByteArray("page.htm:<style>@layer base { a { color: #00C !important } }\n"
                      "a { color: red }\n"
                      "@media (prefers-color-scheme: dark) {\n"
                      "  @layer base { a:link { color: #9CF !important } }\n"
                      "  @layer base { a:visited { color: #9CF !important } }\n"
                      "  @layer base { a:active { color: #9CF !important } }\n"
                      "  @layer base { a:hover { color: #9CF !important } }\n"
                      "}\n</style><p><a href=x>l</a>\n");
    // A dark a:link rule alone would also colour the pressed and pointed-at link, so rules keep
    // a:active at #00C and a:hover at #C00.
    QTest::newRow("a dark link rule would take the hover and the pressed link: both kept")
        << QByteArray("<style>a:hover { color: #C00 }\na { color: #00C }\n</style>"
                      "<p><a href=x>l</a>")
        << false << QString() << QStringLiteral("Link=#99CCFF")
        << QByteArray("page.htm:<style>a:hover { color: #C00 }\na { color: #00C }\n"
                      "@media (prefers-color-scheme: dark) {\n"
                      "  a:link { color: #9CF }\n"
                      "  a:active { color: #00C }\n"
                      "  a:hover { color: #C00 }\n"
                      "}\n</style><p><a href=x>l</a>\n");
    // The page already has a dark declaration for the text, so it is changed where it stands and
    // no new block is added.
    QTest::newRow("the page's own dark declaration, changed where it stands")
        << QByteArray("<style>body { color: #333 }\n@media (prefers-color-scheme: dark) {\n"
                      "  body { color: #EEE }\n}\n</style>")
        << false << QStringLiteral("Text=#123456") << QStringLiteral("Text=#DDDDDD")
        << QByteArray("page.htm:<style>body { color: #123456 }\n"
                      "@media (prefers-color-scheme: dark) {\n  body { color: #DDD }\n}\n"
                      "</style>\n");
    // The page's dark rule is shared with .card, so a new dark block with a body rule is added
    // after it and the shared rule stays.
    QTest::newRow("own dark declaration for a selector list: a rule for the selector that won")
        << QByteArray("<style>body { color: #333 }\n@media (prefers-color-scheme: dark) {\n"
                      "  body, .card { color: #EEE }\n}\n</style>")
        << false << QString() << QStringLiteral("Text=#DDDDDD")
        << QByteArray("page.htm:<style>body { color: #333 }\n"
                      "@media (prefers-color-scheme: dark) {\n  body, .card { color: #EEE }\n}\n"
                      "@media (prefers-color-scheme: dark) {\n  body { color: #DDD }\n}\n"
                      "</style>\n");
    // The window's dark scheme as the page shows it (Chromium's dark colours for the links),
    // but for the text.
    QTest::newRow("light-dark(): each part in its scheme")
        << QByteArray("<style>:root { color-scheme: light dark }\n"
                      "body { color: light-dark(#333, #EEE) }\n</style>")
        << false << QStringLiteral("Text=#123456")
        << QStringLiteral("Text=#DDDDDD Link=#9E9EFF VisitedLink=#D0ADF0 ActiveLink=#FF9E9E "
                          "Background=#121212 Hover=#9E9EFF")
        << QByteArray("page.htm:<style>:root { color-scheme: light dark }\n"
                      "body { color: light-dark(#123456, #DDD) }\n</style>\n");
    // Without a dark scheme only the light part of light-dark() changes and #EEE is kept.
    QTest::newRow("light-dark() without a dark scheme: its dark part kept")
        << QByteArray("<style>:root { color-scheme: light dark }\n"
                      "body { color: light-dark(#333, #EEE) }\n</style>")
        << false << QStringLiteral("Text=#123456") << QString()
        << QByteArray("page.htm:<style>:root { color-scheme: light dark }\n"
                      "body { color: light-dark(#123456, #EEE) }\n</style>\n");
    // A sheet on its own has no style element, so the block goes at the end of the sheet; #000000
    // is written #000.
    QTest::newRow("style sheet on its own: the block at its end")
        << QByteArray("body { color: #333 }") << true << QStringLiteral("Text=#000000")
        << QStringLiteral("Text=#EEEEEE")
        << QByteArray("own.css:body { color: #000 }\n"
                      "@media (prefers-color-scheme: dark) {\n"
                      "  body { color: #EEE }\n"
                      "}\n\n");
}

void TestPageWriting::plan_darkSchemeIsOneBlockAfterTheLightRules() {
    QFETCH(QByteArray, page);
    QFETCH(bool, styleSheet);
    QFETCH(QString, changes);
    QFETCH(QString, darkChanges);
    QFETCH(QByteArray, written);
    // styleSheet and darkChanges are passed through, so a null darkChanges plans with no dark
    // scheme.
    const Planned planned = PlanFor(page.toStdString(), {}, changes, styleSheet, darkChanges);
    QVERIFY2(!planned.plan.problem, English(planned.plan.problem.value_or(Wording{})).c_str());
    QCOMPARE(Written(planned), written);
    // A browser in the light scheme shows what it showed, with the light changes.
    QVERIFY(ReadAgain(planned) == planned.look);
}

void TestPageWriting::plan_reviewListsTheDarkRules() {
    // No dark scheme, or one that is the light one: exactly the light plan, its rule and all.
    const Planned light =
        PlanFor("<style>body, .card { color: #333 }</style>", {}, QStringLiteral("Text=#123456"));
    // A non-null empty darkChanges makes a dark scheme equal to the light one, which must give the
    // same bytes and the one light change, with no dark rules.
    const Planned same = PlanFor("<style>body, .card { color: #333 }</style>", {},
                                 QStringLiteral("Text=#123456"), false, QStringLiteral(""));
    QCOMPARE(Written(same), Written(light));
    QCOMPARE(same.plan.changes.size(), std::size_t{1});
    // The same with the look unchanged: nothing is written at all.
    QVERIFY(
        PlanFor("<body text=red>", {}, QString(), false, QStringLiteral("")).plan.files.empty());

    const Planned planned =
        PlanFor("<style>\nbody { color: #333 }\na { color: #00C }\n</style><p><a href=x>l</a>", {},
                QStringLiteral("Text=#123456"), false,
                QStringLiteral("Text=#EEEEEE Link=#99CCFF VisitedLink=#99CCFF ActiveLink=#99CCFF "
                               "Hover=#99CCFF"));
    QVERIFY2(!planned.plan.problem, English(planned.plan.problem.value_or(Wording{})).c_str());
    QStringList review;
    for (const Change& change : planned.plan.changes) {
        // Dark changes are marked "(dark)"; a new rule has an empty before, so the line reads ":
        // -> " and then the whole rule.
        review << QString::fromStdString(std::to_string(change.line) + " " + English(change.what) +
                                         (change.dark ? " (dark)" : "") + ": " + change.before +
                                         " -> " + change.after + " (" + English(change.affects) +
                                         ")");
    }
    const QString why = QStringLiteral("(a rule of its own: only a browser in the dark scheme "
                                       "shows it)");
    QCOMPARE(review,
             (QStringList{
                 QStringLiteral("2 Text: #333 -> #123456 ()"),
                 QStringLiteral("5 Text (dark):  -> body { color: #EEE } ") + why,
                 QStringLiteral("6 Link (dark):  -> a:link { color: #9CF } ") + why,
                 QStringLiteral("7 Visited Link (dark):  -> a:visited { color: #9CF } ") + why,
                 QStringLiteral("8 Active Link (dark):  -> a:active { color: #9CF } ") + why,
                 QStringLiteral("9 Hover (dark):  -> a:hover { color: #9CF } ") + why,
             }));
}

void TestPageWriting::plan_decorationThePageSetsCannotBeTakenOut() {
    // The page underlines links on hover, and "nolines" asks for no decoration at all, which the
    // plan refuses instead of writing.
    const Planned planned = PlanFor("<style>a:hover { text-decoration: underline }</style>", {},
                                    QStringLiteral("nolines"));
    // A refused plan writes no files; its problem wording is checked word for word below.
    QVERIFY(planned.plan.files.empty());
    QCOMPARE(QString::fromStdString(English(planned.plan.problem.value_or(Wording{}))),
             QStringLiteral("The page sets a hover decoration, which cannot be taken out: choose "
                            "\"none\" or another decoration."));
}

void TestPageWriting::decode_offsetsOfEveryEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Each offset is where a character starts in the bytes, and the last is the end of the bytes.
    QTest::addColumn<QList<int>>("offsets");
    // 'a' at 3 after the byte order mark, CR LF at 4 counted as one character of two bytes, the
    // two-byte é at 6, and the end at 8.
    QTest::newRow("UTF-8 with byte order mark, CR LF one character") << QByteArray("\xEF\xBB\xBF"
                                                                                   "a\r\n\xC3\xA9")
                                                                     << QList<int>{3, 4, 6, 8};
    // windows-1252 gives one byte per character, and a CR without LF is a character of its own, so
    // the offsets are 0 to 3.
    QTest::newRow("windows-1252, lone CR") << QByteArray("\xE9\r\x80") << QList<int>{0, 1, 2, 3};
    // After the two-byte mark, 'a' at 2, the four-byte surrogate pair at 4 as one character, 'b'
    // at 8 and the end at 10.
    QTest::newRow("UTF-16 big endian with a surrogate pair")
        << QByteArray::fromRawData("\xFE\xFF\0a\xD8\x3D\xDE\x00\0b", 10) << QList<int>{2, 4, 8, 10};
}

void TestPageWriting::decode_offsetsOfEveryEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, offsets);
    // The view is given an explicit size so the NUL bytes of the UTF-16 row are kept.
    const std::optional<DecodedText> decoded = DecodeWithOffsets(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Every row holds a readable encoding, so decoding must succeed.
    QVERIFY(decoded);
    QList<int> seen;
    for (const std::size_t offset : decoded->offsets) {
        seen << static_cast<int>(offset);
    }
    QCOMPARE(seen, offsets);
}

// QTEST_APPLESS_MAIN makes no QApplication; none of these tests show a widget.
QTEST_APPLESS_MAIN(TestPageWriting)
#include "test_page_writing.moc"
