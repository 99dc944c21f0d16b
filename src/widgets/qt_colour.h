// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's colours (colour/srgb.h) as Qt paints them, and back: where a widget shows a
// colour of the palette or a colour it reads from the screen is measured.

#include "colour/srgb.h"

#include <QColor>

#include <cstdint>

namespace tintory {

inline QColor ToQColor(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

// A colour held in any of Qt's models (HSV, CMYK, ...) taken as 8-bit sRGB.
inline Rgb RgbOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

} // namespace tintory
