// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The style rules a page applies, gathered from its sheets in the order of appearance the
// cascade needs: <style> and <link rel="stylesheet"> elements in document order, an @import's
// sheet where the @import stands, @media and @supports blocks whose condition holds, and each
// rule with the cascade layer it belongs to and the colour schemes it applies in. Only the
// declarations of the properties the palette is read from (and color-scheme, which decides how
// they are read) are kept, with their shorthands expanded.

#include "page_reading/cascade/page_source.h"
#include "page_reading/css_syntax/css_syntax.h"
#include "page_reading/html/html.h"
#include "page_reading/selectors/selectors.h"

#include <optional>
#include <string>
#include <vector>

namespace tintory::page_reading {

enum class Property { Color, BackgroundColor, TextDecorationLine, FontWeight, ColorScheme, Custom };

inline constexpr std::size_t kNoSheet = static_cast<std::size_t>(-1);

// The colour schemes of the browser a rule applies in, as the media queries around it decide.
inline constexpr unsigned kLightScheme = 1;
inline constexpr unsigned kDarkScheme = 2;
inline constexpr unsigned kBothSchemes = kLightScheme | kDarkScheme;
constexpr unsigned SchemeBit(ColourScheme scheme) {
    return scheme == ColourScheme::Dark ? kDarkScheme : kLightScheme;
}

struct Declared {
    Property property = Property::Color;
    std::string name; // of a custom property, "--" and all
    css::ComponentValues value;
    bool important = false;
    bool fromShorthand = false;      // the value is the shorthand's whole value
    std::optional<Rgb> presetColour; // a presentational attribute's colour, read already
    // Where it was written, for a command that changes it in the page: the sheet (an index into
    // GatheredSheets::origins; kNoSheet for the browser's own rules, a presentational attribute
    // and a style attribute), the rule (an index into GatheredSheets::rules), the style
    // attribute's element, the presentational attribute's name, and the value's bytes in the
    // text of its sheet or attribute.
    std::size_t sheet = kNoSheet;
    std::size_t rule = kNoSheet;
    std::size_t element = kNoSheet;
    std::string attribute;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

struct StyleRule {
    std::vector<selectors::ComplexSelector> selectors;
    std::vector<Declared> declarations;
    std::size_t layer = 0;        // 0: not in a layer
    std::size_t order = 0;        // of appearance, over all sheets
    std::size_t sheet = kNoSheet; // where it is written, in GatheredSheets::origins
    unsigned schemes = kBothSchemes;
    // The text of each selector of its list as written, or none for a rule nested in another.
    std::vector<std::string> selectorTexts;
};

// The sheet a rule was written in: a <style> element of the page, or a file (linked, imported,
// or the style sheet opened on its own) read as text in the encoding a browser reads it in.
struct SheetOrigin {
    std::size_t element = kNoSheet; // of a <style>; kNoSheet for a file
    std::string path;               // of a file
};

// The declarations of a property list (a rule's block or a style attribute) that the reading
// uses, each checked as a browser checks it when its value holds no var(); with quirks, as a
// page in quirks mode has them.
std::vector<Declared> DeclaredValues(std::span<const css::ComponentValue> block,
                                     const ColourReader& readColour, bool quirks = false);
std::vector<Declared> DeclaredValues(std::vector<css::Declaration> declarations,
                                     const ColourReader& readColour, bool quirks = false);

struct GatheredSheets {
    std::vector<StyleRule> rules;
    // By layer: its place among the layers for normal declarations; the unlayered styles (layer
    // 0) come last. For important declarations the order is the reverse.
    std::vector<std::size_t> layerRanks;
    // Each sheet named once, the first few only; the counts say how many more there were.
    std::vector<std::string> read;
    std::vector<SkippedSheet> skipped;
    std::vector<SheetOrigin> origins;
    // By layer: its full name ("a.b"); empty for the unlayered styles and anonymous layers.
    std::vector<std::string> layerNames;
    std::size_t moreRead = 0;
    std::size_t moreSkipped = 0;
    // Some rule applies in one colour scheme only, or some declaration sets color-scheme: the
    // page may show otherwise in a dark browser than in a light one.
    bool schemeDependent = false;
    bool nestingTooDeep = false; // a rule nested deeper than the reader expands was left out
};

// How many sheets read and skipped are named at most, and how long a name is shown.
inline constexpr std::size_t kMostNamedSheets = 8;
inline constexpr std::size_t kLongestSheetName = 80;

// A sheet that is given rather than linked (a .css file opened on its own) comes first.
GatheredSheets GatherSheets(const html::Document& document, const PageSource& source,
                            const std::string* givenSheet = nullptr,
                            const std::string& givenName = {});

// A linked sheet's address as a file path, resolved against the page's folder as a file: URL
// would be, with the query and fragment dropped and %-escapes decoded; or the reason it is no
// local file ("it is a network address, which is not fetched").
struct ResolvedAddress {
    std::string path;
    std::optional<std::string> failure;
};
ResolvedAddress ResolveSheetAddress(std::string_view address, const std::string& folder);

} // namespace tintory::page_reading
