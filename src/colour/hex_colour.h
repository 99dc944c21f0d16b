// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours written in hexadecimal: a channel's digits, and "#RRGGBB", the form of the body tag,
// the style sheets, Copy Color and the status line. Every hexadecimal colour text the program
// writes is made here, in upper case unless a caller asks for lower.

#include "colour/srgb.h"

#include <cstdint>
#include <string>

namespace tintory {

enum class HexLetters { Upper, Lower };

// A channel's digits without leading zeros: 0 -> "0", 10 -> "A", 255 -> "FF".
std::string HexDigits(std::uint8_t value, HexLetters letters = HexLetters::Upper);

// Exactly two digits, "00" to "FF".
std::string HexChannelText(std::uint8_t value, HexLetters letters = HexLetters::Upper);

// "#RRGGBB".
std::string HexColourText(Rgb colour, HexLetters letters = HexLetters::Upper);

} // namespace tintory
