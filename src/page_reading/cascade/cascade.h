// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// CSS Cascade 5 for the properties the palette is read from, over the browser's own sheet for
// links, the body's presentational attributes, the page's rules and style attributes: the
// cascaded value of each property (6 cascade sorting order), then its computed value
// (inheritance, the CSS-wide keywords of 7.3, and var() substitution of CSS Variables 1, 3).

#include "model/hover_style.h"
#include "page_reading/cascade/property_values.h"
#include "page_reading/cascade/style_sheets.h"
#include "page_reading/html/html.h"
#include "page_reading/selectors/selectors.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tintory::page_reading {

// Values are shared between an element and those that inherit them, and between elements whose
// substitutions come out the same, so that deep trees of custom properties cost no copies.
using CustomValue = std::shared_ptr<const css::ComponentValues>;
using CustomProperties = std::map<std::string, CustomValue>;

// The declaration that decided a value, and which selector of its rule's list matched; none
// where the value is the initial one.
struct ValueSource {
    const Declared* declared = nullptr;
    std::size_t selector = 0;
};
using CustomSources = std::map<std::string, ValueSource>;

struct ComputedStyle {
    SchemeList colourSchemes;                  // computed color-scheme: inherited
    ColourScheme scheme = ColourScheme::Light; // the used colour scheme
    Rgb color{0, 0, 0};
    std::uint8_t colorAlpha = 255; // as painted; below 255 the text is see-through
    bool colorFromPage = false;
    std::optional<Rgb> background;      // none: transparent
    std::uint8_t backgroundAlpha = 255; // of a background that is set: above 0
    bool backgroundFromPage = false;
    std::optional<HoverDecorations> lines; // set by the page on this element
    std::string weight = "normal";
    bool weightFromPage = false;
    std::shared_ptr<const CustomProperties> customs; // valid ones only
    // Where the values came from, for a command that changes them in the page.
    ValueSource colorSource;
    ValueSource backgroundSource;
    ValueSource linesSource;
    ValueSource weightSource;
    std::shared_ptr<const CustomSources> customSources; // by name, those that apply here
};

// The colours the body's link, vlink and alink attributes give the browser's link colours.
struct BodyLinkColours {
    std::optional<Rgb> link;
    std::optional<Rgb> visited;
    std::optional<Rgb> active;
};

class Cascade {
public:
    // In a browser that prefers the given colour scheme: the rules that apply in it, and the
    // page's elements' used colour schemes.
    Cascade(const html::Document& document, const GatheredSheets& sheets,
            const ColourReader& readColour, ColourScheme preferred = ColourScheme::Light);

    // The computed styles from the html element down to element, in the given link state.
    std::vector<ComputedStyle> Chain(std::size_t element, const selectors::LinkState& state);

    // Whether a var() substitution was given up on, its values nested too deep or too many;
    // and whether matching gave up on :has() or :nth-child(... of ...).
    bool SubstitutionGaveUp() const { return substitutionGaveUp_; }
    bool MatchingGaveUp() const { return matchCache_.GaveUp() || unvisitedCache_.GaveUp(); }

private:
    struct Key;
    struct Candidate;
    struct Winners;

    // One outcome of a substitution, and the properties it looked up, in the order it did.
    struct Substitution {
        std::vector<std::pair<std::string, CustomValue>> lookups;
        CustomValue result;
    };

    // The declared value with var() substituted, or none when it is invalid at computed-value
    // time; the same value again when the properties it looked up are the same as before.
    CustomValue Substituted(const Declared& declared,
                            const std::function<CustomValue(const std::string&)>& lookup);
    Winners Cascaded(std::size_t element, const selectors::MatchContext& context);
    // The body's attribute a link colour keyword takes its colour from, if it gives one.
    const Declared* LinkHint(const ColourOfValue& colour, bool visitedLink) const;
    // The page's rules that may match the element, by the keys of their rightmost compounds.
    const std::vector<std::pair<std::size_t, std::size_t>>& Candidates(std::size_t element);
    ComputedStyle Compute(std::size_t element, const Winners& winners, const ComputedStyle& parent,
                          const selectors::LinkState& state);

    // The used colour scheme of an element with these computed schemes.
    ColourScheme UsedScheme(const SchemeList& schemes) const;

    const html::Document& document_;
    const GatheredSheets& sheets_;
    ColourReader readColour_;
    ColourScheme preferred_;
    // The page's <meta name="color-scheme">: the schemes of an element whose color-scheme is
    // normal.
    std::optional<SchemeList> metaSchemes_;
    std::vector<StyleRule> userAgent_;
    BodyLinkColours linkColours_;
    std::vector<Declared> hints_; // the body's presentational colours
    // The body's link, vlink and alink attributes, as where a link colour came from.
    std::array<Declared, 3> linkHints_;
    std::map<std::size_t, std::vector<Declared>> styleAttributes_;
    // The page's rules by the key of their rightmost compound (#id, .class, type, or *), each
    // with the selector of the rule's list that has that key.
    std::unordered_map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> index_;
    // The custom properties a set of declarations gave over the parent's, by the parent's.
    struct CustomsOutcome {
        std::shared_ptr<const CustomProperties> parent; // kept, so that its address stays its own
        std::vector<const Declared*> declared;
        std::shared_ptr<const CustomProperties> customs;
    };
    std::map<const CustomProperties*, std::vector<CustomsOutcome>> customsOutcomes_;
    std::vector<std::string> classKeys_; // the keys of index_ that are classes
    std::map<const Declared*, std::vector<Substitution>> substitutions_;
    std::map<std::size_t, std::vector<std::pair<std::size_t, std::size_t>>> candidates_;
    selectors::MatchCache matchCache_;
    // For the visited link matched as an unvisited one, which gives it all but its colours.
    selectors::MatchCache unvisitedCache_;
    bool substitutionGaveUp_ = false;
};

} // namespace tintory::page_reading
