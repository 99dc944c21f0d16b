// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a page file says about the palette, read the way a browser reads it, without fetching or
// running anything:
//
// - The <body> start tag's bgcolor, text, link, vlink and alink attributes (any case, quoted
//   either way or not at all), each read by the HTML standard's rules for parsing a legacy colour
//   value, so odd strings give the colour a browser shows ("chucknorris" is #C00000). As in an
//   HTML parser, a later <body> tag only adds attributes the first did not have, and the first of
//   two same-named attributes counts.
// - The <style> elements (those of type text/css, for all media or the screen), and the body
//   tag's style attribute: declarations of rules whose selector, or one selector of a group, is
//   body (color, background-color, background when it is one colour alone), a:link, a:visited,
//   a:active (color), or a:hover (color, text-decoration, text-decoration-line, and font-weight
//   with a value of the weight list). Colours are #RGB, #RRGGBB (also with an opaque alpha digit
//   pair), rgb() or rgba() with numbers or percentages, clamped, in comma or space syntax, and
//   CSS colour names. A style rule wins over the body tag's attribute; among style declarations
//   !important wins, then the style attribute, then the later one. Comments, <!-- --> wrappers,
//   at-rules (@media blocks included) and all other selectors are passed over, and so is a value
//   that cannot be taken as a palette value (inherit, var(), transparent, a translucent colour).
//
// Character references in attribute values are decoded where they are numeric or one of &amp;
// &lt; &gt; &quot; &apos;. A page in valid UTF-8 counts its characters as UTF-8 (that matters to
// odd legacy colour strings only); any other page is read as 8-bit text, one byte a character. A
// page that starts with a UTF-16 byte-order mark is read as UTF-16.

#include "model/page_palette.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintory {

inline constexpr std::size_t kMaxPageBytes = 1'048'576;

enum class PageProblem {
    TooLarge,  // over kMaxPageBytes
    NotText,   // holds a NUL character, as binary files do
    NoColours, // says nothing about any of the six colours
};

// Each value the page sets; nothing where it is silent.
struct PageReading {
    std::optional<PageProblem> problem; // set: the page is refused, nothing else is set
    std::array<std::optional<Rgb>, kTargets.size()> colours{}; // by TargetIndex
    std::optional<HoverDecorations> decorations;               // never all off
    std::optional<std::string> weight;                         // the text of one of kWeights
    friend bool operator==(const PageReading&, const PageReading&) = default;
};

PageReading ReadPage(std::string_view bytes);

// Why a page is refused, to follow the file's name: "it is not a text file".
std::string_view PageProblemText(PageProblem problem);

// For the status line: how many colours were found, which targets the page left unsaid (in the
// order of kAllTargets), and whether it set a decoration or a weight.
std::size_t FoundColourCount(const PageReading& reading);
std::vector<Target> MissingTargets(const PageReading& reading);
bool HasHoverStyle(const PageReading& reading);

} // namespace tintory
