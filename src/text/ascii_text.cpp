// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ascii_text.h"

namespace tintory::ascii {

// Texts of different lengths never match; otherwise each pair of bytes is compared with A to Z
// lowered, so "Color" equals "color".
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

} // namespace tintory::ascii
