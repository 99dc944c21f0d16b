// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Characters as the program's readers see them: the CSS tokenizer, the colour texts people paste,
// the number boxes and the page reader all count digits, hex digits and blanks the same way and
// compare names ASCII case-insensitively.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tintory::ascii {

// HTML's ASCII whitespace, which is also CSS's (after CSS turns CR LF and FF into LF).
inline bool IsSpace(char32_t c) {
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

inline bool IsAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

inline int HexValue(char32_t c) {
    if (IsDigit(c)) {
        return static_cast<int>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a') + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A') + 10;
    }
    return -1;
}

inline bool IsHexDigit(char32_t c) {
    return HexValue(c) >= 0;
}

inline char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with A to Z lowered, every other byte as it is.
inline std::string Lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return LowerAscii(c); });
    return lower;
}

// The one case-insensitive compare of names, as CSS and HTML compare them: A to Z match a to z,
// every other byte only itself.
bool EqualsNoCase(std::string_view a, std::string_view b);

inline bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The text without the characters at either end for which blank() holds.
template <typename Blank> std::string_view Trimmed(std::string_view text, Blank blank) {
    while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The text without ASCII whitespace at either end.
inline std::string_view Trimmed(std::string_view text) {
    return Trimmed(text, IsSpace);
}

} // namespace tintory::ascii
