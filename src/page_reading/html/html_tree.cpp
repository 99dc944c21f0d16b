// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML standard's tree construction (13.2.6), for the insertion modes a page passes through
// up to its body (initial, before html, before head, in head, after head) and the rules of "in
// body" that decide an element's parent: implied end tags, the scopes they look in, void and
// text-only elements. Tables, select, foreign content and the adoption agency are reduced to
// "close the element if it is open", which keeps the parent chains of ordinary pages exact.

#include "page_reading/html/html.h"
#include "text/ascii_text.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

namespace tintory::html {
namespace {

using ascii::OneOf;

// Marks "no element" for a parent, for the head and body until they exist, and for Current() on an
// empty stack.
constexpr std::size_t kNone = Element::kNoElement;

// Past this many open elements a new element goes beside the current one rather than into it,
// as browsers bound the depth of the trees they build.
constexpr std::size_t kDeepestTree = 512;

// The stack of open elements, which knows how many of each name it holds, so that looking for
// one that is not open costs nothing however deep the stack is.
class OpenElements {
public:
    // Holds a reference to the element vector and reads each name at push and pop time, so the
    // vector must outlive the stack and a name must not change while its element is open, or the
    // counts drift.
    explicit OpenElements(const std::vector<Element>& elements) : elements_(elements) {}

    void push_back(std::size_t element) {
        stack_.push_back(element);
        ++counts_[elements_[element].name];
    }
    void pop_back() {
        // Precondition: the stack is not empty; callers check its size first.
        --counts_[elements_[stack_.back()].name];
        stack_.pop_back();
    }
    // Only shrinks: a size at or above the current one does nothing. resize(1) keeps just the html
    // element at the bottom.
    void resize(std::size_t size) {
        while (stack_.size() > size) {
            pop_back();
        }
    }
    std::size_t Count(const std::string& name) const {
        // Uses find rather than operator[] so that asking about a name never inserts it; a name
        // whose elements were all popped keeps an entry of 0.
        const auto found = counts_.find(name);
        return found == counts_.end() ? 0 : found->second;
    }
    std::size_t back() const { return stack_.back(); }
    bool empty() const { return stack_.empty(); }
    std::size_t size() const { return stack_.size(); }
    std::size_t operator[](std::size_t at) const { return stack_[at]; }
    auto rbegin() const { return stack_.rbegin(); }
    auto rend() const { return stack_.rend(); }

private:
    // Bound to document_.elements by TreeBuilder, which declares document_ before the stack so the
    // vector exists when this reference is taken.
    const std::vector<Element>& elements_;
    std::vector<std::size_t> stack_;
    std::unordered_map<std::string, std::size_t> counts_;
};

bool IsVoid(std::string_view name) {
    // Void elements are inserted but never pushed, so nothing is ever placed inside one.
    return OneOf(name,
                 {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img",
                  "input", "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

bool IsHeading(std::string_view name) {
    return OneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"});
}

// 13.2.4.2 The special category.
bool IsSpecial(std::string_view name) {
    // Used as the barrier in the li/dd/dt search and in "any other end tag": a special element
    // between the current node and a match stops the search.
    return OneOf(name, {"address",    "applet",   "area",       "article",  "aside",   "base",
                        "basefont",   "bgsound",  "blockquote", "body",     "br",      "button",
                        "caption",    "center",   "col",        "colgroup", "dd",      "details",
                        "dir",        "div",      "dl",         "dt",       "embed",   "fieldset",
                        "figcaption", "figure",   "footer",     "form",     "frame",   "frameset",
                        "h1",         "h2",       "h3",         "h4",       "h5",      "h6",
                        "head",       "header",   "hgroup",     "hr",       "html",    "iframe",
                        "img",        "input",    "keygen",     "li",       "link",    "listing",
                        "main",       "marquee",  "menu",       "meta",     "nav",     "noembed",
                        "noframes",   "noscript", "object",     "ol",       "p",       "param",
                        "plaintext",  "pre",      "script",     "search",   "section", "select",
                        "source",     "style",    "summary",    "table",    "tbody",   "td",
                        "template",   "textarea", "tfoot",      "th",       "thead",   "title",
                        "tr",         "track",    "ul",         "wbr",      "xmp"});
}

// The start tags of "in body" that close an open p first.
bool ClosesP(std::string_view name) {
    // The list includes p itself, so a new p start tag first closes an open p and the two become
    // siblings.
    return OneOf(name, {"address", "article", "aside",   "blockquote", "center",    "details",
                        "dialog",  "dir",     "div",     "dl",         "fieldset",  "figcaption",
                        "figure",  "footer",  "header",  "hgroup",     "main",      "menu",
                        "nav",     "ol",      "p",       "search",     "section",   "summary",
                        "ul",      "h1",      "h2",      "h3",         "h4",        "h5",
                        "h6",      "pre",     "listing", "form",       "plaintext", "hr",
                        "xmp",     "dd",      "dt",      "li"});
}

bool InHead(std::string_view name) {
    // Before the body, these start tags are placed in the head, reopening it if it was already
    // closed.
    return OneOf(name, {"base", "basefont", "bgsound", "link", "meta", "noframes", "script",
                        "style", "template", "title", "noscript"});
}

// 13.2.6.3 Generate implied end tags.
bool HasImpliedEndTag(std::string_view name) {
    // GenerateImpliedEndTags pops these from the top of the stack for as long as they stand there.
    return OneOf(name, {"dd", "dt", "li", "optgroup", "option", "p", "rb", "rp", "rt", "rtc"});
}

// 13.2.4.3 The stack of open elements "has an element in scope", by its kind of scope.
enum class Scope { Default, ListItem, Button, Table };

bool IsScopeBoundary(std::string_view name, Scope scope) {
    // The table scope stops only at html, table and template. The other scopes share the base
    // list, list-item scope adds ol and ul, and button scope adds button. Example: with html,
    // body, li, ul open, InScope("li", ListItem) meets ul first and is false.
    if (scope == Scope::Table) {
        return OneOf(name, {"html", "table", "template"});
    }
    if (OneOf(name, {"applet", "caption", "html", "table", "td", "th", "marquee", "object",
                     "template"})) {
        return true;
    }
    return (scope == Scope::ListItem && OneOf(name, {"ol", "ul"})) ||
           (scope == Scope::Button && name == "button");
}

// 13.2.6.4.1: the public identifiers that put a page in quirks mode, as prefixes, in lower case.
bool QuirksDoctype(const Token& doctype) {
    // A force-quirks flag or any doctype name other than "html" decides at once, before the
    // identifiers are examined.
    if (doctype.forceQuirks || doctype.name != "html") {
        return true;
    }
    std::string publicId = Utf8(doctype.publicId);
    // Lowers only A to Z; the bytes of non-ASCII characters pass unchanged, which is enough
    // because every identifier compared below is ASCII.
    std::transform(publicId.begin(), publicId.end(), publicId.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    // Exact matches on the whole public identifier, unlike the prefix checks below.
    if (OneOf(publicId, {"-//w3o//dtd w3 html strict 3.0//en//",
                         "-/w3c/dtd html 4.0 transitional/en", "html"})) {
        return true;
    }
    // The system identifier is compared exactly as written, with no lowering.
    if (Utf8(doctype.systemId) == "http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd") {
        return true;
    }
    for (const std::string_view prefix : {"+//silmaril//dtd html pro v0r11 19970101//",
                                          "-//as//dtd html 3.0 aswedit + extensions//",
                                          "-//advasoft ltd//dtd html 3.0 aswedit + extensions//",
                                          "-//ietf//dtd html 2.0",
                                          "-//ietf//dtd html 3",
                                          "-//ietf//dtd html strict",
                                          "-//ietf//dtd html//",
                                          "-//metrius//dtd metrius presentational//",
                                          "-//microsoft//dtd internet explorer",
                                          "-//netscape comm. corp.//dtd",
                                          "-//o'reilly and associates//dtd",
                                          "-//softquad",
                                          "-//spyglass//dtd html 2.0 extended//",
                                          "-//sq//dtd html 2.0 hotmetal",
                                          "-//sun microsystems corp.//dtd hotjava",
                                          "-//w3c//dtd html 3",
                                          "-//w3c//dtd html 4.0",
                                          "-//w3c//dtd w3 html//",
                                          "-//w3o//dtd w3 html 3.0//",
                                          "-//webtechs//dtd mozilla html"}) {
        if (publicId.starts_with(prefix)) {
            return true;
        }
    }
    // These two 4.01 prefixes mean quirks only when the doctype carries no system identifier at
    // all.
    return !doctype.hasSystemId && (publicId.starts_with("-//w3c//dtd html 4.01 frameset//") ||
                                    publicId.starts_with("-//w3c//dtd html 4.01 transitional//"));
}

// Builds a start tag with no attributes, for the end tags that insert an element: a stray end p
// and end br.
Token StartTagNamed(std::string name) {
    Token token;
    token.kind = Token::Kind::StartTag;
    token.name = std::move(name);
    return token;
}

// Build moves the document out, so each builder serves one page.
class TreeBuilder {
public:
    explicit TreeBuilder(std::u32string_view page) : tokenizer_(page) {}

    Document Build() {
        // 13.2.6.4.1: a doctype before everything else sets the mode; without one the page is
        // in quirks mode.
        bool modeSet = false;
        // tokenStart_ is taken before Next() so that Insert can record where the token behind each
        // element began.
        while (true) {
            tokenStart_ = tokenizer_.Position();
            Token token = tokenizer_.Next();
            if (token.kind == Token::Kind::EndOfFile) {
                break;
            }
            if (token.kind == Token::Kind::Doctype) {
                // Only the first doctype sets the mode; any later one is skipped like a comment.
                if (!modeSet) {
                    document_.quirks = QuirksDoctype(token);
                    modeSet = true;
                }
                continue;
            }
            if (token.kind == Token::Kind::Comment) {
                continue;
            }
            // The element count before and after the token tells whether this token created the
            // first element. Example: a page beginning "<p>" creates html, head, body and p on its
            // first token, so with no doctype before it the page is in quirks mode. Blank text
            // before the body creates nothing and leaves the mode open.
            const std::size_t before = document_.elements.size();
            if (token.kind == Token::Kind::Characters) {
                Characters(token.data);
            } else if (token.kind == Token::Kind::StartTag) {
                StartTag(std::move(token));
            } else {
                EndTag(token.name);
            }
            if (!modeSet && document_.elements.size() != before) {
                document_.quirks = true;
                modeSet = true;
            }
        }
        // A page with neither a doctype nor any element, such as an empty one, is in quirks mode.
        if (!modeSet) {
            document_.quirks = true;
        }
        // Every document comes out with html, head and body. An empty page gives exactly those
        // three, at indices 0, 1 and 2.
        EnsureBody();
        return std::move(document_);
    }

private:
    std::size_t Current() const { return stack_.empty() ? kNone : stack_.back(); }
    const std::string& NameOf(std::size_t element) const {
        return document_.elements[element].name;
    }

    std::size_t Insert(std::string name, std::vector<Attribute> attributes) {
        // The new element always goes at the end of the vector, so its index is the old size.
        // Insert links it into the tree but leaves pushing it onto the stack to the caller.
        const std::size_t index = document_.elements.size();
        Element element;
        element.name = std::move(name);
        element.attributes = std::move(attributes);
        element.parent = Current();
        // When more than kDeepestTree elements are open and the current element has a parent, the
        // new element is attached to that parent instead, so it lands beside the current element
        // rather than inside it.
        if (stack_.size() > kDeepestTree && element.parent != kNone &&
            document_.elements[element.parent].parent != kNone) {
            element.parent = document_.elements[element.parent].parent;
        }
        // Marks every element created while any template is open.
        element.inTemplate = templates_ > 0;
        element.tokenStart = tokenStart_;
        // The tokenizer has already consumed the start tag here, so this is where the element's
        // content begins.
        element.textStart = tokenizer_.Position();
        if (element.parent != kNone) {
            Element& parent = document_.elements[element.parent];
            element.previousSibling = parent.lastChild;
            parent.lastChild = index;
        }
        document_.elements.push_back(std::move(element));
        return index;
    }

    void EnsureHtml() {
        // Only an empty vector gets an html element, so html is always element 0, which
        // MergeAttributes(0, …) relies on.
        if (document_.elements.empty()) {
            stack_.push_back(Insert("html", {}));
        }
    }
    void EnsureHead() {
        EnsureHtml();
        // At most one head is ever created; headOpen_ tracks whether it is currently on the stack.
        if (document_.head == kNone) {
            document_.head = Insert("head", {});
            stack_.push_back(document_.head);
            headOpen_ = true;
        }
    }
    void CloseHead() {
        // Does nothing unless the head is open. Otherwise it pops everything above the head, then
        // the head itself.
        if (headOpen_) {
            // Pop whatever the head holds still open, and the head.
            while (!stack_.empty() && stack_.back() != document_.head) {
                stack_.pop_back();
            }
            if (!stack_.empty()) {
                stack_.pop_back();
            }
            headOpen_ = false;
        }
    }
    void EnsureBody() {
        EnsureHead();
        // Clears everything above html, so the body is always stack_[1]. The body start tag
        // handling checks that position to tell whether a template is open.
        if (document_.body == kNone) {
            CloseHead();
            stack_.resize(1); // the html element
            templates_ = 0;   // a template the page left open at its end holds no body
            document_.body = Insert("body", {});
            stack_.push_back(document_.body);
        }
    }

    // Adds the attributes the element lacks, as a second html or body start tag does.
    void MergeAttributes(std::size_t element, const std::vector<Attribute>& attributes) {
        // A name the element already has keeps its first value. Among repeated names in the new
        // list, only the first is added, because after that `own` already holds it.
        std::vector<Attribute>& own = document_.elements[element].attributes;
        for (const Attribute& attribute : attributes) {
            if (std::none_of(own.begin(), own.end(),
                             [&](const Attribute& a) { return a.name == attribute.name; })) {
                own.push_back(attribute);
            }
        }
    }

    void Characters(const std::u32string& data) {
        // No text nodes are created. Characters matter only for appending a style element's
        // content to its text and for implying a body.
        if (data.empty()) {
            return;
        }
        // Inside a text-only element other than style, such as title or script, the text is
        // dropped.
        if (textElement_) {
            if (NameOf(Current()) == "style") {
                document_.elements[Current()].text += data;
            }
            return;
        }
        // The five HTML white space characters. Before the body, text made only of them is
        // ignored, while any other text implies html, head and body. Example: a page whose first
        // token is "x" gets all three and, lacking a doctype, quirks mode.
        const bool blank = std::all_of(data.begin(), data.end(), [](char32_t c) {
            return c == '\t' || c == '\n' || c == '\f' || c == ' ' || c == '\r';
        });
        if ((document_.body == kNone && blank) || templates_ > 0) {
            return; // a template's text is its own, and implies no body
        }
        if (document_.body == kNone) {
            EnsureBody();
        }
    }

    bool InScope(std::string_view name, Scope scope) const {
        // The count shortcut skips the walk entirely when no element of that name is open.
        if (stack_.Count(std::string(name)) == 0) {
            return false;
        }
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            const std::string& open = NameOf(*it);
            // The name is tested before the boundary, so a boundary element can be found itself.
            // InScope("table", Scope::Table) is true while a table is current.
            if (open == name) {
                return true;
            }
            if (IsScopeBoundary(open, scope)) {
                return false;
            }
        }
        return false;
    }

    void GenerateImpliedEndTags(std::string_view except = {}) {
        // Never pops the html element at the bottom. `except` stops the popping at an element of
        // that name, so CloseP keeps the p for PopUntil to remove.
        while (!stack_.empty() && stack_.size() > 1 && HasImpliedEndTag(NameOf(stack_.back())) &&
               NameOf(stack_.back()) != except) {
            stack_.pop_back();
        }
    }

    void PopUntil(std::string_view name) {
        // Pops up to and including the nearest element of that name but never the bottom html
        // element. Example: with html, body, div, p open, PopUntil("div") leaves html and body.
        // With no such element open, only html remains, which is why callers check InScope first.
        while (stack_.size() > 1) {
            const bool found = NameOf(stack_.back()) == name;
            stack_.pop_back();
            if (found) {
                return;
            }
        }
    }

    // "Close a p element".
    void CloseP() {
        if (InScope("p", Scope::Button)) {
            GenerateImpliedEndTags("p");
            PopUntil("p");
        }
    }

    void StartTag(Token token) {
        // Before the body and outside any template, only html, head, head content and body are
        // taken as they are; any other tag implies the body and falls through to the "in body"
        // rules.
        const std::string& name = token.name;
        if (name == "html") {
            EnsureHtml();
            // Attributes of an html tag inside a template are ignored.
            if (templates_ == 0) {
                MergeAttributes(0, token.attributes);
            }
            return;
        }
        if (document_.body == kNone && templates_ == 0) {
            if (name == "head") {
                // A second head start tag is ignored.
                if (document_.head == kNone) {
                    EnsureHtml();
                    document_.head = Insert("head", std::move(token.attributes));
                    stack_.push_back(document_.head);
                    headOpen_ = true;
                }
                return;
            }
            if (InHead(name)) {
                // With no head yet, one is created. If the head was already closed, it is pushed
                // again and reopenedHead_ is set so that it closes once this element is done.
                if (!headOpen_ && document_.head == kNone) {
                    EnsureHead();
                } else if (!headOpen_) {
                    // 13.2.6.4.6 After head: the element goes into the head all the same.
                    stack_.push_back(document_.head);
                    headOpen_ = true;
                    reopenedHead_ = true;
                }
                InsertElement(std::move(token));
                // A void element such as meta leaves the head current right after insertion, so
                // the head closes here. For a text element such as title, the title is current,
                // and EndTag closes the head after the title's end tag.
                if (reopenedHead_ && Current() == document_.head) {
                    CloseHead();
                    reopenedHead_ = false;
                }
                return;
            }
            if (name == "body") {
                EnsureHead();
                CloseHead();
                // Anything still open above html is dropped, and the body keeps this tag's
                // attributes.
                stack_.resize(1);
                document_.body = Insert("body", std::move(token.attributes));
                stack_.push_back(document_.body);
                return;
            }
            EnsureBody();
        } else if (name == "body") {
            // 13.2.6.4.7 "in body", a start tag "body": its attributes join the first body's.
            if (templates_ == 0 && stack_.size() > 1 && stack_[1] == document_.body) {
                // The merge happens only while stack_[1] is the body, which is not the case inside
                // a template.
                MergeAttributes(document_.body, token.attributes);
            }
            return;
        } else if (name == "head") {
            return;
        }
        // Frameset start tags are dropped and no frameset element is built.
        if (OneOf(name, {"frameset"})) {
            return;
        }
        // "in body" start tags.
        if (name == "li" || name == "dd" || name == "dt") {
            // Close an open item of the same kind (dd and dt close each other).
            const bool anyOpen =
                name == "li" ? stack_.Count("li") > 0 : stack_.Count("dd") + stack_.Count("dt") > 0;
            // Walks down from the top and stops at a special element other than address, div or p.
            // Example: with ul, li, p open, a new li pops p and li and lands in ul. With li, ul
            // open, the ul stops the search and the new li nests in the inner list.
            for (auto it = stack_.rbegin(); anyOpen && it != stack_.rend(); ++it) {
                const std::string& open = NameOf(*it);
                const bool same = name == "li" ? open == "li" : (open == "dd" || open == "dt");
                if (same) {
                    const std::string target = open;
                    GenerateImpliedEndTags(target);
                    PopUntil(target);
                    break;
                }
                if (IsSpecial(open) && !OneOf(open, {"address", "div", "p"})) {
                    break;
                }
            }
        }
        // A table start tag closes an open p only outside quirks mode.
        if (ClosesP(name) || (name == "table" && !document_.quirks)) {
            CloseP();
        }
        // A heading start tag while a heading is current pops that heading, so two headings never
        // nest directly.
        if (IsHeading(name) && Current() != kNone && IsHeading(NameOf(Current()))) {
            stack_.pop_back();
        }
        // So an a never nests inside another open a.
        if (name == "a" && InScope("a", Scope::Default)) {
            // The adoption agency closes the open a first.
            PopUntil("a");
        }
        if (OneOf(name, {"button"}) && InScope("button", Scope::Default)) {
            PopUntil("button");
        }
        // A cell first closes an open cell. Then a tbody and a tr are created as needed, so
        // "<table><td>" gives table > tbody > tr > td.
        if (OneOf(name, {"td", "th"})) {
            if (InScope("td", Scope::Table)) {
                PopUntil("td");
            } else if (InScope("th", Scope::Table)) {
                PopUntil("th");
            }
            if (Current() != kNone && NameOf(Current()) == "table") {
                stack_.push_back(Insert("tbody", {}));
            }
            if (Current() != kNone && OneOf(NameOf(Current()), {"tbody", "thead", "tfoot"})) {
                stack_.push_back(Insert("tr", {}));
            }
        }
        // A row closes an open row and, directly under a table, gets an implied tbody.
        if (name == "tr") {
            if (InScope("tr", Scope::Table)) {
                PopUntil("tr");
            }
            if (Current() != kNone && NameOf(Current()) == "table") {
                stack_.push_back(Insert("tbody", {}));
            }
        }
        if (OneOf(name, {"tbody", "thead", "tfoot"})) {
            // A new table section closes every open section in table scope.
            for (const std::string_view section : {"tbody", "thead", "tfoot"}) {
                if (InScope(section, Scope::Table)) {
                    PopUntil(section);
                }
            }
        }
        InsertElement(std::move(token));
    }

    void InsertElement(Token token) {
        const std::string name = token.name;
        const std::size_t element = Insert(name, std::move(token.attributes));
        // A void element stays off the stack, so the next element becomes its sibling.
        if (IsVoid(name)) {
            return;
        }
        stack_.push_back(element);
        if (name == "template") {
            ++templates_;
        }
        // 13.2.6.2: the elements whose content is text only.
        if (OneOf(name, {"title", "textarea"})) {
            tokenizer_.SwitchTo(Tokenizer::State::Rcdata, name);
        } else if (OneOf(name, {"style", "xmp", "iframe", "noembed", "noframes", "noscript"})) {
            // noscript holds text only where scripts run, as they do in a browser.
            tokenizer_.SwitchTo(Tokenizer::State::Rawtext, name);
        } else if (name == "script") {
            tokenizer_.SwitchTo(Tokenizer::State::ScriptData, name);
        } else if (name == "plaintext") {
            tokenizer_.SwitchTo(Tokenizer::State::Plaintext, name);
        }
        if (OneOf(name, {"title", "textarea", "style", "xmp", "iframe", "noembed", "noframes",
                         "noscript", "script"})) {
            textElement_ = true;
        }
    }

    void EndTag(const std::string& name) {
        // The first end tag seen while textElement_ is set clears it. When that tag names the
        // current element, the element is popped, and a head reopened for it closes again.
        if (textElement_) {
            // The end tag that closed a text-only element.
            textElement_ = false;
            if (Current() != kNone && NameOf(Current()) == name) {
                stack_.pop_back();
                if (reopenedHead_ && Current() == document_.head) {
                    CloseHead();
                    reopenedHead_ = false;
                }
                return;
            }
        }
        if (name == "head") {
            // Before the body, an end head tag closes the head, creating it first if none exists.
            // After the body it is ignored.
            if (document_.body == kNone) {
                EnsureHead();
                CloseHead();
            }
            return;
        }
        if (name == "body" || name == "html") {
            // 13.2.6.4.7: content after them still goes into the body.
            if (document_.body == kNone) {
                EnsureBody();
            }
            return;
        }
        if (name == "template") {
            // Closes the nearest template. The end tag is ignored when no template is open.
            if (templates_ > 0) {
                PopUntil("template");
                --templates_;
            }
            return;
        }
        // Before the body, every end tag except br is ignored; br implies the body and then
        // becomes an element.
        if (document_.body == kNone && templates_ == 0) {
            if (name != "br") {
                return;
            }
            EnsureBody();
        }
        if (name == "p") {
            // An end p tag with no p in button scope inserts an empty p and closes it at once, so
            // a lone end p tag still yields an empty p element.
            if (!InScope("p", Scope::Button)) {
                InsertElement(StartTagNamed("p"));
            }
            CloseP();
            return;
        }
        if (name == "li") {
            if (InScope("li", Scope::ListItem)) {
                GenerateImpliedEndTags("li");
                PopUntil("li");
            }
            return;
        }
        // An end br tag is built as a br element, as though it were a start tag.
        if (name == "br") {
            InsertElement(StartTagNamed("br"));
            return;
        }
        // 13.2.6.4.7: the end tags of blocks close what is open inside them, p included.
        if (OneOf(name, {"address",    "article", "aside",  "blockquote", "button", "center",
                         "details",    "dialog",  "dir",    "div",        "dl",     "fieldset",
                         "figcaption", "figure",  "footer", "header",     "hgroup", "listing",
                         "main",       "menu",    "nav",    "ol",         "pre",    "search",
                         "section",    "summary", "ul",     "form",       "dd",     "dt",
                         "applet",     "marquee", "object"})) {
            // Blocks use the default scope, so an open td, th, table, object and the like shields
            // whatever lies beyond it.
            if (InScope(name, Scope::Default)) {
                GenerateImpliedEndTags(name);
                PopUntil(name);
            }
            return;
        }
        if (IsHeading(name)) {
            // Any heading end tag closes the nearest open heading of any level. Example:
            // "<h1>x</h2>" closes the h1. Non-headings above it are popped first, then the heading
            // itself.
            for (const std::string_view heading : {"h1", "h2", "h3", "h4", "h5", "h6"}) {
                if (InScope(heading, Scope::Default)) {
                    GenerateImpliedEndTags();
                    while (stack_.size() > 1 && !IsHeading(NameOf(stack_.back()))) {
                        stack_.pop_back();
                    }
                    if (stack_.size() > 1) {
                        stack_.pop_back();
                    }
                    return;
                }
            }
            return;
        }
        // The formatting elements' end tags (the adoption agency, 13.2.6.4.7) close the element
        // when it is open, whatever stands inside it.
        if (OneOf(name, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike",
                         "strong", "tt", "u"})) {
            // Closes the element and everything open inside it, with none of the adoption agency's
            // reconstruction.
            if (InScope(name, Scope::Default)) {
                PopUntil(name);
            }
            return;
        }
        const bool structural = OneOf(name, {"table", "tbody", "thead", "tfoot", "tr", "td", "th"});
        if (structural) {
            // Table parts close only within table scope, so a table nested inside a cell shields
            // the outer one.
            if (InScope(name, Scope::Table)) {
                PopUntil(name);
            }
            return;
        }
        // "Any other end tag": the nearest open element of that name, unless a special element
        // stands in between.
        if (stack_.Count(name) == 0) {
            return;
        }
        // Stops at the first element named `name`, or at the first special element met before one.
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (NameOf(*it) == name) {
                // The bottom entry is never closed by this rule.
                if (it == stack_.rend() - 1) {
                    return;
                }
                GenerateImpliedEndTags(name);
                PopUntil(name);
                return;
            }
            if (IsSpecial(NameOf(*it))) {
                return;
            }
        }
    }

    // tokenizer_ is initialised from the page before document_, and stack_ binds to
    // document_.elements, so the order of these three members must stay as it is.
    Tokenizer tokenizer_;
    Document document_;
    OpenElements stack_{document_.elements};
    // True while the head element is on the stack.
    bool headOpen_ = false;
    // Set when the head was pushed again after closing, so that it closes once the element placed
    // in it is done.
    bool reopenedHead_ = false;
    // Set while a text-only element is current; Characters and EndTag read it.
    bool textElement_ = false;
    // The number of open templates. While it is above zero, text is ignored, head and body
    // handling is skipped, and new elements are marked inTemplate.
    int templates_ = 0;
    std::size_t tokenStart_ = 0; // where the token being built into the tree started
};

} // namespace

Document BuildDocument(std::u32string_view page) {
    // Builds a fresh builder for each page.
    return TreeBuilder(page).Build();
}

} // namespace tintory::html
