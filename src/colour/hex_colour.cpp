// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/hex_colour.h"

namespace tintory {

// Adds the high digit only when the value needs one, so 10 gives "A", and 171 gives digits[10]
// then digits[11], "AB".
std::string HexDigits(std::uint8_t value, HexLetters letters) {
    const char* const digits =
        letters == HexLetters::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    if (value >= 16) {
        text += digits[value / 16];
    }
    text += digits[value % 16];
    return text;
}

std::string HexChannelText(std::uint8_t value, HexLetters letters) {
    std::string text = HexDigits(value, letters);
    // HexDigits drops the leading zero, so a single digit is padded: 10 gives "A", then "0A".
    if (text.size() < 2) {
        text.insert(text.begin(), '0');
    }
    return text;
}

std::string HexColourText(Rgb colour, HexLetters letters) {
    return "#" + HexChannelText(colour.red, letters) + HexChannelText(colour.green, letters) +
           HexChannelText(colour.blue, letters);
}

} // namespace tintory
