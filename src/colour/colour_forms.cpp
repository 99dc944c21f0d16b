// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colour_forms.h"

#include "colour/css_colour.h"
#include "colour/hex_colour.h"
#include "colour/oklch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace tintory {
namespace {

// Enough for any 8-bit colour to come back exactly; the writer shortens from here.
constexpr int kMostDecimals = 6;

// A number with at most that many decimals, without trailing zeros or a minus before zero.
std::string Decimal(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    return text;
}

// The three numbers of a form, each with as few decimals as still read back to the colour: each
// number's fewest while the others keep kMostDecimals, then together, with a decimal more for
// all while that is not yet enough.
std::string Shortest(const std::array<double, 3>& values,
                     const std::function<std::string(const std::array<std::string, 3>&)>& write,
                     Rgb colour) {
    const auto text = [&](const std::array<int, 3>& decimals) {
        return write({Decimal(values[0], decimals[0]), Decimal(values[1], decimals[1]),
                      Decimal(values[2], decimals[2])});
    };
    const auto readsBack = [&](const std::array<int, 3>& decimals) {
        const CssColourReading reading = ReadCssColour(text(decimals));
        return reading.verdict == CssColourVerdict::Opaque && reading.colour == colour;
    };
    std::array<int, 3> fewest{};
    for (std::size_t i = 0; i < fewest.size(); ++i) {
        std::array<int, 3> trial{kMostDecimals, kMostDecimals, kMostDecimals};
        for (trial[i] = 0; trial[i] < kMostDecimals && !readsBack(trial); ++trial[i]) {
        }
        fewest[i] = trial[i];
    }
    while (!readsBack(fewest) &&
           std::any_of(fewest.begin(), fewest.end(), [](int d) { return d < kMostDecimals; })) {
        for (int& d : fewest) {
            d = std::min(d + 1, kMostDecimals);
        }
    }
    return text(fewest);
}

// Hue in degrees [0, 360), saturation and lightness in percent, of an sRGB colour.
std::array<double, 3> HslOf(Rgb colour) {
    const double r = colour.red / 255.0;
    const double g = colour.green / 255.0;
    const double b = colour.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double lightness = (high + low) / 2.0;
    const double delta = high - low;
    if (delta == 0.0) {
        return {0.0, 0.0, lightness * 100.0};
    }
    const double saturation = delta / (1.0 - std::abs(2.0 * lightness - 1.0));
    double hue = 0.0;
    if (high == r) {
        hue = std::fmod((g - b) / delta + 6.0, 6.0);
    } else if (high == g) {
        hue = (b - r) / delta + 2.0;
    } else {
        hue = (r - g) / delta + 4.0;
    }
    return {hue * 60.0, saturation * 100.0, lightness * 100.0};
}

} // namespace

std::string ColourFormText(ColourForm form, Rgb colour) {
    switch (form) {
    case ColourForm::Hex:
        return HexColourText(colour);
    case ColourForm::Rgb:
        return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
               std::to_string(colour.blue) + ")";
    case ColourForm::Hsl:
        return Shortest(
            HslOf(colour),
            [](const std::array<std::string, 3>& v) {
                return "hsl(" + v[0] + ", " + v[1] + "%, " + v[2] + "%)";
            },
            colour);
    case ColourForm::Oklch: {
        const Oklch oklch = OklchOf(colour);
        const bool grey = IsGrey(colour);
        return Shortest(
            {oklch.lightness, grey ? 0.0 : oklch.chroma, grey ? 0.0 : oklch.hue},
            [](const std::array<std::string, 3>& v) {
                return "oklch(" + v[0] + " " + v[1] + " " + v[2] + ")";
            },
            colour);
    }
    }
    return {};
}

} // namespace tintory
