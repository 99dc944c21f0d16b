// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette_state.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tintory {
namespace {

// Ties the ten fields as references, so that == on two tuples compares every field in this order.
auto Fields(const HoverStyle& s) {
    return std::tie(s.fontweight, s.textdec, s.sUL, s.sLT, s.sOL, s.sB, s.sN, s.nCSS, s.semicolon,
                    s.semicolon2);
}

} // namespace

// Compares each target's channel fields through their member pointers, then each channel's hover
// hex text. It stops at the first difference.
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
    // A set dark scheme and a following one differ even when their colours match, because the
    // optional values are compared as they are.
    return SameColours(a.colours, b.colours) && SameStyle(a.style, b.style) && a.dark == b.dark;
}

SchemeColours LightColours(const PaletteState& state) {
    SchemeColours colours{};
    for (const Target target : kAllTargets) {
        colours[TargetIndex(target)] = ColourOf(state.colours, target);
    }
    return colours;
}

SchemeColours DarkColours(const PaletteState& state) {
    // A dark scheme that follows the light one shows exactly the light colours.
    return state.dark ? *state.dark : LightColours(state);
}

SchemeColours ColoursOf(const PaletteState& state, Scheme scheme) {
    return scheme == Scheme::Dark ? DarkColours(state) : LightColours(state);
}

// Reads a single colour without building the whole array. This is the light model's colour unless
// a dark scheme is set and asked for.
Rgb ColourOf(const PaletteState& state, Scheme scheme, Target target) {
    if (scheme == Scheme::Dark && state.dark) {
        return (*state.dark)[TargetIndex(target)];
    }
    return ColourOf(state.colours, target);
}

PaletteState WithDarkColours(PaletteState state, const SchemeColours& colours) {
    state.dark = colours;
    return state;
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

// Stores red, then green, then blue through SetChannel, in the same order the sliders store them.
PaletteState WithColour(PaletteState state, Target target, const Rgb& colour) {
    SetChannel(state.colours, target, Channel::Red, colour.red);
    SetChannel(state.colours, target, Channel::Green, colour.green);
    SetChannel(state.colours, target, Channel::Blue, colour.blue);
    return state;
}

PaletteState WithColour(PaletteState state, Scheme scheme, Target target, const Rgb& colour) {
    if (scheme == Scheme::Light) {
        return WithColour(std::move(state), target, colour);
    }
    // For example, with the dark scheme following and light Link at {0,0,238}, setting dark Link
    // to {0,0,238} leaves dark unset. Any other colour copies all the shown dark colours, and then
    // replaces just this one.
    if (ColourOf(state, Scheme::Dark, target) != colour) {
        state.dark = DarkColours(state);
        (*state.dark)[TargetIndex(target)] = colour;
    }
    return state;
}

void SetChannel(PaletteState& state, Scheme scheme, Target target, Channel channel,
                ChannelValue value) {
    if (scheme == Scheme::Light) {
        SetChannel(state.colours, target, channel, value);
        return;
    }
    // Starts from the colour the dark scheme shows now and replaces one channel through a
    // conditional lvalue. WithColour then keeps the rule that an unchanged colour leaves the dark
    // scheme following.
    Rgb colour = ColourOf(state, Scheme::Dark, target);
    (channel == Channel::Red     ? colour.red
     : channel == Channel::Green ? colour.green
                                 : colour.blue) = value;
    state = WithColour(std::move(state), Scheme::Dark, target, colour);
}

PaletteState WithDefaultColours(PaletteState state) {
    ResetToDefaults(state.colours);
    // Clearing the dark scheme makes it follow the fresh defaults; the hover style is left alone.
    state.dark.reset();
    return state;
}

HoverStyle StyleWith(const HoverStyle& from, const HoverDecorations& decorations,
                     std::string_view weight) {
    // Every click leaves each field holding its keyword exactly while its box is ticked, the
    // count equal to the ticked boxes, and (once the texts are made) the prefix and the
    // semicolon there exactly while one is.
    HoverStyle style;
    // A ticked "none" wins: only the None decoration is on, whatever else is ticked.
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
    // The text-decoration prefix is set only when at least one keyword is on.
    if (style.nCSS != 0) {
        style.textdec = kTextDecorationPrefix;
    }
    NormaliseToCount(style);
    // Tests whether the weight is one of the texts in kWeights.
    const bool offered = std::any_of(kWeights.begin(), kWeights.end(),
                                     [weight](const WeightInfo& w) { return w.text == weight; });
    if (weight.empty()) {
        // The weight list left with no entry chosen.
    } else if (offered) {
        WeightChosen(style, weight);
    } else {
        // A weight the list does not offer copies both fontweight and semicolon2 from the earlier
        // style, so the two stay consistent with each other.
        style.fontweight = from.fontweight;
        style.semicolon2 = from.semicolon2;
    }
    return style;
}

PaletteState WithPalette(const PaletteState& from, const PagePalette& palette) {
    // Starting from the defaults also resets the dark scheme, so the result's dark scheme follows
    // the light one.
    PaletteState state = WithDefaultColours(from);
    for (const Target target : kAllTargets) {
        // Each colour goes through the channel-by-channel path, leaving the fields exactly as the
        // sliders would.
        state = WithColour(std::move(state), target, palette.colours[TargetIndex(target)]);
    }
    state.style = StyleWith(from.style, palette.decorations, palette.weight);
    return state;
}

} // namespace tintory
