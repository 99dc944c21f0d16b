// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// OKLab and its polar form OKLCH (Björn Ottosson, "A perceptual color space for image
// processing", 2020): a lightness of 0 (black) to 1 (white) that changes as the eye sees it, and
// a hue that stays put while lightness changes, so a colour can be made lighter or darker without
// turning into another colour.

#include "colour/srgb.h"

namespace tintory {

struct Oklab {
    double lightness;
    double a;
    double b;
};

// Hue in degrees, 0 to below 360.
struct Oklch {
    double lightness;
    double chroma;
    double hue;
};

Oklab OklabFromLinear(const LinearRgb& colour);
LinearRgb LinearFromOklab(const Oklab& colour);
Oklch OklchFromOklab(const Oklab& colour);
Oklab OklabFromOklch(const Oklch& colour);

Oklch OklchOf(Rgb colour);

// The colour of that lightness and hue with as much of the chroma as sRGB can show there, rounded
// to 8 bits: the chroma is reduced only where the gamut demands it.
Rgb RgbInGamut(const Oklch& colour);

} // namespace tintory
