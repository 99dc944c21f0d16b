// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML standard's decoding of a page and its tokenizer (13.2.5), state by state where the
// state changes what a page means; parse errors are not reported, since a browser reads on.

#include "page_reading/html/encodings.h"
#include "page_reading/html/html.h"
#include "page_reading/html/named_references.h"

#include "text/ascii_text.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <unordered_set>

namespace tintory::html {
namespace {

// Above 0x10FFFF, so Peek can return it past the input's end as a value that no Unicode character
// has.
constexpr char32_t kEof = 0xFFFFFFFF;
constexpr char32_t kReplacement = 0xFFFD;

// CR is not tested, since Decoded turns every CR into LF before the tokenizer sees the text.
bool IsSpace(char32_t c) {
    return c == '\t' || c == '\n' || c == '\f' || c == ' ';
}
bool IsAlpha(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAlphanumeric(char32_t c) {
    return IsAlpha(c) || IsDigit(c);
}
// Folds only ASCII capitals, so a tag name in other scripts keeps its case.
char32_t Lower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}
using ascii::HexValue;

// The table of 13.2.5.80 for numeric references to the code points 0x80 to 0x9F: windows-1252's
// characters of those bytes.
constexpr std::array<char32_t, 32> kWindows1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One UTF-8 character at `at`, or nothing where the bytes are not valid UTF-8 there.
bool Utf8At(std::string_view bytes, std::size_t& at, char32_t& c) {
    // Bytes are read as unsigned so that a lead byte such as 0xE2 compares as 226 rather than as a
    // negative char.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Precondition: at < bytes.size(), which every caller's loop keeps.
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        c = lead;
        ++at;
        return true;
    }
    // 0xC0 and 0xC1 are left out because they could only start an overlong two-byte form of an
    // ASCII character.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the bytes is invalid; on every failure at is left where it
    // was.
    if (at + length > bytes.size()) {
        return false;
    }
    // Example: E2 82 AC starts with c = 0x2, becomes 0x82 after the second byte and 0x20AC after
    // the third, which passes the 0x800 minimum.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, under 0x800), values past 0x10FFFF that an F4 lead
    // can reach, and UTF-16 surrogates.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return false;
    }
    at += length;
    return true;
}

// Decodes UTF-16 in the byte order that littleEndian names; a last odd byte is dropped.
std::u32string Utf16(std::string_view bytes, bool littleEndian) {
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto b0 = static_cast<unsigned char>(bytes[at]);
        const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
        return littleEndian ? b0 | (b1 << 8) : (b0 << 8) | b1;
    };
    std::u32string text;
    // Starts at 2 to step over the byte order mark that Decoded found.
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        char32_t c = unit(at);
        at += 2;
        // A high surrogate followed by a low one joins: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && at + 1 < bytes.size() && unit(at) >= 0xDC00 &&
            unit(at) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(at) - 0xDC00);
            at += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        text += c;
    }
    return text;
}

// 13.2.5.80 Numeric character reference end state: the code point a reference stands for.
char32_t NumericReferenceValue(std::uint32_t value) {
    // The caller caps value at 0x110000, so any reference too large to hold lands in this test and
    // reads as U+FFFD.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    // &#x80; takes entry 0 of the table and &#x9F; entry 31; a reference in this range reads
    // through the table rather than as its own code point.
    if (value >= 0x80 && value <= 0x9F) {
        return kWindows1252[value - 0x80];
    }
    return value;
}

} // namespace

// Encodes each code point with AppendUtf8; reserving text.size() bytes covers an all-ASCII text,
// and the string grows for the rest.
std::string Utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        AppendUtf8(out, c);
    }
    return out;
}

namespace {

// ASCII only; bytes above 0x7F keep their value, which the prescan's byte-by-byte comparisons rely
// on.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// An encoding a <meta> may declare: UTF-16 declared reads as UTF-8 (the bytes of a page that
// says so were read as ASCII to find it), and x-user-defined as windows-1252 (13.2.3.2).
std::optional<std::string_view> DeclaredEncoding(std::string_view label) {
    // An unknown label gives nothing, so a meta that names an unknown encoding is ignored and the
    // scan goes on.
    const std::string_view encoding = EncodingOfLabel(label);
    if (encoding.empty()) {
        return std::nullopt;
    }
    if (encoding == "utf-16le" || encoding == "utf-16be") {
        return "utf-8";
    }
    if (encoding == "x-user-defined") {
        return "windows-1252";
    }
    return encoding;
}

// 13.2.3.2 Prescan a byte stream to determine its encoding: none where nothing declares one.
std::optional<std::string_view> PrescanEncoding(std::string_view bytes) {
    // Only the first 1,024 bytes are scanned; a meta that comes after them does not count.
    bytes = bytes.substr(0, 1024);
    // word must be lower case, since only the page's byte is folded.
    const auto startsNoCase = [&](std::size_t at, std::string_view word) {
        if (at + word.size() > bytes.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (LowerAscii(bytes[at + i]) != word[i]) {
                return false;
            }
        }
        return true;
    };
    // The prescan's separators; '/' counts among them, so "<meta/charset=...>" is still read as a
    // meta with attributes.
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '/';
    };
    std::size_t at = 0;
    while (at < bytes.size()) {
        // A comment is skipped whole, so a meta inside it declares nothing; searching from at + 2
        // lets "<!-->" end itself, and an unclosed comment ends the scan.
        if (bytes.substr(at).starts_with("<!--")) {
            const std::size_t end = bytes.find("-->", at + 2);
            at = end == std::string_view::npos ? bytes.size() : end + 3;
            continue;
        }
        // "<meta" must be followed by a separator, so "<metadata" is not taken for a meta tag.
        if (startsNoCase(at, "<meta") && at + 5 < bytes.size() && space(bytes[at + 5])) {
            // The tag's attributes, to its end.
            at += 5;
            // Outer optional: a charset attribute was seen (only the first one counts); inner
            // optional: whether its label named an encoding.
            std::optional<std::optional<std::string_view>> charset;
            bool contentType = false;
            // The same two levels, for the charset found inside a content attribute.
            std::optional<std::optional<std::string_view>> fromContent;
            while (at < bytes.size() && bytes[at] != '>') {
                while (at < bytes.size() && space(bytes[at])) {
                    ++at;
                }
                std::string name;
                while (at < bytes.size() && !space(bytes[at]) && bytes[at] != '=' &&
                       bytes[at] != '>') {
                    name += LowerAscii(bytes[at++]);
                }
                while (at < bytes.size() && space(bytes[at]) && bytes[at] != '/') {
                    ++at;
                }
                std::string value;
                if (at < bytes.size() && bytes[at] == '=') {
                    ++at;
                    while (at < bytes.size() && space(bytes[at]) && bytes[at] != '/') {
                        ++at;
                    }
                    // A quoted value runs to its closing quote, which is then skipped; an unclosed
                    // one runs to the end of the 1,024 bytes.
                    if (at < bytes.size() && (bytes[at] == '"' || bytes[at] == '\'')) {
                        const char quote = bytes[at++];
                        while (at < bytes.size() && bytes[at] != quote) {
                            value += bytes[at++];
                        }
                        ++at;
                    } else {
                        while (at < bytes.size() && !space(bytes[at]) && bytes[at] != '>') {
                            value += bytes[at++];
                        }
                    }
                }
                // A nameless attribute (the scan met "=" or ">") sets nothing; unless the scan is
                // on ">", one more byte is stepped over.
                if (name.empty()) {
                    if (at < bytes.size() && bytes[at] != '>') {
                        ++at;
                    }
                    continue;
                }
                // A second charset attribute on the same tag is ignored.
                if (name == "charset" && !charset) {
                    charset = DeclaredEncoding(value);
                } else if (name == "http-equiv") {
                    std::string lowered;
                    for (const char c : value) {
                        lowered += LowerAscii(c);
                    }
                    // An http-equiv of "content-type", in any case and anywhere among the tag's
                    // attributes, enables the content attribute's charset.
                    contentType = contentType || lowered == "content-type";
                } else if (name == "content" && !fromContent) {
                    std::string lowered;
                    for (const char c : value) {
                        lowered += LowerAscii(c);
                    }
                    // Example: content="text/html; charset=Shift_JIS" lowers to
                    // "...charset=shift_jis"; after "charset", spaces and "=", the label runs to
                    // the end, a ";" or a space, and goes to DeclaredEncoding.
                    const std::size_t found = lowered.find("charset");
                    if (found != std::string::npos) {
                        std::size_t v = found + 7;
                        while (v < lowered.size() && lowered[v] == ' ') {
                            ++v;
                        }
                        if (v < lowered.size() && lowered[v] == '=') {
                            ++v;
                            while (v < lowered.size() && lowered[v] == ' ') {
                                ++v;
                            }
                            std::string label;
                            const bool quoted =
                                v < lowered.size() && (lowered[v] == '"' || lowered[v] == '\'');
                            const char quote = quoted ? lowered[v++] : 0;
                            while (v < lowered.size() &&
                                   (quoted ? lowered[v] != quote
                                           : lowered[v] != ';' && lowered[v] != ' ')) {
                                label += lowered[v++];
                            }
                            fromContent = DeclaredEncoding(label);
                        }
                    }
                }
            }
            // A charset attribute that names a known encoding decides at once, wherever it stands
            // against content.
            if (charset && *charset) {
                return *charset;
            }
            // content counts only when the tag has no charset attribute at all and has an
            // http-equiv of content-type; otherwise the scan moves on to later tags.
            if (!charset && contentType && fromContent && *fromContent) {
                return *fromContent;
            }
            // at is on this tag's ">" or at the end; the next turn of the loop steps past it.
            continue;
        }
        // Any other tag, end tag, "<!" or "<?" is skipped to its first ">", so the text inside it
        // is not scanned for "<meta".
        if (bytes[at] == '<' && at + 1 < bytes.size() &&
            (bytes[at + 1] == '!' || bytes[at + 1] == '/' || bytes[at + 1] == '?' ||
             std::isalpha(static_cast<unsigned char>(bytes[at + 1])) != 0)) {
            const std::size_t end = bytes.find('>', at);
            at = end == std::string_view::npos ? bytes.size() : end + 1;
            continue;
        }
        // Text between tags is passed over one byte at a time.
        ++at;
    }
    return std::nullopt;
}

// Declared here so that DecodeHtmlPage can call it before its definition.
std::u32string Decoded(std::string_view bytes, std::optional<std::string_view> declared);

} // namespace

std::u32string DecodeHtmlPage(std::string_view bytes) {
    // A byte order mark outranks any meta declaration, so the prescan is not run.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
        bytes.starts_with("\xEF\xBB\xBF")) {
        return DecodePage(bytes);
    }
    return Decoded(bytes, PrescanEncoding(bytes));
}

std::u32string DecodePage(std::string_view bytes) {
    return Decoded(bytes, std::nullopt);
}

// Makes its choices in the same order as Decoded, so the name matches the decoding that
// DecodeHtmlPage gives; empty bytes name "utf-8".
std::string_view HtmlPageEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return "utf-16le";
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return "utf-16be";
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return "utf-8";
    }
    if (const std::optional<std::string_view> declared = PrescanEncoding(bytes)) {
        return *declared;
    }
    std::size_t at = 0;
    char32_t c = 0;
    // Bytes that are valid UTF-8 throughout mean "utf-8"; the first invalid sequence means the
    // windows-1252 fallback.
    while (at < bytes.size()) {
        if (!Utf8At(bytes, at, c)) {
            return "windows-1252";
        }
    }
    return "utf-8";
}

namespace {

std::u32string Decoded(std::string_view bytes, std::optional<std::string_view> declared) {
    std::u32string text;
    // FF FE is little-endian and FE FF big-endian; Utf16 skips these two bytes itself.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        text = Utf16(bytes, bytes[0] == '\xFF');
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        // The three bytes of the UTF-8 byte order mark are cut off before decoding.
        text = DecodeAs("utf-8", bytes.substr(3));
    } else if (declared) {
        text = DecodeAs(*declared, bytes);
    } else {
        // Nothing declares an encoding: UTF-8 where the bytes are valid UTF-8, else the
        // locale's default, windows-1252.
        text.reserve(bytes.size());
        std::size_t at = 0;
        char32_t c = 0;
        bool utf8 = true;
        // The whole input is tried as UTF-8 first; at the first invalid sequence the partial text
        // is dropped and every byte is decoded again as windows-1252.
        while (utf8 && at < bytes.size()) {
            if (Utf8At(bytes, at, c)) {
                text += c;
            } else {
                utf8 = false;
            }
        }
        if (!utf8) {
            text = DecodeAs("windows-1252", bytes);
        }
    }
    // 13.2.3.5: CR LF and lone CR become LF.
    std::u32string normalised;
    normalised.reserve(text.size());
    // Example: "a\r\nb\rc" becomes "a\nb\nc"; skipping the LF keeps CR LF as one newline rather
    // than two.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            normalised += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            normalised += text[i];
        }
    }
    return normalised;
}

} // namespace

// A linear search that returns the first attribute of that name; names are stored in lower case,
// so attributeName must be too. The pointer points into attributes and is null when the attribute
// is absent.
const std::u32string* Element::AttributeValue(std::string_view attributeName) const {
    for (const html::Attribute& attribute : attributes) {
        if (attribute.name == attributeName) {
            return &attribute.value;
        }
    }
    return nullptr;
}

// Past the input's end every peek is kEof, so callers can look ahead without checking bounds.
char32_t Tokenizer::Peek(std::size_t ahead) const {
    return at_ + ahead < input_.size() ? input_[at_ + ahead] : kEof;
}

bool Tokenizer::StartsWithNoCase(std::u32string_view word) const {
    // word must be lower case, since only the input is folded; the subtraction assumes that at_
    // has not passed the input's end.
    if (input_.size() - at_ < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(input_[at_ + i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// lastStartTag must be lower case, because TextEndTagHere compares it with the lowered input.
void Tokenizer::SwitchTo(State state, std::string lastStartTag) {
    state_ = state;
    lastStartTag_ = std::move(lastStartTag);
}

// 13.2.5.9-11 (RCDATA), 13.2.5.12-14 (RAWTEXT), 13.2.5.15-17 (script data): "</" followed by
// the last start tag's name and a blank, "/" or ">" is an appropriate end tag.
bool Tokenizer::TextEndTagHere() const {
    if (Peek() != '<' || Peek(1) != '/') {
        return false;
    }
    // Example: with "style" stored, "</STYLE>" matches but "</styles>" does not, because the
    // character after the name must be a blank, "/" or ">".
    for (std::size_t i = 0; i < lastStartTag_.size(); ++i) {
        if (Lower(Peek(2 + i)) != static_cast<char32_t>(lastStartTag_[i])) {
            return false;
        }
    }
    const char32_t after = Peek(2 + lastStartTag_.size());
    return IsSpace(after) || after == '/' || after == '>';
}

Token Tokenizer::Next() {
    Token token;
    // At the end of input a default Token, of kind EndOfFile, comes back on every call.
    if (at_ >= input_.size()) {
        return token;
    }
    if (state_ != State::Data) {
        // The text of a text-only element, up to its appropriate end tag.
        token.kind = Token::Kind::Characters;
        // Plaintext has no end tag, so it takes the rest of the input.
        while (at_ < input_.size() && (state_ == State::Plaintext || !TextEndTagHere())) {
            const char32_t c = input_[at_];
            // Only RCDATA decodes character references; RAWTEXT and script data keep "&" as text.
            if (c == '&' && state_ == State::Rcdata) {
                ++at_;
                CharacterReference(token.data, false);
                continue;
            }
            // NUL becomes U+FFFD in every text-only state.
            token.data += c == 0 ? kReplacement : c;
            ++at_;
        }
        // Stopping before the end means that an appropriate end tag comes next, so the state
        // returns to Data and the next call reads it as a tag.
        if (at_ < input_.size()) {
            state_ = State::Data;
        }
        if (!token.data.empty()) {
            return token;
        }
        // Empty text, as when the end tag follows the start tag at once, is not returned; the
        // recursive call gives the end tag itself.
        return Next();
    }
    // 13.2.5.1 Data state.
    while (at_ < input_.size()) {
        const char32_t c = input_[at_];
        if (c == '<') {
            const char32_t next = Peek(1);
            // 13.2.5.6 Tag open state: anything else is text.
            if (IsAlpha(next) || next == '/' || next == '!' || next == '?') {
                // Text gathered so far is returned first, and at_ stays on "<" so that the next
                // call reads the tag.
                if (!token.data.empty()) {
                    token.kind = Token::Kind::Characters;
                    return token;
                }
                TagToken(token);
                if (token.kind == Token::Kind::Characters && token.data.empty()) {
                    continue; // "</>": nothing at all
                }
                return token;
            }
        }
        // A "<" that is not followed by a letter, "/", "!" or "?" is kept as text.
        ++at_;
        if (c == '&') {
            CharacterReference(token.data, false);
        } else {
            token.data += c;
        }
    }
    // Reached at the end of input; the text may be empty, as after a tag cut off by the end.
    token.kind = Token::Kind::Characters;
    return token;
}

// From "<", with an ASCII letter, "/", "!" or "?" after it.
void Tokenizer::TagToken(Token& token) {
    ++at_; // '<'
    const char32_t c = Peek();
    if (c == '!') {
        ++at_;
        // 13.2.5.42 Markup declaration open state.
        if (Peek() == '-' && Peek(1) == '-') {
            at_ += 2;
            Comment(token);
        } else if (StartsWithNoCase(U"doctype")) {
            at_ += 7;
            Doctype(token);
        } else {
            BogusComment(token);
        }
        return;
    }
    // at_ is left on "?", so "<?xml?>" becomes a comment whose data is "?xml?".
    if (c == '?') {
        BogusComment(token);
        return;
    }
    // Set first, so a tag that does not begin with "/" stays a start tag; an end tag overrides it
    // below.
    token.kind = Token::Kind::StartTag;
    if (c == '/') {
        ++at_;
        // 13.2.5.7 End tag open state.
        const char32_t first = Peek();
        if (first == '>') {
            ++at_;
            token.kind = Token::Kind::Characters; // nothing
            return;
        }
        // "</" at the very end of the input stays as text.
        if (first == kEof) {
            token.kind = Token::Kind::Characters;
            token.data = U"</";
            return;
        }
        // "</" followed by something other than a letter, such as "</3>", becomes a bogus comment
        // that starts at that character.
        if (!IsAlpha(first)) {
            BogusComment(token);
            return;
        }
        token.kind = Token::Kind::EndTag;
    }
    // 13.2.5.8 Tag name state.
    std::u32string name;
    while (true) {
        const char32_t n = Peek();
        if (n == kEof) {
            // A tag cut off by the end of the page is dropped (EOF in tag).
            token = Token{};
            token.kind = Token::Kind::Characters;
            return;
        }
        if (IsSpace(n) || n == '/' || n == '>') {
            break;
        }
        // NUL becomes U+FFFD and ASCII capitals are lowered, so "<DIV>" and "<div>" give the same
        // name.
        name += n == 0 ? kReplacement : Lower(n);
        ++at_;
    }
    token.name = Utf8(name);
    Attributes(token);
}

// 13.2.5.32-40: the attribute states, up to and including the tag's ">".
void Tokenizer::Attributes(Token& token) {
    // The names this tag has already taken, used to drop duplicates.
    std::unordered_set<std::string> names;
    while (true) {
        // 13.2.5.32 Before attribute name state.
        while (IsSpace(Peek())) {
            ++at_;
        }
        char32_t c = Peek();
        // EOF inside a tag drops the whole tag, attributes included, and leaves an empty
        // Characters token.
        if (c == kEof) {
            token = Token{};
            token.kind = Token::Kind::Characters;
            return;
        }
        if (c == '>') {
            ++at_;
            return;
        }
        // A "/" that is not followed by ">" is skipped like a blank: "<a / b>" has the attribute
        // b.
        if (c == '/') {
            ++at_;
            // 13.2.5.40 Self-closing start tag state.
            if (Peek() == '>') {
                ++at_;
                token.selfClosing = true;
                return;
            }
            continue;
        }
        // 13.2.5.33 Attribute name state; an "=" first is part of the name.
        std::u32string name;
        // Example: "<a =x>" gives an attribute named "=x" with an empty value.
        if (c == '=') {
            name += c;
            ++at_;
        }
        while (true) {
            c = Peek();
            if (c == kEof || IsSpace(c) || c == '/' || c == '>' || c == '=') {
                break;
            }
            name += c == 0 ? kReplacement : Lower(c);
            ++at_;
        }
        // 13.2.5.34 After attribute name state.
        while (IsSpace(Peek())) {
            ++at_;
        }
        std::u32string value;
        // Without "=", the attribute's value is empty.
        if (Peek() == '=') {
            ++at_;
            // 13.2.5.35 Before attribute value state.
            while (IsSpace(Peek())) {
                ++at_;
            }
            const char32_t quote = Peek();
            if (quote == '"' || quote == '\'') {
                ++at_;
            }
            // quote 0 asks AttributeValue for the unquoted state.
            value = AttributeValue(quote == '"' || quote == '\'' ? quote : 0);
        }
        // A duplicate attribute is dropped: the first one counts.
        std::string lowered = Utf8(name);
        if (names.insert(lowered).second) {
            token.attributes.push_back({std::move(lowered), std::move(value)});
        }
    }
}

// 13.2.5.36-38 Attribute value (double-quoted, single-quoted, unquoted) states.
std::u32string Tokenizer::AttributeValue(char32_t quote) {
    std::u32string value;
    while (true) {
        const char32_t c = Peek();
        // An unclosed value ends at EOF; Attributes then finds EOF and drops the tag.
        if (c == kEof) {
            return value;
        }
        // An unquoted value ends at a blank or ">", which is left for Attributes to read; a quoted
        // one ends at its own quote.
        if (quote != 0 ? c == quote : (IsSpace(c) || c == '>')) {
            if (quote != 0) {
                ++at_; // 13.2.5.39: after the value, straight to the next attribute
            }
            return value;
        }
        ++at_;
        // References are decoded in attribute mode, which leaves "&copy=" in a query string as it
        // is.
        if (c == '&') {
            CharacterReference(value, true);
        } else {
            value += c == 0 ? kReplacement : c;
        }
    }
}

// 13.2.5.43-52 Comment states: "<!-->" and "<!--->" end at once, else the first "-->" or
// "--!>" ends it.
void Tokenizer::Comment(Token& token) {
    token.kind = Token::Kind::Comment;
    if (Peek() == '>') {
        ++at_;
        return;
    }
    if (Peek() == '-' && Peek(1) == '>') {
        at_ += 2;
        return;
    }
    // A comment cut off by the end of input keeps the text gathered so far.
    while (at_ < input_.size()) {
        if (Peek() == '-' && Peek(1) == '-' && Peek(2) == '>') {
            at_ += 3;
            return;
        }
        if (Peek() == '-' && Peek(1) == '-' && Peek(2) == '!' && Peek(3) == '>') {
            at_ += 4;
            return;
        }
        token.data += input_[at_++];
    }
}

// 13.2.5.41 Bogus comment state: up to the first ">".
void Tokenizer::BogusComment(Token& token) {
    // Called with at_ on the first character after "<!" or "</", or on the "?", so that character
    // begins the data.
    token.kind = Token::Kind::Comment;
    while (at_ < input_.size()) {
        const char32_t c = input_[at_++];
        if (c == '>') {
            return;
        }
        token.data += c;
    }
}

// 13.2.5.53-68 DOCTYPE states, reduced to the name and whether public and system identifiers
// are there, which is what decides the document's mode.
void Tokenizer::Doctype(Token& token) {
    token.kind = Token::Kind::Doctype;
    while (IsSpace(Peek())) {
        ++at_;
    }
    std::u32string name;
    // The name runs to a blank or ">": "<!DOCTYPE HTML>" gives "html".
    while (at_ < input_.size() && !IsSpace(Peek()) && Peek() != '>') {
        name += Lower(input_[at_++]);
    }
    token.name = Utf8(name);
    if (name.empty()) {
        token.forceQuirks = true;
    }
    const auto skipSpace = [this] {
        while (IsSpace(Peek())) {
            ++at_;
        }
    };
    // Reads one quoted identifier; a missing opening quote, or a ">" or the end of input before
    // the closing quote, sets forceQuirks and returns false.
    const auto quoted = [this, &token](std::u32string& into) {
        const char32_t quote = Peek();
        if (quote != '"' && quote != '\'') {
            token.forceQuirks = true;
            return false;
        }
        ++at_;
        while (at_ < input_.size() && Peek() != quote && Peek() != '>') {
            into += input_[at_++];
        }
        if (Peek() == quote) {
            ++at_;
            return true;
        }
        token.forceQuirks = true;
        return false;
    };
    skipSpace();
    // Example: '<!doctype html public "x" "y">' gives both identifiers; after the public
    // identifier a system identifier is read only if a quote follows.
    if (StartsWithNoCase(U"public")) {
        at_ += 6;
        skipSpace();
        token.hasPublicId = quoted(token.publicId);
        skipSpace();
        if (Peek() == '"' || Peek() == '\'') {
            token.hasSystemId = quoted(token.systemId);
        }
    } else if (StartsWithNoCase(U"system")) {
        at_ += 6;
        skipSpace();
        token.hasSystemId = quoted(token.systemId);
    } else if (Peek() != '>' && Peek() != kEof) {
        token.forceQuirks = true;
    }
    // Everything up to and including the first ">" is skipped, unrecognised text included.
    while (at_ < input_.size() && input_[at_++] != '>') {
    }
    // A doctype whose scan reached the end of input forces quirks, unless the input's last
    // character was its closing ">".
    if (at_ >= input_.size() && (input_.empty() || input_.back() != '>')) {
        token.forceQuirks = true;
    }
}

// 13.2.5.72 Character reference state, after the "&".
void Tokenizer::CharacterReference(std::u32string& out, bool inAttribute) {
    const char32_t c = Peek();
    if (c == '#') {
        // 13.2.5.75-79 Numeric character reference states.
        std::size_t i = 1;
        const bool hex = Peek(1) == 'x' || Peek(1) == 'X';
        if (hex) {
            ++i;
        }
        std::uint32_t value = 0;
        std::size_t digits = 0;
        // Digits are only peeked and at_ moves once, at the end, so a reference without digits
        // leaves "#" and "x" to be read as text.
        while (true) {
            const char32_t d = Peek(i);
            // A negative HexValue, or a character that is not a decimal digit, ends the digits.
            const int digit = hex ? HexValue(d) : (IsDigit(d) ? static_cast<int>(d - '0') : -1);
            if (digit < 0) {
                break;
            }
            // Capped at 0x110000 so that a long run of digits cannot overflow; "&#99999999999;"
            // reads as U+FFFD.
            value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + digit, 0x110000);
            ++digits;
            ++i;
        }
        if (digits == 0) {
            // 13.2.5.76/77: no digits, so "&#" or "&#x" stays as text.
            out += '&';
            return;
        }
        // The ";" is optional, so "&#65" and "&#65;" both give "A".
        if (Peek(i) == ';') {
            ++i;
        }
        // Example: for "&#x41;", i ends at 5 (counting "#", "x", "4", "1" and ";"), so all five
        // are consumed and 0x41 is appended.
        at_ += i;
        out += NumericReferenceValue(value);
        return;
    }
    // An "&" that is not followed by a letter or digit, as in "& b", stays a lone "&".
    if (!IsAlphanumeric(c)) {
        out += '&';
        return;
    }
    // 13.2.5.73 Named character reference state: the longest name of the table that the
    // input starts with.
    constexpr std::size_t kLongestName = 32;
    // The candidate holds at most 32 ASCII characters and stops just after a ";".
    std::string candidate;
    for (std::size_t i = 0; i < kLongestName && at_ + i < input_.size(); ++i) {
        const char32_t n = input_[at_ + i];
        if (n >= 0x80) {
            break;
        }
        candidate += static_cast<char>(n);
        if (n == ';') {
            break;
        }
    }
    // The longest prefix is tried first: the candidate "abc;" is looked up as "abc;", then "abc",
    // "ab" and "a". lower_bound needs kNamedReferences sorted by name.
    for (std::size_t length = candidate.size(); length > 0; --length) {
        const std::string_view name(candidate.data(), length);
        const auto found = std::lower_bound(
            kNamedReferences.begin(), kNamedReferences.end(), name,
            [](const NamedReference& reference, std::string_view n) { return reference.name < n; });
        if (found == kNamedReferences.end() || found->name != name) {
            continue;
        }
        // In an attribute, a name without ";" followed by "=" or a letter or digit is left as it
        // is, for the sake of old URLs with "&" in their query ("?a=1&copy=2").
        const char32_t after = at_ + length < input_.size() ? input_[at_ + length] : kEof;
        if (inAttribute && name.back() != ';' && (after == '=' || IsAlphanumeric(after))) {
            out += '&';
            return;
        }
        // The name is consumed only once it has matched.
        at_ += length;
        std::size_t i = 0;
        char32_t decoded = 0;
        // The replacement text is stored as UTF-8 and decoded one character at a time into out.
        while (i < found->utf8.size() && Utf8At(found->utf8, i, decoded)) {
            out += decoded;
        }
        return;
    }
    // 13.2.5.74 Ambiguous ampersand state: the "&" and what follows stay as text.
    out += '&';
}

} // namespace tintory::html
