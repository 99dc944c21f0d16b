// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette_state.h"

#include <algorithm>
#include <tuple>

namespace tintory {
namespace {

auto Fields(const HoverStyle& s) {
    return std::tie(s.fontweight, s.textdec, s.sUL, s.sLT, s.sOL, s.sB, s.sN, s.nCSS, s.semicolon,
                    s.semicolon2);
}

} // namespace

bool SameColours(const ColourModel& a, const ColourModel& b) {
    for (const TargetInfo& target : kTargets) {
        for (const ChannelField field : target.fields) {
            if (a.*field != b.*field) {
                return false;
            }
        }
    }
    for (const ChannelInfo& channel : kChannels) {
        if (a.*channel.hoverHex != b.*channel.hoverHex) {
            return false;
        }
    }
    return true;
}

bool SameStyle(const HoverStyle& a, const HoverStyle& b) {
    return Fields(a) == Fields(b);
}

bool SameState(const PaletteState& a, const PaletteState& b) {
    return SameColours(a.colours, b.colours) && SameStyle(a.style, b.style);
}

PagePalette PaletteOf(const ColourModel& colours, const HoverStyle& style) {
    PagePalette palette;
    for (const Target target : kAllTargets) {
        palette.colours[TargetIndex(target)] = ColourOf(colours, target);
    }
    for (const DecorationInfo& decoration : kDecorations) {
        palette.decorations.*decoration.chosen = !(style.*decoration.field).empty();
    }
    if (style.fontweight.starts_with(kFontWeightPrefix)) {
        palette.weight = style.fontweight.substr(kFontWeightPrefix.size());
    }
    return palette;
}

PaletteState WithColour(PaletteState state, Target target, const Rgb& colour) {
    SetChannel(state.colours, target, Channel::Red, colour.red);
    SetChannel(state.colours, target, Channel::Green, colour.green);
    SetChannel(state.colours, target, Channel::Blue, colour.blue);
    return state;
}

PaletteState WithDefaultColours(PaletteState state) {
    ResetToDefaults(state.colours);
    return state;
}

HoverStyle StyleWith(const HoverStyle& from, const HoverDecorations& decorations,
                     std::string_view weight) {
    // Every click leaves each field holding its keyword exactly while its box is ticked, the
    // count equal to the ticked boxes, and (once the texts are made) the prefix and the
    // semicolon there exactly while one is.
    HoverStyle style;
    const bool none = decorations.none;
    for (const DecorationInfo& decoration : kDecorations) {
        const bool on = decoration.decoration == Decoration::None
                            ? none
                            : !none && decorations.*decoration.chosen;
        if (on) {
            style.*decoration.field = decoration.keyword;
            ++style.nCSS;
        }
    }
    if (style.nCSS != 0) {
        style.textdec = kTextDecorationPrefix;
    }
    NormaliseToCount(style);
    const bool offered = std::any_of(kWeights.begin(), kWeights.end(),
                                     [weight](const WeightInfo& w) { return w.text == weight; });
    if (weight.empty()) {
        // The weight list left with no entry chosen.
    } else if (offered) {
        WeightChosen(style, weight);
    } else {
        style.fontweight = from.fontweight;
        style.semicolon2 = from.semicolon2;
    }
    return style;
}

PaletteState WithPalette(const PaletteState& from, const PagePalette& palette) {
    PaletteState state = WithDefaultColours(from);
    for (const Target target : kAllTargets) {
        state = WithColour(std::move(state), target, palette.colours[TargetIndex(target)]);
    }
    state.style = StyleWith(from.style, palette.decorations, palette.weight);
    return state;
}

} // namespace tintory
