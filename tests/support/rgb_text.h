// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours in Qt Test's failure messages as "#RRGGBB", and colours as the test tables write them.

#include "colour/hex_colour.h"
#include "colour/srgb.h"

#include <QString>
#include <QTest>

namespace tintory {
inline char* toString(const Rgb& colour) {
    return QTest::toString(QString::fromStdString(HexColourText(colour)));
}
} // namespace tintory

// 0xRRGGBB as a colour.
inline tintory::Rgb Colour(uint hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}
