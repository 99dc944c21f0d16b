// SPDX-License-Identifier: GPL-3.0-or-later
// Selectors Level 4: parsing a selector list, specificity, and matching right to left.

#include "page_reading/selectors/selectors.h"
#include "text/ascii_text.h"

#include <algorithm>
#include <initializer_list>

namespace tintory::selectors {
namespace {

using ascii::Lowered;
using ascii::OneOf;

using css::ComponentValue;

// Longer chains are refused rather than matched by a recursion as deep as the chain.
constexpr std::size_t kMostCompounds = 512;
constexpr std::size_t kDeepestLists = 64;

// The pseudo-classes whose state is fixed for the elements looked at here (body, html, a link
// and its ancestors), which a browser accepts as valid.
std::optional<PseudoClass> FixedPseudoClass(std::string_view name) {
    // Each name here is taken as a pseudo-class whose answer never changes for the elements this
    // reading looks at. It is checked for both the plain and the functional form, so ":dir(rtl)"
    // and ":scope" both match every element. Like any other pseudo-class, it adds one to the b
    // part of the specificity.
    if (OneOf(name, {"defined", "read-only", "dir", "scope"})) {
        return PseudoClass::Always;
    }
    // These never match here, in either form. ":lang(en)" and ":empty" are valid, so the rule is
    // kept, but its selector never applies.
    if (OneOf(name, {"empty",
                     "checked",
                     "disabled",
                     "enabled",
                     "target",
                     "target-within",
                     "required",
                     "optional",
                     "valid",
                     "invalid",
                     "read-write",
                     "indeterminate",
                     "default",
                     "in-range",
                     "out-of-range",
                     "placeholder-shown",
                     "fullscreen",
                     "modal",
                     "popover-open",
                     "autofill",
                     "-webkit-autofill",
                     "playing",
                     "paused",
                     "user-invalid",
                     "user-valid",
                     "picture-in-picture",
                     "blank",
                     "local-link",
                     "lang",
                     "-webkit-full-screen",
                     "-internal-list-box",
                     "host",
                     "host-context"})) {
        return PseudoClass::Never;
    }
    // An unknown name gives nothing. Both callers then return false, which makes the whole complex
    // selector invalid.
    return std::nullopt;
}

// The legacy pseudo-elements that may be written with one colon.
bool IsLegacyPseudoElement(std::string_view name) {
    // Only these four are read as pseudo-elements after a single colon, and only in their plain
    // (non-function) form. Every other single-colon name goes to the pseudo-class parser.
    return OneOf(name, {"before", "after", "first-line", "first-letter"});
}

// The pseudo-elements Chromium takes in a page's sheet: one it does not know makes the selector
// invalid, except those with its own prefix, which it takes as valid and never matches.
bool IsKnownPseudoElement(std::string_view name, bool function) {
    // Any "-webkit-" name is accepted whether or not it is a function. Because MatchesCompound
    // fails every pseudo-element, the selector stays valid but never matches.
    if (name.starts_with("-webkit-")) {
        return true;
    }
    // A functional pseudo-element such as "::part(x)" must be one of these names. Its argument is
    // not looked at.
    if (function) {
        return OneOf(name, {"cue", "highlight", "part", "slotted", "view-transition-group",
                            "view-transition-image-pair", "view-transition-old",
                            "view-transition-new", "picker", "scroll-button"});
    }
    return OneOf(name, {"before",
                        "after",
                        "first-line",
                        "first-letter",
                        "marker",
                        "placeholder",
                        "selection",
                        "backdrop",
                        "cue",
                        "file-selector-button",
                        "grammar-error",
                        "spelling-error",
                        "target-text",
                        "search-text",
                        "view-transition",
                        "details-content",
                        "scroll-marker",
                        "scroll-marker-group",
                        "column",
                        "checkmark",
                        "picker-icon"});
}

using ParentList = std::shared_ptr<const std::vector<ComplexSelector>>;

// Parses one complex selector from a span of component values, moving the cursor at_ forward.
// parent_ is the enclosing rule's selector list, which "&" refers to; it is null outside nesting.
// Inner Parsers are built for the arguments of :is(), :not(), :has() and ":nth-child(... of S)",
// one depth deeper each time, and they share parent_.
class Parser {
public:
    // inHas and depth are left at their defaults for a top-level selector. Only
    // PseudoClassSelector passes other values, when it builds inner parsers.
    Parser(std::span<const ComponentValue> values, ParentList parent, bool inHas = false,
           std::size_t depth = 0)
        : values_(values), parent_(std::move(parent)), inHas_(inHas), depth_(depth) {}

    // 17 <complex-selector>; false when invalid. After an anchor compound (of :has()), its first
    // compound follows the anchor by `first`.
    bool Complex(ComplexSelector& selector, Combinator first = Combinator::None) {
        // Leading whitespace is skipped here, so " a" parses the same as "a". Trailing whitespace
        // is skipped by the loop before it checks for the end.
        SkipSpace();
        // Each compound carries the combinator that joins it to the compound on its left. The
        // first compound gets `first`: None at top level, or the leading combinator of a :has()
        // argument. For example, "div > p" gives [div with None, p with Child].
        Combinator combinator = first;
        while (true) {
            CompoundSelector compound;
            compound.combinator = combinator;
            // An empty compound fails here. That is how a trailing combinator ("a >") or a doubled
            // one ("a > > b") makes the selector invalid.
            if (!Compound(compound, selector.specificity)) {
                return false;
            }
            selector.compounds.push_back(std::move(compound));
            // The check comes after the push, so a selector with 512 compounds is accepted and one
            // with 513 is refused.
            if (selector.compounds.size() > kMostCompounds) {
                return false;
            }
            // Whether whitespace followed the compound decides between a descendant combinator and
            // an error when no explicit combinator comes next.
            const bool spaced = SkipSpace();
            // Reaching the end right after a compound is the only way this returns true. So a true
            // result always means the whole span was used.
            if (AtEnd()) {
                return true;
            }
            const ComponentValue& next = values_[at_];
            if (next.Is(CssTokenKind::Delim) &&
                (next.token.value == ">" || next.token.value == "+" || next.token.value == "~")) {
                combinator = next.token.value == ">"   ? Combinator::Child
                             : next.token.value == "+" ? Combinator::NextSibling
                                                       : Combinator::SubsequentSibling;
                // Whitespace after an explicit combinator is skipped, so "a>b" and "a > b" parse
                // the same.
                ++at_;
                SkipSpace();
            } else if (spaced) {
                combinator = Combinator::Descendant;
            } else {
                // Something that cannot start a compound follows with no space between, such as a
                // stray "!" after "a". The selector is invalid.
                return false;
            }
        }
    }

    // 17 <relative-selector>, the argument of :has(): a combinator (a descendant one where none
    // is written) and a complex selector, after the anchor compound that stands for the element
    // :has() is matched on.
    bool Relative(ComplexSelector& selector) {
        // A :has() argument may open with a combinator. Without one it is a descendant combinator,
        // so ":has(img)" means an img anywhere inside.
        SkipSpace();
        Combinator combinator = Combinator::Descendant;
        if (IsDelim(">") || IsDelim("+") || IsDelim("~")) {
            combinator = IsDelim(">")   ? Combinator::Child
                         : IsDelim("+") ? Combinator::NextSibling
                                        : Combinator::SubsequentSibling;
            ++at_;
        }
        // The anchor compound holds only the HasAnchor pseudo-class and adds no specificity. It is
        // compounds[0]. The first written compound is compounds[1], and its combinator is the one
        // HasMatches reads to choose which elements to scan.
        CompoundSelector anchor;
        SimpleSelector simple;
        simple.kind = SimpleSelector::Kind::PseudoClass;
        simple.pseudo = PseudoClass::HasAnchor;
        anchor.simples.push_back(std::move(simple));
        selector.compounds.push_back(std::move(anchor));
        return Complex(selector, combinator);
    }

    // Callers also check this after Complex or Relative, to be sure an argument used up its whole
    // comma-separated part.
    bool AtEnd() const { return at_ >= values_.size(); }

private:
    // The result is true when at least one whitespace token was consumed. Complex uses it to
    // recognise the descendant combinator.
    bool SkipSpace() {
        bool skipped = false;
        while (!AtEnd() && values_[at_].Is(CssTokenKind::Whitespace)) {
            ++at_;
            skipped = true;
        }
        return skipped;
    }
    // `ahead` lets "*|" be recognised before either token is consumed.
    bool IsDelim(std::string_view delim, std::size_t ahead = 0) const {
        return at_ + ahead < values_.size() && values_[at_ + ahead].Is(CssTokenKind::Delim) &&
               values_[at_ + ahead].token.value == delim;
    }

    // 17 <compound-selector>: a type or universal selector first, then the rest, then
    // pseudo-elements (each perhaps followed by user-action pseudo-classes).
    bool Compound(CompoundSelector& compound, Specificity& specificity) {
        // `start` is remembered so that a compound which consumed nothing can be reported as
        // invalid at the end.
        const std::size_t start = at_;
        TypeSelector(compound, specificity);
        // Once a pseudo-element has been read, only :hover, :active and :focus may follow it. IDs,
        // classes, attributes and "&" after it make the selector invalid, so "::before.x" is
        // refused.
        bool pseudoElement = false;
        while (!AtEnd()) {
            const ComponentValue& value = values_[at_];
            SimpleSelector simple;
            if (value.Is(CssTokenKind::Hash)) {
                // Only an id-type hash token is an ID selector. Any other hash, or any hash after
                // a pseudo-element, makes the selector invalid.
                if (!value.token.hashIsId || pseudoElement) {
                    return false;
                }
                simple.kind = SimpleSelector::Kind::Id;
                simple.name = value.token.value;
                ++specificity.a;
                ++at_;
            } else if (IsDelim(".")) {
                // The class name must be the very next token. "." followed by whitespace or a
                // non-identifier is refused.
                if (at_ + 1 >= values_.size() || !values_[at_ + 1].Is(CssTokenKind::Ident) ||
                    pseudoElement) {
                    return false;
                }
                simple.kind = SimpleSelector::Kind::Class;
                simple.name = values_[at_ + 1].token.value;
                ++specificity.b;
                at_ += 2;
            } else if (IsDelim("&") && parent_ != nullptr && !pseudoElement) {
                // CSS Nesting 1, 3.1: "&" matches as :is(parent), with its specificity.
                simple.kind = SimpleSelector::Kind::PseudoClass;
                simple.pseudo = PseudoClass::Is;
                simple.parentSelectors = parent_;
                // The parent list adds only its highest specificity. With a parent ".a, #b", "&"
                // adds (1,0,0).
                Specificity most;
                for (const ComplexSelector& selector : *parent_) {
                    most = std::max(most, selector.specificity);
                }
                specificity += most;
                ++at_;
            } else if (value.IsBlock(CssTokenKind::OpenSquare)) {
                // The bracket block is parsed from its own children. The whole simple selector
                // counts as one attribute toward the b part of the specificity.
                if (pseudoElement || !AttributeSelector(value.children, simple)) {
                    return false;
                }
                ++specificity.b;
                ++at_;
            } else if (value.Is(CssTokenKind::Colon)) {
                ++at_;
                // "::" marks a pseudo-element. The second colon is consumed, so the name can be
                // read at the same position for both forms.
                const bool doubled = !AtEnd() && values_[at_].Is(CssTokenKind::Colon);
                if (doubled) {
                    ++at_;
                }
                if (AtEnd()) {
                    return false;
                }
                const ComponentValue& pseudo = values_[at_];
                const std::string name = Lowered(pseudo.token.value);
                // The name token is consumed before it is checked. Any failure below returns
                // false, so the cursor position after that no longer matters.
                ++at_;
                if (doubled || (pseudo.Is(CssTokenKind::Ident) && IsLegacyPseudoElement(name))) {
                    // None is an element; there is none inside :has().
                    const bool function = pseudo.kind == ComponentValue::Kind::Function;
                    // Inside :has() no pseudo-element is allowed, so ":has(::before)" invalidates
                    // the selector. Also refused: a pseudo-element whose token is neither an
                    // identifier nor a function.
                    if ((!pseudo.Is(CssTokenKind::Ident) && !function) || inHas_ ||
                        !IsKnownPseudoElement(name, function)) {
                        return false;
                    }
                    simple.kind = SimpleSelector::Kind::PseudoElement;
                    simple.name = name;
                    ++specificity.c;
                    pseudoElement = true;
                } else if (!PseudoClassSelector(pseudo, name, simple, specificity)) {
                    return false;
                } else if (pseudoElement && !OneOf(name, {"hover", "active", "focus"})) {
                    return false;
                }
            } else {
                // Whitespace, a combinator or any other token ends the compound without consuming
                // it. Complex then decides what that token means.
                break;
            }
            compound.simples.push_back(std::move(simple));
        }
        // A compound that consumed nothing is invalid. One that holds only a namespace prefix,
        // such as "*|" followed by a space, still counts as non-empty.
        return at_ != start;
    }

    // 17 <type-selector>, with a namespace prefix of "*|" or "|" taken as any.
    void TypeSelector(CompoundSelector& compound, Specificity& specificity) {
        // A namespace prefix of "|" or "*|" is skipped and ignored, so "*|a" matches like "a".
        if (IsDelim("|") || (IsDelim("*") && IsDelim("|", 1))) {
            at_ += IsDelim("|") ? 1 : 2;
        }
        if (AtEnd()) {
            return;
        }
        const ComponentValue& value = values_[at_];
        SimpleSelector simple;
        if (value.Is(CssTokenKind::Ident)) {
            simple.kind = SimpleSelector::Kind::Type;
            // Type names are lowercased, and the universal selector adds no specificity.
            // MatchesCompound compares this lowered name exactly with the element's name.
            simple.name = Lowered(value.token.value);
            ++specificity.c;
        } else if (IsDelim("*")) {
            simple.kind = SimpleSelector::Kind::Universal;
        } else {
            return;
        }
        ++at_;
        compound.simples.push_back(std::move(simple));
    }

    // 6.1-6.3 Attribute selectors, from the content of the [] block.
    static bool AttributeSelector(std::span<const ComponentValue> inside, SimpleSelector& simple) {
        // Reads [name], [name op value] and [name op value flag] from the tokens inside the
        // brackets. Whitespace is allowed between parts, and every token must be used.
        std::size_t i = 0;
        const auto skip = [&] {
            while (i < inside.size() && inside[i].Is(CssTokenKind::Whitespace)) {
                ++i;
            }
        };
        const auto delim = [&](std::string_view d) {
            return i < inside.size() && inside[i].Is(CssTokenKind::Delim) &&
                   inside[i].token.value == d;
        };
        skip();
        // A namespace prefix "*|" or "|" is skipped before the name. A "*" with no "|" after it is
        // invalid.
        if (delim("*") || delim("|")) {
            i += delim("*") ? 1 : 0;
            if (!delim("|")) {
                return false;
            }
            ++i;
        }
        if (i >= inside.size() || !inside[i].Is(CssTokenKind::Ident)) {
            return false;
        }
        simple.kind = SimpleSelector::Kind::Attribute;
        // The attribute name is lowercased for lookup. The value keeps its case unless the "i"
        // flag is given.
        simple.name = Lowered(inside[i].token.value);
        ++i;
        skip();
        if (i >= inside.size()) {
            // A bare [name] leaves op unset. AttributeMatches treats that as a presence test.
            return true;
        }
        if (delim("=")) {
            simple.op = '=';
            ++i;
        } else if ((delim("~") || delim("|") || delim("^") || delim("$") || delim("*")) &&
                   i + 1 < inside.size() && inside[i + 1].Is(CssTokenKind::Delim) &&
                   inside[i + 1].token.value == "=") {
            simple.op = inside[i].token.value[0];
            i += 2;
        } else {
            return false;
        }
        skip();
        if (i >= inside.size() ||
            !(inside[i].Is(CssTokenKind::Ident) || inside[i].Is(CssTokenKind::String))) {
            return false;
        }
        simple.value = inside[i].token.value;
        ++i;
        skip();
        // "i" makes the comparison ignore ASCII case. "s" is accepted and leaves the comparison
        // exact. Any other identifier here invalidates the selector.
        if (i < inside.size() && inside[i].Is(CssTokenKind::Ident)) {
            const std::string flag = Lowered(inside[i].token.value);
            if (flag != "i" && flag != "s") {
                return false;
            }
            simple.caseInsensitive = flag == "i";
            ++i;
            skip();
        }
        return i == inside.size();
    }

    // 4.4 The An+B microsyntax of the :nth- pseudo-classes.
    static bool AnPlusB(std::span<const ComponentValue> values, int& a, int& b) {
        // The argument is rebuilt as text, lowercased, and all spaces are removed before parsing.
        // For example, "-2n + 3" becomes "-2n+3": the part before "n" gives a = -2, and the part
        // after gives b = 3.
        const std::string text = Lowered(css::Serialize(css::Trimmed(values)));
        std::string compact;
        for (const char c : text) {
            if (c != ' ') {
                compact += c;
            }
        }
        if (compact == "odd") {
            a = 2;
            b = 1;
            return true;
        }
        if (compact == "even") {
            a = 2;
            b = 0;
            return true;
        }
        const std::size_t n = compact.find('n');
        const auto integer = [](std::string_view digits, int& out) {
            // At most nine digits are accepted, so the value (at most 999,999,999) fits in an int
            // without overflow.
            if (digits.empty() || digits.size() > 9) {
                return false;
            }
            out = 0;
            for (const char c : digits) {
                if (c < '0' || c > '9') {
                    return false;
                }
                out = out * 10 + (c - '0');
            }
            return true;
        };
        const auto signedInteger = [&](std::string_view digits, int& out) {
            const bool negative = !digits.empty() && digits[0] == '-';
            if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
                digits.remove_prefix(1);
            }
            if (!integer(digits, out)) {
                return false;
            }
            out = negative ? -out : out;
            return true;
        };
        // With no "n", the whole text is b and a is 0. For example, "5" matches only the fifth
        // position.
        if (n == std::string::npos) {
            a = 0;
            return signedInteger(compact, b);
        }
        const std::string_view head = std::string_view(compact).substr(0, n);
        // A bare "n" or "+n" means a = 1, and "-n" means a = -1.
        if (head.empty() || head == "+") {
            a = 1;
        } else if (head == "-") {
            a = -1;
        } else if (!signedInteger(head, a)) {
            return false;
        }
        const std::string_view tail = std::string_view(compact).substr(n + 1);
        if (tail.empty()) {
            b = 0;
            return true;
        }
        // After "n" there must be a sign. "2n3" is refused, while "2n" alone gives b = 0.
        if (tail[0] != '+' && tail[0] != '-') {
            return false;
        }
        return signedInteger(tail, b);
    }

    // Fills in the pseudo-class's kind and any argument lists, and adds its specificity to the
    // compound's running total. A false result makes the whole selector invalid.
    bool PseudoClassSelector(const ComponentValue& pseudo, const std::string& name,
                             SimpleSelector& simple, Specificity& specificity) {
        simple.kind = SimpleSelector::Kind::PseudoClass;
        simple.name = name;
        if (pseudo.kind == ComponentValue::Kind::Function) {
            // Lists inside lists are parsed and matched by recursion: deeper than this, which
            // no page writes, the selector is refused rather than the stack run out.
            if (depth_ >= kDeepestLists) {
                return false;
            }
            // "matches" and "-webkit-any" are read as :is(). :is(), :where() and these two are
            // forgiving: an argument that does not parse is dropped. :not() is not forgiving, so
            // one bad argument invalidates the whole selector.
            if (OneOf(name, {"is", "where", "not", "matches", "-webkit-any"})) {
                simple.pseudo = name == "where" ? PseudoClass::Where
                                : name == "not" ? PseudoClass::Not
                                                : PseudoClass::Is;
                // If every argument of a forgiving list is dropped, the pseudo-class stays valid
                // with an empty list. MatchesList then finds no match, so it never matches.
                const bool forgiving = name != "not";
                Specificity most;
                for (const std::span<const ComponentValue> part :
                     css::SplitAtCommas(pseudo.children)) {
                    ComplexSelector argument;
                    Parser inner(part, parent_, inHas_, depth_ + 1);
                    if (!inner.Complex(argument) || !inner.AtEnd()) {
                        if (forgiving) {
                            continue;
                        }
                        return false;
                    }
                    most = std::max(most, argument.specificity);
                    simple.arguments.push_back(std::move(argument));
                }
                // :where() adds nothing. The others add their most specific argument, so ":is(.a,
                // #b)" adds (1,0,0).
                if (simple.pseudo != PseudoClass::Where) {
                    specificity += most;
                }
                return true;
            }
            if (name == "has") {
                // Its arguments are not forgiving, and it holds no :has() of its own.
                if (inHas_) {
                    // A :has() nested inside another :has() invalidates the selector.
                    return false;
                }
                simple.pseudo = PseudoClass::Has;
                Specificity most;
                for (const std::span<const ComponentValue> part :
                     css::SplitAtCommas(pseudo.children)) {
                    ComplexSelector argument;
                    // Each argument is parsed as a relative selector with inHas set. That refuses
                    // pseudo-elements and nested :has() inside it.
                    Parser inner(part, parent_, true, depth_ + 1);
                    if (!inner.Relative(argument) || !inner.AtEnd()) {
                        return false;
                    }
                    most = std::max(most, argument.specificity);
                    simple.arguments.push_back(std::move(argument));
                }
                specificity += most;
                // :has() needs at least one argument.
                return !simple.arguments.empty();
            }
            if (OneOf(name, {"nth-child", "nth-last-child", "nth-of-type", "nth-last-of-type"})) {
                simple.pseudo = name == "nth-child"        ? PseudoClass::NthChild
                                : name == "nth-last-child" ? PseudoClass::NthLastChild
                                : name == "nth-of-type"    ? PseudoClass::NthOfType
                                                           : PseudoClass::NthLastOfType;
                ++specificity.b;
                // "An+B of S": only the siblings that match S count, with S's specificity.
                std::span<const ComponentValue> steps = pseudo.children;
                // Only the -child forms take "of S". The "of" keyword must follow whitespace and
                // must not be the first or last token. Everything after it is parsed, not
                // forgivingly, as S.
                if (simple.pseudo == PseudoClass::NthChild ||
                    simple.pseudo == PseudoClass::NthLastChild) {
                    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
                        if (steps[i].Is(CssTokenKind::Ident) &&
                            Lowered(steps[i].token.value) == "of" &&
                            steps[i - 1].Is(CssTokenKind::Whitespace)) {
                            Specificity most;
                            for (const std::span<const ComponentValue> part :
                                 css::SplitAtCommas(steps.subspan(i + 1))) {
                                ComplexSelector argument;
                                Parser inner(part, parent_, inHas_, depth_ + 1);
                                if (!inner.Complex(argument) || !inner.AtEnd()) {
                                    return false;
                                }
                                most = std::max(most, argument.specificity);
                                simple.arguments.push_back(std::move(argument));
                            }
                            // The pseudo-class's own (0,1,0) is added first, then S's highest
                            // specificity. ":nth-child(2n+1 of .x)" gives (0,2,0).
                            specificity += most;
                            // Only the tokens before "of" go on to the An+B parser.
                            steps = steps.first(i);
                            break;
                        }
                    }
                }
                return AnPlusB(steps, simple.stepA, simple.stepB);
            }
            // A functional fixed pseudo-class such as ":lang(en)" or ":dir(ltr)" is accepted
            // without its argument being looked at.
            if (const std::optional<PseudoClass> fixed = FixedPseudoClass(name)) {
                simple.pseudo = *fixed;
                ++specificity.b;
                return true;
            }
            return false;
        }
        // A plain pseudo-class must be written as an identifier. A number or string after the
        // colon is invalid.
        if (!pseudo.Is(CssTokenKind::Ident)) {
            return false;
        }
        static const std::pair<std::string_view, PseudoClass> kNames[] = {
            {"root", PseudoClass::Root},
            {"link", PseudoClass::Link},
            {"visited", PseudoClass::Visited},
            {"any-link", PseudoClass::AnyLink},
            {"-webkit-any-link", PseudoClass::AnyLink},
            {"hover", PseudoClass::Hover},
            {"active", PseudoClass::Active},
            {"focus", PseudoClass::Focus},
            {"focus-visible", PseudoClass::FocusVisible},
            {"focus-within", PseudoClass::FocusWithin},
            {"first-child", PseudoClass::FirstChild},
            {"last-child", PseudoClass::LastChild},
            {"only-child", PseudoClass::OnlyChild},
            {"first-of-type", PseudoClass::FirstOfType},
            {"last-of-type", PseudoClass::LastOfType},
            {"only-of-type", PseudoClass::OnlyOfType},
        };
        for (const auto& [known, kind] : kNames) {
            if (name == known) {
                simple.pseudo = kind;
                ++specificity.b;
                return true;
            }
        }
        if (const std::optional<PseudoClass> fixed = FixedPseudoClass(name)) {
            simple.pseudo = *fixed;
            ++specificity.b;
            return true;
        }
        return false;
    }

    // The tokens of the complex selector being parsed. Inner parsers get only the tokens of their
    // own comma-separated part.
    std::span<const ComponentValue> values_;
    // The enclosing nested rule's selectors, which "&" matches as. It is shared with every inner
    // parser.
    ParentList parent_;
    bool inHas_ = false;    // in an argument of :has()
    std::size_t depth_ = 0; // how many selector lists this one is inside
    // Index of the next unread token in values_.
    std::size_t at_ = 0;
};

// 6.1-6.3 Attribute value comparisons.
bool AttributeMatches(const SimpleSelector& simple, const std::u32string& value) {
    // Both sides are compared as UTF-8 bytes. The "i" flag lowercases both first, ASCII only.
    std::string actual = html::Utf8(value);
    std::string wanted = simple.value;
    if (simple.caseInsensitive) {
        actual = Lowered(actual);
        wanted = Lowered(wanted);
    }
    switch (simple.op) {
    // op 0 is [name], which the caller has already met by finding the attribute.
    case 0:
        return true;
    case '=':
        return actual == wanted;
    case '~': {
        // A wanted word that is empty or holds whitespace can never equal a single word, so it
        // fails at once.
        if (wanted.empty() || wanted.find_first_of(" \t\n\f\r") != std::string::npos) {
            return false;
        }
        std::size_t start = 0;
        // The loop splits on whitespace and checks each word. For "a b" and wanted "b", the first
        // word is "a" (0 to 1), then start moves to 2 and the word "b" (2 to 3) matches. Empty
        // words from doubled spaces never match, because wanted is not empty.
        while (start <= actual.size()) {
            std::size_t end = actual.find_first_of(" \t\n\f\r", start);
            if (end == std::string::npos) {
                end = actual.size();
            }
            if (actual.compare(start, end - start, wanted) == 0 && end - start == wanted.size()) {
                return true;
            }
            start = end + 1;
        }
        return false;
    }
    case '|':
        // "|=" matches the exact value or the value followed by a hyphen. For example, "en"
        // matches "en" and "en-GB" but not "english".
        return actual == wanted || actual.starts_with(wanted + "-");
    case '^':
        // Under these three operators an empty wanted value matches nothing, rather than
        // everything.
        return !wanted.empty() && actual.starts_with(wanted);
    case '$':
        return !wanted.empty() && actual.ends_with(wanted);
    case '*':
        return !wanted.empty() && actual.find(wanted) != std::string::npos;
    default:
        return false;
    }
}

// Used when no MatchCache is given. It splits the class attribute on every check. In quirks mode
// both sides are lowercased.
bool HasClass(const html::Element& element, std::string_view name, bool quirks) {
    const std::u32string* classes = element.AttributeValue("class");
    if (classes == nullptr) {
        return false;
    }
    const std::string list = html::Utf8(*classes);
    const std::string wanted = quirks ? Lowered(name) : std::string(name);
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find_first_of(" \t\n\f\r", start);
        if (end == std::string::npos) {
            end = list.size();
        }
        const std::string word = list.substr(start, end - start);
        if (!word.empty() && (quirks ? Lowered(word) : word) == wanted) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Walks up from `of` through its parents. So it is true when `element` is `of` itself or one of
// its ancestors.
bool IsAncestorOrSelf(const html::Document& document, std::size_t element, std::size_t of) {
    for (std::size_t at = of; at != html::Element::kNoElement; at = document.elements[at].parent) {
        if (at == element) {
            return true;
        }
    }
    return false;
}

// The element's position among its parent's children (1-based), from the start or the end,
// counting all or only those of its type.
int Position(const html::Document& document, std::size_t element, bool fromEnd, bool ofType) {
    // Counting from the start walks the previous siblings. Counting from the end walks back from
    // the parent's last child to this element. Each sibling counted adds one, and with ofType only
    // siblings of the same name count. Example: two earlier siblings, one of them the same name,
    // give 3, or 2 by type.
    const html::Element& self = document.elements[element];
    int position = 1;
    if (!fromEnd) {
        for (std::size_t at = self.previousSibling; at != html::Element::kNoElement;
             at = document.elements[at].previousSibling) {
            position += !ofType || document.elements[at].name == self.name ? 1 : 0;
        }
        return position;
    }
    // An element with no parent is taken as the last one.
    if (self.parent == html::Element::kNoElement) {
        return 1;
    }
    for (std::size_t at = document.elements[self.parent].lastChild; at != element;
         at = document.elements[at].previousSibling) {
        position += !ofType || document.elements[at].name == self.name ? 1 : 0;
    }
    return position;
}

bool MatchesIn(const ComplexSelector& selector, std::size_t element, const MatchContext& context,
               bool inList);

// Whether the element matches one of the list, remembered for the element in one link state.
bool MatchesList(const std::vector<ComplexSelector>& list, std::size_t element,
                 const MatchContext& context) {
    // Results are remembered by the list's address and the element. The list must stay in place
    // while the cache holds results for it.
    if (context.cache != nullptr) {
        if (const std::optional<bool> known = context.cache->Find(&list, element)) {
            return *known;
        }
    }
    const bool any = std::any_of(list.begin(), list.end(), [&](const ComplexSelector& s) {
        return MatchesIn(s, element, context, true);
    });
    if (context.cache != nullptr) {
        context.cache->Store(&list, element, any);
    }
    return any;
}

// :nth-child(An+B of S) and :nth-last-child(An+B of S): the element's position among the
// siblings that match S, or nothing where it does not match S itself or the budget is spent.
std::optional<int> PositionOf(const SimpleSelector& simple, std::size_t element,
                              const MatchContext& context) {
    // An element that does not match S itself has no position among S's matches, so the
    // pseudo-class fails.
    const html::Document& document = context.document;
    if (!MatchesList(simple.arguments, element, context)) {
        return std::nullopt;
    }
    const bool fromEnd = simple.pseudo == PseudoClass::NthLastChild;
    const html::Element& self = document.elements[element];
    std::vector<std::size_t> siblings;
    if (!fromEnd) {
        for (std::size_t at = self.previousSibling; at != html::Element::kNoElement;
             at = document.elements[at].previousSibling) {
            siblings.push_back(at);
        }
    } else if (self.parent != html::Element::kNoElement) {
        for (std::size_t at = document.elements[self.parent].lastChild; at != element;
             at = document.elements[at].previousSibling) {
            siblings.push_back(at);
        }
    }
    // The budget is charged by the number of siblings to be tested against S. When it is refused,
    // the answer is nothing and the pseudo-class does not match.
    if (context.cache != nullptr && !context.cache->Spend(document, siblings.size())) {
        return std::nullopt;
    }
    // The position starts at 1 for the element itself, and each sibling on the counted side that
    // matches S adds one.
    int position = 1;
    for (const std::size_t at : siblings) {
        position += MatchesList(simple.arguments, at, context) ? 1 : 0;
    }
    return position;
}

// :has(): some element the anchor's relative selectors lead to matches. Those that start with
// a descendant or child combinator can only reach the anchor's subtree; those that start with a
// sibling combinator only the subtrees of the siblings after it.
bool HasMatches(const SimpleSelector& simple, std::size_t element, const MatchContext& context) {
    // Finds whether some element in the range reachable from this anchor matches one of the
    // arguments. The answer is remembered per :has() and per anchor element.
    const html::Document& document = context.document;
    if (context.cache != nullptr) {
        if (const std::optional<bool> known = context.cache->Find(&simple, element)) {
            return *known;
        }
    }
    // Inside, the anchor is this element: what is remembered of other anchors does not hold.
    const MatchContext inside{document, context.state, nullptr, element, context.cache};
    const std::size_t parent = document.elements[element].parent;
    bool any = false;
    for (const ComplexSelector& argument : simple.arguments) {
        // compounds[0] is the anchor that Relative added. The combinator on compounds[1] is the
        // one written at the start of the argument, which decides whether descendants or later
        // siblings are searched.
        const Combinator first = argument.compounds[1].combinator;
        const bool siblings =
            first == Combinator::NextSibling || first == Combinator::SubsequentSibling;
        // With no cache, every element after the anchor in document order is tried. With a cache,
        // descendants are tried from element+1 up to the end of its subtree, and siblings from the
        // end of its subtree up to the end of its parent's subtree.
        std::size_t begin = element + 1;
        std::size_t end = element + 1;
        if (context.cache != nullptr) {
            end = siblings ? (parent == html::Element::kNoElement
                                  ? element + 1
                                  : context.cache->SubtreeEnd(document, parent))
                           : context.cache->SubtreeEnd(document, element);
            if (siblings) {
                begin = context.cache->SubtreeEnd(document, element);
            }
        } else {
            end = document.elements.size();
        }
        // The budget is charged by the size of the range. If it is refused, :has() is taken as not
        // matching, and that answer is remembered like any other.
        if (context.cache != nullptr && !context.cache->Spend(document, end - begin)) {
            any = false;
            break;
        }
        // Each candidate is matched as a whole relative selector whose leftmost compound must
        // reach the anchor. The scan stops at the first match.
        for (std::size_t at = begin; at < end && !any; ++at) {
            any = MatchesIn(argument, at, inside, true);
        }
        if (any) {
            break;
        }
    }
    if (context.cache != nullptr) {
        context.cache->Store(&simple, element, any);
    }
    return any;
}

// a = 0 matches only position b. Otherwise the position must be b plus a non-negative multiple of
// a. For 2n+1 at position 5, offset 4 gives n = 2, which matches. For -n+3, position 2 matches (n
// = 1) and position 4 does not (n = -1).
bool NthMatches(int a, int b, int position) {
    if (a == 0) {
        return position == b;
    }
    const int offset = position - b;
    return offset % a == 0 && offset / a >= 0;
}

bool MatchesCompound(const CompoundSelector& compound, std::size_t element,
                     const MatchContext& context);
bool MatchesIn(const ComplexSelector& selector, std::size_t element, const MatchContext& context,
               bool inList);

bool MatchesPseudoClass(const SimpleSelector& simple, std::size_t element,
                        const MatchContext& context) {
    const html::Document& document = context.document;
    const html::Element& self = document.elements[element];
    const LinkState& state = context.state;
    const bool isTheLink = element == state.link;
    // The link and its ancestors make up the chain that :hover, :active and :focus-within apply
    // to, as with a pointer over the link.
    const bool inLinkChain =
        state.link != html::Element::kNoElement && IsAncestorOrSelf(document, element, state.link);
    switch (simple.pseudo) {
    case PseudoClass::Root:
        // Element 0 is taken as the root element.
        return element == 0;
    case PseudoClass::Link:
        // Any a or area with href is a :link. Only the chosen link, in the visited state, counts
        // as :visited instead.
        return IsLink(self) && !(isTheLink && state.visited);
    case PseudoClass::Visited:
        return IsLink(self) && isTheLink && state.visited;
    case PseudoClass::AnyLink:
        return IsLink(self);
    case PseudoClass::Hover:
        return state.hover && inLinkChain;
    case PseudoClass::Active:
        return state.active && inLinkChain;
    case PseudoClass::Focus:
        // Only the link itself takes :focus, while :focus-within also reaches its ancestors.
        return state.focus && isTheLink;
    case PseudoClass::FocusVisible:
        return false; // a link focused by the pointer does not show its focus
    case PseudoClass::FocusWithin:
        return state.focus && inLinkChain;
    case PseudoClass::Is:
    case PseudoClass::Where:
    case PseudoClass::Not: {
        // For "&", parentSelectors is set, and the parent rule's list is matched instead of any
        // arguments.
        const bool any = MatchesList(
            simple.parentSelectors ? *simple.parentSelectors : simple.arguments, element, context);
        return simple.pseudo == PseudoClass::Not ? !any : any;
    }
    case PseudoClass::Has:
        return HasMatches(simple, element, context);
    case PseudoClass::HasAnchor:
        return element == context.hasAnchor;
    case PseudoClass::FirstChild:
        // The structural pseudo-classes never match the root element, which has no siblings to be
        // counted among.
        return element != 0 && Position(document, element, false, false) == 1;
    case PseudoClass::LastChild:
        return element != 0 && Position(document, element, true, false) == 1;
    case PseudoClass::OnlyChild:
        return element != 0 && Position(document, element, false, false) == 1 &&
               Position(document, element, true, false) == 1;
    case PseudoClass::FirstOfType:
        return element != 0 && Position(document, element, false, true) == 1;
    case PseudoClass::LastOfType:
        return element != 0 && Position(document, element, true, true) == 1;
    case PseudoClass::OnlyOfType:
        return element != 0 && Position(document, element, false, true) == 1 &&
               Position(document, element, true, true) == 1;
    case PseudoClass::NthChild:
    case PseudoClass::NthLastChild:
        // With "of S", the position counts only the siblings matching S. If that count gives
        // nothing, the pseudo-class fails. The plain forms fall through and use Position.
        if (!simple.arguments.empty()) {
            const std::optional<int> position = PositionOf(simple, element, context);
            return element != 0 && position && NthMatches(simple.stepA, simple.stepB, *position);
        }
        [[fallthrough]];
    case PseudoClass::NthOfType:
    case PseudoClass::NthLastOfType:
        return element != 0 &&
               NthMatches(simple.stepA, simple.stepB,
                          Position(document, element,
                                   simple.pseudo == PseudoClass::NthLastChild ||
                                       simple.pseudo == PseudoClass::NthLastOfType,
                                   simple.pseudo == PseudoClass::NthOfType ||
                                       simple.pseudo == PseudoClass::NthLastOfType));
    case PseudoClass::Always:
        return true;
    case PseudoClass::Never:
        return false;
    }
    return false;
}

bool MatchesCompound(const CompoundSelector& compound, std::size_t element,
                     const MatchContext& context) {
    // Every simple selector must hold. The first one that fails ends the check.
    const html::Element& self = context.document.elements[element];
    const bool quirks = context.document.quirks;
    for (const SimpleSelector& simple : compound.simples) {
        switch (simple.kind) {
        case SimpleSelector::Kind::Type:
            // Element names are compared exactly with the selector's lowercased type name.
            if (self.name != simple.name) {
                return false;
            }
            break;
        case SimpleSelector::Kind::Universal:
            break;
        case SimpleSelector::Kind::Id: {
            const std::u32string* id = self.AttributeValue("id");
            // In quirks mode IDs compare without regard to ASCII case. Otherwise they must be
            // equal byte for byte.
            if (id == nullptr || (quirks ? Lowered(html::Utf8(*id)) != Lowered(simple.name)
                                         : html::Utf8(*id) != simple.name)) {
                return false;
            }
            break;
        }
        case SimpleSelector::Kind::Class:
            // With a cache, the element's class names are split and hashed once and then looked
            // up. Without one, HasClass splits the attribute on every check.
            if (context.cache != nullptr) {
                const MatchCache::ClassNames& classes =
                    context.cache->Classes(context.document, element);
                if (!classes.Contains(quirks ? Lowered(simple.name) : simple.name)) {
                    return false;
                }
            } else if (!HasClass(self, simple.name, quirks)) {
                return false;
            }
            break;
        case SimpleSelector::Kind::Attribute: {
            const std::u32string* value = self.AttributeValue(simple.name);
            if (value == nullptr || !AttributeMatches(simple, *value)) {
                return false;
            }
            break;
        }
        case SimpleSelector::Kind::PseudoClass:
            if (!MatchesPseudoClass(simple, element, context)) {
                return false;
            }
            break;
        case SimpleSelector::Kind::PseudoElement:
            // A selector with a pseudo-element styles that pseudo-element, never the element
            // itself, so it never matches.
            return false;
        }
    }
    return true;
}

// The outcomes of matching the compounds left of `index`: failing "completely" means that no
// element further up can match either, which keeps chains of descendant combinators linear.
enum class Outcome { Matches, FailsLocally, FailsAllSiblings, FailsCompletely };

Outcome MatchFrom(const ComplexSelector& selector, std::size_t index, std::size_t element,
                  const MatchContext& context, bool inList);

// A walk from element over its ancestors (or its earlier siblings) for the compounds left of
// `index`: the first outcome that ends it, or `exhausted` when none does. In a selector inside a
// list (:is(), :not(), "&"), which is matched on many elements, where each walk ended is
// remembered for every element it passed, so that walks from neighbours are not repeated and
// lists nested in lists stay linear.
Outcome Walk(const ComplexSelector& selector, std::size_t index, std::size_t element,
             const MatchContext& context, bool inList, bool ancestors) {
    // Tries the compound left of `index`, first on `element` and then on each element further
    // along. Ancestors are followed for a descendant combinator, and earlier siblings for a
    // subsequent-sibling one.
    const std::vector<html::Element>& elements = context.document.elements;
    constexpr std::size_t kNone = html::Element::kNoElement;
    // Running past the root means no element above can match, so the walk fails completely.
    // Running out of earlier siblings fails only among these siblings, and the caller's ancestor
    // walk can still go on.
    const Outcome exhausted = ancestors ? Outcome::FailsCompletely : Outcome::FailsAllSiblings;
    // An ancestor walk keeps going after a local failure or a failure among siblings, since a
    // higher ancestor may still match. A sibling walk stops on any result except a local failure.
    const auto ends = [ancestors](Outcome outcome) {
        return ancestors ? outcome == Outcome::Matches || outcome == Outcome::FailsCompletely
                         : outcome != Outcome::FailsLocally;
    };
    const auto next = [&](std::size_t at) {
        return ancestors ? elements[at].parent : elements[at].previousSibling;
    };
    // Walks are remembered only for selectors inside a list. Each outcome is stored as its enum
    // value.
    MatchCache* cache = inList ? context.cache : nullptr;
    std::vector<std::size_t> passed;
    Outcome result = exhausted;
    for (std::size_t at = element; at != kNone; at = next(at)) {
        // Each element visited costs one unit of budget. When the budget is refused, the walk ends
        // with `exhausted`, so the selector does not match.
        if (context.budget != nullptr && !context.budget->Spend(context.document, 1)) {
            break;
        }
        if (cache != nullptr) {
            // An earlier walk that passed this element for the same selector and compound already
            // knows how a walk from here ends.
            if (const std::optional<int> known = cache->FindWalk(&selector, index, at)) {
                result = static_cast<Outcome>(*known);
                break;
            }
            passed.push_back(at);
        }
        const Outcome outcome = MatchFrom(selector, index - 1, at, context, inList);
        if (ends(outcome)) {
            result = outcome;
            break;
        }
    }
    if (cache != nullptr) {
        // Every element passed ends its own walk the same way.
        for (const std::size_t at : passed) {
            // Every element passed would have gone on to the same end, so each of them gets the
            // same result.
            cache->StoreWalk(&selector, index, at, static_cast<int>(result));
        }
    }
    return result;
}

// The :active and :hover quirk of quirks mode: outside a list of selectors, a compound of
// nothing but those two (and the universal selector) matches only links.
bool QuirkyHoverFails(const CompoundSelector& compound, std::size_t element,
                      const MatchContext& context) {
    // Only in quirks mode, and only for elements that are not links. A compound of only :hover
    // and/or :active, with at most "*", then fails. So "*:hover" fails on a div, while "div:hover"
    // can still match.
    if (!context.document.quirks || IsLink(context.document.elements[element])) {
        return false;
    }
    bool userAction = false;
    for (const SimpleSelector& simple : compound.simples) {
        if (simple.kind == SimpleSelector::Kind::PseudoClass &&
            (simple.pseudo == PseudoClass::Hover || simple.pseudo == PseudoClass::Active)) {
            userAction = true;
        } else if (simple.kind != SimpleSelector::Kind::Universal) {
            return false;
        }
    }
    return userAction;
}

Outcome MatchFrom(const ComplexSelector& selector, std::size_t index, std::size_t element,
                  const MatchContext& context, bool inList) {
    // Matches the compound at `index` on `element`, then uses that compound's combinator to find
    // where the compound to its left must match.
    const CompoundSelector& compound = selector.compounds[index];
    if ((!inList && QuirkyHoverFails(compound, element, context)) ||
        !MatchesCompound(compound, element, context)) {
        return Outcome::FailsLocally;
    }
    // The leftmost compound matched, so the whole selector matches.
    if (index == 0) {
        return Outcome::Matches;
    }
    const std::vector<html::Element>& elements = context.document.elements;
    constexpr std::size_t kNone = html::Element::kNoElement;
    switch (compound.combinator) {
    case Combinator::Descendant: {
        const std::size_t parent = elements[element].parent;
        return parent == kNone ? Outcome::FailsCompletely
                               : Walk(selector, index, parent, context, inList, true);
    }
    case Combinator::Child: {
        const std::size_t parent = elements[element].parent;
        if (parent == kNone) {
            return Outcome::FailsCompletely;
        }
        // A child combinator tries only the parent. A local failure there goes back up to any
        // enclosing descendant walk, which can still try higher ancestors.
        return MatchFrom(selector, index - 1, parent, context, inList);
    }
    case Combinator::NextSibling: {
        const std::size_t previous = elements[element].previousSibling;
        if (previous == kNone) {
            // An element with no previous sibling cannot satisfy "+". The failure holds for its
            // siblings only, so an enclosing ancestor walk goes on.
            return Outcome::FailsAllSiblings;
        }
        return MatchFrom(selector, index - 1, previous, context, inList);
    }
    case Combinator::SubsequentSibling: {
        const std::size_t previous = elements[element].previousSibling;
        return previous == kNone ? Outcome::FailsAllSiblings
                                 : Walk(selector, index, previous, context, inList, false);
    }
    // Only compounds[0] carries None, and it never gets here because index 0 returns above.
    case Combinator::None:
        break;
    }
    return Outcome::FailsLocally;
}

bool MatchesIn(const ComplexSelector& selector, std::size_t element, const MatchContext& context,
               bool inList) {
    // An empty selector or an element inside a template never matches. Otherwise matching starts
    // from the rightmost compound.
    if (selector.compounds.empty() || context.document.elements[element].inTemplate) {
        return false;
    }
    return MatchFrom(selector, selector.compounds.size() - 1, element, context, inList) ==
           Outcome::Matches;
}

} // namespace

// One invalid selector makes the whole list invalid, and the caller gets nothing. This top level
// is not forgiving.
std::optional<std::vector<ComplexSelector>>
ParseSelectorList(std::span<const css::ComponentValue> prelude,
                  std::shared_ptr<const std::vector<ComplexSelector>> parent) {
    std::vector<ComplexSelector> list;
    for (const std::span<const ComponentValue> part : css::SplitAtCommas(prelude)) {
        ComplexSelector selector;
        // Complex returns true only after using every token of the part, so no separate end check
        // is needed here.
        Parser parser(part, parent);
        if (!parser.Complex(selector)) {
            return std::nullopt;
        }
        list.push_back(std::move(selector));
    }
    return list;
}

std::optional<bool> MatchCache::Find(const void* list, std::size_t element) const {
    // Keyed by the address of a list or :has() selector and the element index.
    const auto found = lists_.find({list, element});
    return found == lists_.end() ? std::nullopt : std::optional(found->second);
}

void MatchCache::Store(const void* list, std::size_t element, bool matches) {
    lists_[{list, element}] = matches;
}

std::optional<int> MatchCache::FindWalk(const void* selector, std::size_t compound,
                                        std::size_t element) const {
    const auto found = walks_.find({selector, compound, element});
    return found == walks_.end() ? std::nullopt : std::optional(found->second);
}

void MatchCache::StoreWalk(const void* selector, std::size_t compound, std::size_t element,
                           int outcome) {
    walks_[{selector, compound, element}] = outcome;
}

// Clears the remembered matches and walks only. Subtree ends, class tables and the budget spent so
// far are kept.
void MatchCache::ForgetMatches() {
    lists_.clear();
    walks_.clear();
}

bool MatchCache::Spend(const html::Document& document, std::size_t looks) {
    // Enough for every :has() of an ordinary page on every element it is tried on.
    const std::size_t budget = 4'000'000 + 16 * document.elements.size();
    // Comparing against budget - spent_ avoids overflowing the sum. Once refused, every later call
    // is refused too.
    if (gaveUp_ || looks > budget - spent_) {
        gaveUp_ = true;
        return false;
    }
    spent_ += looks;
    return true;
}

std::size_t MatchCache::SubtreeEnd(const html::Document& document, std::size_t element) {
    // Rebuilt whenever the element count no longer matches. This relies on each parent coming
    // before its children.
    if (subtreeEnds_.size() != document.elements.size()) {
        // Elements are in document order: a subtree ends where the last of its descendants'
        // subtrees ends.
        subtreeEnds_.assign(document.elements.size(), 0);
        // Working from the last element back, each subtree's end is passed up to its parent. For
        // html, head, body and p at 0 to 3 (p in body), the ends are [4, 2, 4, 4].
        for (std::size_t at = document.elements.size(); at-- > 0;) {
            subtreeEnds_[at] = std::max(subtreeEnds_[at], at + 1);
            const std::size_t parent = document.elements[at].parent;
            if (parent != html::Element::kNoElement) {
                subtreeEnds_[parent] = std::max(subtreeEnds_[parent], subtreeEnds_[at]);
            }
        }
    }
    return subtreeEnds_[element];
}

const MatchCache::ClassNames& MatchCache::Classes(const html::Document& document,
                                                  std::size_t element) {
    // A table is built the first time an element is asked for and returned as it is afterwards. An
    // element with no class attribute keeps an empty table.
    const auto [at, added] = classes_.try_emplace(element);
    ClassNames& classes = at->second;
    if (!added) {
        return classes;
    }
    const std::u32string* list = document.elements[element].AttributeValue("class");
    if (list == nullptr) {
        return classes;
    }
    classes.text = html::Utf8(*list);
    if (document.quirks) {
        // In quirks mode the names are stored lowercased. MatchesCompound then lowercases the
        // wanted name to match.
        classes.text = Lowered(classes.text);
    }
    const std::string_view text = classes.text;
    // At most one name in two bytes; the table at least twice as large as the names.
    std::size_t size = 16;
    // The size is a power of two, at least 16 and at least text length + 2. For "a b c" (5 bytes)
    // it is 16, and for 40 bytes it is 64.
    while (size < text.size() + 2) {
        size *= 2;
    }
    classes.table.assign(size, 0);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(" \t\n\f\r", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            const std::string_view name = text.substr(start, end - start);
            // Open addressing with linear probing. A table entry is a 1-based index into names,
            // and 0 marks an empty slot.
            std::size_t slot = std::hash<std::string_view>()(name) & (size - 1);
            while (classes.table[slot] != 0 && classes.names[classes.table[slot] - 1] != name) {
                slot = (slot + 1) & (size - 1);
            }
            // A name already present is not added again, so duplicate class names take one entry.
            if (classes.table[slot] == 0) {
                classes.names.push_back(name);
                classes.table[slot] = static_cast<std::uint32_t>(classes.names.size());
            }
        }
        start = end + 1;
    }
    return classes;
}

bool MatchCache::ClassNames::Contains(std::string_view name) const {
    // An element without classes has an empty table and contains nothing.
    if (table.empty()) {
        return false;
    }
    const std::size_t mask = table.size() - 1;
    // Probing stops at the first empty slot. The table is always larger than the number of names,
    // so such a slot exists.
    for (std::size_t slot = std::hash<std::string_view>()(name) & mask; table[slot] != 0;
         slot = (slot + 1) & mask) {
        if (names[table[slot] - 1] == name) {
            return true;
        }
    }
    return false;
}

bool IsLink(const html::Element& element) {
    // Any a or area with an href counts as a link, whatever the value, even an empty one.
    return (element.name == "a" || element.name == "area") &&
           element.AttributeValue("href") != nullptr;
}

bool Matches(const ComplexSelector& selector, std::size_t element, const MatchContext& context) {
    // The entry point for a rule's own selectors. Because it is not in a list, the quirks-mode
    // hover rule applies and walks are not remembered.
    return MatchesIn(selector, element, context, false);
}

} // namespace tintory::selectors
