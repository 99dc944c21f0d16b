// SPDX-License-Identifier: GPL-3.0-or-later
// The number box notation: whatever the text, no crash, and the contract holds. An accepted value
// lies in 0 to 255, and where the text is a plain decimal number short enough for a double to
// hold it exactly enough, the value is that number rounded half to even.

#include "model/number_text.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using tintory::NumberReading;
using tintory::ReadChannelNumber;

namespace {

// The text as the notation allows it (blanks around, a sign, '.' or ',' as separator), turned
// into a double by other means, when it has at most 12 digits.
bool Oracle(std::string text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.erase(0, 1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    std::string sign;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? "-" : "";
        text.erase(0, 1);
    }
    int digits = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c != '.') {
            return false;
        }
    }
    text = sign + text;
    if (digits == 0 || digits > 12) {
        return false;
    }
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const NumberReading reading = ReadChannelNumber(text, ",");
    if (reading.kind == NumberReading::Kind::Channel &&
        (reading.value < 0 || reading.value > 255)) {
        std::abort();
    }
    if (reading.kind != NumberReading::Kind::Channel && reading.value != 0) {
        std::abort();
    }
    double value = 0;
    if (Oracle(text, value)) {
        const bool inRange = value >= 0 && value <= 255;
        if (inRange != (reading.kind == NumberReading::Kind::Channel)) {
            std::abort();
        }
        std::fesetround(FE_TONEAREST);
        if (inRange && reading.value != static_cast<int>(std::nearbyint(value))) {
            std::abort();
        }
    }
    return 0;
}
