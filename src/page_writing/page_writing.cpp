// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_writing/page_writing.h"

#include "colour/colour_forms.h"
#include "page_reading/cascade/colour_value.h"
#include "page_reading/css_syntax/css_syntax.h"
#include "page_reading/html/html.h"
#include "text/ascii_text.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <set>

namespace tintory::page_writing {
namespace {

using page_reading::PageReading;
using page_reading::Property;
using page_reading::ValueOrigin;

// The sheets a page reads, as they were when it was opened; kept while reading it.
class RecordingSheets : public page_reading::SheetFiles {
public:
    // Keeps a pointer to the real reader and a reference to the map the sheets are recorded in;
    // that map must outlive this object (ReadOpenedPage passes page.sheets).
    RecordingSheets(page_reading::SheetFiles* files, std::map<std::string, std::string>& kept)
        : files_(files), kept_(kept) {}
    // Forwards each read to the real reader and records every successful one under its path, so a
    // later read of the same path replaces the earlier bytes. A failure is passed on without being
    // recorded. With no reader at all, every read fails with a wording of its own.
    page_reading::SheetFile Read(const std::string& path, std::size_t maxBytes) override {
        if (files_ == nullptr) {
            return {{}, "linked files are not read here"};
        }
        page_reading::SheetFile file = files_->Read(path, maxBytes);
        if (!file.failure) {
            kept_[path] = file.bytes;
        }
        return file;
    }

private:
    page_reading::SheetFiles* files_;
    std::map<std::string, std::string>& kept_;
};

// The sheets of a plan: those opened, with the plan's changes.
class PlannedSheets : public page_reading::SheetFiles {
public:
    // Holds only a reference to the map, so the map must outlive every read. maxBytes is not
    // applied, so an edited sheet is served whole.
    explicit PlannedSheets(const std::map<std::string, std::string>& files) : files_(files) {}
    // Serves only the paths in the map; in Run that is every sheet kept when the page was opened,
    // overlaid with this round's edited files. Any other path fails, as it did not exist for the
    // opened reading.
    page_reading::SheetFile Read(const std::string& path, std::size_t /*maxBytes*/) override {
        const auto found = files_.find(path);
        if (found == files_.end()) {
            return {{}, "it was not read when the page was opened"};
        }
        return {found->second, std::nullopt};
    }

private:
    const std::map<std::string, std::string>& files_;
};

// What one item of the look is: a colour target, the hover decoration or the hover weight.
constexpr std::size_t kDecorationItem = kTargets.size();
// Items are numbered with the colour targets first (0 to kTargets.size() - 1), then the hover
// decoration, then the hover weight; kItems counts them all. Planner's per-item arrays are sized
// by kItems, and any test "item < kTargets.size()" selects the colours.
constexpr std::size_t kWeightItem = kTargets.size() + 1;
constexpr std::size_t kItems = kTargets.size() + 2;

// The item's name as the review shows it; the colour targets' names are the report's.
Wording ItemName(std::size_t item) {
    // The decoration and weight items have wordings of their own; any other index is taken as a
    // colour target and is named from its contrast entry.
    if (item == kDecorationItem) {
        return {QT_TRANSLATE_NOOP("Report", "Hover decoration")};
    }
    if (item == kWeightItem) {
        return {QT_TRANSLATE_NOOP("Report", "Hover weight")};
    }
    return {std::string(kTargets[item].contrast.name)};
}

// Compares only the part of the two looks that the item stands for, so a changed link colour does
// not make the text colour differ.
bool SameItem(const Look& a, const Look& b, std::size_t item) {
    if (item == kDecorationItem) {
        return a.decorations == b.decorations;
    }
    if (item == kWeightItem) {
        return a.weight == b.weight;
    }
    return a.colours[item] == b.colours[item];
}

// Returns a reference into origins, so it lives as long as the page's origins; the two extra items
// map to the decoration and weight origins.
const ValueOrigin& OriginOfItem(const page_reading::PageOrigins& origins, std::size_t item) {
    if (item == kDecorationItem) {
        return origins.decorations;
    }
    if (item == kWeightItem) {
        return origins.weight;
    }
    return origins.colours[item];
}

std::string DecorationText(const HoverDecorations& decorations) {
    // "none" takes precedence over any chosen decoration. Otherwise the chosen ones are joined
    // with single spaces in the order of kDecorations, for example "underline overline"; with none
    // chosen the result is an empty string.
    if (decorations.none) {
        return "none";
    }
    std::string text;
    for (const DecorationInfo& decoration : kDecorations) {
        // Reads each flag through the table's pointer to member; the None entry is skipped, as it
        // is spelled through decorations.none above.
        if (decoration.decoration != Decoration::None && decorations.*decoration.chosen) {
            text += (text.empty() ? "" : " ") + std::string(CssKeyword(decoration));
        }
    }
    return text;
}

// The characters of UTF-8 text.
std::u32string FromUtf8(std::string_view text) {
    // Decodes without checking continuation bytes. Example: "é" is C3 A9. The lead byte gives
    // length 2 and mask 0xFF >> 3 = 0x1F, so c = 0x03; then (0x03 << 6) | 0x29 gives 0xE9.
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The length comes from the lead byte alone: any byte from 0x80 up to 0xDF counts as a
        // two-byte lead. Callers that need well-formed text check the result, as DecodeWithOffsets
        // does by re-encoding.
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0xFF >> (length + 1));
        // A sequence cut off by the end of the text yields a character from fewer bits. `at` still
        // advances by the full length, which ends the loop.
        for (std::size_t i = 1; i < length && at + i < text.size(); ++i) {
            c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        out += c;
        at += length;
    }
    return out;
}

// The characters in the bytes of the file's encoding; nothing when one has no byte there.
std::optional<std::string> Encoded(std::u32string_view text, DecodedText::Encoding encoding) {
    // All or nothing: one character the encoding cannot hold makes the whole text unwritable. Run
    // then either drops that edit or stops with a problem.
    std::string out;
    for (const char32_t c : text) {
        switch (encoding) {
        case DecodedText::Encoding::Utf8:
            AppendUtf8(out, c);
            break;
        case DecodedText::Encoding::Windows1252:
            // Only code points below 0x100 outside 0x80–0x9F are written, each as the byte of the
            // same value. Every other character is refused here.
            if (c >= 0x100 || (c >= 0x80 && c < 0xA0)) {
                return std::nullopt;
            }
            out += static_cast<char>(c);
            break;
        case DecodedText::Encoding::Utf16Le:
        case DecodedText::Encoding::Utf16Be: {
            // Each character is written as one 16-bit unit; no surrogate pairs are produced, so
            // any character from U+10000 up makes the text unwritable.
            if (c >= 0x10000) {
                return std::nullopt;
            }
            const char high = static_cast<char>(c >> 8);
            const char low = static_cast<char>(c & 0xFF);
            if (encoding == DecodedText::Encoding::Utf16Le) {
                out += low;
                out += high;
            } else {
                out += high;
                out += low;
            }
            break;
        }
        }
    }
    return out;
}

// The index of the character that starts at byte offset of the UTF-8 form of text.
std::size_t CharacterAt(std::u32string_view text, std::size_t offset) {
    // Walks the UTF-8 lengths of the characters until the byte count reaches offset. Example: in
    // "aé b", offset 3 passes 'a' (1 byte) and 'é' (2 bytes) and returns 2, the index of ' '. An
    // offset inside a character's bytes gives the index after that character.
    std::size_t bytes = 0;
    std::size_t at = 0;
    while (at < text.size() && bytes < offset) {
        const char32_t c = text[at];
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        ++at;
    }
    return at;
}

// The five ASCII whitespace characters that HTML and CSS both treat as blanks.
bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

char32_t Lower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

bool StartsWithNoCase(std::u32string_view text, std::size_t at, std::string_view word) {
    // Checked before indexing so that an `at` past the end, or too little text left, gives false
    // rather than reading beyond the text.
    if (text.size() - std::min(at, text.size()) < word.size()) {
        return false;
    }
    // Only the text is folded to lower case, so word must be written in lower case ASCII. For
    // example, "</HEAD>" matches "</head".
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != static_cast<char32_t>(word[i])) {
            return false;
        }
    }
    return true;
}

// The characters of an attribute's value in the start tag at tag, as written (quotes left
// out): [first, second). Nothing when the tag is not there or the attribute is not in it.
std::optional<std::pair<std::size_t, std::size_t>>
AttributeValueAt(std::u32string_view page, std::size_t tag, std::string_view name) {
    // tag must be the index of the start tag's '<' in the decoded page; anything else gives
    // nothing.
    if (tag >= page.size() || page[tag] != '<') {
        return std::nullopt;
    }
    std::size_t at = tag + 1;
    // Skips the element's name, up to the first blank, '/' or '>'.
    while (at < page.size() && !IsBlank(page[at]) && page[at] != '/' && page[at] != '>') {
        ++at;
    }
    // Scans attribute by attribute up to the tag's '>'. A '>' inside a quoted value is never seen
    // here, because a quoted value is jumped over whole.
    while (at < page.size() && page[at] != '>') {
        if (IsBlank(page[at]) || page[at] == '/') {
            ++at;
            continue;
        }
        const std::size_t nameStart = at;
        ++at; // an attribute's name may start with "="
        while (at < page.size() && !IsBlank(page[at]) && page[at] != '/' && page[at] != '>' &&
               page[at] != '=') {
            ++at;
        }
        // The name is lowered in ASCII only and kept as UTF-8, so it can be compared with `name`
        // as the caller passed it.
        std::string attribute;
        for (std::size_t i = nameStart; i < at; ++i) {
            AppendUtf8(attribute, Lower(page[i]));
        }
        std::size_t after = at;
        while (after < page.size() && IsBlank(page[after])) {
            ++after;
        }
        // An attribute written without "=" gets an empty range at the end of its name, so a caller
        // sees it as present with an empty value.
        std::pair<std::size_t, std::size_t> value{at, at};
        if (after < page.size() && page[after] == '=') {
            at = after + 1;
            while (at < page.size() && IsBlank(page[at])) {
                ++at;
            }
            if (at < page.size() && (page[at] == '"' || page[at] == '\'')) {
                const char32_t quote = page[at];
                // A quote with no closing match makes the whole lookup fail rather than guess
                // where the value ends.
                const std::size_t end = page.find(quote, at + 1);
                if (end == std::u32string_view::npos) {
                    return std::nullopt;
                }
                value = {at + 1, end};
                at = end + 1;
            } else {
                const std::size_t start = at;
                // An unquoted value ends at a blank or at '>'; a '/' is part of it. Example: in
                // <body bgcolor=#fff text="black">, the name "text" gives the range of black
                // without its quotes.
                while (at < page.size() && !IsBlank(page[at]) && page[at] != '>') {
                    ++at;
                }
                value = {start, at};
            }
        }
        // The first of two attributes of one name is the one that counts.
        if (attribute == name) {
            return value;
        }
    }
    return std::nullopt;
}

// A colour in the notation another value was written in, where that notation holds it
// exactly: hex stays hex in its letter case (three digits where they do), rgb(), hsl() and
// oklch() as Copy Color As writes them; else #RRGGBB.
std::string ColourIn(std::string_view old, const Rgb& colour) {
    // Parses the old text as CSS component values and trims blanks, so " #abc " counts as a single
    // hash token.
    const css::ComponentValues values = css::ParseComponentValues(old);
    const std::span<const css::ComponentValue> value = css::Trimmed(values);
    std::string hex = ColourFormText(ColourForm::Hex, colour); // "#0C2238"
    bool lower = false;
    // Hex stays hex. Any lower-case digit in the old value makes the new one lower case. Three or
    // four old digits shorten the new one wherever each pair repeats. Example: old "#abc" and new
    // "#AABBCC" give "#ABC", which is then lowered to "#abc".
    if (value.size() == 1 && value[0].Is(CssTokenKind::Hash)) {
        const std::string& digits = value[0].token.value;
        lower =
            std::any_of(digits.begin(), digits.end(), [](char c) { return c >= 'a' && c <= 'f'; });
        if ((digits.size() == 3 || digits.size() == 4) && hex[1] == hex[2] && hex[3] == hex[4] &&
            hex[5] == hex[6]) {
            hex = {'#', hex[1], hex[3], hex[5]};
        }
    } else if (value.size() == 1 && value[0].kind == css::ComponentValue::Kind::Function) {
        const std::string name = ascii::Lowered(value[0].token.value);
        std::optional<ColourForm> form;
        if (name == "rgb" || name == "rgba") {
            form = ColourForm::Rgb;
        } else if (name == "hsl" || name == "hsla") {
            form = ColourForm::Hsl;
        } else if (name == "oklch") {
            form = ColourForm::Oklch;
        }
        if (form) {
            const std::string text = ColourFormText(*form, colour);
            const page_reading::CssColourValue read = page_reading::ReadColourValue(text);
            if (read.kind == page_reading::CssColourValue::Kind::Opaque && read.rgb == colour) {
                return text;
            }
        }
    } else if (old.empty()) {
        return hex;
    } else {
        // A legacy attribute's "ff0000" or "#ff0000", or a colour's name.
        lower = std::any_of(old.begin(), old.end(), [](char c) { return c >= 'a' && c <= 'f'; }) &&
                !std::any_of(old.begin(), old.end(), [](char c) { return c >= 'A' && c <= 'F'; }) &&
                old.find_first_not_of("#0123456789abcdef \t\r\n") == std::string_view::npos;
    }
    if (lower) {
        hex = ascii::Lowered(hex);
    }
    return hex;
}

// The page's colour was see-through and the new one is opaque: the review says so, as what
// the change does beyond the colour.
void AddSeeThroughNote(Change& change, const ValueOrigin& origin) {
    // Adds a note only when the origin's value was see-through. The note joins any existing
    // affects text as "A; B", so a "through --x" wording stays first.
    if (!origin.seeThrough) {
        return;
    }
    Wording note{QT_TRANSLATE_NOOP("Report", "it replaces a see-through color with an opaque one")};
    if (change.affects.empty()) {
        change.affects = std::move(note);
    } else {
        change.affects = {QT_TRANSLATE_NOOP("Report", "%1; %2"),
                          {std::move(change.affects), std::move(note)}};
    }
}

// Where one value stands in a file, and what it says there.
struct Site {
    // The file is page_.path for inline styles and the sheet's path for rules read from a file.
    std::string path;
    std::size_t begin = 0; // bytes of the file
    std::size_t end = 0;
    std::string text;      // the value as written, in UTF-8
    std::size_t line = 0;  // from 1
    std::size_t first = 0; // where the value starts in the file's characters
    // Two sites are the same when they cover the same bytes of the same file; text, line and first
    // are not compared. This is the test Run uses for one value shared by several items.
    friend bool operator==(const Site& a, const Site& b) {
        return a.path == b.path && a.begin == b.begin && a.end == b.end;
    }
};

// No site gives an empty old text, which ColourIn writes as upper-case #RRGGBB.
std::string OldText(const std::optional<Site>& site) {
    return site ? site->text : std::string();
}

std::size_t LineAt(const DecodedText& decoded, std::size_t character) {
    return 1 + static_cast<std::size_t>(std::count(
                   decoded.text.begin(),
                   decoded.text.begin() +
                       static_cast<std::ptrdiff_t>(std::min(character, decoded.text.size())),
                   U'\n'));
}

// Used once per plan through PlanChanges. It holds references to the page, the look and the dark
// colours, so they must outlive it, and it caches each file's decoded text for every step of Run.
class Planner {
public:
    Planner(const OpenedPage& page, const Look& look, const std::optional<SchemeColours>& dark)
        : page_(page), look_(look), dark_(dark) {}

    Plan Run();

private:
    // Same leaves the item alone, InPlace rewrites the value where the page wrote it, and Rule
    // adds a rule of its own. Run only moves an item towards Rule, never back.
    enum class Way { Same, InPlace, Rule };
    struct Item {
        Way way = Way::Same;
        bool important = false;
        Wording reason; // why a rule of its own
    };
    // A colour of the dark scheme: changed where the page's own dark declaration stands
    // (site), or a rule of the dark block, written where the colour differs from what a dark
    // browser shows of the page, or where another rule of the block would change it.
    struct DarkItem {
        // write asks for a rule in the dark block. site asks for an edit where the page's dark
        // value stands. Run keeps at most one of the two set, and clears site whenever it sets
        // write.
        bool write = false;
        bool important = false;
        bool own = false; // a dark browser takes it from another declaration than a light one
        std::optional<Site> site;
    };
    // Replaces the bytes [begin, end) of the file at path. When begin equals end, the edit is an
    // insertion.
    struct Edit {
        std::string path;
        std::size_t begin = 0;
        std::size_t end = 0;
        std::string bytes;
    };

    const DecodedText* Decoded(const std::string& path);
    const std::string* Bytes(const std::string& path);
    // Where the origin's value stands in its file. There is no site for a default value, a file
    // that was not kept or did not decode as the reader decoded it, a value inside an attribute
    // with a character reference, or a range that falls outside the text.
    std::optional<Site> SiteOf(const ValueOrigin& origin);
    // Of a value that is light-dark(A, B) alone: where A (light) or B (dark) stands, so that
    // each scheme's colour is changed without the other's.
    std::optional<Site> LightDarkPart(const Site& site, ColourScheme scheme);
    // The text that replaces old: the look's decoration or weight as written, or its colour in
    // old's notation.
    std::string NewValue(std::size_t item, const std::string& old) const;
    std::optional<Wording> InPlaceRefusal(std::size_t item, const Site& site);
    // The rule of an item's own; in the notation of old, the value the page had for it, and
    // with colour where one is given instead of the look's.
    std::string RuleText(std::size_t item, const Item& how, const std::string& old,
                         const std::optional<Rgb>& colour = std::nullopt,
                         const ValueOrigin* from = nullptr) const;
    // Whether the page's own dark declaration can be changed where it stands: it gives the
    // colour by itself, for one selector, through no custom property used elsewhere.
    bool DarkValueStandsAlone(const ValueOrigin& origin, const Site& site, const Rgb& shown);
    // The dark block's rule for a colour: where the light colour's declaration wins, with its
    // selector, importance and layer (those of the light rule the plan adds, where it adds one).
    std::string DarkRuleText(std::size_t item, const Item& light, const DarkItem& how,
                             const std::string& old) const;
    // How many references of the form var(name) are written across the page and every kept sheet.
    std::size_t VarUses(const std::string& name);

    const OpenedPage& page_;
    const Look& look_;
    const std::optional<SchemeColours>& dark_;
    // A path that has no bytes or does not decode as the reader decodes it is cached as nothing,
    // so each path is decoded at most once.
    std::map<std::string, std::optional<DecodedText>> decoded_;
};

const std::string* Planner::Bytes(const std::string& path) {
    // Only the page itself and the sheets recorded while it was opened have bytes; any other path
    // gives null.
    if (path == page_.path) {
        return &page_.bytes;
    }
    const auto found = page_.sheets.find(path);
    return found == page_.sheets.end() ? nullptr : &found->second;
}

const DecodedText* Planner::Decoded(const std::string& path) {
    // try_emplace inserts an empty entry on the first request, so that a failed decode is
    // remembered as nothing and never attempted again.
    auto [at, added] = decoded_.try_emplace(path);
    if (added) {
        if (const std::string* bytes = Bytes(path)) {
            at->second = DecodeWithOffsets(*bytes);
        }
    }
    return at->second ? &*at->second : nullptr;
}

std::optional<Site> Planner::SiteOf(const ValueOrigin& origin) {
    // Style elements, style attributes and body attributes all stand in the page's own file; only
    // File origins point to a sheet.
    const bool inPage = origin.kind != ValueOrigin::Kind::File;
    const std::string path = inPage ? page_.path : origin.path;
    const DecodedText* decoded = Decoded(path);
    if (decoded == nullptr || origin.kind == ValueOrigin::Kind::Default) {
        return std::nullopt;
    }
    std::size_t first = 0;
    std::size_t last = 0;
    switch (origin.kind) {
    case ValueOrigin::Kind::Default:
        return std::nullopt;
    case ValueOrigin::Kind::File: {
        // For a sheet, the origin's begin and end are byte offsets in the UTF-8 form of the
        // decoded text; CharacterAt turns them into character indices.
        first = CharacterAt(decoded->text, origin.begin);
        last = CharacterAt(decoded->text, origin.end);
        break;
    }
    case ValueOrigin::Kind::StyleElement: {
        // In a style element, the offsets count from the element's text, which starts at character
        // pageAt of the page.
        const std::u32string_view text = std::u32string_view(decoded->text)
                                             .substr(std::min(origin.pageAt, decoded->text.size()));
        first = origin.pageAt + CharacterAt(text, origin.begin);
        last = origin.pageAt + CharacterAt(text, origin.end);
        break;
    }
    case ValueOrigin::Kind::StyleAttribute:
    case ValueOrigin::Kind::BodyAttribute: {
        // pageAt is the '<' of the element's start tag. For a style attribute the value looked for
        // is "style"; for a body attribute it is the attribute the origin names.
        const auto value = AttributeValueAt(
            decoded->text, origin.pageAt,
            origin.kind == ValueOrigin::Kind::StyleAttribute ? "style" : origin.attribute);
        if (!value) {
            return std::nullopt;
        }
        const std::u32string_view raw =
            std::u32string_view(decoded->text).substr(value->first, value->second - value->first);
        // A character reference in the value would move every byte after it.
        if (raw.find(U'&') != std::u32string_view::npos) {
            return std::nullopt;
        }
        // A body attribute's whole value is the colour. In a style attribute, the origin's offsets
        // count UTF-8 bytes of the value as written, which is the same text because a value with
        // '&' was turned away above.
        if (origin.kind == ValueOrigin::Kind::BodyAttribute) {
            first = value->first;
            last = value->second;
        } else {
            first = value->first + CharacterAt(raw, origin.begin);
            last = value->first + CharacterAt(raw, origin.end);
        }
        break;
    }
    }
    // offsets holds one entry per character plus a final one for the file's end, so last may equal
    // the text size, but no more.
    if (last < first || last > decoded->text.size()) {
        return std::nullopt;
    }
    Site site;
    site.path = path;
    // The byte range in the file's own encoding. A Windows-1252 character is one byte, a UTF-16
    // one two or four, and a CR LF counts as one character spanning both bytes.
    site.begin = decoded->offsets[first];
    site.end = decoded->offsets[last];
    // The text is always UTF-8, whatever the file's encoding; Run encodes new values back with
    // Encoded.
    site.text = html::Utf8(std::u32string_view(decoded->text).substr(first, last - first));
    site.line = LineAt(*decoded, first);
    site.first = first;
    return site;
}

std::optional<Site> Planner::LightDarkPart(const Site& site, ColourScheme scheme) {
    // Only a value that is a single light-dark() function, after blanks are trimmed, is split;
    // anything else gives nothing.
    const css::ComponentValues values = css::ParseComponentValues(site.text);
    const std::span<const css::ComponentValue> value = css::Trimmed(values);
    if (value.size() != 1 || value[0].kind != css::ComponentValue::Kind::Function ||
        ascii::Lowered(value[0].token.value) != "light-dark") {
        return std::nullopt;
    }
    const std::vector<css::ComponentValue>& inside = value[0].children;
    // The children are component values, so a comma inside a nested function such as rgb(1, 2, 3)
    // is a single child and is not taken for the one that separates the two parts.
    const auto comma = std::find_if(inside.begin(), inside.end(), [](const css::ComponentValue& v) {
        return v.Is(CssTokenKind::Comma);
    });
    if (comma == inside.end()) {
        return std::nullopt;
    }
    // The light part lies before the first comma and the dark part after it, each trimmed of
    // blanks. An empty part gives nothing.
    const std::span<const css::ComponentValue> part =
        scheme == ColourScheme::Light
            ? css::Trimmed(
                  std::span(inside.data(), static_cast<std::size_t>(comma - inside.begin())))
            : css::Trimmed(
                  std::span(&*comma + 1, static_cast<std::size_t>(inside.end() - comma - 1)));
    const DecodedText* decoded = Decoded(site.path);
    if (part.empty() || decoded == nullptr) {
        return std::nullopt;
    }
    // Token offsets are bytes into site.text. A function or block component ends at its own end
    // rather than at a token's. Example: in "light-dark(#fff, #000)", the dark part runs over
    // bytes 17 to 21.
    const std::size_t begin = part.front().token.begin;
    const std::size_t end = part.back().kind == css::ComponentValue::Kind::Token
                                ? part.back().token.end
                                : part.back().end;
    const std::u32string text = FromUtf8(site.text);
    // Byte offsets become character indices through the characters of site.text, plus site.first,
    // the value's first character in the file. In the example above, the dark part starts at
    // character site.first + 17.
    const std::size_t first = site.first + CharacterAt(text, begin);
    const std::size_t last = site.first + CharacterAt(text, end);
    Site narrowed = site;
    narrowed.begin = decoded->offsets[first];
    narrowed.end = decoded->offsets[last];
    // The narrowed text is cut from the UTF-8 text by bytes, while begin and end come from the
    // file's offsets, so each stays in its own units.
    narrowed.text = site.text.substr(begin, end - begin);
    narrowed.line = LineAt(*decoded, first);
    narrowed.first = first;
    return narrowed;
}

std::string Planner::NewValue(std::size_t item, const std::string& old) const {
    if (item == kDecorationItem) {
        return DecorationText(look_.decorations);
    }
    if (item == kWeightItem) {
        return look_.weight;
    }
    // A colour keeps the notation of the value it replaces (see ColourIn); decoration and weight
    // are written as the look gives them.
    return ColourIn(old, look_.colours[item]);
}

std::size_t Planner::VarUses(const std::string& name) {
    std::size_t uses = 0;
    const auto count = [&](const std::string& path) {
        if (const DecodedText* decoded = Decoded(path)) {
            const std::string text = html::Utf8(decoded->text);
            // A reference is "var(" with the name after blanks; its name ends where a name's
            // characters do.
            std::size_t at = 0;
            // Each occurrence of the name is tested. Example: "var( --x)" counts once, "--xy" is
            // no match for "--x", and the declaration "--x: red" does not count because "var("
            // does not come before it.
            while ((at = text.find(name, at)) != std::string::npos) {
                std::size_t before = at;
                while (before > 0 && IsBlank(static_cast<unsigned char>(text[before - 1]))) {
                    --before;
                }
                const std::size_t after = at + name.size();
                const bool nameEnds =
                    after >= text.size() ||
                    !(std::isalnum(static_cast<unsigned char>(text[after])) || text[after] == '-' ||
                      text[after] == '_' || static_cast<unsigned char>(text[after]) >= 0x80);
                // The "var(" before the name is compared in lower case, so "VAR(" counts too.
                // Blanks between "(" and the name were skipped above.
                if (nameEnds && before >= 4 &&
                    ascii::Lowered(text.substr(before - 4, 4)) == "var(") {
                    ++uses;
                }
                // The search goes on after the name, so an occurrence overlapping this one is not
                // looked for.
                at = after;
            }
        }
    };
    // Counts the page and every sheet kept when it was opened; a path that fails to decode adds
    // nothing.
    count(page_.path);
    for (const auto& [path, bytes] : page_.sheets) {
        (void)bytes;
        count(path);
    }
    return uses;
}

// Why the value cannot be changed where it stands, or nothing when it can.
std::optional<Wording> Planner::InPlaceRefusal(std::size_t item, const Site& site) {
    const ValueOrigin& origin = OriginOfItem(page_.origins, item);
    // The first check that fails gives the wording. A rule with several selectors is refused,
    // because an edit would change it for the others as well. origin.selector is the index of the
    // selector that matched; the others are named, for example "footer a" from ".nav a, footer a"
    // when index 0 matched.
    if (origin.selectors.size() > 1) {
        std::string others;
        for (std::size_t i = 0; i < origin.selectors.size(); ++i) {
            if (i != origin.selector) {
                others += (others.empty() ? "" : ", ") + origin.selectors[i];
            }
        }
        return Wording{QT_TRANSLATE_NOOP("Report", "its rule's selector list also names %1"),
                       {Verbatim(others)}};
    }
    // The rule that supplies the value through a custom property also has several selectors; the
    // wording names the last custom property of origin.through.
    if (origin.supplierSelectors.size() > 1) {
        std::string list;
        for (const std::string& selector : origin.supplierSelectors) {
            list += (list.empty() ? "" : ", ") + selector;
        }
        return Wording{QT_TRANSLATE_NOOP("Report", "the rule of %1 has the selector list %2"),
                       {Verbatim(origin.through.back()), Verbatim(list)}};
    }
    // A custom property referenced more than once anywhere would carry an edited value to its
    // other uses as well.
    for (const std::string& name : origin.through) {
        if (VarUses(name) > 1) {
            return Wording{
                QT_TRANSLATE_NOOP("Report", "the custom property %1 is used elsewhere too"),
                {Verbatim(name)}};
        }
    }
    // A decoration or weight is changed in place only in a rule with a single selector that
    // contains ":hover", compared in lower case.
    if (item == kDecorationItem || item == kWeightItem) {
        const bool hoverOnly =
            origin.selectors.size() == 1 &&
            ascii::Lowered(origin.selectors[0]).find(":hover") != std::string::npos;
        if (!hoverOnly) {
            return Wording{
                QT_TRANSLATE_NOOP("Report", "its rule is not for the pointer over a link alone")};
        }
        // Every non-blank component must be one allowed word. Example: "underline dotted" is
        // refused at "dotted". A number such as 700 is serialized and compared with the kWeights
        // texts; any other token leaves the word empty, which fits nothing.
        const css::ComponentValues values = css::ParseComponentValues(site.text);
        for (const css::ComponentValue& value : css::Trimmed(values)) {
            if (value.Is(CssTokenKind::Whitespace)) {
                continue;
            }
            std::string word;
            if (value.Is(CssTokenKind::Ident)) {
                word = ascii::Lowered(value.token.value);
            } else if (value.Is(CssTokenKind::Number)) {
                word = css::Serialize(std::span(&value, 1));
            }
            const bool fits =
                item == kDecorationItem
                    ? ascii::OneOf(word, {"underline", "overline", "line-through", "blink", "none"})
                    : std::any_of(kWeights.begin(), kWeights.end(),
                                  [&](const WeightInfo& w) { return w.text == word; });
            if (!fits) {
                return item == kDecorationItem
                           ? Wording{QT_TRANSLATE_NOOP("Report",
                                                       "its value sets more than the decoration")}
                           : Wording{QT_TRANSLATE_NOOP("Report",
                                                       "its value sets more than the weight")};
            }
        }
        return std::nullopt;
    }
    // A body attribute's value is taken as the colour itself, with no reading check.
    if (origin.kind == ValueOrigin::Kind::BodyAttribute) {
        return std::nullopt;
    }
    const page_reading::CssColourValue read = page_reading::ReadColourValue(site.text);
    // A see-through colour is read as it shows over what lies behind it, not as its channels.
    const bool seeThrough =
        read.kind == page_reading::CssColourValue::Kind::SeeThrough && origin.seeThrough;
    // Otherwise the value must read as an opaque colour equal to the colour the page's reading
    // shows for this item, or be see-through with an origin that was read as see-through.
    if (!seeThrough && (read.kind != page_reading::CssColourValue::Kind::Opaque ||
                        read.rgb != page_.reading.colours[item])) {
        return Wording{QT_TRANSLATE_NOOP("Report", "its value is not the color itself")};
    }
    return std::nullopt;
}

std::string Planner::RuleText(std::size_t item, const Item& how, const std::string& old,
                              const std::optional<Rgb>& colour, const ValueOrigin* from) const {
    // The selector, importance and layer come from from when it is given (the dark origin in
    // DarkRuleText), and otherwise from the item's light origin.
    const ValueOrigin& origin = from != nullptr ? *from : OriginOfItem(page_.origins, item);
    const bool fromDefault = origin.kind == ValueOrigin::Kind::Default;
    std::string selector;
    // A default origin, or a selector index out of range, falls back to "body" for text and
    // background and to "a" for every other item.
    if (!fromDefault && !origin.selectors.empty() && origin.selector < origin.selectors.size()) {
        selector = origin.selectors[origin.selector];
    } else {
        selector = item == TargetIndex(Target::Text) || item == TargetIndex(Target::Background)
                       ? "body"
                       : "a";
    }
    std::string_view state;
    // The state is appended unless the lower-cased selector already contains it. Example: "a" for
    // the visited colour becomes "a:visited", while ".nav a:visited" stays as it is. The
    // decoration and weight items fall under item >= kDecorationItem and get ":hover".
    if (item == TargetIndex(Target::Link)) {
        state = ":link";
    } else if (item == TargetIndex(Target::VisitedLink)) {
        state = ":visited";
    } else if (item == TargetIndex(Target::ActiveLink)) {
        state = ":active";
    } else if (item == TargetIndex(Target::Hover) || item >= kDecorationItem) {
        state = ":hover";
    }
    if (!state.empty() && ascii::Lowered(selector).find(state) == std::string::npos) {
        selector += state;
    }
    if (fromDefault) {
        // Below every rule of the page's, as the browser's own rule was.
        selector = ":where(" + selector + ")";
    }
    // The property follows the item: background-color for the background, text-decoration-line and
    // font-weight for the hover extras, and color for every other target.
    std::string property = "color";
    if (item == TargetIndex(Target::Background)) {
        property = "background-color";
    } else if (item == kDecorationItem) {
        property = "text-decoration-line";
    } else if (item == kWeightItem) {
        property = "font-weight";
    }
    // A given colour (the dark one) replaces the look's, in old's notation. Example rule:
    // "a:visited { color: #0C2238 }", with " !important" when how asks for it.
    const std::string value = colour ? ColourIn(old, *colour) : NewValue(item, old);
    std::string rule =
        selector + " { " + property + ": " + value + (how.important ? " !important" : "") + " }";
    // An important declaration of a layer outranks every later one outside it: the rule goes
    // into the same layer.
    if (how.important && origin.layer != 0 && !origin.layerName.empty()) {
        // Example: an important origin in a layer named "base" gives "@layer base { a:hover {
        // color: #0C2238 !important } }". An unnamed layer gets no wrapper.
        rule = "@layer " + origin.layerName + " { " + rule + " }";
    }
    return rule;
}

std::string Planner::DarkRuleText(std::size_t item, const Item& light, const DarkItem& how,
                                  const std::string& old) const {
    // When the dark value comes from a declaration of its own, the rule copies that declaration's
    // selector and layer. Its importance is the declaration's own, or raised by Run, and its
    // notation is that of the dark site if there is one.
    if (how.own) {
        // Where the page's own dark declaration wins.
        const ValueOrigin& origin = page_.origins.darkColours[item];
        Item rule{Way::Rule, origin.important || how.important, {}};
        return RuleText(item, rule, how.site ? how.site->text : old, (*dark_)[item], &origin);
    }
    // Otherwise the rule follows the light item. When the light item is not itself a rule, the
    // light origin's importance is used, so the rule can stand where the page's value wins. Run's
    // raise is added on top in both cases.
    Item rule = light;
    if (rule.way != Way::Rule) {
        rule.important = OriginOfItem(page_.origins, item).important;
    }
    rule.important = rule.important || how.important;
    return RuleText(item, rule, old, (*dark_)[item]);
}

bool Planner::DarkValueStandsAlone(const ValueOrigin& origin, const Site& site, const Rgb& shown) {
    // Refused on the same grounds as a light in-place edit: shared selectors or a custom property
    // used more than once. Beyond that, the text must read as exactly the opaque colour a dark
    // browser was found to show.
    if (origin.selectors.size() > 1 || origin.supplierSelectors.size() > 1) {
        return false;
    }
    for (const std::string& name : origin.through) {
        if (VarUses(name) > 1) {
            return false;
        }
    }
    const page_reading::CssColourValue read = page_reading::ReadColourValue(site.text);
    return read.kind == page_reading::CssColourValue::Kind::Opaque && read.rgb == shown;
}

Plan Planner::Run() {
    Plan plan;
    // The look as read when the page was opened, compared item by item with the wanted look_.
    const Look opened = LookOf(page_.reading);
    // Without a dark scheme of its own, the page shows the light colours in a dark browser too;
    // with one, a colour that a dark browser takes from a declaration of its own is changed
    // there where it can be, and keeps the light changes out of the dark scheme.
    std::array<DarkItem, kTargets.size()> darkItems;
    bool anyDark = false;
    if (dark_) {
        // Decides, for each colour, whether the dark scheme needs an in-place edit, a block rule
        // or nothing. Decoration and weight have no dark form.
        for (std::size_t item = 0; item < kTargets.size(); ++item) {
            DarkItem& how = darkItems[item];
            const ValueOrigin& origin = page_.origins.darkColours[item];
            // A light-dark() value is the dark scheme's own in its second part.
            std::optional<Site> site = SiteOf(origin);
            std::optional<Site> part =
                site ? LightDarkPart(*site, ColourScheme::Dark) : std::nullopt;
            // own holds only when the page has a dark reading, and the dark value comes either
            // from a different declaration than the light one or from the dark part of a
            // light-dark().
            how.own = page_.reading.dark && (origin != page_.origins.colours[item] || part);
            // What a dark browser shows of the page after the light changes: a colour the light
            // scheme keeps is as it was (light-dark() keeps its dark part); the check of the plan
            // corrects the guess for the others.
            const bool keeps = how.own || look_.colours[item] == opened.colours[item];
            // Example: a colour the light plan keeps unchanged still shows its old dark colour. A
            // changed one is guessed to show the new light colour, and the check after each round
            // corrects the guess.
            const Rgb& shown = page_.reading.dark && keeps ? page_.reading.dark->colours[item]
                                                           : look_.colours[item];
            // Only a dark colour that differs from what would show needs work. An in-place edit of
            // the page's own dark value is preferred, with the dark part of a light-dark()
            // preferred over the whole value.
            if ((*dark_)[item] != shown) {
                if (how.own) {
                    how.site = part ? part : site;
                    if (how.site && !DarkValueStandsAlone(origin, *how.site, shown)) {
                        how.site.reset();
                    }
                }
                // Without a usable site the colour goes to the dark block.
                how.write = !how.site;
            }
            anyDark = anyDark || how.write || how.site;
        }
    }
    // Nothing differs in the light or the dark scheme: the plan has no changes and no problem.
    if (opened == look_ && !anyDark) {
        return plan;
    }
    // A hover decoration or weight the page sets cannot be removed by adding rules, so asking for
    // none of them while the page has some stops the plan with a problem.
    if (look_.decorations == HoverDecorations{} && opened.decorations != HoverDecorations{}) {
        plan.problem = {QT_TRANSLATE_NOOP("Report",
                                          "The page sets a hover decoration, which cannot be "
                                          "taken out: choose \"none\" or another decoration.")};
        return plan;
    }
    if (look_.weight.empty() && !opened.weight.empty()) {
        plan.problem = {QT_TRANSLATE_NOOP("Report",
                                          "The page sets a hover weight, which cannot be taken "
                                          "out: choose \"normal\" or another weight.")};
        return plan;
    }
    // Each item starts as Way::Same with no site. Sites are found for every item, because the
    // later passes compare them even for items left unchanged.
    std::array<Item, kItems> items;
    std::array<std::optional<Site>, kItems> sites;
    for (std::size_t item = 0; item < kItems; ++item) {
        const ValueOrigin& origin = OriginOfItem(page_.origins, item);
        sites[item] = SiteOf(origin);
        if (item < kTargets.size() && sites[item]) {
            // For a colour written as light-dark(), only the light part is edited, so that the
            // dark colour stays as it is.
            if (std::optional<Site> part = LightDarkPart(*sites[item], ColourScheme::Light)) {
                sites[item] = std::move(part);
            }
        }
        // A see-through colour shows the background through it: where the background changes,
        // it is written too, opaque, so that it shows what the window shows.
        if (SameItem(opened, look_, item) &&
            !(origin.seeThrough && !SameItem(opened, look_, TargetIndex(Target::Background)))) {
            // Example: with only the background changed, a see-through link colour is still
            // written, opaque. Any other unchanged item stays Same.
            continue;
        }
        // The new rule or edit starts with the page's importance, so that it can win where the
        // page's value won.
        items[item].important = origin.important;
        // A default has nothing to edit, and neither does a value without a site, or one that
        // InPlaceRefusal turns away; each of these becomes a rule with its reason.
        if (origin.kind == ValueOrigin::Kind::Default) {
            items[item].way = Way::Rule;
            items[item].reason =
                item < kTargets.size()
                    ? Wording{QT_TRANSLATE_NOOP("Report", "the color is the browser's default")}
                    : Wording{QT_TRANSLATE_NOOP("Report", "the page sets none")};
        } else if (!sites[item]) {
            items[item].way = Way::Rule;
            items[item].reason = {
                QT_TRANSLATE_NOOP("Report", "its value cannot be changed where it stands")};
        } else if (const std::optional<Wording> refusal = InPlaceRefusal(item, *sites[item])) {
            items[item].way = Way::Rule;
            items[item].reason = *refusal;
        } else {
            items[item].way = Way::InPlace;
        }
    }
    // A value that two items would change to different texts is left to rules of their own.
    for (std::size_t a = 0; a < kItems; ++a) {
        // When two in-place items share one value but need different texts, the later item (b)
        // becomes a rule and the earlier keeps the edit. Items that share a value and need the
        // same text keep a single edit.
        for (std::size_t b = a + 1; b < kItems; ++b) {
            if (items[a].way == Way::InPlace && items[b].way == Way::InPlace &&
                *sites[a] == *sites[b] &&
                NewValue(a, sites[a]->text) != NewValue(b, sites[b]->text)) {
                items[b].way = Way::Rule;
                items[b].reason = {QT_TRANSLATE_NOOP("Report", "its value also gives %1"),
                                   {ItemName(a)}};
            }
        }
    }
    // A dark value that another change would also change is left to the dark block.
    for (std::size_t a = 0; a < kTargets.size(); ++a) {
        // A dark site gives way to the block when a light in-place edit rewrites the same bytes,
        // or when an earlier dark item's site is the same value but needs a different dark colour.
        DarkItem& how = darkItems[a];
        for (std::size_t b = 0; how.site && b < kItems; ++b) {
            if ((items[b].way == Way::InPlace && *sites[b] == *how.site) ||
                (b < a && darkItems[b].site && *darkItems[b].site == *how.site &&
                 (*dark_)[a] != (*dark_)[b])) {
                how.site.reset();
                how.write = true;
            }
        }
    }

    // Each round builds the edits from the current decisions, reads the result as the window would
    // and, unless it is right, moves some decisions towards rules or importance. The number of
    // rounds is bounded by 2 * kItems + 2.
    for (std::size_t round = 0; round < 2 * kItems + 2; ++round) {
        // The edits of this round.
        std::map<std::string, std::vector<Edit>> edits;
        std::string rules;
        std::vector<std::size_t> ruleItems;
        for (std::size_t item = 0; item < kItems; ++item) {
            if (items[item].way == Way::InPlace) {
                const Site& site = *sites[item];
                // The file's decoding is known, because the site was found through it. A value
                // that cannot be encoded gives no edit, and the check below then finds the colour
                // wrong.
                const std::optional<std::string> bytes =
                    Encoded(FromUtf8(NewValue(item, site.text)), Decoded(site.path)->encoding);
                std::vector<Edit>& list = edits[site.path];
                // Only the first edit at a given start byte is kept; shared values that survived
                // the conflict pass need the same text anyway.
                if (bytes && std::none_of(list.begin(), list.end(), [&](const Edit& edit) {
                        return edit.begin == site.begin;
                    })) {
                    list.push_back({site.path, site.begin, site.end, *bytes});
                }
            } else if (items[item].way == Way::Rule) {
                ruleItems.push_back(item);
            }
        }
        for (std::size_t item = 0; item < kTargets.size(); ++item) {
            if (const std::optional<Site>& site = darkItems[item].site) {
                // The dark site is rewritten with the dark colour in its own notation, under the
                // same rule of one edit per start byte.
                const std::optional<std::string> bytes = Encoded(
                    FromUtf8(ColourIn(site->text, (*dark_)[item])), Decoded(site->path)->encoding);
                std::vector<Edit>& list = edits[site->path];
                if (bytes && std::none_of(list.begin(), list.end(), [&](const Edit& edit) {
                        return edit.begin == site->begin;
                    })) {
                    list.push_back({site->path, site->begin, site->end, *bytes});
                }
            }
        }
        // The page's text is needed to place the rules. A page whose decoding differs from the
        // reader's cannot be edited by position, so the plan stops.
        const DecodedText* pageText = Decoded(page_.path);
        if (pageText == nullptr) {
            plan.problem = {QT_TRANSLATE_NOOP(
                "Report", "The page's characters cannot be told apart in its bytes.")};
            return plan;
        }
        // The added text uses CR LF when the page's bytes contain any CR LF, and LF otherwise.
        const std::string newline = page_.bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        std::vector<std::size_t> darkRuleItems;
        for (std::size_t item = 0; item < kTargets.size(); ++item) {
            if (darkItems[item].write) {
                darkRuleItems.push_back(item);
            }
        }
        // The dark block: the rules that a browser set to a dark scheme takes.
        const auto darkBlock = [&] {
            if (darkRuleItems.empty()) {
                return std::string();
            }
            std::string block = "@media (prefers-color-scheme: dark) {" + newline;
            for (const std::size_t item : darkRuleItems) {
                block += "  " +
                         DarkRuleText(item, items[item], darkItems[item], OldText(sites[item])) +
                         newline;
            }
            return block + "}" + newline;
        };
        // ruleLine is the line of the first added rule, used to number the listed changes.
        std::size_t ruleLine = 0;
        std::string ruleBlock;
        if (!ruleItems.empty() || !darkRuleItems.empty()) {
            for (const std::size_t item : ruleItems) {
                rules += RuleText(item, items[item], OldText(sites[item])) + newline;
            }
            rules += darkBlock();
            std::size_t at = pageText->text.size();
            // A style sheet gets its rules at the end. A newline is added first when the text does
            // not end with one, which puts the first rule on the next line.
            if (page_.styleSheet) {
                const bool endsLine = !pageText->text.empty() && pageText->text.back() == '\n';
                ruleBlock = (endsLine ? "" : newline) + rules;
                ruleLine = LineAt(*pageText, at) + (endsLine ? 0 : 1);
            } else {
                // The last style element outside a template with no media, title or type attribute
                // takes the rules, at the end of its text.
                const html::Document document = html::BuildDocument(pageText->text);
                std::size_t style = html::Element::kNoElement;
                for (std::size_t e = 0; e < document.elements.size(); ++e) {
                    const html::Element& element = document.elements[e];
                    if (element.name == "style" && !element.inTemplate &&
                        element.AttributeValue("media") == nullptr &&
                        element.AttributeValue("title") == nullptr &&
                        element.AttributeValue("type") == nullptr) {
                        style = e;
                    }
                }
                // From round kItems + 1 on, the rules go into a new <style> even when the page has
                // a suitable one.
                if (style != html::Element::kNoElement && round < kItems + 1) {
                    const html::Element& element = document.elements[style];
                    at = element.textStart + element.text.size();
                    const bool endsLine = !element.text.empty() && element.text.back() == '\n';
                    ruleBlock = (endsLine ? "" : newline) + rules;
                    ruleLine = LineAt(*pageText, at) + (endsLine ? 0 : 1);
                } else {
                    // A new <style> at the end of head, else before the body, else at the end.
                    std::size_t found = std::u32string::npos;
                    // A search for "</head" runs over the whole page before any search for
                    // "<body", in any letter case; with neither, the new element goes at the
                    // page's end.
                    for (const std::string_view tag : {"</head", "<body"}) {
                        for (std::size_t i = 0;
                             i < pageText->text.size() && found == std::u32string::npos; ++i) {
                            if (pageText->text[i] == '<' &&
                                StartsWithNoCase(pageText->text, i, tag)) {
                                found = i;
                            }
                        }
                        if (found != std::u32string::npos) {
                            break;
                        }
                    }
                    at = found == std::u32string::npos ? pageText->text.size() : found;
                    ruleBlock = "<style>" + newline + rules + "</style>" + newline;
                    // The rules start one line below the insertion point, because "<style>" takes
                    // a line of its own.
                    ruleLine = LineAt(*pageText, at) + 1;
                }
            }
            // The whole block is encoded in the page's encoding, so one character it cannot hold
            // stops the plan.
            const std::optional<std::string> bytes =
                Encoded(FromUtf8(ruleBlock), pageText->encoding);
            if (!bytes) {
                plan.problem = {QT_TRANSLATE_NOOP(
                    "Report", "The rules to add cannot be written in the page's encoding.")};
                return plan;
            }
            // A zero-length edit inserts at the byte offset of character `at`; offsets[size]
            // covers the end of the page.
            edits[page_.path].push_back(
                {page_.path, pageText->offsets[at], pageText->offsets[at], *bytes});
        }
        // The files with the edits made, from the end of each so that offsets stay.
        const auto edited = [&](std::map<std::string, std::vector<Edit>>& fileEdits) {
            std::map<std::string, std::string> files;
            for (auto& [path, list] : fileEdits) {
                // Every path with edits came from a site or from the page, so it has bytes.
                // Sorting by start, last first, keeps earlier offsets valid: with edits at bytes
                // 10 and 40, the one at 40 is made first.
                std::string bytes = *Bytes(path);
                std::sort(list.begin(), list.end(),
                          [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
                for (const Edit& edit : list) {
                    bytes.replace(edit.begin, edit.end - edit.begin, edit.bytes);
                }
                files[path] = std::move(bytes);
            }
            return files;
        };
        // Read again as the window would.
        const auto readingOf = [&](const std::map<std::string, std::string>& files) {
            // The kept sheets are overlaid with the edited ones, so the re-read sees every sheet
            // the page links, as it would be after the plan.
            std::map<std::string, std::string> sheets = page_.sheets;
            for (const auto& [path, bytes] : files) {
                if (path != page_.path) {
                    sheets[path] = bytes;
                }
            }
            PlannedSheets planned(sheets);
            page_reading::PageSource source;
            // The folder is the part of the path before the last '/', and the name the part after
            // it, as ReadOpenedPage splits them when the path contains a '/'.
            source.folder = page_.path.substr(0, page_.path.find_last_of('/'));
            source.files = &planned;
            const auto found = files.find(page_.path);
            const std::string& pageBytes = found != files.end() ? found->second : page_.bytes;
            const std::string name = page_.path.substr(page_.path.find_last_of('/') + 1);
            return page_.styleSheet ? page_reading::ReadStyleSheet(pageBytes, name, source)
                                    : page_reading::ReadPage(pageBytes, source);
        };
        std::map<std::string, std::string> files = edited(edits);
        const PageReading afterReading = readingOf(files);
        const Look after = LookOf(afterReading);
        // Where the light colours are right: the colours a browser set to a dark scheme shows.
        std::vector<std::size_t> darkWrong;
        // The dark colours are checked only once the light look is right, so the light decisions
        // settle first.
        if (after == look_ && dark_) {
            const SchemeColours shown = DarkColoursOf(afterReading);
            for (std::size_t item = 0; item < kTargets.size(); ++item) {
                if (shown[item] != (*dark_)[item]) {
                    darkWrong.push_back(item);
                }
            }
        }
        if (after == look_ && darkWrong.empty()) {
            for (std::size_t item = 0; item < kItems; ++item) {
                if (items[item].way != Way::InPlace) {
                    continue;
                }
                const Site& site = *sites[item];
                // The fields are path, line, item name, old text, new text and affects; old text
                // empty marks an added rule.
                Change change{
                    site.path, site.line, ItemName(item), site.text, NewValue(item, site.text), {}};
                // One value for several items is listed once, with all it gives.
                const auto same =
                    std::find_if(plan.changes.begin(), plan.changes.end(), [&](const Change& c) {
                        return c.path == change.path && c.line == change.line &&
                               c.before == change.before && c.after == change.after &&
                               !c.before.empty();
                    });
                if (same != plan.changes.end()) {
                    // The names as a list, in the order the window lists them.
                    same->what = {QT_TRANSLATE_NOOP("Report", "%1, %2"),
                                  {std::move(same->what), std::move(change.what)}};
                    continue;
                }
                const ValueOrigin& origin = OriginOfItem(page_.origins, item);
                // The custom properties the value passed through are listed, because the edit
                // changes each place they are used.
                std::string through;
                for (const std::string& custom : origin.through) {
                    through += (through.empty() ? "" : ", ") + custom;
                }
                if (!through.empty()) {
                    change.affects = {QT_TRANSLATE_NOOP("Report", "through %1"),
                                      {Verbatim(through)}};
                }
                AddSeeThroughNote(change, origin);
                plan.changes.push_back(std::move(change));
            }
            // The added rules are numbered line by line from ruleLine, in the order they were
            // written, each taking one line.
            std::size_t line = ruleLine;
            for (const std::size_t item : ruleItems) {
                Change change{
                    page_.path,
                    line++,
                    ItemName(item),
                    {},
                    RuleText(item, items[item], OldText(sites[item])),
                    {QT_TRANSLATE_NOOP("Report", "a rule of its own: %1"), {items[item].reason}}};
                AddSeeThroughNote(change, OriginOfItem(page_.origins, item));
                plan.changes.push_back(std::move(change));
            }
            for (std::size_t item = 0; item < kTargets.size(); ++item) {
                const std::optional<Site>& site = darkItems[item].site;
                if (!site) {
                    continue;
                }
                // The final field marks a change as one of the dark scheme, and only dark changes
                // are merged with each other.
                Change change{site->path,
                              site->line,
                              ItemName(item),
                              site->text,
                              ColourIn(site->text, (*dark_)[item]),
                              {},
                              true};
                const auto same =
                    std::find_if(plan.changes.begin(), plan.changes.end(), [&](const Change& c) {
                        return c.dark && c.path == change.path && c.line == change.line &&
                               c.before == change.before && c.after == change.after;
                    });
                if (same != plan.changes.end()) {
                    same->what = {QT_TRANSLATE_NOOP("Report", "%1, %2"),
                                  {std::move(same->what), std::move(change.what)}};
                    continue;
                }
                std::string through;
                for (const std::string& custom : page_.origins.darkColours[item].through) {
                    through += (through.empty() ? "" : ", ") + custom;
                }
                if (!through.empty()) {
                    change.affects = {QT_TRANSLATE_NOOP("Report", "through %1"),
                                      {Verbatim(through)}};
                }
                plan.changes.push_back(std::move(change));
            }
            ++line; // the dark block's @media line
            // The dark rules follow the light rules, one line each, below the @media line.
            for (const std::size_t item : darkRuleItems) {
                plan.changes.push_back(
                    {page_.path,
                     line++,
                     ItemName(item),
                     {},
                     DarkRuleText(item, items[item], darkItems[item], OldText(sites[item])),
                     {QT_TRANSLATE_NOOP("Report", "a rule of its own: %1"),
                      {Wording{QT_TRANSLATE_NOOP("Report",
                                                 "only a browser in the dark scheme shows it")}}},
                     true});
            }
            // The changed sheets come first, each with its bytes as opened and as planned, and the
            // page comes last.
            for (const auto& [path, bytes] : files) {
                if (path != page_.path) {
                    plan.files.push_back({path, *Bytes(path), bytes});
                }
            }
            if (files.contains(page_.path)) {
                plan.files.push_back({page_.path, page_.bytes, files[page_.path]});
            }
            return plan;
        }
        // What the reading got wrong decides the next round: a value changed where it stands
        // that another item shares becomes a rule; a rule that loses gains !important; an item
        // that another's rule overrode is kept by a rule of its own.
        bool moved = false;
        // A dark colour that the block does not give: its rule gains !important; one that
        // another rule of the block overrode is kept by a rule of its own.
        for (const std::size_t item : darkWrong) {
            DarkItem& how = darkItems[item];
            if (how.site) {
                how.site.reset();
                how.write = true;
                moved = true;
            } else if (!how.write) {
                how.write = true;
                moved = true;
            } else if (!how.important) {
                how.important = true;
                moved = true;
            }
        }
        for (std::size_t item = 0; item < kItems; ++item) {
            // Only items the re-read got wrong are changed.
            if (SameItem(after, look_, item)) {
                continue;
            }
            Item& how = items[item];
            // An in-place edit that did not give its item's colour becomes a rule.
            if (how.way == Way::InPlace) {
                how.way = Way::Rule;
                how.reason = {
                    QT_TRANSLATE_NOOP("Report", "its value does not give this color alone")};
                moved = true;
                continue;
            }
            // A rule that lost to the page gains !important.
            if (how.way == Way::Rule && !how.important) {
                how.important = true;
                moved = true;
                continue;
            }
            // An item that was left alone but came out wrong was changed by another change. Any
            // in-place edit sharing its value becomes a rule, which keeps that value for it.
            if (how.way == Way::Same) {
                for (std::size_t other = 0; other < kItems; ++other) {
                    if (other != item && items[other].way == Way::InPlace && sites[other] &&
                        sites[item] && *sites[other] == *sites[item]) {
                        items[other].way = Way::Rule;
                        items[other].reason = {
                            QT_TRANSLATE_NOOP("Report", "its value also gives %1"),
                            {ItemName(item)}};
                        moved = true;
                    }
                }
                // moved covers the whole round so far, dark items included. This item gets a rule
                // of its own, keeping the page's colour, only when nothing else has moved in this
                // round.
                if (!moved) {
                    how.way = Way::Rule;
                    how.important = OriginOfItem(page_.origins, item).important;
                    how.reason = {QT_TRANSLATE_NOOP("Report",
                                                    "keeps it as the page had it, which another "
                                                    "added rule would change")};
                    moved = true;
                }
            }
        }
        // The rounds stop once one of them changes nothing, but not before round kItems; otherwise
        // they run until the bound is reached.
        if (!moved && round >= kItems) {
            break;
        }
    }
    // No round gave exactly the wanted look, so the plan has only a problem, no changes and no
    // files.
    plan.problem = {QT_TRANSLATE_NOOP(
        "Report", "No change of the page was found that gives exactly the window's colors.")};
    return plan;
}

} // namespace

// Decodes the bytes and records, for each character, the byte offset where it starts. The result
// counts only when it equals the reader's own decoding.
std::optional<DecodedText> DecodeWithOffsets(std::string_view bytes) {
    DecodedText decoded;
    std::u32string raw;
    std::vector<std::size_t> offsets;
    std::size_t start = 0;
    // A UTF-16 byte order mark picks the byte order; the mark itself is not part of the text.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        const bool little = bytes[0] == '\xFF';
        decoded.encoding = little ? DecodedText::Encoding::Utf16Le : DecodedText::Encoding::Utf16Be;
        start = 2;
        // Reads two bytes at a time; a final odd byte is left out.
        for (std::size_t at = start; at + 1 < bytes.size();) {
            const auto unit = [&](std::size_t i) {
                const auto a = static_cast<unsigned char>(bytes[i]);
                const auto b = static_cast<unsigned char>(bytes[i + 1]);
                return static_cast<char32_t>(little ? a | (b << 8) : (a << 8) | b);
            };
            char32_t c = unit(at);
            std::size_t length = 2;
            // A high surrogate followed by a low one is combined. Example: D83D DE00 gives 0x10000
            // + (0x3D << 10) + 0x200 = 0x1F600, four bytes long. An unpaired surrogate stays as a
            // character of its own.
            if (c >= 0xD800 && c <= 0xDBFF && at + 3 < bytes.size()) {
                const char32_t low = unit(at + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    length = 4;
                }
            }
            raw += c;
            offsets.push_back(at);
            at += length;
        }
    } else {
        // A UTF-8 byte order mark is skipped, but the offsets still count from the file's first
        // byte.
        if (bytes.starts_with("\xEF\xBB\xBF")) {
            start = 3;
        }
        const std::string_view body = bytes.substr(start);
        const std::u32string text = FromUtf8(body);
        std::string again;
        for (const char32_t c : text) {
            AppendUtf8(again, c);
        }
        // The bytes count as UTF-8 only when re-encoding the decoded characters reproduces them
        // exactly. A lone 0xE9 byte, for example, does not survive the round trip, so the file is
        // read as Windows-1252.
        if (again == body) {
            std::size_t at = start;
            for (const char32_t c : text) {
                raw += c;
                offsets.push_back(at);
                at += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
            }
        } else {
            decoded.encoding = DecodedText::Encoding::Windows1252;
            static constexpr char32_t kHigh[32] = {
                0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
            for (std::size_t at = start; at < bytes.size(); ++at) {
                const auto b = static_cast<unsigned char>(bytes[at]);
                // Bytes 0x80 to 0x9F are mapped through kHigh; every other byte is the code point
                // of the same value.
                raw += b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char32_t{b};
                offsets.push_back(at);
            }
        }
    }
    // CR LF and a lone CR are one LF, as the reader has them.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The offset of a CR is kept for its CR LF pair, so the single LF it becomes starts at the
        // CR's byte and a range ending after it covers both bytes.
        decoded.offsets.push_back(offsets[i]);
        if (raw[i] == '\r') {
            decoded.text += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n') {
                ++i;
            }
        } else {
            decoded.text += raw[i];
        }
    }
    // One extra offset, the file's size, lets a range end at the last character.
    decoded.offsets.push_back(bytes.size());
    // When the reader's decoding differs, positions found by the reader would not fit this text,
    // so the file is treated as one that cannot be edited.
    if (decoded.text != html::DecodePage(bytes)) {
        return std::nullopt;
    }
    return decoded;
}

OpenedPage ReadOpenedPage(const std::string& path, std::string bytes, bool styleSheet,
                          page_reading::SheetFiles* files, const std::atomic<bool>* cancelled) {
    OpenedPage page;
    page.path = path;
    page.styleSheet = styleSheet;
    page.bytes = std::move(bytes);
    // Each sheet the reading opens successfully is kept in page.sheets, which is what Planner
    // edits and re-reads later.
    RecordingSheets sheets(files, page.sheets);
    page_reading::PageSource source;
    const std::size_t slash = path.find_last_of('/');
    // A path without '/' reads linked files from "."; the name is then the whole path.
    source.folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    source.files = files == nullptr ? nullptr : &sheets;
    source.cancelled = cancelled;
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The reading fills page.origins, which says for each item where its value came from.
    page.reading = styleSheet ? page_reading::ReadStyleSheet(page.bytes, name, source, page.origins)
                              : page_reading::ReadPage(page.bytes, source, page.origins);
    return page;
}

Look LookOf(const PageReading& reading) {
    // The light look: colours, hover decorations and hover weight, as the reading found them.
    return {reading.colours, reading.decorations, reading.weight};
}

SchemeColours DarkColoursOf(const PageReading& reading) {
    // A page without a dark reading shows its light colours in a dark browser too.
    return reading.dark ? reading.dark->colours : reading.colours;
}

Plan PlanChanges(const OpenedPage& page, const Look& look,
                 const std::optional<SchemeColours>& dark) {
    // A fresh Planner for each call, so the decoded files cached for one plan are not kept for the
    // next.
    return Planner(page, look, dark).Run();
}

} // namespace tintory::page_writing
