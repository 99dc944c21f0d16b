// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the contrast check's Fix and Fix All choose, as plain values: which rows are fixed, in
// which order, and the colour each fix gives. A fix changes the row's first colour (never the
// Background, on which five rows depend) to the nearest lightness at which every row that colour
// is in passes AA, else at which the row passes alone (colour/contrast_fix.h). With a
// colour-vision view chosen, a fix passes both for normal vision and for the view; where nothing
// passes the row for both, it passes for normal vision and says so.
//
// The policy knows one palette of six colours, whichever scheme of the page it is: the light
// scheme's colours as the window edits them, or the dark scheme's. Only the caller knows which
// scheme it fixes, and stores the result there.

#include "colour/colour_vision.h"
#include "model/colour_targets.h"
#include "model/contrast.h"
#include "model/hover_style.h"
#include "model/palette_state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace tintory {

// The report of one scheme's colours (the hover style is the same in both schemes).
ContrastReport CheckScheme(const SchemeColours& colours, const HoverStyle& style);

// The scheme's colours as the view shows them.
SchemeColours SeenAs(const SchemeColours& colours, Vision vision);

struct PlannedFix {
    std::size_t row = 0;
    Target target = Target::Text; // the row's first colour, the one the fix changes
    Rgb colour;
    std::vector<std::size_t> leftFailing; // rows of the colour that no lightness passes with it
    bool normalOnly = false;              // nothing passes the row for the chosen view as well
};

struct FixPlan {
    std::vector<PlannedFix> fixes; // in the order they are made
    SchemeColours colours{};       // the scheme's colours once they are all made
};

// The fix of one row, judged on the scheme as it is; nothing where no lightness passes it.
std::optional<PlannedFix> PlanFix(const SchemeColours& colours, const HoverStyle& style,
                                  std::size_t row, Vision vision);

// The fixes of every failing row as one change. In table order, each row judged as the view
// sees the scheme after the fixes before it, which may have made it pass. A colour is fixed
// once: its first failing row's fix already looked for a lightness that passes all its rows, and
// where there is none that row has the say, not a later one.
FixPlan PlanFixAll(const SchemeColours& colours, const HoverStyle& style, Vision vision);

} // namespace tintory
