// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML stage as a page shows it: the body tag's colour attributes however the markup writes
// them, and character references in attribute values.

#include "page_readings.h"

#include <QTest>

using namespace tintory;
using namespace tintory::page_reading;
using namespace tintory::testing;

class TestHtml : public QObject {
    Q_OBJECT
private slots:
    void bodyTag_data();
    void bodyTag();
    void characterReferences_inAttributes_data();
    void characterReferences_inAttributes();
};

// Each row gives a page and the exact reading that DescribedPage should give for it. An empty
// reading means that no colour was found.
void TestHtml::bodyTag_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reading");
    QTest::newRow("bgcolor alone")
        << QByteArray("<body bgcolor=\"#102030\">") << "Background #102030";
    QTest::newRow("text alone") << QByteArray("<body text=\"#102030\">") << "Text #102030";
    // A link colour alone also fills in the hover colour.
    QTest::newRow("link alone") << QByteArray("<body link=\"#102030\">")
                                << "Link #102030, Hover #102030";
    QTest::newRow("vlink alone") << QByteArray("<body vlink=\"#102030\">") << "Visited #102030";
    QTest::newRow("alink alone") << QByteArray("<body alink=\"#102030\">") << "Active #102030";
    // Attribute names match regardless of case, and the colour name "Red" is read as #FF0000. The
    // reading lists Text before Background whatever the attribute order.
    QTest::newRow("capitals") << QByteArray("<BODY BGCOLOR=\"#102030\" TeXt=\"Red\">")
                              << "Text #FF0000, Background #102030";
    QTest::newRow("single quotes")
        << QByteArray("<body bgcolor='#102030'>") << "Background #102030";
    QTest::newRow("unquoted") << QByteArray("<body bgcolor=#102030 text=red>")
                              << "Text #FF0000, Background #102030";
    QTest::newRow("blanks and line breaks around =")
        << QByteArray("<body\r\n  bgcolor =\t\"#102030\"\r\n>") << "Background #102030";
    // Every colour slot appears here, in the order the reading always uses: Text, Link, Visited,
    // Active, Background, Hover.
    QTest::newRow("our own body tag")
        << QByteArray("<Body BGColor = \"#000000\" Link = \"#FF00FF\" VLink = \"#0000FF\" ALink = "
                      "\"#FF0000\" Text = \"#FFFFFF\">")
        << "Text #FFFFFF, Link #FF00FF, Visited #0000FF, Active #FF0000, Background #000000, Hover "
           "#FF00FF";
    // An unquoted value runs up to ">" and takes the "/" with it. "#102030/" is therefore no hex
    // colour, and it reads as #100300.
    QTest::newRow("unquoted value takes the slash: #102030/ is an odd string")
        << QByteArray("<body bgcolor=#102030/>") << "Background #100300";
    // The second bgcolor differs only in case from the first and is ignored.
    QTest::newRow("first of two same attributes counts")
        << QByteArray("<body bgcolor=#111111 BGCOLOR=#222222>") << "Background #111111";
    // The later tag's bgcolor loses to the first tag's, while its text colour, which the first tag
    // lacked, is kept.
    QTest::newRow("a later body tag adds only what the first lacked")
        << QByteArray("<body bgcolor=#111111><p>text<body bgcolor=#222222 text=#333333>")
        << "Text #333333, Background #111111";
    QTest::newRow("attribute without value before")
        << QByteArray("<body nowrap bgcolor=#102030>") << "Background #102030";
    QTest::newRow("quoted > does not end the tag")
        << QByteArray("<body class=\"a>b\" bgcolor=#102030>") << "Background #102030";
    QTest::newRow("no blank after a quoted value")
        << QByteArray("<body class=\"x\"bgcolor=\"#102030\">") << "Background #102030";
    // A ">" inside the comment does not end it, so the body tag inside it is skipped.
    QTest::newRow("body tag in a comment is not read")
        << QByteArray("<!-- a > b: <body bgcolor=red> --><body text=#102030>") << "Text #102030";
    QTest::newRow("comment ended by --!>")
        << QByteArray("<!-- <body bgcolor=red> --!><body text=#102030>") << "Text #102030";
    // "<!-->" is a whole comment, so the next tag is read, and the final "<!-- ... -->" hides its
    // bgcolor.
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
    // An empty value adds no Background entry at all.
    QTest::newRow("empty value gives nothing")
        << QByteArray("<body bgcolor=\"\" text=#102030>") << "Text #102030";
    // With no ">" the tag is dropped, and the page gives an empty reading.
    QTest::newRow("tag cut off by the end of the file is dropped")
        << QByteArray("<body text=#102030 bgcolor=#302010") << "";
}

void TestHtml::bodyTag() {
    QFETCH(QByteArray, page);
    QFETCH(QString, reading);
    QCOMPARE(DescribedPage(page), reading);
}

void TestHtml::characterReferences_inAttributes_data() {
    // The value as the page writes it, and the characters an HTML parser makes of it (13.2.5.72
    // to 13.2.5.80), seen through an attribute selector that matches those characters only.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("a named reference with its semicolon")
        << QByteArray("&num;fff") << QByteArray("#fff");
    QTest::newRow("a legacy name without it, before a blank")
        << QByteArray("&acute x") << QByteArray("\xC2\xB4 x");
    // In an attribute, a legacy name with no semicolon is left as written when a letter or "="
    // follows it. A hyphen is neither, so "&not-it" is decoded.
    QTest::newRow("a legacy name before a letter stays as written in an attribute")
        << QByteArray("&acutex") << QByteArray("&acutex");
    QTest::newRow("a legacy name before = stays as written in an attribute")
        << QByteArray("&amp=1") << QByteArray("&amp=1");
    QTest::newRow("&notit; is not &not followed by it; in an attribute")
        << QByteArray("&notit;") << QByteArray("&notit;");
    QTest::newRow("a legacy name before a hyphen is decoded")
        << QByteArray("&not-it") << QByteArray("\xC2\xAC-it");
    // When several names could match, the longest one is used, so "&notin;" is not read as "&not"
    // followed by "in;".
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
    // Without digits there is no reference, and "&#" and "&#x" are kept as written.
    QTest::newRow("&# and &#x without digits stay as written")
        << QByteArray("&#;&#x;") << QByteArray("&#;&#x;");
}

void TestHtml::characterReferences_inAttributes() {
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, decoded);
    // The decoded text is placed inside a double-quoted CSS string, so the expected values avoid
    // double quotes. The selector matches, and "Text #123456" appears, only when the title decodes
    // to exactly those bytes.
    const QByteArray page = "<style>body[title=\"" + decoded +
                            "\"] { color: #123456 }</style><body title=\"" + written + "\">";
    QCOMPARE(DescribedPage(page), QStringLiteral("Text #123456"));
}

QTEST_APPLESS_MAIN(TestHtml)
#include "test_html.moc"
