// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window edits, as plain values: the colour model (the six targets and the hover
// hex texts) and the hover style state, as the window's fields hold them, and the page's dark
// scheme of the same six targets. The commands that set a
// whole palette (New, Open, Undo, Redo, a colour set from elsewhere, the contrast fixes) make the
// state they lead to with these functions, in one step, so that it is exactly what the controls'
// own cascades would leave.

#include "colour/css_colour.h"
#include "model/colour_targets.h"
#include "model/hover_style.h"
#include "model/page_palette.h"

#include <array>
#include <optional>
#include <string_view>

namespace tintory {

// A page's two colour schemes (Scheme::Light, Scheme::Dark): the light one, which the body tag and
// the hover block give and which a browser shows by default, and the dark one, which a browser
// shows where the visitor prefers dark. The colour texts are read for one of the same two.
using Scheme = ColourScheme;

// A colour of each target, by TargetIndex.
using SchemeColours = std::array<Rgb, kTargets.size()>;

struct PaletteState {
    ColourModel colours; // the light scheme
    HoverStyle style;    // the hover style of both schemes
    // The dark scheme; none: it follows the light one, as a page without a dark scheme does.
    std::optional<SchemeColours> dark;
};

// All channels and the hover hex texts.
bool SameColours(const ColourModel& a, const ColourModel& b);
// All ten fields: the semicolons and the prefix as well as the keywords, so that a restored style
// also goes on from there as the one it restores would.
bool SameStyle(const HoverStyle& a, const HoverStyle& b);
// The colours, the style, and the dark scheme, set or following, with its colours.
bool SameState(const PaletteState& a, const PaletteState& b);

// The colours of the light scheme; the dark scheme's where it is set, else the light ones.
SchemeColours LightColours(const PaletteState& state);
SchemeColours DarkColours(const PaletteState& state);
SchemeColours ColoursOf(const PaletteState& state, Scheme scheme);
Rgb ColourOf(const PaletteState& state, Scheme scheme, Target target);

// The state with the dark scheme set to these colours, as a command that makes a whole dark
// scheme leaves it.
PaletteState WithDarkColours(PaletteState state, const SchemeColours& colours);

// The palette and the hover style as plain choices.
PagePalette PaletteOf(const ColourModel& colours, const HoverStyle& style);

// The state with one target's colour stored channel by channel, as the sliders store it.
PaletteState WithColour(PaletteState state, Target target, const Rgb& colour);
// The same in either scheme. A colour that a following dark scheme shows already leaves it
// following: only a change sets the dark scheme apart from the light one.
PaletteState WithColour(PaletteState state, Scheme scheme, Target target, const Rgb& colour);
// One channel of one target in either scheme, as a slider stores it, on the same terms.
void SetChannel(PaletteState& state, Scheme scheme, Target target, Channel channel,
                ChannelValue value);

// The state with every target at its default colour, the dark scheme following the light one and
// the hover style kept, as File > New leaves it.
PaletteState WithDefaultColours(PaletteState state);

// The hover style that clicks on the boxes and a choice in the weight list leave: exactly these
// decorations ticked ("none" alone where it is among them) and this weight chosen, none where
// empty. A weight that the list does not offer keeps the one the style had.
HoverStyle StyleWith(const HoverStyle& from, const HoverDecorations& decorations,
                     std::string_view weight);

// The state a page's palette gives: its six colours, its decorations and its weight, as New and
// then each value set through its control would leave it. Its dark scheme follows the light one;
// a page's own dark scheme goes on with WithDarkColours, in the same change.
PaletteState WithPalette(const PaletteState& from, const PagePalette& palette);

} // namespace tintory
