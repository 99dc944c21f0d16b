// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values of the properties the palette is read from, as the CSS modules define their
// grammar: color and background-color (CSS Color 4), the background shorthand's colour (CSS
// Backgrounds 3), text-decoration-line and the text-decoration shorthand (CSS Text Decoration
// 3), font-weight and the font shorthand's weight (CSS Fonts 4); the CSS-wide keywords (CSS
// Cascade 5, 7.3) and whether a value holds var() (CSS Variables 1).

#include "model/hover_style.h"
#include "page_reading/cascade/colour_value.h"
#include "page_reading/css_syntax/css_syntax.h"

#include <optional>
#include <span>
#include <string>

namespace tintory::page_reading {

enum class WideKeyword { None, Inherit, Initial, Unset, Revert, RevertLayer };

WideKeyword WideKeywordOf(std::span<const css::ComponentValue> value);
bool HoldsVar(std::span<const css::ComponentValue> value);
// Whether each var() in the value is written as CSS Variables 1 has it: a custom property's
// name, then nothing or a comma and a fallback; a value with one that is not is invalid when it
// is parsed, as a browser has it, not only once substituted.
bool VarsWellFormed(std::span<const css::ComponentValue> value);

struct ColourOfValue {
    enum class Kind { Colour, SeeThrough, CurrentColour, LinkColour, ActiveLinkColour };
    Kind kind = Kind::Colour;
    Rgb rgb{0, 0, 0};
    std::uint8_t alpha = 255; // SeeThrough: as painted, 0 for transparent
};

// The hashless hex colour quirk of quirks mode (Quirks Mode 3.3), for color and
// background-color but not the background shorthand, as Chromium has it: a number, dimension
// or name of three or six hex digits is a hex colour, a number without its leading zeros and
// padded with zeros to six digits. Nothing where the value is not one.
std::optional<Rgb> QuirkyHexColour(std::span<const css::ComponentValue> value,
                                   const ColourReader& readColour);

// A <color>, with the browser's own -webkit-link and -webkit-activelink; nothing when it is none.
// The scheme is the element's used colour scheme.
std::optional<ColourOfValue> ColourValue(std::span<const css::ComponentValue> value,
                                         const ColourReader& readColour,
                                         ColourScheme scheme = ColourScheme::Light);

// The background shorthand: nothing when the value is invalid; else its colour, where it gives
// one (none: transparent, which the shorthand sets).
std::optional<std::optional<ColourOfValue>>
BackgroundShorthandColour(std::span<const css::ComponentValue> value,
                          const ColourReader& readColour,
                          ColourScheme scheme = ColourScheme::Light);

// text-decoration-line, or the lines the text-decoration shorthand sets ("none" where it names
// none); nothing when invalid.
std::optional<HoverDecorations> DecorationLines(std::span<const css::ComponentValue> value,
                                                bool shorthand, const ColourReader& readColour);

// color-scheme (CSS Color Adjustment 1, 2.1): normal, or the schemes it names (a list of names
// the browser does not know names neither); nothing when invalid. "only" changes nothing here.
struct SchemeList {
    bool normal = true;
    bool light = false;
    bool dark = false;
    friend bool operator==(const SchemeList&, const SchemeList&) = default;
};
std::optional<SchemeList> ColourSchemes(std::span<const css::ComponentValue> value);

// font-weight, or the weight the font shorthand sets ("normal" where it names none), as the
// keyword or the number written; nothing when invalid.
std::optional<std::string> FontWeightValue(std::span<const css::ComponentValue> value,
                                           bool shorthand);

} // namespace tintory::page_reading
