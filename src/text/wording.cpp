// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/wording.h"

namespace tintory {

std::string English(const Wording& wording) {
    // A verbatim wording is the page's own text: any %n in it stays as it is and its parts are not
    // used.
    if (wording.verbatim) {
        return wording.text;
    }
    std::string out;
    const std::string& text = wording.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only %1 to %9 are placeholders; a lone %, %0, or a %n with no part is copied as it
        // stands. With two parts, "%1 and %3" gives part one, " and %3".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto part = static_cast<std::size_t>(text[i + 1] - '1');
            if (part < wording.parts.size()) {
                // The part is expanded against its own parts, so the text put in is never scanned
                // again for this wording's placeholders.
                out += English(wording.parts[part]);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace tintory
