// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include "text/ascii_text.h"

#include <string>

namespace tintory {
namespace {

// The highest value a channel can take.
constexpr int kChannelMaximum = 255;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
using ascii::IsDigit;

// A number box's text is trimmed of spaces and tabs alone.
std::string_view Trimmed(std::string_view text) {
    return ascii::Trimmed(text, IsBlank);
}

// Consumes the run of leading digits from text and returns it. The run is empty when text does not
// start with a digit.
std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

bool TakeSeparator(std::string_view& text, std::string_view localeSeparator) {
    // '.' is always accepted as the separator, and the locale's own separator only when '.' is not
    // there.
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        return true;
    }
    if (!localeSeparator.empty() && text.substr(0, localeSeparator.size()) == localeSeparator) {
        text.remove_prefix(localeSeparator.size());
        return true;
    }
    return false;
}

} // namespace

NumberReading ReadChannelNumber(std::string_view text, std::string_view localeDecimalSeparator) {
    using Kind = NumberReading::Kind;
    std::string_view rest = Trimmed(text);

    bool negative = false;
    // '+' is accepted. '-' is kept for later, where it is accepted only for zero, so "-0.0" reads
    // as 0.
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::string_view whole = TakeDigits(rest);
    std::string_view fraction;
    if (TakeSeparator(rest, localeDecimalSeparator)) {
        fraction = TakeDigits(rest);
    }
    // Text that has anything left over, or has no digits on either side of the separator, is not a
    // number. For example, "12a", "." and "" all fail here.
    if (!rest.empty() || (whole.empty() && fraction.empty())) {
        return {Kind::NotANumber, 0};
    }

    // Exact decimal arithmetic on the digits, so that no length of text overflows and a half
    // is recognised exactly.
    while (!whole.empty() && whole.front() == '0') {
        // After this trimming, "007.500" leaves a whole part of "7" and a fraction of "5".
        whole.remove_prefix(1);
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    const bool zero = whole.empty() && fraction.empty();
    if (negative && !zero) {
        return {Kind::OutOfRange, 0};
    }
    // With leading zeros gone, four or more digits are over 255. This check also keeps the loop
    // below from ever overflowing.
    if (whole.size() > 3) {
        return {Kind::OutOfRange, 0};
    }
    int integer = 0;
    for (char digit : whole) {
        integer = integer * 10 + (digit - '0');
    }
    // 255 with any fraction left is out of range. For example, "255.4" is rejected here, even
    // though it would round down.
    if (integer > kChannelMaximum || (integer == kChannelMaximum && !fraction.empty())) {
        return {Kind::OutOfRange, 0};
    }

    if (!fraction.empty()) {
        const char first = fraction.front();
        const bool exactHalf = first == '5' && fraction.size() == 1;
        // Rounds half to even. "2.5" gives 2 and "3.5" gives 4. "2.51" gives 3, because trailing
        // zeros are already stripped, so any digit after the '5' makes the fraction more than a
        // half. "2.49" stays 2.
        if (first > '5' || (first == '5' && !exactHalf) || (exactHalf && integer % 2 == 1)) {
            ++integer;
        }
    }
    return {Kind::Channel, integer};
}

} // namespace tintory
