// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Selectors Level 4 for the elements of a page: a rule's prelude parsed into complex selectors
// (section 4 syntax, 17 grammar), their specificity (16), and matching against the tree (the
// combinators of 15, and the simple selectors of 5 to 14) with the link and user-action states
// of the one link being looked at as a parameter, since that is what the palette's targets are.

#include "page_reading/css_syntax/css_syntax.h"
#include "page_reading/html/html.h"

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tintory::selectors {

// 16 Calculating a selector's specificity: (ids, classes and the like, types), compared in order.
struct Specificity {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    auto operator<=>(const Specificity&) const = default;
    Specificity& operator+=(const Specificity& other) {
        a += other.a;
        b += other.b;
        c += other.c;
        return *this;
    }
};

enum class Combinator { None, Descendant, Child, NextSibling, SubsequentSibling };

enum class PseudoClass {
    Root,
    Link,
    Visited,
    AnyLink,
    Hover,
    Active,
    Focus,
    FocusVisible,
    FocusWithin,
    Is,
    Where,
    Not,
    FirstChild,
    LastChild,
    OnlyChild,
    FirstOfType,
    LastOfType,
    OnlyOfType,
    NthChild,
    NthLastChild,
    NthOfType,
    NthLastOfType,
    Has,       // :has(), whose arguments each start with an anchor compound
    HasAnchor, // the element :has() is matched on, at the start of each of its arguments
    Always,    // a valid pseudo-class that holds for every element of a page like this (:defined)
    Never,     // a valid one that holds for none of the elements looked at (:checked, :empty)
};

struct ComplexSelector;

struct SimpleSelector {
    enum class Kind { Type, Universal, Id, Class, Attribute, PseudoClass, PseudoElement };
    Kind kind = Kind::Universal;
    std::string name;  // type, id, class or attribute name (type and attribute in lower case)
    std::string value; // of an attribute selector
    char op = 0;       // of an attribute selector: 0 (present), '=', '~', '|', '^', '$', '*'
    bool caseInsensitive = false;
    PseudoClass pseudo = PseudoClass::Never;
    // Of :is(), :where(), :not(), :has(), and the selectors after "of" in :nth-child() and
    // :nth-last-child().
    std::vector<ComplexSelector> arguments;
    // Of "&" in a nested rule: the parent rule's selectors, shared rather than copied, so that
    // nesting many levels deep stays as small as the sheet that wrote it.
    std::shared_ptr<const std::vector<ComplexSelector>> parentSelectors;
    int stepA = 0; // An+B of the :nth- pseudo-classes
    int stepB = 0;
};

struct CompoundSelector {
    std::vector<SimpleSelector> simples;
    Combinator combinator = Combinator::None; // between this compound and the one before it
};

struct ComplexSelector {
    std::vector<CompoundSelector> compounds; // left to right
    Specificity specificity;
};

// 4.1 A selector list; nothing when it is invalid, which drops the whole rule. The arguments of
// :is() and :where() are forgiving: an invalid one is left out. With parent (a nested rule's),
// "&" stands for :is(parent); without, "&" makes the selector invalid.
std::optional<std::vector<ComplexSelector>>
ParseSelectorList(std::span<const css::ComponentValue> prelude,
                  std::shared_ptr<const std::vector<ComplexSelector>> parent = nullptr);

// The states of the one link the reading looks at; every other link is unvisited, and no other
// element is under the pointer or pressed except the link's ancestors, as in a browser.
struct LinkState {
    std::size_t link = html::Element::kNoElement;
    bool visited = false;
    bool hover = false;  // the pointer over the link: it and its ancestors are :hover
    bool active = false; // pressed: it and its ancestors are :active
    bool focus = false;  // focused by the press: the link is :focus, its ancestors :focus-within
};

// What matching has found already in one link state: each :is(), :where(), :not() and "&"
// list on each element, and each element's classes, so that lists nested in one another and
// long class attributes are matched once per element rather than once per path to it.
class MatchCache {
public:
    std::optional<bool> Find(const void* list, std::size_t element) const;
    void Store(const void* list, std::size_t element, bool matches);
    // Where a walk over ancestors or earlier siblings for a compound of a selector inside a
    // list ended, from an element on: as a number the matcher gives its own meaning.
    std::optional<int> FindWalk(const void* selector, std::size_t compound,
                                std::size_t element) const;
    void StoreWalk(const void* selector, std::size_t compound, std::size_t element, int outcome);
    // Forgets what was matched, for another link state; keeps the classes and what was spent.
    void ForgetMatches();
    // Matching :has() and :nth-child(... of ...) looks at other elements than the one matched:
    // each look is spent from a budget that grows with the page, and once it is spent they no
    // longer match, so that no page makes matching superlinear.
    bool Spend(const html::Document& document, std::size_t looks);
    bool GaveUp() const { return gaveUp_; }
    // The end of the element's subtree in document order: its descendants are the elements
    // after it up to there.
    std::size_t SubtreeEnd(const html::Document& document, std::size_t element);
    // An element's class names (in lower case in quirks mode), each once: one text, views into
    // it and an open-addressing table of them, so that a class attribute of a million words
    // costs a few allocations and time linear in its length, not a million of each.
    struct ClassNames {
        std::string text;
        std::vector<std::string_view> names;
        std::vector<std::uint32_t> table; // 1 + the index in names; 0 where empty
        bool Contains(std::string_view name) const;
    };
    const ClassNames& Classes(const html::Document& document, std::size_t element);

private:
    struct KeyHash {
        std::size_t operator()(const std::pair<const void*, std::size_t>& key) const {
            return std::hash<const void*>()(key.first) ^ (key.second * 0x9E3779B97F4A7C15ULL);
        }
    };
    struct WalkKey {
        const void* selector;
        std::size_t compound;
        std::size_t element;
        bool operator==(const WalkKey&) const = default;
    };
    struct WalkHash {
        std::size_t operator()(const WalkKey& key) const {
            return std::hash<const void*>()(key.selector) ^ (key.compound * 0x85EBCA6BULL) ^
                   (key.element * 0x9E3779B97F4A7C15ULL);
        }
    };
    std::unordered_map<std::pair<const void*, std::size_t>, bool, KeyHash> lists_;
    std::unordered_map<WalkKey, int, WalkHash> walks_;
    std::unordered_map<std::size_t, ClassNames> classes_;
    std::vector<std::size_t> subtreeEnds_;
    std::size_t spent_ = 0;
    bool gaveUp_ = false;
};

struct MatchContext {
    const html::Document& document;
    LinkState state;
    MatchCache* cache = nullptr; // none: nothing is remembered, and :has() is not bounded
    // Inside :has(): the element it is matched on, and the budget each step is spent from.
    std::size_t hasAnchor = html::Element::kNoElement;
    MatchCache* budget = nullptr;
};

bool Matches(const ComplexSelector& selector, std::size_t element, const MatchContext& context);

// The link elements: a and area with an href attribute.
bool IsLink(const html::Element& element);

} // namespace tintory::selectors
