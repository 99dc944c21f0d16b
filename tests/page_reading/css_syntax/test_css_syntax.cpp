// SPDX-License-Identifier: GPL-3.0-or-later
// The CSS syntax stage: a text as its tokens, as component values, as rules and declarations,
// and component values written back as text.

#include "page_reading/css_syntax/css_syntax.h"
#include "page_reading/css_syntax/css_tokens.h"

#include <QTest>

#include <string>

using namespace tintory;
using namespace tintory::css;

namespace {

// Seventeen significant digits keep a double exact when it is printed, so -3e2 prints as "-300"
// and 1.5 as "1.5". The suffix puts the type flag into the compared text, so "10 integer" and "10
// number" are different lines.
QByteArray Number(double number, CssNumberType type) {
    return QByteArray::number(number, 'g', 17) +
           (type == CssNumberType::Integer ? " integer" : " number");
}

// Quotes are added without escaping, so a quote inside the value appears bare, as in the expected
// "a"b" of the strings row.
QByteArray Quoted(const std::string& text) {
    return '"' + QByteArray::fromStdString(text) + '"';
}

// One token as "kind value flags @begin-end".
QByteArray Describe(const CssToken& token) {
    QByteArray text;
    // A kind with no case here leaves text empty, and its line would start with " @".
    switch (token.kind) {
    case CssTokenKind::Ident:
        text = "ident " + Quoted(token.value);
        break;
    case CssTokenKind::Function:
        text = "function " + Quoted(token.value);
        break;
    case CssTokenKind::AtKeyword:
        text = "at " + Quoted(token.value);
        break;
    case CssTokenKind::Hash:
        // The " id" marker is printed only when hashIsId is set. That is how the hash row tells
        // "#go" from "#1x" and "#-".
        text = "hash " + Quoted(token.value) + (token.hashIsId ? " id" : "");
        break;
    case CssTokenKind::String:
        text = "string " + Quoted(token.value);
        break;
    case CssTokenKind::BadString:
        text = "bad-string";
        break;
    case CssTokenKind::Url:
        text = "url " + Quoted(token.value);
        break;
    case CssTokenKind::BadUrl:
        text = "bad-url";
        break;
    case CssTokenKind::Delim:
        text = "delim " + Quoted(token.value);
        break;
    case CssTokenKind::Number:
        text = "number " + Number(token.number, token.numberType);
        break;
    case CssTokenKind::Percentage:
        text = "percentage " + Number(token.number, token.numberType);
        break;
    case CssTokenKind::Dimension:
        text = "dimension " + Number(token.number, token.numberType) + " " + Quoted(token.unit);
        break;
    case CssTokenKind::Whitespace:
        text = "ws";
        break;
    case CssTokenKind::Cdo:
        text = "<!--";
        break;
    case CssTokenKind::Cdc:
        text = "-->";
        break;
    case CssTokenKind::Colon:
        text = ":";
        break;
    case CssTokenKind::Semicolon:
        text = ";";
        break;
    case CssTokenKind::Comma:
        text = ",";
        break;
    case CssTokenKind::OpenSquare:
        text = "[";
        break;
    case CssTokenKind::CloseSquare:
        text = "]";
        break;
    case CssTokenKind::OpenParen:
        text = "(";
        break;
    case CssTokenKind::CloseParen:
        text = ")";
        break;
    case CssTokenKind::OpenCurly:
        text = "{";
        break;
    case CssTokenKind::CloseCurly:
        text = "}";
        break;
    }
    // Spans are half-open byte offsets into the input: "a-b" at the start of the text is @0-3.
    return text + " @" + QByteArray::number(token.begin) + "-" + QByteArray::number(token.end);
}

// Component values as a tree: a token as it stands in the text, a function or block with its
// children and, after "@", where it ends.
QByteArray Tree(std::span<const ComponentValue> values, const QByteArray& text) {
    QByteArrayList parts;
    for (const ComponentValue& value : values) {
        const CssToken& token = value.token;
        // A plain token prints its own slice of the source. Whitespace prints as "_" so that it
        // stays visible in the space-joined result.
        if (value.kind == ComponentValue::Kind::Token) {
            parts << (token.kind == CssTokenKind::Whitespace
                          ? QByteArray("_")
                          : text.mid(qsizetype(token.begin), qsizetype(token.end - token.begin)));
            continue;
        }
        const bool function = value.kind == ComponentValue::Kind::Function;
        // A function or a parenthesis block closes with ")", a curly block with "}", and anything
        // else with "]". The closer is printed even when the source left the block open, and the
        // number after "@" shows where the block actually ended.
        const char* close = function || token.kind == CssTokenKind::OpenParen ? ")"
                            : token.kind == CssTokenKind::OpenCurly           ? "}"
                                                                              : "]";
        // The opening as written: "name(" of a function, the bracket of a block.
        parts << text.mid(qsizetype(token.begin), qsizetype(token.end - token.begin)) +
                     Tree(value.children, text) + close + "@" + QByteArray::number(value.end);
    }
    // Children and siblings are both separated by single spaces. For example, "a(b[c{d}])e"
    // becomes "a(b [c {d}@8]@9)@10 e".
    return parts.join(' ');
}

QByteArray Declarations(const std::vector<Declaration>& declarations) {
    QByteArrayList parts;
    for (const Declaration& declaration : declarations) {
        // Each declaration appears as "name: value", then " !important" if flagged, then the
        // value's byte span. An empty value therefore shows as "z:  @0-0", with two blanks.
        parts << QByteArray::fromStdString(declaration.name) + ": " +
                     QByteArray::fromStdString(Serialize(declaration.value)) +
                     (declaration.important ? " !important" : "") + " @" +
                     QByteArray::number(declaration.valueBegin) + "-" +
                     QByteArray::number(declaration.valueEnd);
    }
    return parts.join("; ");
}

// Rules as "prelude { declarations }", at-rules as "@name prelude;" or "@name prelude {rules}".
QByteArray Rules(const std::vector<Rule>& rules) {
    QByteArrayList parts;
    for (const Rule& rule : rules) {
        // The prelude is trimmed before it is serialized, so the blank before "{" does not appear
        // in the expected text.
        const QByteArray prelude = QByteArray::fromStdString(Serialize(Trimmed(rule.prelude)));
        if (!rule.atRule) {
            // A qualified rule's block is read as declarations, while an at-rule's block is read
            // again as a rule list. This is how "@media {...}" prints its inner rules.
            parts << prelude + " { " + Declarations(ParseDeclarationList(rule.block)) + " }";
        } else if (!rule.hasBlock) {
            parts << "@" + QByteArray::fromStdString(rule.name) + " " + prelude + ";";
        } else {
            parts << "@" + QByteArray::fromStdString(rule.name) + " " + prelude + " {" +
                         Rules(ParseRuleList(rule.block)) + "}";
        }
    }
    // Sibling rules are separated by " | ", both at the top level and inside an at-rule's block.
    return parts.join(" | ");
}

} // namespace

// Each slot named X_data supplies the rows that QTest feeds to the slot X through QFETCH.
class TestCssSyntax : public QObject {
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void componentValues_data();
    void componentValues();
    void rules_data();
    void rules();
    void serialize_data();
    void serialize();
};

// Each row pairs a source text with its tokens, each written by Describe and joined by " | ". A
// change in any token's kind, value, flags or byte span shows up as a text difference.
void TestCssSyntax::tokens_data() {
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QByteArray>("tokens"); // joined by " | "
    QTest::newRow("ident, function, at-keyword")
        << QByteArray("a-b rgb( @media")
        << QByteArray("ident \"a-b\" @0-3 | ws @3-4 | function \"rgb\" @4-8 | ws @8-9 | "
                      "at \"media\" @9-15");
    QTest::newRow("hash: id only when the name would be an identifier")
        << QByteArray("#go #1x #-")
        << QByteArray("hash \"go\" id @0-3 | ws @3-4 | hash \"1x\" @4-7 | ws @7-8 | "
                      "hash \"-\" @8-10");
    // The sign belongs to the number's span ("+1.5" is @3-7). An exponent makes the type "number"
    // even when the value is whole, as with 1e+1 giving 10.
    QTest::newRow("numbers: sign, point, exponent and the type flag")
        << QByteArray("12 +1.5 -3e2 .5 1e+1")
        << QByteArray("number 12 integer @0-2 | ws @2-3 | number 1.5 number @3-7 | ws @7-8 | "
                      "number -300 number @8-12 | ws @12-13 | number 0.5 number @13-15 | "
                      "ws @15-16 | number 10 number @16-20");
    // "3e" is a dimension with unit "e" because no digit follows the "e". "1E3Px" keeps the unit's
    // capitals as written.
    QTest::newRow("percentages and dimensions, the unit as written")
        << QByteArray("50% 2n 1E3Px 3e 4-x")
        << QByteArray("percentage 50 integer @0-3 | ws @3-4 | dimension 2 integer \"n\" @4-6 | "
                      "ws @6-7 | dimension 1000 number \"Px\" @7-12 | ws @12-13 | "
                      "dimension 3 integer \"e\" @13-15 | ws @15-16 | "
                      "dimension 4 integer \"-x\" @16-19");
    QTest::newRow("a sign or point that starts no number is a delim")
        << QByteArray("+a .b -")
        << QByteArray("delim \"+\" @0-1 | ident \"a\" @1-2 | ws @2-3 | delim \".\" @3-4 | "
                      "ident \"b\" @4-5 | ws @5-6 | delim \"-\" @6-7");
    // The single blank after the hex digits of "\31 " belongs to the escape. So "\31 23" is one
    // ident, "123", spanning the six bytes @6-12.
    QTest::newRow("escapes resolved in idents, hashes and units")
        << QByteArray("\\66oo \\31 23 #\\41 b 1\\70x")
        << QByteArray("ident \"foo\" @0-5 | ws @5-6 | ident \"123\" @6-12 | ws @12-13 | "
                      "hash \"Ab\" id @13-19 | ws @19-20 | dimension 1 integer \"px\" @20-25");
    // The newline ends "'c" as a bad string covering only @7-9, and the newline itself becomes
    // whitespace. "'e" is closed by the end of the text.
    QTest::newRow("strings: escapes, a newline breaks one, the end closes one")
        << QByteArray("\"a\\\"b\" 'c\nd 'e")
        << QByteArray("string \"a\"b\" @0-6 | ws @6-7 | bad-string @7-9 | ws @9-10 | "
                      "ident \"d\" @10-11 | ws @11-12 | string \"e\" @12-14");
    // "URL(" is matched regardless of case. The blanks around "b" are dropped from the value but
    // still lie inside the span @11-19.
    QTest::newRow("urls: blanks trimmed, a quote inside makes a bad url")
        << QByteArray("url(a.png) URL( b ) url(a\"b) x")
        << QByteArray("url \"a.png\" @0-10 | ws @10-11 | url \"b\" @11-19 | ws @19-20 | "
                      "bad-url @20-28 | ws @28-29 | ident \"x\" @29-30");
    // Because a quote follows the blanks after "url(", the tokenizer yields a function token and a
    // string token rather than a url token.
    QTest::newRow("url with a quoted argument is a function")
        << QByteArray("url( \"a\")")
        << QByteArray("function \"url\" @0-4 | ws @4-5 | string \"a\" @5-8 | ) @8-9");
    QTest::newRow("comments dropped, CDO and CDC kept, an unclosed comment ends the text")
        << QByteArray("<!--/* x */-->a/*b")
        << QByteArray("<!-- @0-4 | --> @11-14 | ident \"a\" @14-15");
    // The explicit length 8 keeps the embedded NUL in the input. Positions count bytes: the
    // two-byte letter is @0-2, and CR LF is one whitespace token, @3-5.
    QTest::newRow("byte positions over UTF-8, CR LF and NUL")
        << QByteArray("\xc3\xa9{\r\na\0b", 8)
        << QByteArray("ident \"\xc3\xa9\" @0-2 | { @2-3 | ws @3-5 | ident \"a\xef\xbf\xbd"
                      "b\" @5-8");
}

void TestCssSyntax::tokens() {
    QFETCH(QByteArray, css);
    QFETCH(QByteArray, tokens);
    QByteArrayList described;
    // The string_view is built with the array's size, so the NUL in the last row reaches the
    // tokenizer.
    for (const CssToken& token : TokenizeCss(std::string_view(css.data(), css.size()))) {
        described << Describe(token);
    }
    QCOMPARE(described.join(" | "), tokens);
}

void TestCssSyntax::componentValues_data() {
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QByteArray>("tree");
    // A block's end is the offset just past its closing token. "{d}" closes at 8 because its "}"
    // is at 7.
    QTest::newRow("nested function and blocks")
        << QByteArray("a(b[c{d}])e") << QByteArray("a(b [c {d}@8]@9)@10 e");
    // Every block left open ends at 7, which is the length of the text.
    QTest::newRow("blocks left open are closed by the end of the text")
        << QByteArray("a{b(c[d") << QByteArray("a {b(c [d]@7)@7}@7");
    // The "]" stays a plain token inside the parenthesis block. The stray "}" is a plain token at
    // the top level.
    QTest::newRow("a closing token of another kind stays inside")
        << QByteArray("(a]b) }") << QByteArray("(a ] b)@5 _ }");
}

void TestCssSyntax::componentValues() {
    QFETCH(QByteArray, css);
    QFETCH(QByteArray, tree);
    QCOMPARE(Tree(ParseComponentValues(css.toStdString()), css), tree);
}

void TestCssSyntax::rules_data() {
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QByteArray>("rules");
    // The spans cover the value alone, so "red" is @11-14. "!  IMPORTANT" is still recognised,
    // with blanks after "!" and in capitals.
    QTest::newRow("declarations, !important in any case and spacing")
        << QByteArray("a { color: red !important; margin : 0;b:c!  IMPORTANT }")
        << QByteArray("a { color: red !important @11-14; margin: 0 @36-37; "
                      "b: c !important @40-41 }");
    // The empty ";;" items are dropped. "--X" keeps its case, and its block value "{y}" is kept,
    // with the trailing blank outside the span @9-12.
    QTest::newRow("empty and custom property values keep their names")
        << QByteArray("a{;;--X: {y} ;z:;}") << QByteArray("a { --X: {y} @9-12; z:  @0-0 }");
    // All four bad items are dropped. The ";" inside "{;}" does not end "b c {;}"; only the ";"
    // after the block does.
    QTest::newRow("bad declarations skipped up to their semicolon")
        << QByteArray("a { color red; 1x: 2; b c {;}; :d; e: f }")
        << QByteArray("a { e: f @38-39 }");
    // A trailing "@x" with neither a semicolon nor a block still yields an at-rule with an empty
    // prelude. Nested value spans such as @57-58 count from the start of the whole stylesheet.
    QTest::newRow("at-rules with and without blocks")
        << QByteArray("@import \"x.css\" screen; @media (min-width: 1px) { a { b: c } } @x")
        << QByteArray("@import \"x.css\" screen; | @media (min-width: 1px) {a { b: c @57-58 }} | "
                      "@x ;");
    // "<!--" and "-->" at the top level leave no rule behind, and " d" with no block is not a
    // rule.
    QTest::newRow("a rule without a block at the end is dropped, CDO and CDC ignored")
        << QByteArray("<!-- a { b: c } --> d") << QByteArray("a { b: c @12-13 }");
}

void TestCssSyntax::rules() {
    QFETCH(QByteArray, css);
    QFETCH(QByteArray, rules);
    QCOMPARE(Rules(ParseStylesheet(css.toStdString())), rules);
}

void TestCssSyntax::serialize_data() {
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("a signed offset after a step") << QByteArray("2n+1") << QByteArray("2n+1");
    QTest::newRow("a signed offset after n") << QByteArray("n+2") << QByteArray("n+2");
    QTest::newRow("a signed offset after -n") << QByteArray("-n+2") << QByteArray("-n+2");
    // An explicit "+" and the sign of "-0" are kept. The values are rewritten in their shortest
    // form: ".5" becomes "0.5" and "-1.5e1" becomes "-15".
    QTest::newRow("signed numbers, percentages and dimensions")
        << QByteArray("+.5 -1.5e1 +10% +3px -0") << QByteArray("+0.5 -15 +10% +3px -0");
    QTest::newRow("numbers without a sign")
        << QByteArray("1.250 10% 1.25em") << QByteArray("1.25 10% 1.25em");
    // The block left open, "f(x", is written back with its ")".
    QTest::newRow("functions and blocks, closed also when left open")
        << QByteArray("rgb(1 2 3) [a] {b:c} f(x") << QByteArray("rgb(1 2 3) [a] {b:c} f(x)");
    // The blanks inside "url( x.png )" are gone in the output. "a:hover" gets no blanks added
    // around the colon.
    QTest::newRow("names, hashes, strings and urls")
        << QByteArray("@media #fff \"a b\" url( x.png ) a:hover")
        << QByteArray("@media #fff \"a b\" url(x.png) a:hover");
}

void TestCssSyntax::serialize() {
    QFETCH(QByteArray, css);
    QFETCH(QByteArray, text);
    const ComponentValues values = ParseComponentValues(css.toStdString());
    QCOMPARE(QByteArray::fromStdString(Serialize(Trimmed(values))), text);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestCssSyntax)
#include "test_css_syntax.moc"
