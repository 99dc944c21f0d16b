// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/cascade/colour_value.h"

#include "colour/css_colour.h"

namespace tintory::page_reading {

CssColourValue ReadColourValue(std::string_view value, ColourScheme scheme) {
    const CssColourReading reading = ReadCssColour(value, scheme);
    CssColourValue colour;
    colour.rgb = {reading.colour.red, reading.colour.green, reading.colour.blue};
    colour.alpha = reading.alpha;
    // Both the CSS-wide keywords and anything unreadable come out as NotAColour; rgb and alpha are
    // copied whatever the verdict, so a caller must look at kind before using them.
    switch (reading.verdict) {
    case CssColourVerdict::Opaque:
        colour.kind = CssColourValue::Kind::Opaque;
        break;
    case CssColourVerdict::SeeThrough:
        colour.kind = CssColourValue::Kind::SeeThrough;
        break;
    case CssColourVerdict::CurrentColor:
        colour.kind = CssColourValue::Kind::CurrentColour;
        break;
    case CssColourVerdict::WideKeyword:
    case CssColourVerdict::NotAColour:
        colour.kind = CssColourValue::Kind::NotAColour;
        break;
    }
    return colour;
}

namespace {

// x / 255, rounded, for x of at most 255 * 255.
int Div255(int x) {
    // Multiplying by 257 and shifting by 16 divides by about 255.004, and the added 128 rounds:
    // for x = 65025 it gives 16744321 >> 16 = 255.
    return ((x + 128) * 257) >> 16;
}

} // namespace

Rgb PaintedOver(const Rgb& colour, std::uint8_t alpha, const Rgb& behind) {
    const int a = alpha;
    const auto channel = [a](std::uint8_t c, std::uint8_t b) {
        // At alpha 255 the behind term is b >> 8, which is 0 for any channel, so the colour comes
        // out unchanged; at alpha 0 it is b * 256 >> 8, exactly b.
        return static_cast<std::uint8_t>(Div255(c * a) + ((b * (256 - a)) >> 8));
    };
    return {channel(colour.red, behind.red), channel(colour.green, behind.green),
            channel(colour.blue, behind.blue)};
}

Rgb BlendedOver(const Rgb& colour, std::uint8_t alpha, const Rgb& canvas) {
    const int a = alpha;
    // 255 is odd: no mix lies halfway between two channel values.
    const auto channel = [a](std::uint8_t c, std::uint8_t b) {
        // The sum stays within 255 * 255 + 127, so int holds it; alpha 128 over 0 with c = 255
        // gives (32640 + 127) / 255 = 128.
        return static_cast<std::uint8_t>((c * a + b * (255 - a) + 127) / 255);
    };
    return {channel(colour.red, canvas.red), channel(colour.green, canvas.green),
            channel(colour.blue, canvas.blue)};
}

} // namespace tintory::page_reading
