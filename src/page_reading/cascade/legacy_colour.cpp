// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/cascade/legacy_colour.h"

#include "colour/css_colour.h"
#include "text/ascii_text.h"

#include <algorithm>
#include <array>
#include <string>

namespace tintory {

using namespace ascii;

std::optional<Rgb> ParseLegacyColour(std::u32string_view input) {
    // 2. The empty string gives no colour (one of blanks only does: black).
    if (input.empty()) {
        return std::nullopt;
    }
    // 3. Strip leading and trailing ASCII whitespace. Browsers strip the other spaces of the
    // Unicode bidirectional class WS as well (the ogham space, the spaces from U+2000 to U+200A,
    // the line separator, the medium mathematical space, the ideographic space), and a page's
    // colour is the colour they show; the no-break spaces and the paragraph separator stay.
    const auto isStripped = [](char32_t c) {
        return IsSpace(c) || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
               c == 0x205F || c == 0x3000;
    };
    while (!input.empty() && isStripped(input.front())) {
        input.remove_prefix(1);
    }
    while (!input.empty() && isStripped(input.back())) {
        input.remove_suffix(1);
    }
    // 4. and 5. "transparent" gives no colour; a named colour gives its colour. Both compare
    // ASCII case-insensitively, so only an input of ASCII characters can match.
    if (std::all_of(input.begin(), input.end(), [](char32_t c) { return c < 0x80; })) {
        std::string name;
        for (const char32_t c : input) {
            name += LowerAscii(static_cast<char>(c));
        }
        if (name == "transparent") {
            return std::nullopt;
        }
        if (const std::optional<Rgb> named = CssNamedColour(name)) {
            return named;
        }
    }
    // 6. "#" and three hexadecimal digits: each digit times 17.
    if (input.size() == 4 && input[0] == '#' && IsHexDigit(input[1]) && IsHexDigit(input[2]) &&
        IsHexDigit(input[3])) {
        return Rgb{static_cast<ChannelValue>(HexValue(input[1]) * 17),
                   static_cast<ChannelValue>(HexValue(input[2]) * 17),
                   static_cast<ChannelValue>(HexValue(input[3]) * 17)};
    }
    // 7. A character beyond the basic multilingual plane becomes "00".
    std::u32string widened;
    for (const char32_t c : input) {
        widened += c > 0xFFFF ? std::u32string_view(U"00") : std::u32string_view(&c, 1);
    }
    // 8. Keep the first 128 characters.
    if (widened.size() > 128) {
        widened.resize(128);
    }
    // 9. Drop a leading "#".
    std::u32string_view rest = widened;
    if (!rest.empty() && rest.front() == '#') {
        rest.remove_prefix(1);
    }
    // 10. Every character that is not a hexadecimal digit becomes "0".
    std::string digits;
    for (const char32_t c : rest) {
        digits += IsHexDigit(c) ? static_cast<char>(c) : '0';
    }
    // 11. Append "0" until the length is a multiple of three, and not zero.
    while (digits.empty() || digits.size() % 3 != 0) {
        digits += '0';
    }
    // 12. Split into three components of equal length.
    std::size_t length = digits.size() / 3;
    const std::string_view all = digits;
    std::array<std::string_view, 3> components{all.substr(0, length), all.substr(length, length),
                                               all.substr(2 * length, length)};
    // 13. Keep the last eight characters of each component.
    if (length > 8) {
        for (std::string_view& component : components) {
            component.remove_prefix(length - 8);
        }
        length = 8;
    }
    // 14. While longer than two, drop a "0" that leads in all three components.
    while (length > 2 && std::all_of(components.begin(), components.end(),
                                     [](std::string_view c) { return c.front() == '0'; })) {
        for (std::string_view& component : components) {
            component.remove_prefix(1);
        }
        --length;
    }
    // 15. Keep the first two characters of each component.
    if (length > 2) {
        for (std::string_view& component : components) {
            component = component.substr(0, 2);
        }
    }
    // 16. to 19. Each component is a hexadecimal number: red, green, blue.
    const auto value = [](std::string_view component) {
        int number = 0;
        for (const char c : component) {
            number = number * 16 + HexValue(c);
        }
        return static_cast<ChannelValue>(number);
    };
    return Rgb{value(components[0]), value(components[1]), value(components[2])};
}

} // namespace tintory
