// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hover style state: the decoration and font weight of the one a:hover rule, and the style
// sheet text made from it and the hover colour. The fields are kept as the pieces of text that
// the rule line is built from, so that composing the rule is plain concatenation.

#include "model/colour_targets.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tintory {

// The four decorations that can be on together; "none" excludes them all.
enum class Decoration { Underline, LineThrough, Overline, Blink };

inline constexpr std::string_view kTextDecorationPrefix = " text-decoration: ";
inline constexpr std::string_view kFontWeightPrefix = " font-weight: ";
inline constexpr std::string_view kNoneKeyword = "none ";

struct HoverStyle {
    std::string fontweight;
    std::string textdec;
    std::string sUL;
    std::string sLT;
    std::string sOL;
    std::string sB;
    std::string sN;
    std::uint8_t nCSS = 0;
    std::string semicolon;
    std::string semicolon2;
};

// The keyword of a decoration, with its trailing blank: "underline ", "line-through ", ...
std::string_view DecorationKeyword(Decoration decoration);
// The field that holds a decoration's keyword while it is on.
std::string& DecorationField(HoverStyle& style, Decoration decoration);

void DecorationOn(HoverStyle& style, Decoration decoration);
void DecorationOff(HoverStyle& style, Decoration decoration);
// Run after DecorationOn or DecorationOff: the prefix is there while the caller regenerates.
void PrefixCheck(HoverStyle& style);

// "None on" comes in two halves: the keyword first, then, once the caller has switched the other
// four off, their fields cleared and the count and prefix set.
void NoneOnBegin(HoverStyle& style);
void NoneOnEnd(HoverStyle& style);
void NoneOff(HoverStyle& style);

void WeightChosen(HoverStyle& style, std::string_view weight);

// Normalises the prefix and the semicolon to the count, then makes the five lines of the style
// block, joined by CR LF, with none after the last.
std::string StyleSheetText(HoverStyle& style, const ColourModel& colours);

} // namespace tintory
