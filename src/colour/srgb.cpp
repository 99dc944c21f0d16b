// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/srgb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tintory {
namespace {

// The fix tries thousands of colours against the palette; decoding is a table look-up.
const std::array<double, 256>& DecodeTable() {
    // Built once, on the first call, as a function-local static. Each code is scaled to 0..1 and
    // decoded: code 10 is 0.0392, below the knee, so 0.0392 / 12.92 ≈ 0.00304.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

} // namespace

double DecodeSrgb(std::uint8_t channel) {
    return DecodeTable()[channel];
}

std::uint8_t EncodeSrgb(double linear) {
    // Clamping first keeps pow from a negative base. For example 0.5 encodes to 1.055 ×
    // 0.5^(1/2.4) − 0.055 ≈ 0.7354, and 0.7354 × 255 rounds to 188.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::clamp(std::lround(encoded * 255.0), 0L, 255L));
}

LinearRgb LinearOf(Rgb colour) {
    return {DecodeSrgb(colour.red), DecodeSrgb(colour.green), DecodeSrgb(colour.blue)};
}

Rgb EncodedOf(const LinearRgb& colour) {
    return {EncodeSrgb(colour.red), EncodeSrgb(colour.green), EncodeSrgb(colour.blue)};
}

double WcagLuminance(Rgb colour) {
    return 0.2126 * DecodeSrgb(colour.red) + 0.7152 * DecodeSrgb(colour.green) +
           0.0722 * DecodeSrgb(colour.blue);
}

double WcagRatio(Rgb a, Rgb b) {
    const double la = WcagLuminance(a);
    const double lb = WcagLuminance(b);
    // Puts the larger luminance on top, so the order of a and b does not matter; the ratio runs
    // from 1 (equal luminance) to 21 (black and white: 1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace tintory
