// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/css_syntax/css_tokens.h"

#include "text/ascii_text.h"
#include "text/utf8_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tintory {
namespace {

// U+FFFD, used in place of undecodable bytes, NUL, and escapes that are out of range.
constexpr char32_t kReplacement = 0xFFFD;
// Returned by Peek past the end. It lies above every Unicode code point, so no decoded input can
// equal it.
constexpr char32_t kEof = 0xFFFFFFFF;

// A code point of the preprocessed input with the byte offset where it began in the text.
struct CodePoint {
    char32_t c;
    // Byte offset of the code point's first byte in the text. Tokens take their begin and end
    // offsets from it.
    std::size_t at;
};

// One UTF-8 sequence at text[i]; a broken or overlong one, or a surrogate, is one U+FFFD for its
// first byte.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    // Reads one code point from the lead byte and its continuation bytes. On any failure it
    // advances only one byte, so decoding resumes at the very next byte.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // length is the sequence's byte count, and c starts with the lead byte's payload bits. least
    // is the smallest code point that needs this many bytes, which is how overlong forms are
    // caught.
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        // A continuation byte, or a byte with five or more leading one bits, cannot start a
        // sequence.
        ++i;
        return kReplacement;
    }
    // The sequence is cut off by the end of the text, so only the lead byte is replaced.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation byte contributes six bits below those already gathered.
        c = (c << 6) | (next & 0x3F);
    }
    // Example: C0 80 decodes to 0, which is below least 0x80. C0 becomes U+FFFD, and then 80,
    // which cannot be a lead, becomes a second U+FFFD.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(length);
    return c;
}

// CSS Syntax 3, 3.3 preprocessing the input stream.
std::vector<CodePoint> Preprocessed(std::string_view text) {
    // CR LF, lone CR and FF become LF, and NUL becomes U+FFFD, so later steps see only LF as a
    // line break.
    std::vector<CodePoint> points;
    // Each code point takes at least one byte, so this reserve is never exceeded.
    points.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t at = i;
        char32_t c = DecodeOne(text, i);
        if (c == '\r') {
            // CR LF becomes one LF carrying the CR's offset. The LF byte is skipped, so the next
            // code point's offset is two bytes further on.
            if (i < text.size() && text[i] == '\n') {
                ++i;
            }
            c = '\n';
        } else if (c == '\f') {
            c = '\n';
        } else if (c == 0) {
            c = kReplacement;
        }
        points.push_back({c, at});
    }
    return points;
}

using ascii::HexValue;
using ascii::IsDigit;

// Preprocessing has already turned CR and FF into LF, so these three are the only whitespace left.
bool IsWhitespace(char32_t c) {
    return c == '\n' || c == '\t' || c == ' ';
}

// CSS Syntax 3, 4.2 definitions: ident-start and ident code points.
bool IsIdentStart(char32_t c) {
    // Every non-ASCII code point qualifies. kEof is above 0x80 as well, so it is excluded by name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 0x80 && c != kEof);
}

bool IsIdent(char32_t c) {
    return IsIdentStart(c) || IsDigit(c) || c == '-';
}

bool IsNonPrintable(char32_t c) {
    return c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

// A forward-only cursor, pos_, over the preprocessed code points. The consume methods read through
// Peek and Next and leave pos_ just after what they took.
class Tokenizer {
public:
    // size_ keeps the text's byte length so that Offset can report the end of the text.
    Tokenizer(std::string_view css) : points_(Preprocessed(css)), size_(css.size()) {}

    // Comments are skipped between tokens and produce none. Each ConsumeToken call takes at least
    // one code point, so the loop always advances.
    std::vector<CssToken> Run() {
        std::vector<CssToken> tokens;
        while (Peek(0) != kEof) {
            if (Peek(0) == '/' && Peek(1) == '*') {
                ConsumeComment();
                continue;
            }
            // begin and end are byte offsets into the original text, read through each code
            // point's at field.
            const std::size_t begin = Offset();
            CssToken token = ConsumeToken();
            token.begin = begin;
            token.end = Offset();
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

private:
    char32_t Peek(std::size_t ahead) const {
        // Looking past the end gives kEof instead of reading out of range.
        return pos_ + ahead < points_.size() ? points_[pos_ + ahead].c : kEof;
    }

    // At the end pos_ stays put and kEof is returned, so extra Next calls are harmless.
    char32_t Next() {
        const char32_t c = Peek(0);
        if (pos_ < points_.size()) {
            ++pos_;
        }
        return c;
    }

    // Returns the byte offset of the current code point, or the text length once every code point
    // is consumed.
    std::size_t Offset() const { return pos_ < points_.size() ? points_[pos_].at : size_; }

    // CSS Syntax 3, 4.3.2 consume comments (one of them; an unclosed one runs to the end).
    void ConsumeComment() {
        pos_ += 2;
        while (Peek(0) != kEof && !(Peek(0) == '*' && Peek(1) == '/')) {
            ++pos_;
        }
        if (Peek(0) != kEof) {
            pos_ += 2;
        }
    }

    // CSS Syntax 3, 4.3.8 check if two code points are a valid escape.
    static bool ValidEscape(char32_t first, char32_t second) {
        // A backslash followed by the end of input still counts; ConsumeEscape then returns
        // U+FFFD.
        return first == '\\' && second != '\n';
    }

    // CSS Syntax 3, 4.3.9 check if three code points would start an ident sequence.
    static bool StartsIdent(char32_t a, char32_t b, char32_t c) {
        // Examples: "-a", "--x" and "-\41" start an ident; "-1" does not, because a digit cannot
        // start one.
        if (a == '-') {
            return IsIdentStart(b) || b == '-' || ValidEscape(b, c);
        }
        if (IsIdentStart(a)) {
            return true;
        }
        return ValidEscape(a, b);
    }

    // CSS Syntax 3, 4.3.10 check if three code points would start a number.
    static bool StartsNumber(char32_t a, char32_t b, char32_t c) {
        // Examples: "+5", "-.5" and ".5" start a number; "+.x" and "-a" do not.
        if (a == '+' || a == '-') {
            return IsDigit(b) || (b == '.' && IsDigit(c));
        }
        if (a == '.') {
            return IsDigit(b);
        }
        return IsDigit(a);
    }

    // CSS Syntax 3, 4.3.7 consume an escaped code point (the backslash already consumed).
    char32_t ConsumeEscape() {
        // A backslash before a non-hex code point stands for that code point, so "\;" gives ";".
        char32_t c = Next();
        if (c == kEof) {
            return kReplacement;
        }
        const int first = HexValue(c);
        if (first < 0) {
            return c;
        }
        char32_t value = static_cast<char32_t>(first);
        // Reads at most six hex digits, so the value stays within 0xFFFFFF and cannot overflow
        // char32_t.
        for (int digits = 1; digits < 6 && HexValue(Peek(0)) >= 0; ++digits) {
            value = value * 16 + static_cast<char32_t>(HexValue(Next()));
        }
        // One blank after hex digits ends the escape and is dropped. Example: "\41 b" in an ident
        // gives "Ab".
        if (IsWhitespace(Peek(0))) {
            Next();
        }
        // NUL, a surrogate, or a value above U+10FFFF becomes U+FFFD.
        if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            return kReplacement;
        }
        return value;
    }

    // CSS Syntax 3, 4.3.11 consume an ident sequence.
    std::string ConsumeIdentSequence() {
        std::string result;
        for (;;) {
            const char32_t c = Peek(0);
            // Code points are stored as UTF-8. The sequence stops at the first code point that is
            // neither an ident code point nor the start of a valid escape.
            if (IsIdent(c)) {
                AppendUtf8(result, Next());
            } else if (ValidEscape(c, Peek(1))) {
                Next();
                AppendUtf8(result, ConsumeEscape());
            } else {
                return result;
            }
        }
    }

    // CSS Syntax 3, 4.3.12 consume a number, with 4.3.13 convert a string to a number done by
    // from_chars on the digits as written (locale-free, correctly rounded).
    void ConsumeNumber(CssToken& token) {
        // repr collects the number in the form from_chars reads. A "+" is left out because
        // from_chars does not accept one, and plusSign keeps it for Serialize.
        std::string repr;
        token.numberType = CssNumberType::Integer;
        if (Peek(0) == '+' || Peek(0) == '-') {
            const char32_t sign = Next();
            if (sign == '-') {
                repr += '-';
            }
            token.plusSign = sign == '+';
        }
        const auto digits = [&] {
            while (IsDigit(Peek(0))) {
                repr += static_cast<char>(Next());
            }
        };
        digits();
        // A "." joins the number only if a digit follows, so "1." gives the number 1 followed by a
        // Delim ".".
        if (Peek(0) == '.' && IsDigit(Peek(1))) {
            repr += static_cast<char>(Next());
            digits();
            token.numberType = CssNumberType::Number;
        }
        // An "e" is taken only if a digit follows it, possibly after a sign. So "1em" is 1 with
        // the unit "em", while "1e3" is 1000. An "E" is stored as "e".
        if ((Peek(0) == 'e' || Peek(0) == 'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
            Next();
            repr += 'e';
            if (Peek(0) == '+' || Peek(0) == '-') {
                repr += static_cast<char>(Next());
            }
            digits();
            token.numberType = CssNumberType::Number;
        }
        double value = 0;
        // from_chars reads the whole string in the C locale, whatever the program's locale is.
        const auto [end, error] = std::from_chars(repr.data(), repr.data() + repr.size(), value);
        if (error == std::errc::result_out_of_range) {
            // Too big or too small for a double: infinity's nearest finite value, or zero.
            const std::size_t e = repr.find('e');
            // With an exponent, its sign separates too big from too small. Example: "1e400" gives
            // the largest double and "1e-400" gives 0, each carrying the number's sign.
            const bool huge = e != std::string::npos && repr[e + 1] != '-';
            value = huge ? std::numeric_limits<double>::max() : 0.0;
            if (repr.front() == '-') {
                value = -value;
            }
        }
        (void)end;
        token.number = value;
    }

    // CSS Syntax 3, 4.3.3 consume a numeric token.
    CssToken ConsumeNumeric() {
        CssToken token;
        ConsumeNumber(token);
        // A unit must start like an ident: "10px" is a dimension, "5%" a percentage, and "3" a
        // number.
        if (StartsIdent(Peek(0), Peek(1), Peek(2))) {
            token.kind = CssTokenKind::Dimension;
            token.unit = ConsumeIdentSequence();
        } else if (Peek(0) == '%') {
            Next();
            token.kind = CssTokenKind::Percentage;
        } else {
            token.kind = CssTokenKind::Number;
        }
        return token;
    }

    // CSS Syntax 3, 4.3.14 consume the remnants of a bad url.
    void ConsumeBadUrlRemnants() {
        // Consumes through ")" or the end. Escapes are consumed whole, so "\)" does not end the
        // remnants.
        for (;;) {
            const char32_t c = Next();
            if (c == ')' || c == kEof) {
                return;
            }
            if (ValidEscape(c, Peek(0))) {
                ConsumeEscape();
            }
        }
    }

    // CSS Syntax 3, 4.3.6 consume a url token (after "url(").
    CssToken ConsumeUrl() {
        CssToken token;
        token.kind = CssTokenKind::Url;
        // ConsumeIdentLike leaves at most one blank after "url(", and it is skipped here.
        while (IsWhitespace(Peek(0))) {
            Next();
        }
        for (;;) {
            const char32_t c = Next();
            if (c == ')' || c == kEof) {
                return token;
            }
            // Blanks inside an unquoted url are allowed only directly before ")" or the end.
            // Otherwise the token becomes a bad url with an empty value.
            if (IsWhitespace(c)) {
                while (IsWhitespace(Peek(0))) {
                    Next();
                }
                if (Peek(0) == ')' || Peek(0) == kEof) {
                    Next();
                    return token;
                }
                ConsumeBadUrlRemnants();
                return Simple(CssTokenKind::BadUrl);
            }
            // Quotes, "(" and non-printable code points are not allowed in an unquoted url.
            if (c == '"' || c == '\'' || c == '(' || IsNonPrintable(c)) {
                ConsumeBadUrlRemnants();
                return Simple(CssTokenKind::BadUrl);
            }
            if (c == '\\') {
                // A backslash before a newline is not a valid escape and makes the whole url bad.
                if (ValidEscape(c, Peek(0))) {
                    AppendUtf8(token.value, ConsumeEscape());
                } else {
                    ConsumeBadUrlRemnants();
                    return Simple(CssTokenKind::BadUrl);
                }
            } else {
                AppendUtf8(token.value, c);
            }
        }
    }

    // CSS Syntax 3, 4.3.4 consume an ident-like token.
    CssToken ConsumeIdentLike() {
        CssToken token;
        token.value = ConsumeIdentSequence();
        // The name "url" directly followed by "(" starts a url check; the ident's value has
        // already had escapes decoded.
        if (CssNameIs(token.value, "url") && Peek(0) == '(') {
            Next();
            // Leaves at most one blank, so that b below is the first code point after the blanks.
            while (IsWhitespace(Peek(0)) && IsWhitespace(Peek(1))) {
                Next();
            }
            const char32_t a = Peek(0);
            const char32_t b = IsWhitespace(a) ? Peek(1) : a;
            // A quoted url, such as url( "a.png"), is a function token whose string comes as a
            // separate token. url(a.png) instead becomes one Url token with the value "a.png".
            if (b == '"' || b == '\'') {
                token.kind = CssTokenKind::Function;
                return token;
            }
            return ConsumeUrl();
        }
        // The "(" is consumed, and the function token's value holds only the name.
        if (Peek(0) == '(') {
            Next();
            token.kind = CssTokenKind::Function;
            return token;
        }
        token.kind = CssTokenKind::Ident;
        return token;
    }

    // CSS Syntax 3, 4.3.5 consume a string token (the opening quote already consumed).
    CssToken ConsumeString(char32_t ending) {
        CssToken token;
        token.kind = CssTokenKind::String;
        for (;;) {
            const char32_t c = Peek(0);
            // An unclosed string ends at the end of input, and Next there does not move.
            if (c == ending || c == kEof) {
                Next();
                return token;
            }
            // An unescaped newline makes a bad string with no value. The newline is not consumed,
            // so it starts the next token as whitespace.
            if (c == '\n') {
                token.kind = CssTokenKind::BadString;
                token.value.clear();
                return token;
            }
            Next();
            if (c == '\\') {
                // A backslash at the end of input adds nothing; the next pass then sees kEof and
                // returns.
                if (Peek(0) == kEof) {
                    continue;
                }
                // A backslash before a newline continues the string, and both are dropped.
                if (Peek(0) == '\n') {
                    Next();
                    continue;
                }
                AppendUtf8(token.value, ConsumeEscape());
            } else {
                AppendUtf8(token.value, c);
            }
        }
    }

    // A token with only a kind set, used for punctuation and for bad urls.
    static CssToken Simple(CssTokenKind kind) {
        CssToken token;
        token.kind = kind;
        return token;
    }

    // The value holds the code point as UTF-8, which is what ConsumeDeclaration compares against
    // "!" and what Serialize writes back.
    CssToken Delim(char32_t c) {
        CssToken token;
        token.kind = CssTokenKind::Delim;
        AppendUtf8(token.value, c);
        return token;
    }

    // CSS Syntax 3, 4.3.1 consume a token (comments are consumed by the caller).
    CssToken ConsumeToken() {
        const char32_t c = Peek(0);
        if (IsWhitespace(c)) {
            // A run of blanks of any length becomes one whitespace token.
            while (IsWhitespace(Peek(0))) {
                Next();
            }
            return Simple(CssTokenKind::Whitespace);
        }
        if (IsDigit(c)) {
            return ConsumeNumeric();
        }
        if (IsIdentStart(c)) {
            return ConsumeIdentLike();
        }
        switch (c) {
        case '"':
        case '\'':
            Next();
            return ConsumeString(c);
        case '#':
            // "#" needs an ident code point or an escape after it; otherwise it becomes a Delim.
            if (IsIdent(Peek(1)) || ValidEscape(Peek(1), Peek(2))) {
                Next();
                CssToken token;
                token.kind = CssTokenKind::Hash;
                // Checked before the name is read. Example: "#fff" is an id hash, while "#1a" is
                // not, because a digit cannot start an ident.
                token.hashIsId = StartsIdent(Peek(0), Peek(1), Peek(2));
                token.value = ConsumeIdentSequence();
                return token;
            }
            break;
        case '(':
            Next();
            return Simple(CssTokenKind::OpenParen);
        case ')':
            Next();
            return Simple(CssTokenKind::CloseParen);
        case '+':
        case '.':
            if (StartsNumber(c, Peek(1), Peek(2))) {
                return ConsumeNumeric();
            }
            break;
        case ',':
            Next();
            return Simple(CssTokenKind::Comma);
        case '-':
            // Checked in order: a number ("-1"), then "-->", then an ident ("-x", "--y"); anything
            // else leaves "-" as a Delim.
            if (StartsNumber(c, Peek(1), Peek(2))) {
                return ConsumeNumeric();
            }
            if (Peek(1) == '-' && Peek(2) == '>') {
                // Peek has already confirmed these code points exist, so skipping them cannot go
                // past the end.
                pos_ += 3;
                return Simple(CssTokenKind::Cdc);
            }
            if (StartsIdent(c, Peek(1), Peek(2))) {
                return ConsumeIdentLike();
            }
            break;
        case ':':
            Next();
            return Simple(CssTokenKind::Colon);
        case ';':
            Next();
            return Simple(CssTokenKind::Semicolon);
        case '<':
            // "<!--" is taken only as a whole; a lone "<" is a Delim.
            if (Peek(1) == '!' && Peek(2) == '-' && Peek(3) == '-') {
                pos_ += 4;
                return Simple(CssTokenKind::Cdo);
            }
            break;
        case '@':
            // "@" becomes an at-keyword only if an ident starts right after it; otherwise it is a
            // Delim.
            if (StartsIdent(Peek(1), Peek(2), Peek(3))) {
                Next();
                CssToken token;
                token.kind = CssTokenKind::AtKeyword;
                token.value = ConsumeIdentSequence();
                return token;
            }
            break;
        case '[':
            Next();
            return Simple(CssTokenKind::OpenSquare);
        case '\\':
            // A backslash that starts a valid escape begins an ident, as in "\66oo".
            if (ValidEscape(c, Peek(1))) {
                return ConsumeIdentLike();
            }
            break;
        case ']':
            Next();
            return Simple(CssTokenKind::CloseSquare);
        case '{':
            Next();
            return Simple(CssTokenKind::OpenCurly);
        case '}':
            Next();
            return Simple(CssTokenKind::CloseCurly);
        default:
            break;
        }
        // Every code point not handled above becomes a one-code-point Delim token.
        return Delim(Next());
    }

    // The preprocessed input, read only through Peek, Next and Offset.
    std::vector<CodePoint> points_;
    std::size_t size_;
    // An index into points_, counted in code points rather than bytes.
    std::size_t pos_ = 0;
};

} // namespace

std::vector<CssToken> TokenizeCss(std::string_view css) {
    // Decodes, preprocesses and tokenizes in one call; each token carries the byte offsets where
    // it began and ended.
    return Tokenizer(css).Run();
}

} // namespace tintory
