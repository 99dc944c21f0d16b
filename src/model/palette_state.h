// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window edits, as plain values: the colour model (the six targets and the hover
// hex texts) and the hover style state, as the window's fields hold them. The commands that set a
// whole palette (New, Open, Undo, Redo, a colour set from elsewhere, the contrast fixes) make the
// state they lead to with these functions, in one step, so that it is exactly what the controls'
// own cascades would leave.

#include "model/colour_targets.h"
#include "model/hover_style.h"
#include "model/page_palette.h"

#include <string_view>

namespace tintory {

struct PaletteState {
    ColourModel colours;
    HoverStyle style;
};

// All channels and the hover hex texts.
bool SameColours(const ColourModel& a, const ColourModel& b);
// All ten fields: the semicolons and the prefix as well as the keywords, so that a restored style
// also goes on from there as the one it restores would.
bool SameStyle(const HoverStyle& a, const HoverStyle& b);
bool SameState(const PaletteState& a, const PaletteState& b);

// The palette and the hover style as plain choices.
PagePalette PaletteOf(const ColourModel& colours, const HoverStyle& style);

// The state with one target's colour stored channel by channel, as the sliders store it.
PaletteState WithColour(PaletteState state, Target target, const Rgb& colour);

// The state with every target at its default colour and the hover style kept, as File > New
// leaves it.
PaletteState WithDefaultColours(PaletteState state);

// The hover style that clicks on the boxes and a choice in the weight list leave: exactly these
// decorations ticked ("none" alone where it is among them) and this weight chosen, none where
// empty. A weight that the list does not offer keeps the one the style had.
HoverStyle StyleWith(const HoverStyle& from, const HoverDecorations& decorations,
                     std::string_view weight);

// The state a page's palette gives: its six colours, its decorations and its weight, as New and
// then each value set through its control would leave it.
PaletteState WithPalette(const PaletteState& from, const PagePalette& palette);

} // namespace tintory
