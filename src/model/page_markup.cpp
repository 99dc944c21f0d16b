// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/page_markup.h"

#include "model/ascii_text.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>

namespace tintory {
namespace {

using namespace ascii;

constexpr std::size_t kNone = std::string_view::npos;

// ---- Encodings

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<std::string> Utf16AsUtf8(std::string_view bytes) {
    if (bytes.size() < 2) {
        return std::nullopt;
    }
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    bool littleEndian = false;
    if (byte(0) == 0xFF && byte(1) == 0xFE) {
        littleEndian = true;
    } else if (!(byte(0) == 0xFE && byte(1) == 0xFF)) {
        return std::nullopt;
    }
    const auto unit = [&](std::size_t at) -> char32_t {
        return littleEndian ? byte(at) | (byte(at + 1) << 8) : (byte(at) << 8) | byte(at + 1);
    };
    std::string text;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        char32_t c = unit(at);
        at += 2;
        if (c >= 0xD800 && c <= 0xDBFF && at + 1 < bytes.size() && unit(at) >= 0xDC00 &&
            unit(at) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(at) - 0xDC00);
            at += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(text, c);
    }
    return text;
}

// The UTF-8 character at `at` and its length in bytes; nothing where the bytes are not
// well-formed UTF-8 (overlong forms and surrogates included).
std::optional<std::pair<char32_t, std::size_t>> Utf8At(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return std::pair{char32_t{lead}, std::size_t{1}};
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair{c, length};
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto character = Utf8At(text, at);
        if (!character) {
            return false;
        }
        at += character->second;
    }
    return true;
}

// The characters of a piece of the page: UTF-8 characters, or one byte each in an 8-bit page.
// (Which 8-bit code page it is does not matter here: every byte above 127 is a character of the
// basic multilingual plane that is not a hexadecimal digit.)
std::u32string Characters(std::string_view bytes, bool utf8) {
    std::u32string characters;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto character = utf8 ? Utf8At(bytes, at) : std::nullopt;
        characters += character ? character->first : static_cast<unsigned char>(bytes[at]);
        at += character ? character->second : 1;
    }
    return characters;
}

// ---- Attribute values

// The character reference at `at` (an '&') and its length: numeric ones, and the five named ones
// that markup itself needs. A numeric reference to no character gives U+FFFD; C1 controls stay as
// they are, since here they count only as characters that are not hexadecimal digits.
std::optional<std::pair<char32_t, std::size_t>> CharacterReference(const std::u32string& text,
                                                                   std::size_t at) {
    const std::size_t size = text.size();
    if (at + 1 < size && text[at + 1] == '#') {
        std::size_t i = at + 2;
        const bool hex = i < size && (text[i] == 'x' || text[i] == 'X');
        if (hex) {
            ++i;
        }
        const std::size_t digits = i;
        char32_t value = 0;
        while (i < size && (hex ? IsHexDigit(text[i]) : IsDigit(text[i]))) {
            const char32_t digit = static_cast<char32_t>(HexValue(text[i]));
            value = std::min<char32_t>(value * (hex ? 16 : 10) + digit, 0x110000);
            ++i;
        }
        if (i == digits) {
            return std::nullopt;
        }
        if (i < size && text[i] == ';') {
            ++i;
        }
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            value = 0xFFFD;
        }
        return std::pair{value, i - at};
    }
    for (const auto& [name, c] : {std::pair{std::u32string_view(U"amp;"), U'&'},
                                  std::pair{std::u32string_view(U"lt;"), U'<'},
                                  std::pair{std::u32string_view(U"gt;"), U'>'},
                                  std::pair{std::u32string_view(U"quot;"), U'"'},
                                  std::pair{std::u32string_view(U"apos;"), U'\''}}) {
        if (std::u32string_view(text).substr(at + 1).starts_with(name)) {
            return std::pair{c, name.size() + 1};
        }
    }
    return std::nullopt;
}

std::u32string AttributeValue(std::string_view raw, bool utf8) {
    const std::u32string text = Characters(raw, utf8);
    std::u32string value;
    for (std::size_t at = 0; at < text.size();) {
        const auto reference = text[at] == '&' ? CharacterReference(text, at) : std::nullopt;
        value += reference ? reference->first : text[at];
        at += reference ? reference->second : 1;
    }
    return value;
}

// ---- Tags

// Attributes in the order they came, the first of each name only (as an HTML parser drops a
// repeated one), names in lower case.
struct Attributes {
    std::vector<std::pair<std::string, std::string_view>> list;
    std::set<std::string, std::less<>> names;

    void Add(std::string name, std::string_view value) {
        if (names.insert(name).second) {
            list.emplace_back(std::move(name), value);
        }
    }

    std::optional<std::string_view> Of(std::string_view name) const {
        if (names.find(name) == names.end()) {
            return std::nullopt;
        }
        for (const auto& [attribute, value] : list) {
            if (attribute == name) {
                return value;
            }
        }
        return std::nullopt;
    }
};

struct Tag {
    std::string name; // lower case
    Attributes attributes;
    std::size_t end = 0; // just after the '>'
};

// The start or end tag whose name begins at `at`, read as the HTML tokenizer reads it; nothing
// when the page ends inside the tag, which drops the tag.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    const std::size_t size = text.size();
    const auto endsName = [&](std::size_t i) {
        return IsSpace(static_cast<unsigned char>(text[i])) || text[i] == '/' || text[i] == '>';
    };
    Tag tag;
    std::size_t i = at;
    while (i < size && !endsName(i)) {
        tag.name += LowerAscii(text[i]);
        ++i;
    }
    while (true) {
        while (i < size && (IsSpace(static_cast<unsigned char>(text[i])) || text[i] == '/')) {
            ++i;
        }
        if (i >= size) {
            return std::nullopt;
        }
        if (text[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        // An attribute name may begin with '='; after that, '=' ends it.
        const std::size_t nameStart = i++;
        while (i < size && !endsName(i) && text[i] != '=') {
            ++i;
        }
        std::string name = Lowered(text.substr(nameStart, i - nameStart));
        while (i < size && IsSpace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        std::string_view value;
        if (i < size && text[i] == '=') {
            ++i;
            while (i < size && IsSpace(static_cast<unsigned char>(text[i]))) {
                ++i;
            }
            if (i >= size) {
                return std::nullopt;
            }
            if (text[i] == '"' || text[i] == '\'') {
                const std::size_t close = text.find(text[i], i + 1);
                if (close == kNone) {
                    return std::nullopt;
                }
                value = text.substr(i + 1, close - i - 1);
                i = close + 1;
            } else if (text[i] != '>') {
                const std::size_t valueStart = i;
                while (i < size && !IsSpace(static_cast<unsigned char>(text[i])) &&
                       text[i] != '>') {
                    ++i;
                }
                value = text.substr(valueStart, i - valueStart);
            }
        }
        tag.attributes.Add(std::move(name), value);
    }
}

// Just after the comment that opens at `at` ("<!--"): "-->" or "--!>" ends it, and so does a
// '>' right after "<!--" or "<!---".
std::size_t CommentEnd(std::string_view text, std::size_t at) {
    const std::size_t inside = at + 4;
    const std::string_view rest = text.substr(inside);
    if (rest.starts_with(">")) {
        return inside + 1;
    }
    if (rest.starts_with("->")) {
        return inside + 2;
    }
    // One pass up to the first end, so that many comments cost no more than one.
    for (std::size_t dashes = text.find("--", inside); dashes != kNone;
         dashes = text.find("--", dashes + 1)) {
        const std::string_view after = text.substr(dashes + 2);
        if (after.starts_with(">")) {
            return dashes + 3;
        }
        if (after.starts_with("!>")) {
            return dashes + 4;
        }
    }
    return text.size();
}

// Just after the next '>' from `at`, or the end of the page.
std::size_t BogusCommentEnd(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at);
    return close == kNone ? text.size() : close + 1;
}

// Elements whose content is text up to their own end tag, not markup.
bool HoldsText(std::string_view name) {
    for (const std::string_view element : {"style", "script", "title", "textarea", "xmp", "iframe",
                                           "noembed", "noframes", "noscript"}) {
        if (name == element) {
            return true;
        }
    }
    return false;
}

// Where the end tag of `name` begins from `at` on: "</", the name in any case, then a blank, '/'
// or '>'. The end of the page when there is none.
std::size_t TextEnd(std::string_view text, std::size_t at, std::string_view name) {
    for (std::size_t open = text.find("</", at); open != kNone; open = text.find("</", open + 2)) {
        const std::size_t after = open + 2 + name.size();
        if (after < text.size() && EqualsNoCase(text.substr(open + 2, name.size()), name) &&
            (IsSpace(static_cast<unsigned char>(text[after])) || text[after] == '/' ||
             text[after] == '>')) {
            return open;
        }
    }
    return text.size();
}

// A style element counts when its type is CSS and its media include the screen.
bool StyleApplies(const Tag& tag) {
    if (const auto type = tag.attributes.Of("type");
        type && !type->empty() && !EqualsNoCase(*type, "text/css")) {
        return false;
    }
    const auto media = tag.attributes.Of("media");
    if (!media || Trimmed(*media).empty()) {
        return true;
    }
    std::string_view list = *media;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string query = Lowered(Trimmed(list.substr(0, comma)));
        if (query == "all" || query == "screen" || query == "only screen") {
            return true;
        }
        if (comma == kNone) {
            return false;
        }
        list.remove_prefix(comma + 1);
    }
}

struct PageParts {
    Attributes bodyAttributes;
    std::vector<std::string_view> styleSheets; // in the page's order
};

// The page's markup, tag by tag: the attributes of its body start tags (a later tag adds only
// those the earlier ones lacked, as an HTML parser merges them) and the text of its style
// elements. Comments and the content of text-only elements are passed over.
PageParts ScanPage(std::string_view text) {
    PageParts parts;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != kNone) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = CommentEnd(text, at);
        } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
            at = BogusCommentEnd(text, at + 2);
        } else if (rest.starts_with("</") && rest.size() > 2 && IsAsciiAlpha(rest[2])) {
            const std::optional<Tag> tag = ReadTag(text, at + 2);
            if (!tag) {
                break;
            }
            at = tag->end;
        } else if (rest.starts_with("</")) {
            at = rest.starts_with("</>") ? at + 3 : BogusCommentEnd(text, at + 2);
        } else if (rest.size() > 1 && IsAsciiAlpha(rest[1])) {
            const std::optional<Tag> tag = ReadTag(text, at + 1);
            if (!tag || tag->name == "plaintext") {
                break;
            }
            at = tag->end;
            if (tag->name == "body") {
                for (const auto& [name, value] : tag->attributes.list) {
                    parts.bodyAttributes.Add(name, value);
                }
            } else if (HoldsText(tag->name)) {
                const std::size_t end = TextEnd(text, at, tag->name);
                if (tag->name == "style" && StyleApplies(*tag)) {
                    parts.styleSheets.push_back(text.substr(at, end - at));
                }
                at = end;
            }
        } else {
            ++at;
        }
    }
    return parts;
}

} // namespace

const std::u32string* PageMarkup::BodyAttribute(std::string_view name) const {
    for (const auto& [attribute, value] : bodyAttributes) {
        if (attribute == name) {
            return &value;
        }
    }
    return nullptr;
}

std::optional<std::string> Utf16PageAsUtf8(std::string_view bytes) {
    return Utf16AsUtf8(bytes);
}

PageMarkup ScanMarkup(std::string_view text) {
    const bool utf8 = IsUtf8(text);
    const PageParts parts = ScanPage(text);
    PageMarkup markup;
    for (const auto& [name, value] : parts.bodyAttributes.list) {
        markup.bodyAttributes.emplace_back(name, AttributeValue(value, utf8));
    }
    markup.styleSheets = parts.styleSheets;
    return markup;
}

} // namespace tintory
