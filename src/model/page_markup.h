// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's markup as an HTML parser tokenizes it, reduced to what the page reader needs: the
// attributes of the body start tags and the text of the style elements. Comments, doctype and
// processing instructions, and the content of elements that hold text only (script, title,
// textarea, ...) are passed over; a tag cut off by the end of the page is dropped.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tintory {

struct PageMarkup {
    // The attributes of the body start tags, names in lower case, values as characters with
    // character references decoded. A later body tag adds only those the earlier ones lacked and
    // the first of two same-named attributes counts, as an HTML parser merges them.
    std::vector<std::pair<std::string, std::u32string>> bodyAttributes;
    // The text of each style element of type text/css for all media or the screen, in order.
    std::vector<std::string_view> styleSheets;

    const std::u32string* BodyAttribute(std::string_view name) const;
};

// A page that begins with a UTF-16 byte-order mark, as UTF-8; an unpaired surrogate becomes
// U+FFFD and an odd last byte is dropped. Nothing for any other page.
std::optional<std::string> Utf16PageAsUtf8(std::string_view bytes);

// The style sheets are views into `text`. A page of valid UTF-8 counts its characters as UTF-8,
// any other as 8-bit text, one byte a character (that matters to odd legacy colour strings only).
PageMarkup ScanMarkup(std::string_view text);

} // namespace tintory
