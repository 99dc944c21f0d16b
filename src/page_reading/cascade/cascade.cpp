// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/cascade/cascade.h"
#include "text/ascii_text.h"

#include "page_reading/cascade/legacy_colour.h"
#include "page_reading/cascade/property_values.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <tuple>
#include <unordered_set>

namespace tintory::page_reading {
namespace {

using ascii::Lowered;

using css::ComponentValue;
using selectors::SimpleSelector;

// The part of Chromium's own style sheet (html.css) that colours links.
constexpr std::string_view kUserAgentSheet =
    "a:-webkit-any-link { color: -webkit-link }\n"
    "a:-webkit-any-link:active { color: -webkit-activelink }\n";

// The browser's link colours and the root's text colour, in its light and its dark scheme.
struct SchemeColours {
    Rgb link;
    Rgb visited;
    Rgb active;
    Rgb text;
};
// Members are in declaration order: link, visited, active, then text.
constexpr SchemeColours kLightColours{
    {0x00, 0x00, 0xEE}, {0x55, 0x1A, 0x8B}, {0xFF, 0x00, 0x00}, {0x00, 0x00, 0x00}};
constexpr SchemeColours kDarkColours{
    {0x9E, 0x9E, 0xFF}, {0xD0, 0xAD, 0xF0}, {0xFF, 0x9E, 0x9E}, {0xFF, 0xFF, 0xFF}};
const SchemeColours& ColoursOf(ColourScheme scheme) {
    // Every scheme other than Dark gets the light colours.
    return scheme == ColourScheme::Dark ? kDarkColours : kLightColours;
}

// The HTML standard, 4.2.5.3 (the color-scheme meta name): the first such meta element whose
// content is a valid color-scheme value gives the page's schemes.
std::optional<SchemeList> MetaSchemes(const html::Document& document) {
    for (const html::Element& element : document.elements) {
        // Meta elements inside a template are not part of the page, so they are skipped.
        if (element.name != "meta" || element.inTemplate) {
            continue;
        }
        const std::u32string* name = element.AttributeValue("name");
        const std::u32string* content = element.AttributeValue("content");
        // The name is matched after ASCII lowering, so "Color-Scheme" counts. The content is
        // handed to the parser as it is.
        if (name == nullptr || content == nullptr || Lowered(html::Utf8(*name)) != "color-scheme") {
            continue;
        }
        const css::ComponentValues value = css::ParseComponentValues(html::Utf8(*content));
        // A meta whose content is not a valid list does not stop the search; the next color-scheme
        // meta is tried.
        if (const std::optional<SchemeList> schemes = ColourSchemes(value)) {
            return schemes;
        }
    }
    return std::nullopt;
}

// A var() substitution that grows past this many values is taken as invalid, so that custom
// properties that each double the one before cannot fill the memory.
constexpr std::size_t kMostSubstitutedValues = 65536;

std::size_t CountValues(const css::ComponentValues& values) {
    // Counts values at every depth: a function holding two tokens counts as 3.
    std::size_t count = values.size();
    for (const ComponentValue& value : values) {
        count += CountValues(value.children);
    }
    return count;
}

// CSS Variables 1, 3 Using cascading variables: var() substitution. Nothing when a reference
// without fallback names a property that has no valid value, or the result grows too large.
std::optional<css::ComponentValues>
Substitute(std::span<const ComponentValue> values,
           const std::function<const css::ComponentValues*(const std::string&)>& lookup,
           std::size_t& budget, bool& gaveUp) {
    css::ComponentValues out;
    for (const ComponentValue& value : values) {
        // A bare var function token, rather than a parsed function block, is treated as a give-up.
        // This way it never passes through unsubstituted.
        if (value.kind == ComponentValue::Kind::Token && value.Is(CssTokenKind::Function) &&
            Lowered(value.token.value) == "var") {
            // Nested deeper than the parser builds: given up on, not read as text.
            gaveUp = true;
            return std::nullopt;
        }
        if (value.kind == ComponentValue::Kind::Function && Lowered(value.token.value) == "var") {
            const std::span<const ComponentValue> arguments = value.children;
            std::size_t at = 0;
            // Skips leading whitespace; the first real argument must be an identifier starting
            // with "--".
            while (at < arguments.size() && arguments[at].Is(CssTokenKind::Whitespace)) {
                ++at;
            }
            if (at >= arguments.size() || !arguments[at].Is(CssTokenKind::Ident) ||
                !arguments[at].token.value.starts_with("--")) {
                return std::nullopt;
            }
            const std::string name = arguments[at].token.value;
            ++at;
            while (at < arguments.size() && arguments[at].Is(CssTokenKind::Whitespace)) {
                ++at;
            }
            // After the name only a comma (opening the fallback) or the end may follow; any other
            // value makes the reference invalid.
            const bool hasFallback = at < arguments.size() && arguments[at].Is(CssTokenKind::Comma);
            if (!hasFallback && at < arguments.size()) {
                return std::nullopt;
            }
            if (const css::ComponentValues* found = lookup(name)) {
                // The whole nested size of the found value is charged against the budget before it
                // is copied. With 10 left and a value of 12, the substitution gives up.
                const std::size_t size = CountValues(*found);
                if (size > budget) {
                    gaveUp = true;
                    return std::nullopt;
                }
                budget -= size;
                out.insert(out.end(), found->begin(), found->end());
                continue;
            }
            if (!hasFallback) {
                return std::nullopt;
            }
            // The fallback is everything after the comma, substituted with the same budget, so
            // nested fallbacks share one limit.
            std::optional<css::ComponentValues> fallback =
                Substitute(arguments.subspan(at + 1), lookup, budget, gaveUp);
            if (!fallback) {
                return std::nullopt;
            }
            out.insert(out.end(), fallback->begin(), fallback->end());
            continue;
        }
        // A block or function with var() somewhere inside is rebuilt around its substituted
        // children, keeping its own token.
        if (value.kind != ComponentValue::Kind::Token && HoldsVar(value.children)) {
            std::optional<css::ComponentValues> inner =
                Substitute(value.children, lookup, budget, gaveUp);
            if (!inner) {
                return std::nullopt;
            }
            ComponentValue copy;
            copy.kind = value.kind;
            copy.token = value.token;
            copy.children = std::move(*inner);
            out.push_back(std::move(copy));
            continue;
        }
        // A value with no var() inside is copied whole at a cost of one.
        if (budget == 0) {
            gaveUp = true;
            return std::nullopt;
        }
        --budget;
        out.push_back(value);
    }
    return out;
}

// The key of a selector's rightmost compound, by which the rules are indexed.
std::string IndexKey(const selectors::ComplexSelector& selector, bool quirks) {
    // Takes the last compound, which requires the selector to have at least one. An id wins over a
    // class, and a class over a type, else "*". For example, "ul li.item#x" is indexed under "#x".
    // In quirks mode ids and classes are lowered, matching how Candidates builds the element's
    // keys.
    const selectors::CompoundSelector& last = selector.compounds.back();
    for (const SimpleSelector& simple : last.simples) {
        if (simple.kind == SimpleSelector::Kind::Id) {
            return "#" + (quirks ? Lowered(simple.name) : simple.name);
        }
    }
    for (const SimpleSelector& simple : last.simples) {
        if (simple.kind == SimpleSelector::Kind::Class) {
            return "." + (quirks ? Lowered(simple.name) : simple.name);
        }
    }
    for (const SimpleSelector& simple : last.simples) {
        if (simple.kind == SimpleSelector::Kind::Type) {
            return simple.name;
        }
    }
    return "*";
}

// Color, BackgroundColor, TextDecorationLine, FontWeight, ColorScheme
constexpr std::size_t kPropertyCount = 5;

} // namespace

// Cascade 5, 6 Cascade sorting order: origin and importance, then the style attribute, then
// layers, then specificity, then order of appearance.
struct Cascade::Key {
    // Keys compare member by member in this order through the defaulted <=>.
    int level = 0; // 0: the browser's, 1: the page's, 2: the page's !important
    // 1 for style-attribute declarations, which therefore beat every layer and specificity at the
    // same level.
    int styleAttribute = 0;
    // 0 for the browser's sheet, the presentational hints and the style attribute. Page rules use
    // rank + 1 when normal and layers − rank when important, which reverses the layer order for
    // important ones.
    std::size_t layer = 0;
    selectors::Specificity specificity;
    // Page rules use their rule's order + 1, so the hints at 0 sort before every page rule.
    std::size_t order = 0;
    auto operator<=>(const Key&) const = default;
};

struct Cascade::Candidate {
    // Null when no declaration was offered.
    const Declared* declared = nullptr;
    Key key;
    bool fromPage = false;
    std::size_t selector = 0; // of the rule's list, the one that matched
};

struct Cascade::Winners {
    std::array<Candidate, kPropertyCount> properties;
    Candidate userAgentColour; // what "revert" goes back to
    std::map<std::string, Candidate> customs;
    // Every declaration of each property, for "revert-layer" to go back to the layer below.
    std::array<std::vector<Candidate>, kPropertyCount> offered;

    // Picks the winner slot by property, or by name for custom properties.
    void Offer(const Declared& declared, const Key& key, bool fromPage, std::size_t selector = 0) {
        Candidate& slot = declared.property == Property::Custom
                              ? customs[declared.name]
                              : properties[static_cast<std::size_t>(declared.property)];
        // An equal key also replaces the winner, so the later offer wins ties. For example, two
        // declarations of the same property in one rule have identical keys, and the second one
        // wins.
        if (slot.declared == nullptr || !(key < slot.key)) {
            slot = {&declared, key, fromPage, selector};
        }
        // Custom properties have no "revert-layer" history; only the five tracked properties keep
        // every offer.
        if (declared.property != Property::Custom) {
            offered[static_cast<std::size_t>(declared.property)].push_back(
                {&declared, key, fromPage, selector});
        }
        // Keeps the winning browser-sheet colour declaration for "revert", under the same tie
        // rule.
        if (!fromPage && declared.property == Property::Color &&
            (userAgentColour.declared == nullptr || !(key < userAgentColour.key))) {
            userAgentColour = {&declared, key, false};
        }
    }

    // Set by Cascaded from the number of layer ranks; Below needs it to undo the reversal of
    // important layers.
    std::size_t layers = 0; // of the page's sheets

    // The winner of the property among the declarations of the layers below the candidate's
    // ("revert-layer"), as Chromium rolls back: layers in their order for normal declarations
    // whatever the candidate's importance, the declarations of either importance in them, the
    // body's presentational attributes below the first layer, the style attribute above the
    // unlayered rules, and the browser's own sheet below them all; none where nothing is below.
    Candidate Below(std::size_t property, const Candidate& candidate) const {
        const auto layerOf = [this](const Key& key) {
            // Maps an important layer back to the position of its normal counterpart. With 3
            // layers, rank 0 is keyed 3 − 0 = 3 when important, and 3 + 1 − 3 = 1 equals rank + 1
            // when normal. The style attribute is left unmapped.
            const std::size_t layer =
                key.level == 2 && key.styleAttribute == 0 ? layers + 1 - key.layer : key.layer;
            return std::tuple(key.level == 0 ? 0 : 1, key.styleAttribute, layer);
        };
        Candidate best;
        for (const Candidate& other : offered[property]) {
            // Only declarations strictly below the candidate's position count. Among those, the
            // full key decides, with later offers winning ties.
            if (layerOf(other.key) < layerOf(candidate.key) &&
                (best.declared == nullptr || !(other.key < best.key))) {
                best = other;
            }
        }
        return best;
    }
};

Cascade::Cascade(const html::Document& document, const GatheredSheets& sheets,
                 const ColourReader& readColour, ColourScheme preferred)
    : document_(document), sheets_(sheets), readColour_(readColour), preferred_(preferred),
      metaSchemes_(MetaSchemes(document)) {
    for (const css::Rule& rule : css::ParseStylesheet(kUserAgentSheet)) {
        StyleRule style;
        // The fixed sheet's rules keep their position in userAgent_ as their order.
        style.selectors = *selectors::ParseSelectorList(rule.prelude);
        style.declarations = DeclaredValues(rule.block, readColour_);
        style.order = userAgent_.size();
        userAgent_.push_back(std::move(style));
    }
    // The body element is read by index, so the document must have one.
    const html::Element& body = document_.elements[document_.body];
    const auto legacy = [&body](std::string_view attribute) -> std::optional<Rgb> {
        const std::u32string* value = body.AttributeValue(attribute);
        // A body attribute that is absent or does not parse as a legacy colour gives nothing.
        return value == nullptr ? std::nullopt : ParseLegacyColour(*value);
    };
    linkColours_ = {legacy("link"), legacy("vlink"), legacy("alink")};
    // Indices 0, 1 and 2 stand for link, vlink and alink, the same order LinkHint reads them in.
    // These hints serve only as the source of a link colour the body gave.
    for (std::size_t at = 0; at < linkHints_.size(); ++at) {
        linkHints_[at].attribute = std::array{"link", "vlink", "alink"}[at];
        linkHints_[at].element = document_.body;
    }
    for (const auto& [attribute, property] :
         {std::pair{"text", Property::Color}, std::pair{"bgcolor", Property::BackgroundColor}}) {
        // The body's text and bgcolor attributes become preset colour declarations for color and
        // background-color. A missing or unreadable attribute adds nothing.
        if (const std::optional<Rgb> colour = legacy(attribute)) {
            Declared hint;
            hint.property = property;
            hint.presetColour = colour;
            hint.attribute = attribute;
            hint.element = document_.body;
            hints_.push_back(hint);
        }
    }
    for (std::size_t rule = 0; rule < sheets_.rules.size(); ++rule) {
        if ((sheets_.rules[rule].schemes & SchemeBit(preferred_)) == 0) {
            continue; // under a media query that does not hold in this scheme
        }
        const std::vector<selectors::ComplexSelector>& list = sheets_.rules[rule].selectors;
        for (std::size_t selector = 0; selector < list.size(); ++selector) {
            // Each selector of a rule gets its own entry under its key. A class key is added to
            // classKeys_ only the first time it appears.
            const std::string key = IndexKey(list[selector], document_.quirks);
            auto& entries = index_[key];
            if (entries.empty() && key.starts_with(".")) {
                classKeys_.push_back(key);
            }
            entries.emplace_back(rule, selector);
        }
    }
}

const std::vector<std::pair<std::size_t, std::size_t>>& Cascade::Candidates(std::size_t element) {
    // Candidate lists are built once per element and kept; try_emplace reports whether this is the
    // first request.
    const auto [at, added] = candidates_.try_emplace(element);
    if (!added) {
        return at->second;
    }
    const html::Element& self = document_.elements[element];
    std::vector<std::string> keys{"*", self.name};
    if (const std::u32string* id = self.AttributeValue("id")) {
        const std::string text = html::Utf8(*id);
        keys.push_back("#" + (document_.quirks ? Lowered(text) : text));
    }
    if (self.AttributeValue("class") != nullptr) {
        // From the smaller side: the element's classes, or the rules' class keys.
        const selectors::MatchCache::ClassNames& classes = matchCache_.Classes(document_, element);
        // Takes whichever side is smaller. For example, an element with 2 classes against 50 rule
        // class keys produces just two lookups.
        if (classes.names.size() <= classKeys_.size()) {
            for (const std::string_view name : classes.names) {
                keys.push_back("." + std::string(name));
            }
        } else {
            for (const std::string& key : classKeys_) {
                if (classes.Contains(std::string_view(key).substr(1))) {
                    keys.push_back(key);
                }
            }
        }
    }
    std::unordered_set<std::string> seen;
    // seen keeps a key that appears twice, such as a class listed twice, from adding its rule
    // entries twice. A key is moved into seen only after it is found in the index.
    for (std::string& key : keys) {
        const auto found = index_.find(key);
        if (found != index_.end() && seen.insert(std::move(key)).second) {
            at->second.insert(at->second.end(), found->second.begin(), found->second.end());
        }
    }
    return at->second;
}

Cascade::Winners Cascade::Cascaded(std::size_t element, const selectors::MatchContext& context) {
    Winners winners;
    const std::size_t layers = sheets_.layerRanks.size();
    winners.layers = layers;
    for (const StyleRule& rule : userAgent_) {
        for (const selectors::ComplexSelector& selector : rule.selectors) {
            if (selectors::Matches(selector, element, context)) {
                for (const Declared& declared : rule.declarations) {
                    // Every matching selector of a browser rule offers the rule's declarations
                    // with its own specificity, and the highest key wins.
                    winners.Offer(declared, {0, 0, 0, selector.specificity, rule.order}, false);
                }
            }
        }
    }
    if (element == document_.body) {
        // Presentational hints: the page's, before every rule of it, below every layer.
        for (const Declared& hint : hints_) {
            // Hints are level 1 with a zero layer, specificity and order, so every page rule of
            // normal importance sorts above them.
            winners.Offer(hint, {1, 0, 0, {}, 0}, true);
        }
    }
    const html::Element& self = document_.elements[element];
    const std::vector<std::pair<std::size_t, std::size_t>>& candidates = Candidates(element);
    // A rule counts once, with the specificity of the most specific of its selectors that
    // match (Selectors 4, 16), however many of them do.
    std::map<std::size_t, selectors::Specificity> matched;
    std::map<std::size_t, std::size_t> matchedSelector;
    for (const auto& [ruleIndex, selectorIndex] : candidates) {
        const selectors::ComplexSelector& selector =
            sheets_.rules[ruleIndex].selectors[selectorIndex];
        // Once one selector of a rule has matched, a selector that is no more specific is not
        // tested at all.
        const auto already = matched.find(ruleIndex);
        if (already != matched.end() && !(already->second < selector.specificity)) {
            continue;
        }
        if (selectors::Matches(selector, element, context)) {
            matched[ruleIndex] = selector.specificity;
            matchedSelector[ruleIndex] = selectorIndex;
        }
    }
    // The map visits rules in index order; the order within each rule's declarations still decides
    // ties through Offer.
    for (const auto& [ruleIndex, specificity] : matched) {
        const StyleRule& rule = sheets_.rules[ruleIndex];
        const std::size_t rank = sheets_.layerRanks[rule.layer];
        for (const Declared& declared : rule.declarations) {
            // Layers count in reverse for important declarations.
            const Key cascadeKey{declared.important ? 2 : 1, 0,
                                 declared.important ? layers - rank : rank + 1, specificity,
                                 rule.order + 1};
            winners.Offer(declared, cascadeKey, true, matchedSelector[ruleIndex]);
        }
    }
    if (const std::u32string* style = self.AttributeValue("style")) {
        // The style attribute is parsed once per element and kept. Each of its declarations
        // records the element as its source.
        auto [at, added] = styleAttributes_.try_emplace(element);
        if (added) {
            at->second = DeclaredValues(css::ParseComponentValues(html::Utf8(*style)), readColour_,
                                        document_.quirks);
            for (Declared& declared : at->second) {
                declared.element = element;
            }
        }
        for (const Declared& declared : at->second) {
            // Zero layer, specificity and order: the styleAttribute field alone puts these above
            // every page rule of the same importance.
            winners.Offer(declared, {declared.important ? 2 : 1, 1, 0, {}, 0}, true);
        }
    }
    return winners;
}

ColourScheme Cascade::UsedScheme(const SchemeList& computed) const {
    // CSS Color Adjustment 1, 2.1: the preferred scheme where the element supports it, else the
    // one it supports; an element that names none is light.
    const SchemeList& schemes = computed.normal && metaSchemes_ ? *metaSchemes_ : computed;
    if (preferred_ == ColourScheme::Dark && schemes.dark) {
        return ColourScheme::Dark;
    }
    if (schemes.light) {
        return ColourScheme::Light;
    }
    return schemes.dark ? ColourScheme::Dark : ColourScheme::Light;
}

const Declared* Cascade::LinkHint(const ColourOfValue& colour, bool visitedLink) const {
    if (colour.kind == ColourOfValue::Kind::LinkColour) {
        // Gives the body-attribute hint only when the body set that link colour; otherwise null,
        // and the caller keeps the declaration as the source.
        if (visitedLink ? linkColours_.visited : linkColours_.link) {
            return &linkHints_[visitedLink ? 1 : 0];
        }
    } else if (colour.kind == ColourOfValue::Kind::ActiveLinkColour && linkColours_.active) {
        return &linkHints_[2];
    }
    return nullptr;
}

CustomValue Cascade::Substituted(const Declared& declared,
                                 const std::function<CustomValue(const std::string&)>& lookup) {
    // A few of the last outcomes are kept for each declaration: the same declaration on every
    // element of a deep tree mostly sees the same properties.
    constexpr std::size_t kKept = 4;
    // Outcomes are kept under the declaration's address, at most four of them, and the oldest is
    // dropped first.
    std::vector<Substitution>& kept = substitutions_[&declared];
    for (const Substitution& before : kept) {
        // A kept outcome is reused when every name it looked up now gives a value equal under ==
        // to the one recorded.
        const bool same =
            std::all_of(before.lookups.begin(), before.lookups.end(),
                        [&](const auto& looked) { return lookup(looked.first) == looked.second; });
        if (same) {
            return before.result;
        }
    }
    Substitution substitution;
    // Records every lookup, misses included, so a later reuse also checks that a missing property
    // is still missing.
    const auto recording = [&](const std::string& name) -> const css::ComponentValues* {
        CustomValue value = lookup(name);
        const css::ComponentValues* found = value.get();
        substitution.lookups.emplace_back(name, std::move(value));
        return found;
    };
    std::size_t budget = kMostSubstitutedValues;
    // substitutionGaveUp_ is set by any give-up and is never cleared here.
    if (std::optional<css::ComponentValues> values =
            Substitute(declared.value, recording, budget, substitutionGaveUp_)) {
        substitution.result = std::make_shared<const css::ComponentValues>(std::move(*values));
    }
    if (kept.size() == kKept) {
        kept.erase(kept.begin());
    }
    kept.push_back(substitution);
    // A null result marks the declaration as invalid at computed-value time; that outcome is kept
    // too.
    return substitution.result;
}

ComputedStyle Cascade::Compute(std::size_t element, const Winners& winners,
                               const ComputedStyle& parent, const selectors::LinkState& state) {
    ComputedStyle style;
    // Custom properties inherit; those the element declares are computed with their own
    // references, a cycle making every property in it invalid (CSS Variables 1, 2.3).
    // The same declarations over the same inherited properties come out the same: elements
    // that a rule like "*" gives the same custom properties share them with their parent.
    std::vector<const Declared*> declaredCustoms;
    // The list follows the map's name order, so the same set of declarations always produces the
    // same vector.
    for (const auto& [name, candidate] : winners.customs) {
        (void)name;
        declaredCustoms.push_back(candidate.declared);
    }
    // Which declaration gave each custom property here: the parent's, with the element's own
    // winners over them (Apply Colors to Page follows var() to its source).
    const auto sourcesOf = [&parent, &winners] {
        auto sources = parent.customSources ? std::make_shared<CustomSources>(*parent.customSources)
                                            : std::make_shared<CustomSources>();
        for (const auto& [name, candidate] : winners.customs) {
            (*sources)[name] = {candidate.declared, candidate.selector};
        }
        return sources;
    };
    // Outcomes are kept per inherited custom-property map, identified by its pointer.
    std::vector<CustomsOutcome>& outcomes = customsOutcomes_[parent.customs.get()];
    const auto known =
        std::find_if(outcomes.begin(), outcomes.end(), [&](const CustomsOutcome& outcome) {
            return outcome.declared == declaredCustoms;
        });
    if (winners.customs.empty()) {
        // With no custom declarations of its own, the element shares its parent's maps outright.
        style.customs = parent.customs;
        style.customSources = parent.customSources;
    } else if (known != outcomes.end()) {
        style.customs = known->customs;
        // The values are shared, but the sources are rebuilt: the same declarations may have
        // matched through different selectors.
        style.customSources = sourcesOf();
    } else {
        style.customSources = sourcesOf();
        auto customs = std::make_shared<CustomProperties>(*parent.customs);
        std::map<std::string, bool> done; // name -> valid
        std::vector<std::string> inProgress;
        std::set<std::string> cyclic;
        std::function<CustomValue(const std::string&)> resolve =
            [&](const std::string& name) -> CustomValue {
            // A name not declared here resolves to the parent's value, or to nothing.
            const auto declared = winners.customs.find(name);
            if (declared == winners.customs.end()) {
                const auto inherited = parent.customs->find(name);
                return inherited == parent.customs->end() ? nullptr : inherited->second;
            }
            if (const auto finished = done.find(name); finished != done.end()) {
                return finished->second ? customs->at(name) : nullptr;
            }
            // A name found while it is still in progress closes a cycle. Every name from its first
            // occurrence onward becomes invalid. For example, with --a: var(--b) and --b:
            // var(--a), resolving --a reaches --b, then --a again, so both are marked cyclic.
            const auto cycleStart = std::find(inProgress.begin(), inProgress.end(), name);
            if (cycleStart != inProgress.end()) {
                cyclic.insert(cycleStart, inProgress.end());
                return nullptr;
            }
            inProgress.push_back(name);
            const css::ComponentValues& value = declared->second.declared->value;
            CustomValue computed;
            switch (WideKeywordOf(value)) {
            // For custom properties these four keywords all give the parent's value, or nothing
            // when the parent has none.
            case WideKeyword::Inherit:
            case WideKeyword::Unset:
            case WideKeyword::Revert:
            case WideKeyword::RevertLayer: {
                const auto inherited = parent.customs->find(name);
                if (inherited != parent.customs->end()) {
                    computed = inherited->second;
                }
                break;
            }
            case WideKeyword::Initial:
                break;
            case WideKeyword::None:
                computed = Substituted(*declared->second.declared, resolve);
                break;
            }
            inProgress.pop_back();
            // A cyclic name stays invalid even after its substitution produced something.
            const bool valid = computed != nullptr && !cyclic.contains(name);
            done[name] = valid;
            if (valid) {
                (*customs)[name] = computed;
                return computed;
            }
            // Erasing removes the copy taken from the parent, so an invalid declaration does not
            // fall back to the inherited value.
            customs->erase(name);
            return nullptr;
        };
        for (const auto& [name, candidate] : winners.customs) {
            (void)candidate;
            resolve(name);
        }
        // An unchanged map keeps the parent's pointer, which lets children find the same entry in
        // customsOutcomes_.
        if (*customs == *parent.customs) {
            style.customs = parent.customs;
        } else {
            style.customs = std::move(customs);
        }
        constexpr std::size_t kKept = 4;
        if (outcomes.size() == kKept) {
            outcomes.erase(outcomes.begin());
        }
        // The outcome is recorded under the same parent pointer it was looked up by, dropping the
        // oldest of four.
        outcomes.push_back({parent.customs, std::move(declaredCustoms), style.customs});
    }

    const std::function<CustomValue(const std::string&)> lookup =
        [&style](const std::string& name) -> CustomValue {
        const auto found = style.customs->find(name);
        return found == style.customs->end() ? nullptr : found->second;
    };
    // The value with var() substituted; nothing when invalid at computed-value time, which
    // makes the property "unset".
    const auto valueOf = [&](const Candidate& candidate) -> std::optional<css::ComponentValues> {
        // Values without var() are returned as declared, without touching the substitution cache.
        if (!HoldsVar(candidate.declared->value)) {
            return candidate.declared->value;
        }
        const CustomValue value = Substituted(*candidate.declared, lookup);
        return value == nullptr ? std::nullopt : std::optional(*value);
    };
    // The declaration that applies where "revert-layer" goes back to the layers below.
    const auto effective = [&](std::size_t property) {
        Candidate candidate = winners.properties[property];
        while (candidate.declared != nullptr) {
            const std::optional<css::ComponentValues> value = valueOf(candidate);
            // Stops at the first value that is not revert-layer, including an invalid one. A
            // result with a null declaration means nothing is left below.
            if (!value || WideKeywordOf(*value) != WideKeyword::RevertLayer) {
                break;
            }
            candidate = winners.Below(property, candidate);
        }
        return candidate;
    };
    const bool isLink = selectors::IsLink(document_.elements[element]);
    // Only the link element itself counts as visited; its descendants do not.
    const bool visited = state.visited && element == state.link;
    // A colour with its alpha (none: transparent), and whether the page gave it.
    struct Painted {
        std::optional<Rgb> rgb;
        std::uint8_t alpha = 255;
        bool fromPage = false;
    };
    const auto colourOf = [&](const ColourOfValue& colour, bool fromPage, const Rgb& current,
                              std::uint8_t currentAlpha, bool currentFromPage) -> Painted {
        switch (colour.kind) {
        case ColourOfValue::Kind::Colour:
            return {colour.rgb, 255, fromPage};
        case ColourOfValue::Kind::SeeThrough:
            // A fully transparent colour gives no rgb at all.
            if (colour.alpha == 0) {
                return {std::nullopt, 0, fromPage};
            }
            return {colour.rgb, colour.alpha, fromPage};
        case ColourOfValue::Kind::CurrentColour:
            // currentcolor passes on the colour it refers to, with that colour's own page origin.
            if (currentAlpha == 0) {
                return {std::nullopt, 0, currentFromPage};
            }
            return {current, currentAlpha, currentFromPage};
        case ColourOfValue::Kind::LinkColour: {
            // A body attribute, when given, wins over the browser's link colour for the element's
            // scheme and makes the colour count as the page's.
            const std::optional<Rgb>& given =
                visited && isLink ? linkColours_.visited : linkColours_.link;
            return {given.value_or(visited && isLink ? ColoursOf(style.scheme).visited
                                                     : ColoursOf(style.scheme).link),
                    255, fromPage || given.has_value()};
        }
        case ColourOfValue::Kind::ActiveLinkColour:
            return {linkColours_.active.value_or(ColoursOf(style.scheme).active), 255,
                    fromPage || linkColours_.active.has_value()};
        }
        return {std::nullopt, 0, fromPage};
    };

    // color-scheme: inherited; it decides the scheme the element's colours are read in.
    style.colourSchemes = parent.colourSchemes;
    // Index 4 is color-scheme.
    if (const Candidate& schemes = winners.properties[4]; schemes.declared != nullptr) {
        const std::optional<css::ComponentValues> value = valueOf(schemes);
        // A value made invalid by substitution is treated as unset, which keeps the inherited
        // list.
        const WideKeyword wide = value ? WideKeywordOf(*value) : WideKeyword::Unset;
        if (wide == WideKeyword::Initial) {
            // initial gives an empty list, which UsedScheme reads as light. inherit, unset and
            // both reverts keep the parent's list.
            style.colourSchemes = {};
        } else if (wide == WideKeyword::None) {
            if (const std::optional<SchemeList> list = ColourSchemes(*value)) {
                style.colourSchemes = *list;
            }
        }
    }
    // Worked out before color, because "initial", currentcolor and the link colours all read the
    // scheme.
    style.scheme = UsedScheme(style.colourSchemes);

    // color: inherited; "currentcolor" in it is the parent's colour. The root's is the
    // browser's text colour in its scheme.
    style.color = parent.color;
    style.colorAlpha = parent.colorAlpha;
    style.colorFromPage = parent.colorFromPage;
    style.colorSource = parent.colorSource;
    // The root has no parent, so it starts from the scheme's text colour. Its page flag keeps the
    // default from the placeholder parent.
    if (document_.elements[element].parent == html::Element::kNoElement) {
        style.color = ColoursOf(style.scheme).text;
    }
    const std::function<void(const Candidate&)> computeColour = [&](const Candidate& candidate) {
        const ValueSource source{candidate.declared, candidate.selector};
        // A preset colour comes from the body's text attribute and is taken as it is.
        if (candidate.declared->presetColour) {
            style.color = *candidate.declared->presetColour;
            style.colorAlpha = 255;
            style.colorFromPage = true;
            style.colorSource = source;
            return;
        }
        const std::optional<css::ComponentValues> value = valueOf(candidate);
        if (!value) {
            return; // unset: inherited
        }
        switch (WideKeywordOf(*value)) {
        case WideKeyword::Inherit:
        case WideKeyword::Unset:
            return;
        case WideKeyword::Initial:
            // CanvasText, in the element's scheme.
            style.color = ColoursOf(style.scheme).text;
            style.colorAlpha = 255;
            style.colorFromPage = true;
            style.colorSource = source;
            return;
        case WideKeyword::Revert:
            // Only a page declaration reverts to the browser's winner. A browser declaration
            // saying revert keeps the inherited colour.
            if (candidate.fromPage && winners.userAgentColour.declared != nullptr) {
                computeColour(winners.userAgentColour);
            }
            return;
        case WideKeyword::RevertLayer:
            // Index 0 is color. Nothing below keeps the inherited colour.
            if (const Candidate below = winners.Below(0, candidate); below.declared != nullptr) {
                computeColour(below);
            }
            return;
        case WideKeyword::None:
            break;
        }
        const std::optional<ColourOfValue> colour = ColourValue(*value, readColour_, style.scheme);
        if (!colour) {
            return;
        }
        // currentcolor inside color refers to the parent's colour.
        const Painted painted = colourOf(*colour, candidate.fromPage, parent.color,
                                         parent.colorAlpha, parent.colorFromPage);
        // The source follows currentcolor back to the parent's source, or to the body attribute
        // when that gave the link colour.
        if (colour->kind == ColourOfValue::Kind::CurrentColour) {
            style.colorSource = parent.colorSource;
        } else if (const Declared* hint = LinkHint(*colour, isLink && visited)) {
            style.colorSource = {hint, 0};
        } else {
            style.colorSource = source;
        }
        // Transparent text keeps its channels, which no one sees.
        style.color = painted.rgb.value_or(colour->rgb);
        style.colorAlpha = painted.alpha;
        style.colorFromPage = painted.fromPage;
    };
    if (const Candidate& colour = winners.properties[0]; colour.declared != nullptr) {
        computeColour(colour);
    }

    // background-color: not inherited, transparent at first.
    if (const Candidate background = effective(1); background.declared != nullptr) {
        // The declaration is recorded as the source first; inherit, currentcolor and link hints
        // replace it below.
        style.backgroundSource = {background.declared, background.selector};
        if (background.declared->presetColour) {
            style.background = background.declared->presetColour;
            style.backgroundAlpha = 255;
            style.backgroundFromPage = true;
        } else if (const std::optional<css::ComponentValues> value = valueOf(background)) {
            const WideKeyword wide = WideKeywordOf(*value);
            // Only inherit and a plain value change the background; initial, unset and revert
            // leave it transparent.
            if (wide == WideKeyword::Inherit) {
                style.background = parent.background;
                style.backgroundAlpha = parent.backgroundAlpha;
                style.backgroundFromPage = parent.backgroundFromPage;
                style.backgroundSource = parent.backgroundSource;
            } else if (wide == WideKeyword::None) {
                std::optional<ColourOfValue> colour;
                // In the background shorthand only its colour part is read.
                if (background.declared->fromShorthand) {
                    if (const auto shorthand =
                            BackgroundShorthandColour(*value, readColour_, style.scheme)) {
                        colour = *shorthand;
                    }
                } else {
                    colour = ColourValue(*value, readColour_, style.scheme);
                }
                if (colour && colour->kind == ColourOfValue::Kind::CurrentColour) {
                    style.backgroundSource = style.colorSource;
                } else if (colour) {
                    if (const Declared* hint = LinkHint(*colour, isLink && visited)) {
                        style.backgroundSource = {hint, 0};
                    }
                }
                if (colour) {
                    // currentcolor here means this element's own computed colour.
                    const Painted painted = colourOf(*colour, background.fromPage, style.color,
                                                     style.colorAlpha, style.colorFromPage);
                    style.background = painted.rgb;
                    // A transparent result leaves no background, with alpha 255, and it does not
                    // count as the page's.
                    style.backgroundAlpha = painted.rgb ? painted.alpha : 255;
                    style.backgroundFromPage = painted.fromPage && painted.rgb.has_value();
                }
            }
        }
    }

    // text-decoration-line: not inherited; only what the page sets is kept.
    if (const Candidate lines = effective(2); lines.declared != nullptr && lines.fromPage) {
        HoverDecorations none;
        none.none = true;
        const std::optional<css::ComponentValues> value = valueOf(lines);
        const WideKeyword wide = value ? WideKeywordOf(*value) : WideKeyword::Unset;
        style.linesSource = {lines.declared, lines.selector};
        if (wide == WideKeyword::Inherit) {
            style.lines = parent.lines;
            style.linesSource = parent.linesSource;
        } else if (wide == WideKeyword::Initial || wide == WideKeyword::Unset) {
            style.lines = none;
        } else if (wide == WideKeyword::None) {
            // A value that DecorationLines cannot read also counts as "none".
            style.lines = DecorationLines(*value, lines.declared->fromShorthand, readColour_);
            if (!style.lines) {
                style.lines = none;
            }
        }
    }

    // font-weight: inherited.
    style.weight = parent.weight;
    style.weightFromPage = parent.weightFromPage;
    style.weightSource = parent.weightSource;
    if (const Candidate weight = effective(3); weight.declared != nullptr) {
        const std::optional<css::ComponentValues> value = valueOf(weight);
        const WideKeyword wide = value ? WideKeywordOf(*value) : WideKeyword::Unset;
        if (wide == WideKeyword::Initial) {
            // initial gives "normal". inherit, unset and revert keep the parent's weight.
            style.weight = "normal";
            style.weightFromPage = weight.fromPage;
            style.weightSource = {weight.declared, weight.selector};
        } else if (wide == WideKeyword::None) {
            if (const std::optional<std::string> text =
                    FontWeightValue(*value, weight.declared->fromShorthand)) {
                style.weight = *text;
                style.weightFromPage = weight.fromPage;
                style.weightSource = {weight.declared, weight.selector};
            }
        }
    }
    return style;
}

std::vector<ComputedStyle> Cascade::Chain(std::size_t element, const selectors::LinkState& state) {
    std::vector<std::size_t> chain;
    // Walks parent links up to the root, then reverses, so the styles are computed root first.
    for (std::size_t at = element; at != html::Element::kNoElement;
         at = document_.elements[at].parent) {
        chain.push_back(at);
    }
    std::reverse(chain.begin(), chain.end());
    // Matches are forgotten for each chain, since the link state may differ between calls.
    matchCache_.ForgetMatches();
    const selectors::MatchContext context{document_, state, &matchCache_};
    // A placeholder parent for the root, with empty custom-property maps, so Compute can always
    // dereference parent.customs.
    ComputedStyle root;
    root.customs = std::make_shared<CustomProperties>();
    root.customSources = std::make_shared<CustomSources>();
    std::vector<ComputedStyle> styles;
    styles.reserve(chain.size());
    for (const std::size_t at : chain) {
        const ComputedStyle& parent = styles.empty() ? root : styles.back();
        Winners winners = Cascaded(at, context);
        // The second cascade uses its own cache, so matches made under the visited state are not
        // reused. Colour (0), background (1) and colour-scheme (4) stay those of the visited
        // matching.
        if (state.visited && at == state.link) {
            // A browser takes only colours from rules that match a link as visited: its custom
            // properties, decorations and weight are those of the link matched as unvisited.
            unvisitedCache_.ForgetMatches();
            selectors::LinkState unvisited = state;
            unvisited.visited = false;
            Winners plain = Cascaded(at, {document_, unvisited, &unvisitedCache_});
            winners.customs = std::move(plain.customs);
            for (const std::size_t property : {std::size_t{2}, std::size_t{3}}) {
                winners.properties[property] = plain.properties[property];
                winners.offered[property] = std::move(plain.offered[property]);
            }
        }
        styles.push_back(Compute(at, winners, parent, state));
    }
    // One style per element of the chain, ordered from the root down to the requested element.
    return styles;
}

} // namespace tintory::page_reading
