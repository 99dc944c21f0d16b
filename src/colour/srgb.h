// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours as the screen takes them: three 8-bit sRGB channels, the linear light they stand for,
// and the WCAG 2.2 relative luminance and contrast ratio of them. The contrast tools (the fix,
// the colour-vision views, APCA) work on these plain values, so that they need nothing of the
// palette's own types.

#include <cstdint>

namespace tintory {

struct Rgb8 {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// Linear light of each channel, 0 to 1.
struct LinearRgb {
    double red;
    double green;
    double blue;
};

// The sRGB transfer function both ways: the 0.04045 knee on the way in, 0.0031308 on the way
// out. Encoding clamps to [0, 1] first and rounds to the nearest 8-bit value.
double DecodeSrgb(std::uint8_t channel);
std::uint8_t EncodeSrgb(double linear);

LinearRgb LinearOf(Rgb8 colour);
Rgb8 EncodedOf(const LinearRgb& colour);

inline bool IsGrey(Rgb8 colour) {
    return colour.red == colour.green && colour.green == colour.blue;
}

// WCAG 2.2: 0.2126 R + 0.7152 G + 0.0722 B of the linear channels, and
// (L1 + 0.05) / (L2 + 0.05) with the lighter one on top, unrounded.
double WcagLuminance(Rgb8 colour);
double WcagRatio(Rgb8 a, Rgb8 b);

} // namespace tintory
