// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colour_forms.h"

#include "colour/css_colour.h"
#include "colour/hex_colour.h"
#include "colour/oklch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>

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

// The three numbers of a form, each with as few decimals as still read back to the colour.
// Where no text of the numbers as they are reads back (the reader, like a browser, rounds in
// single precision), numbers a few millionths away are tried. Then each number in turn gives up
// decimals while the text still reads back, until none can.
std::string Shortest(std::array<double, 3> values,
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
    std::array<int, 3> decimals{kMostDecimals, kMostDecimals, kMostDecimals};
    if (!readsBack(decimals)) {
        const std::array<double, 3> exact = values;
        constexpr int kReach = 4;
        bool found = false;
        for (double step : {1e-6, 1e-5, 1e-4}) {
            for (int a = -kReach; a <= kReach && !found; ++a) {
                for (int b = -kReach; b <= kReach && !found; ++b) {
                    for (int c = -kReach; c <= kReach && !found; ++c) {
                        values = {exact[0] + a * step, exact[1] + b * step, exact[2] + c * step};
                        found = readsBack(decimals);
                    }
                }
            }
            if (found) {
                break;
            }
        }
        if (!found) {
            values = exact;
            return text(decimals);
        }
    }
    // A number a decimal shorter is the value rounded down or up to one decimal fewer, whichever
    // reads back (rounding to nearest is one of them).
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (std::size_t i = 0; i < values.size(); ++i) {
            while (decimals[i] > 0) {
                const double value = values[i];
                --decimals[i];
                const double scale = std::pow(10.0, decimals[i]);
                bool found = false;
                for (const double candidate :
                     {std::round(value * scale) / scale, std::floor(value * scale) / scale,
                      std::ceil(value * scale) / scale}) {
                    values[i] = candidate;
                    if (readsBack(decimals)) {
                        found = true;
                        break;
                    }
                }
                if (!found) {
                    values[i] = value;
                    ++decimals[i];
                    break;
                }
                shorter = true;
            }
        }
    }
    return text(decimals);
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
