// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ASCII text helpers that HTML and CSS reading share: both compare names ASCII
// case-insensitively, and both test a name against a short list of keywords.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tintory::page_reading::ascii {

// The text with A to Z lowered, every other byte as it is.
inline std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

inline bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace tintory::page_reading::ascii
