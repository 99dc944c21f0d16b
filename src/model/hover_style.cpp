// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/hover_style.h"

#include <algorithm>

namespace tintory {
namespace {

// Returns the writable string for a decoration through the member pointer in its kDecorations
// entry, so the HoverStyle field a decoration uses is whatever that table names.
std::string& FieldOf(HoverStyle& style, Decoration decoration) {
    return style.*Describe(decoration).field;
}

} // namespace

const std::string& DecorationField(const HoverStyle& style, Decoration decoration) {
    return style.*Describe(decoration).field;
}

void DecorationOn(HoverStyle& style, Decoration decoration) {
    // nCSS counts the decorations switched on. Neither this nor DecorationOff looks at the field's
    // previous content, so the count stays right only while On and Off alternate for each
    // decoration.
    FieldOf(style, decoration) = Describe(decoration).keyword;
    ++style.nCSS;
}

void DecorationOff(HoverStyle& style, Decoration decoration) {
    FieldOf(style, decoration).clear();
    --style.nCSS;
}

void PrefixCheck(HoverStyle& style) {
    if (style.textdec.empty()) {
        style.textdec = kTextDecorationPrefix;
    }
}

void NoneOnBegin(HoverStyle& style) {
    // Only the keyword is set here. The caller then switches the other four off through
    // DecorationOff, which lowers the count. For example, with underline and blink on the count
    // goes from 2 to 0, and NoneOnEnd then brings it to 1.
    FieldOf(style, Decoration::None) = Describe(Decoration::None).keyword;
}

void NoneOnEnd(HoverStyle& style) {
    for (Decoration decoration : kNoneSwitchesOff) {
        FieldOf(style, decoration).clear();
    }
    ++style.nCSS;
    // Unlike PrefixCheck, this sets the prefix whether or not it was already there.
    style.textdec = kTextDecorationPrefix;
}

void NoneOff(HoverStyle& style) {
    // Switching "none" off leaves no decoration on, so the count and prefix go straight back to
    // their empty state.
    FieldOf(style, Decoration::None).clear();
    style.nCSS = 0;
    style.textdec.clear();
}

void WeightChosen(HoverStyle& style, std::string_view weight) {
    style.fontweight = std::string(kFontWeightPrefix) + std::string(weight);
    // semicolon2 ends the colour or decoration part, so the font-weight declaration follows a ";".
    style.semicolon2 = ";";
}

bool IsOn(const HoverStyle& style, Decoration decoration) {
    return !DecorationField(style, decoration).empty();
}

bool ChangesWeight(const HoverStyle& style) {
    const std::string_view field = style.fontweight;
    if (!field.starts_with(kFontWeightPrefix)) {
        return false; // none chosen
    }
    const std::string_view chosen = field.substr(kFontWeightPrefix.size());
    const auto weight = std::find_if(kWeights.begin(), kWeights.end(),
                                     [chosen](const WeightInfo& w) { return w.text == chosen; });
    // A weight that is not in kWeights counts as a change. For example, "bold" gives true and
    // "400" gives false.
    return weight == kWeights.end() || !weight->regular;
}

void NormaliseToCount(HoverStyle& style) {
    if (style.nCSS == 0) {
        style.textdec.clear();
        style.semicolon.clear();
    } else {
        // With one or more decorations on, the semicolon becomes ";". With none, the prefix and
        // semicolon are emptied.
        style.semicolon = ";";
    }
}

std::string StyleSheetText(const HoverStyle& style, const ColourModel& colours) {
    const bool decorated = style.nCSS != 0;
    std::string rule = "a:hover { color: #";
    for (const ChannelInfo& channel : kChannels) {
        rule += colours.*channel.hoverHex;
    }
    // With underline and a bold weight chosen, the rule reads "a:hover { color: #…;
    // text-decoration: underline ; font-weight: bold}".
    if (decorated) {
        rule += ";";
        rule += style.textdec;
    }
    for (const DecorationInfo& decoration : kDecorations) {
        rule += style.*decoration.field;
    }
    rule += style.semicolon2;
    rule += style.fontweight;
    rule += "}";

    constexpr std::string_view kCrLf = "\r\n";
    std::string text = "<style type=\"text/css\">";
    for (std::string_view line : {std::string_view("<!--"), std::string_view(rule),
                                  std::string_view("-->"), std::string_view("</style>")}) {
        // The CR LF goes before each line rather than after it, so the text starts with the
        // opening tag and ends with "</style>".
        text += kCrLf;
        text += line;
    }
    return text;
}

} // namespace tintory
