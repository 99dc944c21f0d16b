// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the text of a channel's number box. The notation: optional blanks, an optional minus
// or plus sign, decimal digits with an optional fraction ('.' or the locale's decimal separator),
// optional blanks. Anything else is not a number, and the box leaves it alone, so that a user can
// type "-" or "." on the way to a number.

#include <string_view>

namespace tintory {

struct NumberReading {
    enum class Kind {
        NotANumber, // leave the box as typed, change nothing
        OutOfRange, // below 0 or above 255, tested before rounding
        Channel,    // 0 to 255, rounded half to even
    };
    Kind kind = Kind::NotANumber;
    int value = 0; // the rounded channel when kind is Channel
};

// Both texts in UTF-8; the locale's separator may be more than one byte.
NumberReading ReadChannelNumber(std::string_view text, std::string_view localeDecimalSeparator);

} // namespace tintory
