// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colour_vision.h"

namespace tintory {
namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes (2009), table of simulation matrices, severity 1.0. Each row
// sums to 1 (within the table's six decimals), so greys stay grey.
constexpr Matrix kProtanopia = {{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}};
constexpr Matrix kDeuteranopia = {{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kTritanopia = {{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}};

// Linearizes the colour, takes each output channel as one matrix row dotted with the linear red,
// green and blue, and encodes the three results back to 8 bits.
Rgb Apply(const Matrix& m, Rgb colour) {
    const LinearRgb in = LinearOf(colour);
    const auto row = [&in](const double(&r)[3]) {
        return r[0] * in.red + r[1] * in.green + r[2] * in.blue;
    };
    return EncodedOf({row(m[0]), row(m[1]), row(m[2])});
}

} // namespace

Rgb SimulateVision(Vision vision, Rgb colour) {
    switch (vision) {
    // Normal falls through to the closing return, which gives the colour back unchanged; so does
    // any value outside the enumeration.
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        return Apply(kProtanopia, colour);
    case Vision::Deuteranopia:
        return Apply(kDeuteranopia, colour);
    case Vision::Tritanopia:
        return Apply(kTritanopia, colour);
    case Vision::Achromatopsia: {
        const LinearRgb in = LinearOf(colour);
        // The weights sum to 1, so white's luminance is 1 and black's 0; one encoded value then
        // fills all three channels.
        const std::uint8_t grey =
            EncodeSrgb(0.2126 * in.red + 0.7152 * in.green + 0.0722 * in.blue);
        return {grey, grey, grey};
    }
    }
    return colour;
}

} // namespace tintory
