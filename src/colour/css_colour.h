// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one reader of CSS colour texts: the <color> grammar of CSS Color 4 as Chromium reads and
// paints it, turned into the 8-bit sRGB colour that Chromium shows on an sRGB screen.
//
//   - hex colours (#RGB, #RGBA, #RRGGBB, #RRGGBBAA), the named colours and the system colours
//     (of the colour scheme asked for), in any case;
//   - rgb()/rgba() and hsl()/hsla() in the comma syntax and the blank syntax (with "none");
//   - hwb(), lab(), lch(), oklab(), oklch(), and color() with the predefined spaces;
//   - hues as numbers or in deg, grad, rad and turn;
//   - calc(), min(), max() and clamp() in place of any number;
//   - color-mix(), relative colours ("rgb(from ...)" and the other functions, with their channel
//     keywords) and light-dark(), which gives the colour of the scheme asked for.
//
// The text is tokenized as CSS does it (comments, escapes, numbers with exponents) and a function
// left open at the end of the text is closed, as a browser closes it. A colour outside sRGB is
// clipped channel by channel after conversion, which is what Chromium paints (it does not apply
// CSS gamut mapping when it draws on an sRGB screen). Not read: the other math functions
// (round(), sin(), ...) and var(). A mix or relative colour made from currentcolor is no colour
// here: what it paints depends on the text colour around it.

#include "colour/srgb.h"
#include "page_reading/css_syntax/css_tokens.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tintory {

enum class CssColourVerdict : std::uint8_t {
    Opaque,       // colour holds what is painted
    SeeThrough,   // transparent, or an alpha that Chromium does not paint as fully opaque
    CurrentColor, // currentcolor: the colour of the text, none of its own
    WideKeyword,  // inherit, initial, unset, revert, revert-layer
    NotAColour,
};

struct CssColourReading {
    CssColourVerdict verdict = CssColourVerdict::NotAColour;
    Rgb colour{0, 0, 0};
    // Opaque and SeeThrough: the alpha in the 8 bits Chromium paints with (0: transparent).
    std::uint8_t alpha = 255;
    // CurrentColor and WideKeyword: the keyword in lower case.
    std::string keyword;
};

// Which of a page's two colour schemes a text is read for: light-dark() takes its first colour
// in the light scheme and its second in the dark one, and the system colours are the browser's
// of that scheme.
enum class ColourScheme : std::uint8_t { Light, Dark };

CssColourReading ReadCssColour(std::string_view text, ColourScheme scheme = ColourScheme::Light);

// A declaration's value as component tokens (after var() substitution, say). Whitespace at
// either end is ignored; any other token beside the one colour makes it no colour.
CssColourReading ReadCssColour(std::span<const CssToken> value,
                               ColourScheme scheme = ColourScheme::Light);

// Only an opaque colour, for callers that want nothing else.
std::optional<Rgb> OpaqueCssColour(std::string_view text,
                                   ColourScheme scheme = ColourScheme::Light);

// The named colours of CSS Color 4 (without transparent), in alphabetical order.
std::span<const std::pair<std::string_view, Rgb>> CssNamedColours();

// The colour of a named colour given in lower case, if it is one.
std::optional<Rgb> CssNamedColour(std::string_view lowerCaseName);

} // namespace tintory
