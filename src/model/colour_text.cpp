// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_text.h"

#include "text/ascii_text.h"

#include <algorithm>

namespace tintory {
namespace {

bool AllHexDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return ascii::IsHexDigit(c); });
}

// "property: value" with an optional ";" after it: the value. The property is a plain name of
// letters and hyphens, so that a text like "rgb(0 0 0)" or "a:hover { ... }" is no declaration.
std::optional<std::string_view> DeclarationValue(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view property = ascii::Trimmed(text.substr(0, colon));
    if (property.empty() || !std::all_of(property.begin(), property.end(), [](char c) {
            return ascii::IsAsciiAlpha(c) || c == '-';
        })) {
        return std::nullopt;
    }
    std::string_view value = ascii::Trimmed(text.substr(colon + 1));
    if (value.ends_with(';')) {
        value = ascii::Trimmed(value.substr(0, value.size() - 1));
    }
    // "!important" decides the cascade, not the colour.
    constexpr std::string_view important = "important";
    if (value.size() > important.size() &&
        ascii::EqualsNoCase(value.substr(value.size() - important.size()), important)) {
        const std::string_view before =
            ascii::Trimmed(value.substr(0, value.size() - important.size()));
        if (before.ends_with('!')) {
            value = ascii::Trimmed(before.substr(0, before.size() - 1));
        }
    }
    return value;
}

} // namespace

CssColourReading ReadPastedColour(std::string_view text) {
    const std::string_view trimmed = ascii::Trimmed(text);
    if ((trimmed.size() == 3 || trimmed.size() == 6) && AllHexDigits(trimmed)) {
        return ReadCssColour("#" + std::string(trimmed));
    }
    if (const std::optional<std::string_view> value = DeclarationValue(trimmed)) {
        return ReadCssColour(*value);
    }
    return ReadCssColour(trimmed);
}

std::optional<Rgb> ParseColourText(std::string_view text) {
    const CssColourReading reading = ReadPastedColour(text);
    if (reading.verdict != CssColourVerdict::Opaque) {
        return std::nullopt;
    }
    return reading.colour;
}

} // namespace tintory
