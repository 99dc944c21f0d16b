// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The nearest colour that passes a contrast check. The colour keeps its OKLCH hue and chroma and
// only its lightness moves, the shorter way that passes, with the chroma reduced only as far as
// the sRGB gamut demands at the new lightness; a grey stays grey. Every colour tried is rounded
// to 8-bit channels before its WCAG 2.2 ratio is checked, unrounded, so a colour that rounding
// pushed back over the threshold is never given.

#include "colour/colour_vision.h"
#include "colour/srgb.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tintory {

// The colour being fixed needs at least this WCAG ratio against the other colour.
struct ContrastNeed {
    Rgb other;
    double minimum;
};

struct ContrastFix {
    Rgb colour;
    // The OKLCH lightness the colour was made at (before rounding).
    double lightness;
    // Indices into the other needs of those the colour still fails.
    std::vector<std::size_t> failing;
};

// Prefers the nearest lightness at which the asked need and all the others pass; where there is
// none, the nearest at which the asked need passes, with the others that then fail. A colour that
// already passes everything comes back unchanged. Nothing when no lightness passes the asked
// need: 7:1 against a mid grey, say. (4.5:1 always has a solution, since black or white reaches
// at least 4.58:1 against any colour.)
//
// Seen as a colour-vision deficiency, a need passes only where it passes both as the colours are
// and as that view shows them (each colour simulated and rounded, as the report shows them), so
// that a fix made for one reader holds for the others too.
std::optional<ContrastFix> FixContrast(Rgb colour, const ContrastNeed& asked,
                                       const std::vector<ContrastNeed>& others,
                                       Vision seenAs = Vision::Normal);

// The colour the fix tries at that lightness: the original's hue and chroma as far as the gamut
// allows, rounded to 8 bits; for a grey original, the grey of that lightness.
Rgb ColourAtLightness(Rgb original, double lightness);

} // namespace tintory
