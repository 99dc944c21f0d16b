// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contrast check of a page's palette by the roles of its colours, as WCAG 2.2 defines
// contrast: relative luminance of linearised sRGB channels, and (L1 + 0.05) / (L2 + 0.05), both
// measured by colour/srgb.h.

#include "model/colour_targets.h"
#include "model/hover_style.h"

#include <string>
#include <vector>

namespace tintory {

// "4.47:1": the ratio cut to two decimals, so that a ratio shown never reaches a threshold that
// it fails. Verdicts compare the whole ratio.
std::string RatioText(double ratio);

struct ContrastRow {
    std::string pair; // "Link on Background"
    double ratio = 1.0;
    std::string verdict; // words with a symbol: "✔ passes AA, ✘ fails AAA"
    // The row's two colours: the first, which a fix changes, read on or told from the second.
    Target first = Target::Text;
    Target second = Target::Background;
    double aa = 0.0; // the ratio that passes AA (4.5 on the background, 3 against the text)
    bool passesAA() const { return ratio >= aa; }
};

struct ContrastReport {
    std::vector<ContrastRow> rows; // kContrastRows of them, in table order
    // Empty, or why a hovered link shows no visible change.
    std::string hoverCue;
};

// The number of rows of every report: one for each colour read on the background, then one for
// each link colour told from the text by colour alone.
inline constexpr std::size_t kContrastRows = [] {
    std::size_t rows = 0;
    for (const TargetInfo& target : kTargets) {
        rows += (target.contrast.onBackground ? 1 : 0) + (target.contrast.againstText ? 1 : 0);
    }
    return rows;
}();

ContrastReport CheckContrast(const ColourModel& colours, const HoverStyle& style);

} // namespace tintory
