// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/oklch.h"

#include <cmath>
#include <numbers>

namespace tintory {
namespace {

// Halvings of the chroma when searching the gamut's edge: far below an 8-bit step.
constexpr int kGamutSteps = 40;

// A closed range: a channel of exactly 0 or 1 counts as inside, so pure black and pure white pass.
bool InGamut(const LinearRgb& colour) {
    const auto inside = [](double c) { return c >= 0.0 && c <= 1.0; };
    return inside(colour.red) && inside(colour.green) && inside(colour.blue);
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

// Each cone value is a weighted sum of the linear channels, then a cube root; a second matrix
// gives lightness, a and b. LinearFromOklab runs the steps backwards, cubing in place of the root.
Oklab OklabFromLinear(const LinearRgb& colour) {
    const double l = std::cbrt(0.4122214708 * colour.red + 0.5363325363 * colour.green +
                               0.0514459929 * colour.blue);
    const double m = std::cbrt(0.2119034982 * colour.red + 0.6806995451 * colour.green +
                               0.1073969566 * colour.blue);
    const double s = std::cbrt(0.0883024619 * colour.red + 0.2817188376 * colour.green +
                               0.6299787005 * colour.blue);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

LinearRgb LinearFromOklab(const Oklab& colour) {
    const double l0 = colour.lightness + 0.3963377774 * colour.a + 0.2158037573 * colour.b;
    const double m0 = colour.lightness - 0.1055613458 * colour.a - 0.0638541728 * colour.b;
    const double s0 = colour.lightness - 0.0894841775 * colour.a - 1.2914855480 * colour.b;
    const double l = l0 * l0 * l0;
    const double m = m0 * m0 * m0;
    const double s = s0 * s0 * s0;
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// atan2 gives -180 to 180 degrees; adding 360 to a negative angle brings it into 0 to below 360,
// so -90 becomes 270.
Oklch OklchFromOklab(const Oklab& colour) {
    double hue = std::atan2(colour.b, colour.a) * 180.0 / std::numbers::pi;
    if (hue < 0.0) {
        hue += 360.0;
    }
    return {colour.lightness, std::hypot(colour.a, colour.b), hue};
}

Oklab OklabFromOklch(const Oklch& colour) {
    const double hue = Radians(colour.hue);
    return {colour.lightness, colour.chroma * std::cos(hue), colour.chroma * std::sin(hue)};
}

Oklch OklchOf(Rgb colour) {
    return OklchFromOklab(OklabFromLinear(LinearOf(colour)));
}

Rgb RgbInGamut(const Oklch& colour) {
    // Cosine and sine are taken once, since the search below calls at() more than forty times with
    // the same hue.
    const double cosHue = std::cos(Radians(colour.hue));
    const double sinHue = std::sin(Radians(colour.hue));
    const auto at = [&](double chroma) {
        return LinearFromOklab({colour.lightness, chroma * cosHue, chroma * sinHue});
    };
    LinearRgb linear = at(colour.chroma);
    if (!InGamut(linear)) {
        // Along a line of one lightness and hue the gamut is one stretch from the grey axis out,
        // so its edge is found by halving.
        double inside = 0.0;
        // The search starts with inside at chroma 0, the grey of that lightness, and outside at
        // the asked chroma, known to be out. After kGamutSteps halvings the gap is chroma / 2^40.
        double outside = colour.chroma;
        for (int step = 0; step < kGamutSteps; ++step) {
            const double middle = (inside + outside) / 2.0;
            (InGamut(at(middle)) ? inside : outside) = middle;
        }
        // Takes inside, not the last midpoint, so the result is a chroma that tested in gamut. If
        // even the grey failed, inside stays 0 and EncodeSrgb's clamp takes what is left.
        linear = at(inside);
    }
    // EncodeSrgb clamps and rounds each channel to 8 bits, in both the in-gamut case and the
    // searched one.
    return EncodedOf(linear);
}

} // namespace tintory
