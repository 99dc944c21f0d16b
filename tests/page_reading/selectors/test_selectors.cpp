// SPDX-License-Identifier: GPL-3.0-or-later
// The selectors stage as a page shows it: which selectors match a link in running text.

#include "page_readings.h"

#include <QTest>

using namespace tintory;
using namespace tintory::page_reading;
using namespace tintory::testing;

// Table-driven test: each row of the data slot is one selector, and the test slot reads a fixed
// page in which that selector alone can colour the link.
class TestSelectors : public QObject {
    Q_OBJECT
private slots:
    void selectors_matchAndSpecificity_data();
    void selectors_matchAndSpecificity();
};

// The rows vary only the selector. The page, and so every element's place and attributes, is built
// in the test slot.
void TestSelectors::selectors_matchAndSpecificity_data() {
    // The link is <a id=go class="btn primary" href="next.htm" lang="en-GB" data-x="Hello
    // World"> in <p class=intro>, the second child of the body, after an <h1>.
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<bool>("matches"); // the rule gives the link #010203
    // Adds one named row holding the selector bytes and whether the rule should reach the link.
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
    // The page starts with a doctype, so the id is compared as written, and #GO misses id=go.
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
    // The forgiving list drops :nonsense and keeps p, which is the link's parent.
    row(":is() forgives a selector it cannot read", ":is(:nonsense, p) a", true);
    row(":not()", "a:not(.secondary, [target])", true);
    row(":not() that excludes it", "a:not(#go)", false);
    row(":any-link and :link at rest", "a:any-link:link", true);
    row(":visited at rest", "a:visited", false);
    row(":hover at rest", "a:hover", false);
    row(":first-child of its paragraph", "a:first-child", true);
    // The body holds the h1 first and the paragraph second. 2n gives 2 with n = 1.
    row(":nth-child(2n) of the body: the paragraph is the second child", "p:nth-child(2n) a", true);
    // 3n-1 gives 2 with n = 1, so the paragraph at place 2 matches.
    row(":nth-child(3n-1), a step and an offset in one dimension", "p:nth-child(3n-1) a", true);
    // 2n+1 gives 1 with n = 0.
    row(":nth-child(2n+1), odd places: the link is its paragraph's first child",
        "a:nth-child(2n+1)", true);
    // n+2 gives 2 at n = 0, the paragraph's place.
    row(":nth-child(n+2), from the second on", "h1 + p:nth-child(n+2) a", true);
    // -n+2 gives 2 at n = 0 and 1 at n = 1, so the paragraph at place 2 is still in.
    row(":nth-child(-n+2), up to the second", "p:nth-child(-n+2) a", true);
    // -n+1 gives only place 1, so the paragraph at place 2 is not excluded and :not() matches it.
    row(":not(:nth-child(-n+1)), the first only excluded", "p:not(:nth-child(-n+1)) a", true);
    row(":last-of-type", "p:last-of-type a", true);
    row("a pseudo-element is no element", "a::before", false);
    // The valid a in the list does not save the rule, so the link does not get #010203.
    row("an unknown pseudo-class drops the whole rule", "a, a:nonsense", false);
    // A trailing comma leaves an empty selector, and the whole rule is dropped with it.
    row("a rule with an empty selector drops", "a,", false);
}

void TestSelectors::selectors_matchAndSpecificity() {
    QFETCH(QByteArray, css);
    QFETCH(bool, matches);
    // The doctype puts the page in standards mode. The sheet sets only the colour, so a rule that
    // is dropped or does not match leaves the link at some colour other than #010203.
    const QByteArray page = "<!DOCTYPE html><style>" + css +
                            " { color: #010203 }</style><h1>Title</h1><p class=intro><a id=go "
                            "class=\"btn primary\" href=\"next.htm\" lang=\"en-GB\" "
                            "data-x=\"Hello World\">next</a></p>";
    // The page is passed as a std::string copy of the bytes.
    const PageReading reading = Read(std::string(page));
    // Whether the rule matched is read off the link's colour alone.
    QCOMPARE(reading.colours[TargetIndex(Target::Link)] == (Rgb{1, 2, 3}), matches);
}

QTEST_APPLESS_MAIN(TestSelectors)
#include "test_selectors.moc"
