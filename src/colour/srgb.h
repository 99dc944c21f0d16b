// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours as the screen takes them: three 8-bit sRGB channels, the linear light they stand for,
// and the WCAG 2.2 relative luminance and contrast ratio of them. Rgb is the one colour type of
// the program: the palette's targets, the colours a page or the clipboard gives, and the contrast
// tools (the fix, the colour-vision views, APCA) all hold it.

#include <cstdint>

namespace tintory {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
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

LinearRgb LinearOf(Rgb colour);
Rgb EncodedOf(const LinearRgb& colour);

inline bool IsGrey(Rgb colour) {
    return colour.red == colour.green && colour.green == colour.blue;
}

// WCAG 2.2: 0.2126 R + 0.7152 G + 0.0722 B of the linear channels, and
// (L1 + 0.05) / (L2 + 0.05) with the lighter one on top, unrounded.
double WcagLuminance(Rgb colour);
double WcagRatio(Rgb a, Rgb b);

} // namespace tintory
