// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hover style state: the decoration and font weight of the one a:hover rule, and the style
// sheet text made from it and the hover colour. The fields are kept as the pieces of text that
// the rule line is built from, so that composing the rule is plain concatenation.
//
// What the model knows of one decoration is in one descriptor table, kDecorations: the fields
// and keywords of the rule. The window's check boxes for them are a table of the main window's.

#include "model/colour_targets.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tintory {

// The five decorations; "none" excludes the other four.
enum class Decoration { Underline, LineThrough, Overline, Blink, None };

inline constexpr std::string_view kTextDecorationPrefix = " text-decoration: ";
inline constexpr std::string_view kFontWeightPrefix = " font-weight: ";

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

// The decorations of the hover rule as plain choices, as a page gives them and the modern style
// sheet writes them. "none" is a choice of its own and excludes the four lines; all five off
// means that no decoration is chosen.
struct HoverDecorations {
    bool underline = false;
    bool lineThrough = false;
    bool overline = false;
    bool blink = false;
    bool none = false;
    friend bool operator==(const HoverDecorations&, const HoverDecorations&) = default;
};

struct DecorationInfo {
    Decoration decoration;
    std::string_view keyword;       // in the rule, with its trailing blank
    std::string HoverStyle::*field; // holds the keyword while the decoration is on
    bool HoverDecorations::*chosen; // the same decoration among the plain choices
};

// The keyword as CSS has it: without the blank the rule puts after it.
constexpr std::string_view CssKeyword(const DecorationInfo& decoration) {
    return decoration.keyword.substr(0, decoration.keyword.size() - 1);
}

// In the order of Decoration, which is the order of the keywords in the rule and of the boxes
// in the focus chain.
inline constexpr std::array kDecorations{
    DecorationInfo{.decoration = Decoration::Underline,
                   .keyword = "underline ",
                   .field = &HoverStyle::sUL,
                   .chosen = &HoverDecorations::underline},
    DecorationInfo{.decoration = Decoration::LineThrough,
                   .keyword = "line-through ",
                   .field = &HoverStyle::sLT,
                   .chosen = &HoverDecorations::lineThrough},
    DecorationInfo{.decoration = Decoration::Overline,
                   .keyword = "overline ",
                   .field = &HoverStyle::sOL,
                   .chosen = &HoverDecorations::overline},
    DecorationInfo{.decoration = Decoration::Blink,
                   .keyword = "blink ",
                   .field = &HoverStyle::sB,
                   .chosen = &HoverDecorations::blink},
    DecorationInfo{.decoration = Decoration::None,
                   .keyword = "none ",
                   .field = &HoverStyle::sN,
                   .chosen = &HoverDecorations::none},
};

constexpr const DecorationInfo& Describe(Decoration decoration) {
    return kDecorations[static_cast<std::size_t>(decoration)];
}

static_assert([] {
    for (std::size_t i = 0; i < kDecorations.size(); ++i) {
        if (static_cast<std::size_t>(kDecorations[i].decoration) != i) {
            return false;
        }
    }
    return true;
}());

struct WeightInfo {
    std::string_view text; // as the weight list offers it and the rule writes it
    bool regular = false;  // the weight of plain text: a hovered link in it looks no different
};

// The weight list's entries, in its order.
inline constexpr std::array kWeights{
    WeightInfo{.text = "normal", .regular = true},
    WeightInfo{.text = "bold"},
    WeightInfo{.text = "bolder"},
    WeightInfo{.text = "lighter"},
    WeightInfo{.text = "100"},
    WeightInfo{.text = "200"},
    WeightInfo{.text = "300"},
    WeightInfo{.text = "400", .regular = true},
    WeightInfo{.text = "500"},
    WeightInfo{.text = "600"},
    WeightInfo{.text = "700"},
    WeightInfo{.text = "800"},
    WeightInfo{.text = "900"},
};

// The order in which "none" switches the other four off; each runs its own handler.
inline constexpr std::array kNoneSwitchesOff{Decoration::Underline, Decoration::Overline,
                                             Decoration::Blink, Decoration::LineThrough};

// The field that holds a decoration's keyword while it is on, and is empty while it is off.
const std::string& DecorationField(const HoverStyle& style, Decoration decoration);

// For underline, line-through, overline and blink; "none" has its own operations below.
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

// What the rule does to a hovered link.
bool IsOn(const HoverStyle& style, Decoration decoration);
// A weight is chosen, and it is not the weight of plain text.
bool ChangesWeight(const HoverStyle& style);

// Makes the prefix and the semicolon follow the count: both empty while no decoration is on, the
// semicolon ";" while one is. The window runs it before every style sheet text it shows.
void NormaliseToCount(HoverStyle& style);

// The five lines of the style block, joined by CR LF, with none after the last: the rule of the
// style as NormaliseToCount leaves it, which this does not store.
std::string StyleSheetText(const HoverStyle& style, const ColourModel& colours);

} // namespace tintory
