// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's palette as plain values: the six target colours, and the decoration lines and font
// weight of a link under the pointer. It is what the modern style sheet is made from and what a
// page read back gives.

#include "model/colour_targets.h"
#include "model/hover_style.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tintory {

struct PagePalette {
    std::array<Rgb, kTargets.size()> colours{}; // by TargetIndex
    HoverDecorations decorations;               // all off: no decoration chosen
    std::string weight; // empty: no weight chosen; else the text of one of kWeights
    friend bool operator==(const PagePalette&, const PagePalette&) = default;
};

} // namespace tintory
