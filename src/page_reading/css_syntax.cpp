// SPDX-License-Identifier: GPL-3.0-or-later
// CSS Syntax Module Level 3, sections 3.3, 4 and 5, step by step. Parse errors are not reported:
// the standard says what a browser does with each, and that is what is done.

#include "page_reading/css_syntax.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace tintory::css {
namespace {

// A value above every code point Preprocess leaves in input_, since it turns anything past
// U+10FFFF into U+FFFD, so Peek and Consume return it once the cursor reaches the end of the
// input.
constexpr char32_t kEof = 0xFFFFFFFF;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char32_t c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// 4.2 ident-start code point and ident code point.
bool IsIdentStart(char32_t c) {
    // Every code point from U+0080 up counts here, so any non-ASCII character, U+FFFD included,
    // may start or continue a name.
    return IsLetter(c) || c >= 0x80 || c == '_';
}
bool IsIdentChar(char32_t c) {
    return IsIdentStart(c) || IsDigit(c) || c == '-';
}
bool IsWhitespace(char32_t c) {
    // Only LF, tab and space are tested, because Preprocess has already turned CR, CR LF and FF
    // into LF.
    return c == '\n' || c == '\t' || c == ' ';
}
bool IsNonPrintable(char32_t c) {
    return c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

// Encodes one code point as one to four UTF-8 bytes, chosen by its range; for example U+00E9 gives
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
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

// 3.3 Preprocessing the input stream: the text as code points, CR LF, CR and FF as LF, NUL and
// surrogates as U+FFFD. Bytes that are not UTF-8 stand for themselves (windows-1252 pages give
// their characters as UTF-8 already).
std::u32string Preprocess(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    // The lead byte alone sets the length: 0xC0–0xDF two bytes, 0xE0–0xEF three, 0xF0 and up four.
    // Continuation bytes are masked to their low six bits without further checks. A sequence cut
    // off by the end of the text becomes one U+FFFD and uses up only its lead byte.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t c = lead;
        std::size_t length = 1;
        if (lead >= 0xC0) {
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            if (i + length > text.size()) {
                length = 1;
                c = 0xFFFD;
            } else {
                // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
                // for four. For C3 A9: 0xC3&0x1F = 3, then (3<<6)|0x29 = 0xE9.
                c = lead & (0x3F >> (length - 1));
                for (std::size_t k = 1; k < length; ++k) {
                    c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
                }
            }
        } else if (lead >= 0x80) {
            c = 0xFFFD;
        }
        i += length;
        // A CR emits a single LF and also swallows a directly following LF, so CR LF yields one
        // line break, not two.
        if (c == '\r') {
            out += '\n';
            if (i < text.size() && text[i] == '\n') {
                ++i;
            }
            continue;
        }
        if (c == '\f') {
            c = '\n';
        }
        // This also catches lead bytes 0xF5 and up, whose four-byte decoding can land past
        // U+10FFFF.
        if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            c = 0xFFFD;
        }
        out += c;
    }
    return out;
}

// Holds the preprocessed code points and a cursor; each Next call reads exactly one token starting
// at the cursor, and All repeats this until end of input, leaving out the EndOfFile token itself.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : input_(Preprocess(text)) {}

    std::vector<Token> All() {
        std::vector<Token> tokens;
        while (true) {
            Token token = Next();
            if (token.type == TokenType::EndOfFile) {
                return tokens;
            }
            tokens.push_back(std::move(token));
        }
    }

private:
    char32_t Peek(std::size_t ahead = 0) const {
        return at_ + ahead < input_.size() ? input_[at_ + ahead] : kEof;
    }
    // Reading past the end still moves at_ forward, so at_ can exceed input_.size(); Peek keeps
    // returning kEof for every position from there on.
    char32_t Consume() { return at_ < input_.size() ? input_[at_++] : (++at_, kEof); }

    // 4.3.8 Check if two code points are a valid escape.
    static bool ValidEscape(char32_t first, char32_t second) {
        // Any code point but LF may follow the backslash, kEof included; ConsumeEscape then turns
        // that case into U+FFFD.
        return first == '\\' && second != '\n';
    }
    // 4.3.9 Check if three code points would start an ident sequence.
    static bool StartsIdent(char32_t a, char32_t b, char32_t c) {
        // A leading "-" needs a second code point that could continue a name: "-moz" and "--x"
        // start identifiers, "-5" and "- x" do not.
        if (a == '-') {
            return IsIdentStart(b) || b == '-' || ValidEscape(b, c);
        }
        if (IsIdentStart(a)) {
            return true;
        }
        return ValidEscape(a, b);
    }
    // 4.3.10 Check if three code points would start a number.
    static bool StartsNumber(char32_t a, char32_t b, char32_t c) {
        // "+.5" and "-3" start numbers, while "+." followed by a letter does not and falls through
        // to a Delim.
        if (a == '+' || a == '-') {
            return IsDigit(b) || (b == '.' && IsDigit(c));
        }
        if (a == '.') {
            return IsDigit(b);
        }
        return IsDigit(a);
    }

    // 4.3.7 Consume an escaped code point, after the "\".
    char32_t ConsumeEscape() {
        // Reads one to six hex digits, the first plus up to five more; "\41 B" gives 0x41, and the
        // single blank after the digits is eaten, so the text reads as "AB". A non-hex character
        // stands for itself, e.g. "\." gives ".".
        const char32_t c = Consume();
        if (IsHex(c)) {
            // OR-ing with 0x20 lower-cases A–F, so both letter cases map to 10–15.
            std::uint32_t value = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            for (int i = 0; i < 5 && IsHex(Peek()); ++i) {
                const char32_t h = Consume();
                value = value * 16 + (h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
            }
            if (IsWhitespace(Peek())) {
                Consume();
            }
            // Zero, surrogates and values above U+10FFFF are replaced; six hex digits reach at
            // most 0xFFFFFF, so the uint32 cannot overflow.
            if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
                return 0xFFFD;
            }
            return value;
        }
        if (c == kEof) {
            return 0xFFFD;
        }
        return c;
    }

    // 4.3.11 Consume an ident sequence.
    std::string ConsumeIdent() {
        // Callers check first that an identifier starts here; this loop then keeps name characters
        // and escapes as UTF-8 and stops at the first code point that is neither.
        std::string result;
        while (true) {
            const char32_t c = Peek();
            if (IsIdentChar(c)) {
                AppendUtf8(result, Consume());
            } else if (ValidEscape(c, Peek(1))) {
                Consume();
                AppendUtf8(result, ConsumeEscape());
            } else {
                return result;
            }
        }
    }

    // 4.3.12 Consume a number.
    void ConsumeNumber(Token& token) {
        // repr collects only ASCII signs, digits, a point and an exponent, so it can be handed
        // straight to from_chars.
        std::string repr;
        bool integer = true;
        if (Peek() == '+' || Peek() == '-') {
            repr += static_cast<char>(Consume());
        }
        while (IsDigit(Peek())) {
            repr += static_cast<char>(Consume());
        }
        // A point counts only before a digit, so in "1.a" the number is 1 and the "." starts the
        // next token.
        if (Peek() == '.' && IsDigit(Peek(1))) {
            repr += static_cast<char>(Consume());
            while (IsDigit(Peek())) {
                repr += static_cast<char>(Consume());
            }
            integer = false;
        }
        // The "e" joins only when a digit follows, optionally after a sign: "1e3" is the number
        // 1000, while "1em" stays the number 1 with the unit "em".
        if ((Peek() == 'e' || Peek() == 'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
            repr += static_cast<char>(Consume());
            // The character after "e" is either a digit, handled by the loop below, or the sign
            // the condition checked for, which is kept here.
            if (!IsDigit(Peek())) {
                repr += static_cast<char>(Consume());
            }
            while (IsDigit(Peek())) {
                repr += static_cast<char>(Consume());
            }
            integer = false;
        }
        // 4.3.13 Convert a string to a number; digits beyond what a double holds are rounded.
        // from_chars, unlike strtod, does not follow the locale's decimal point.
        const char* begin = repr.data() + (repr.front() == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(begin, repr.data() + repr.size(), token.number);
        if (error == std::errc::result_out_of_range) {
            token.number = repr.front() == '-' ? -1e300 : 1e300;
        }
        (void)end;
        // Keeps the stored value finite, so later arithmetic on token.number does not have to
        // handle infinity.
        if (!std::isfinite(token.number)) {
            token.number = token.number > 0 ? 1e300 : -1e300;
        }
        token.integer = integer;
    }

    // 4.3.3 Consume a numeric token.
    Token ConsumeNumeric() {
        // For "12px" the result is a Dimension with number 12 and value "px"; "50%" gives a
        // Percentage; a bare "3" gives a Number with an empty value.
        Token token;
        ConsumeNumber(token);
        if (StartsIdent(Peek(), Peek(1), Peek(2))) {
            token.type = TokenType::Dimension;
            token.value = ConsumeIdent();
        } else if (Peek() == '%') {
            Consume();
            token.type = TokenType::Percentage;
        } else {
            token.type = TokenType::Number;
        }
        return token;
    }

    // 4.3.5 Consume a string token, after the opening quote.
    Token ConsumeString(char32_t ending) {
        // End of input closes the string like a quote and still yields a String token. Only a raw
        // newline makes it a BadString.
        Token token;
        token.type = TokenType::String;
        while (true) {
            const char32_t c = Consume();
            if (c == ending || c == kEof) {
                return token;
            }
            if (c == '\n') {
                // Stepping back leaves the newline unread, so the next Next call returns it as
                // Whitespace.
                --at_; // reconsume
                token.type = TokenType::BadString;
                return token;
            }
            if (c == '\\') {
                if (Peek() == kEof) {
                    continue;
                }
                // A backslash before a newline is a line continuation: both are dropped and the
                // string goes on.
                if (Peek() == '\n') {
                    Consume();
                    continue;
                }
                AppendUtf8(token.value, ConsumeEscape());
                continue;
            }
            AppendUtf8(token.value, c);
        }
    }

    // 4.3.14 Consume the remnants of a bad url.
    void ConsumeBadUrlRemnants() {
        // Skips to the closing ")" or end of input, reading escapes whole so that "\)" does not
        // end the bad url early.
        while (true) {
            const char32_t c = Consume();
            if (c == ')' || c == kEof) {
                return;
            }
            if (ValidEscape(c, Peek())) {
                ConsumeEscape();
            }
        }
    }

    // 4.3.6 Consume a url token, after "url(".
    Token ConsumeUrl() {
        // Handles the unquoted form only. For "url(  a.png  )" the value is "a.png"; blanks are
        // allowed only right after "(" and right before ")".
        Token token;
        token.type = TokenType::Url;
        while (IsWhitespace(Peek())) {
            Consume();
        }
        while (true) {
            const char32_t c = Consume();
            if (c == ')' || c == kEof) {
                return token;
            }
            // A blank not followed by ")" or end of input, as in "url(a b)", makes the whole token
            // a BadUrl.
            if (IsWhitespace(c)) {
                while (IsWhitespace(Peek())) {
                    Consume();
                }
                if (Peek() == ')' || Peek() == kEof) {
                    Consume();
                    return token;
                }
                ConsumeBadUrlRemnants();
                token.type = TokenType::BadUrl;
                return token;
            }
            if (c == '"' || c == '\'' || c == '(' || IsNonPrintable(c)) {
                ConsumeBadUrlRemnants();
                token.type = TokenType::BadUrl;
                return token;
            }
            if (c == '\\') {
                // A backslash before a newline is no escape in a url, and it spoils the token.
                if (ValidEscape(c, Peek())) {
                    AppendUtf8(token.value, ConsumeEscape());
                    continue;
                }
                ConsumeBadUrlRemnants();
                token.type = TokenType::BadUrl;
                return token;
            }
            AppendUtf8(token.value, c);
        }
    }

    // 4.3.4 Consume an ident-like token.
    Token ConsumeIdentLike() {
        Token token;
        token.value = ConsumeIdent();
        // The name test ignores case, so "URL(" counts too.
        if (EqualsNoCase(token.value, "url") && Peek() == '(') {
            Consume();
            // Blanks are eaten only while two are in a row, leaving at most one; then the next
            // character decides. For url("a.png") the result is a Function token "url", followed
            // later by a String and a RightParen.
            while (IsWhitespace(Peek()) && IsWhitespace(Peek(1))) {
                Consume();
            }
            const char32_t next = IsWhitespace(Peek()) ? Peek(1) : Peek();
            if (next == '"' || next == '\'') {
                token.type = TokenType::Function;
                return token;
            }
            return ConsumeUrl();
        }
        if (Peek() == '(') {
            Consume();
            token.type = TokenType::Function;
            return token;
        }
        token.type = TokenType::Ident;
        return token;
    }

    // 4.3.2 Consume comments.
    void ConsumeComments() {
        while (Peek() == '/' && Peek(1) == '*') {
            at_ += 2;
            while (at_ < input_.size() && !(Peek() == '*' && Peek(1) == '/')) {
                ++at_;
            }
            at_ = at_ < input_.size() ? at_ + 2 : input_.size();
        }
    }

    static Token Simple(TokenType type) {
        Token token;
        token.type = type;
        return token;
    }

    // 4.3.1 Consume a token.
    Token Next() {
        // Comments are dropped before each token and never appear in the output.
        ConsumeComments();
        const char32_t c = Peek();
        if (c == kEof) {
            return Simple(TokenType::EndOfFile);
        }
        if (IsWhitespace(c)) {
            while (IsWhitespace(Peek())) {
                Consume();
            }
            return Simple(TokenType::Whitespace);
        }
        if (c == '"' || c == '\'') {
            Consume();
            return ConsumeString(c);
        }
        if (c == '#') {
            // "#" counts as a Hash only before a name character or an escape; otherwise it falls
            // through to a Delim.
            if (IsIdentChar(Peek(1)) || ValidEscape(Peek(1), Peek(2))) {
                Consume();
                Token token;
                token.type = TokenType::Hash;
                // hashIsId tells "#abc" (true) from "#123" (false): the digit may continue a name
                // but cannot start an identifier.
                token.hashIsId = StartsIdent(Peek(), Peek(1), Peek(2));
                token.value = ConsumeIdent();
                return token;
            }
        }
        if (c == '(' || c == ')' || c == ',' || c == ':' || c == ';' || c == '[' || c == ']' ||
            c == '{' || c == '}') {
            Consume();
            switch (c) {
            case '(':
                return Simple(TokenType::LeftParen);
            case ')':
                return Simple(TokenType::RightParen);
            case ',':
                return Simple(TokenType::Comma);
            case ':':
                return Simple(TokenType::Colon);
            case ';':
                return Simple(TokenType::Semicolon);
            case '[':
                return Simple(TokenType::LeftBracket);
            case ']':
                return Simple(TokenType::RightBracket);
            case '{':
                return Simple(TokenType::LeftBrace);
            default:
                return Simple(TokenType::RightBrace);
            }
        }
        // If no number follows, "+" and "." fall through and end up as Delim tokens.
        if ((c == '+' || c == '.') && StartsNumber(c, Peek(1), Peek(2))) {
            return ConsumeNumeric();
        }
        // In order: a number ("-5"), the "-->" marker, an identifier ("-moz-x"); anything else
        // leaves "-" as a Delim.
        if (c == '-') {
            if (StartsNumber(c, Peek(1), Peek(2))) {
                return ConsumeNumeric();
            }
            if (Peek(1) == '-' && Peek(2) == '>') {
                at_ += 3;
                return Simple(TokenType::Cdc);
            }
            if (StartsIdent(c, Peek(1), Peek(2))) {
                return ConsumeIdentLike();
            }
        }
        if (c == '<' && Peek(1) == '!' && Peek(2) == '-' && Peek(3) == '-') {
            at_ += 4;
            return Simple(TokenType::Cdo);
        }
        // "@" not followed by an identifier, as in "@ x" or "@1", becomes a Delim.
        if (c == '@' && StartsIdent(Peek(1), Peek(2), Peek(3))) {
            Consume();
            Token token;
            token.type = TokenType::AtKeyword;
            token.value = ConsumeIdent();
            return token;
        }
        // A backslash before a newline is not an escape and falls through to a Delim "\".
        if (c == '\\' && ValidEscape(c, Peek(1))) {
            return ConsumeIdentLike();
        }
        if (IsDigit(c)) {
            return ConsumeNumeric();
        }
        if (IsIdentStart(c)) {
            return ConsumeIdentLike();
        }
        Consume();
        Token token;
        token.type = TokenType::Delim;
        AppendUtf8(token.value, c);
        return token;
    }

    std::u32string input_;
    std::size_t at_ = 0;
};

// Gives the closer of a bracket block; any other opener, which here can only be "(", maps to ")".
TokenType Mirror(TokenType opening) {
    switch (opening) {
    case TokenType::LeftBrace:
        return TokenType::RightBrace;
    case TokenType::LeftBracket:
        return TokenType::RightBracket;
    default:
        return TokenType::RightParen;
    }
}

// 5.4.7 Consume a component value, with 5.4.8 (simple block) and 5.4.9 (function), over the
// token list. Nesting is built without recursion, and blocks deeper than kDeepest stay flat
// tokens, so that a sheet of a million "(" cannot overflow the stack of any later step.
constexpr std::size_t kDeepest = 64;

// Every opener pushes a new Block or Function on the open stack; a token that matches the
// innermost opener's closer pops it into its parent; anything else, including a closer of the
// wrong kind, is added as a plain token to the innermost open item. For "a(b[c])": "(" opens, b
// goes in, "[" opens, c goes in, "]" closes into "(", and ")" closes into top.
ComponentValues ComponentValuesOf(std::vector<Token> tokens) {
    ComponentValues top;
    // The open blocks and functions: each holds what it has gathered so far.
    std::vector<ComponentValue> open;
    // This returns a reference into open, so it must be called again after each push or pop, never
    // kept.
    const auto target = [&]() -> ComponentValues& {
        return open.empty() ? top : open.back().children;
    };
    for (Token& token : tokens) {
        const bool opensBlock = token.type == TokenType::LeftBrace ||
                                token.type == TokenType::LeftBracket ||
                                token.type == TokenType::LeftParen;
        // At the depth limit, openers are kept as plain tokens inside the innermost block instead
        // of opening new ones.
        if ((opensBlock || token.type == TokenType::Function) && open.size() < kDeepest) {
            ComponentValue value;
            value.kind = opensBlock ? ComponentValue::Kind::Block : ComponentValue::Kind::Function;
            value.token = std::move(token);
            open.push_back(std::move(value));
            continue;
        }
        if (!open.empty()) {
            // A Function always closes with ")", whatever its name.
            const TokenType closing = open.back().kind == ComponentValue::Kind::Function
                                          ? TokenType::RightParen
                                          : Mirror(open.back().token.type);
            if (token.type == closing) {
                ComponentValue done = std::move(open.back());
                open.pop_back();
                target().push_back(std::move(done));
                continue;
            }
        }
        ComponentValue value;
        value.token = std::move(token);
        target().push_back(std::move(value));
    }
    // Blocks and functions cut off by the end of the sheet are closed by it.
    while (!open.empty()) {
        ComponentValue done = std::move(open.back());
        open.pop_back();
        target().push_back(std::move(done));
    }
    return top;
}

// 5.4.2 Consume an at-rule, from the at-keyword at values[at].
Rule ConsumeAtRule(std::span<const ComponentValue> values, std::size_t& at) {
    // The prelude takes everything up to a ";" or a {} block; at is left just past that. If the
    // values end first, the rule has no block, as with "@import x" at the end of a sheet.
    Rule rule;
    rule.atRule = true;
    rule.name = values[at].token.value;
    ++at;
    for (; at < values.size(); ++at) {
        const ComponentValue& value = values[at];
        if (value.Is(TokenType::Semicolon)) {
            ++at;
            return rule;
        }
        if (value.IsBlock(TokenType::LeftBrace)) {
            rule.hasBlock = true;
            rule.block = value.children;
            ++at;
            return rule;
        }
        rule.prelude.push_back(value);
    }
    return rule;
}

// 5.4.6 Consume a declaration, from values that start with an ident.
bool ConsumeDeclaration(std::span<const ComponentValue> values, Declaration& declaration) {
    // values[0] must be an identifier, which the caller has checked; with no colon after the name
    // and any blanks, the whole declaration is dropped.
    declaration.name = values[0].token.value;
    std::size_t at = 1;
    while (at < values.size() && values[at].Is(TokenType::Whitespace)) {
        ++at;
    }
    if (at >= values.size() || !values[at].Is(TokenType::Colon)) {
        return false;
    }
    ++at;
    std::span<const ComponentValue> value = Trimmed(values.subspan(at));
    // "!" followed by "important", with blanks allowed between and after them.
    if (!value.empty() && value.back().Is(TokenType::Ident) &&
        EqualsNoCase(value.back().token.value, "important")) {
        std::size_t bang = value.size() - 1;
        // bang moves left over blanks; the check bang > 0 makes sure there is a token before them
        // that could be the "!".
        while (bang > 0 && value[bang - 1].Is(TokenType::Whitespace)) {
            --bang;
        }
        if (bang > 0 && value[bang - 1].Is(TokenType::Delim) &&
            value[bang - 1].token.value == "!") {
            declaration.important = true;
            value = Trimmed(value.first(bang - 1));
        }
    }
    declaration.value.assign(value.begin(), value.end());
    return true;
}

} // namespace

// Only A–Z are folded to lower case; bytes outside ASCII must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::vector<Token> Tokenize(std::string_view text) {
    return Tokenizer(text).All();
}

ComponentValues ParseComponentValues(std::string_view text) {
    return ComponentValuesOf(Tokenize(text));
}

// Returns a narrower view of the caller's values without copying, so the caller's storage must
// outlive it.
std::span<const ComponentValue> Trimmed(std::span<const ComponentValue> values) {
    while (!values.empty() && values.front().Is(TokenType::Whitespace)) {
        values = values.subspan(1);
    }
    while (!values.empty() && values.back().Is(TokenType::Whitespace)) {
        values = values.first(values.size() - 1);
    }
    return values;
}

// Only commas at this level split, since commas inside blocks and functions sit in their children.
// Empty parts are kept: "a,,b" gives three parts, the middle one empty, and empty input gives one
// empty part.
std::vector<std::span<const ComponentValue>> SplitAtCommas(std::span<const ComponentValue> values) {
    std::vector<std::span<const ComponentValue>> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= values.size(); ++i) {
        if (i == values.size() || values[i].Is(TokenType::Comma)) {
            parts.push_back(values.subspan(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// 5.4.1 Consume a list of rules, at the top level of a sheet (CDO and CDC passed over) or in a
// grouping rule's block.
static std::vector<Rule> ConsumeRules(std::span<const ComponentValue> values, bool topLevel) {
    std::vector<Rule> rules;
    std::size_t at = 0;
    while (at < values.size()) {
        const ComponentValue& value = values[at];
        if (value.Is(TokenType::Whitespace)) {
            ++at;
            continue;
        }
        // Outside the top level, CDO and CDC are not skipped; they become part of a qualified
        // rule's prelude.
        if (topLevel && (value.Is(TokenType::Cdo) || value.Is(TokenType::Cdc))) {
            ++at;
            continue;
        }
        if (value.Is(TokenType::AtKeyword)) {
            rules.push_back(ConsumeAtRule(values, at));
            continue;
        }
        // 5.4.3 Consume a qualified rule: its prelude up to a {} block; without one it is
        // dropped.
        Rule rule;
        for (; at < values.size(); ++at) {
            if (values[at].IsBlock(TokenType::LeftBrace)) {
                rule.hasBlock = true;
                rule.block = values[at].children;
                ++at;
                break;
            }
            rule.prelude.push_back(values[at]);
        }
        if (rule.hasBlock) {
            rules.push_back(std::move(rule));
        }
    }
    return rules;
}

std::vector<Rule> ParseStylesheet(std::string_view text) {
    const ComponentValues values = ParseComponentValues(text);
    return ConsumeRules(values, true);
}

std::vector<Rule> ParseRuleList(std::span<const ComponentValue> values) {
    return ConsumeRules(values, false);
}

// 5.4.5 Consume a list of declarations. At-rules in it are passed over; anything else that does
// not start with an ident is dropped up to the next ";".
std::vector<Declaration> ParseDeclarationList(std::span<const ComponentValue> values) {
    std::vector<Declaration> declarations;
    std::size_t at = 0;
    while (at < values.size()) {
        const ComponentValue& value = values[at];
        // Semicolons inside {} or () blocks sit in the children, so "--x: {a;b}" remains one
        // declaration.
        if (value.Is(TokenType::Whitespace) || value.Is(TokenType::Semicolon)) {
            ++at;
            continue;
        }
        if (value.Is(TokenType::AtKeyword)) {
            (void)ConsumeAtRule(values, at);
            continue;
        }
        const std::size_t start = at;
        while (at < values.size() && !values[at].Is(TokenType::Semicolon)) {
            ++at;
        }
        // Whatever the start is, the scan above has already moved past the next ";", so a part
        // that does not start with an identifier is skipped as a whole.
        if (value.Is(TokenType::Ident)) {
            Declaration declaration;
            if (ConsumeDeclaration(values.subspan(start, at - start), declaration)) {
                declarations.push_back(std::move(declaration));
            }
        }
    }
    return declarations;
}

std::vector<Declaration> ParseDeclarationList(std::string_view text) {
    const ComponentValues values = ParseComponentValues(text);
    return ParseDeclarationList(values);
}

// Rebuilds text that reads back as the same values, but not the bytes as written: whitespace runs
// become one space, strings are put in double quotes with no escaping, and numbers are reprinted.
std::string Serialize(std::span<const ComponentValue> values) {
    std::string text;
    for (const ComponentValue& value : values) {
        const Token& token = value.token;
        switch (token.type) {
        case TokenType::Ident:
            text += token.value;
            break;
        case TokenType::Function:
            text += token.value + "(";
            break;
        case TokenType::AtKeyword:
            text += "@" + token.value;
            break;
        case TokenType::Hash:
            text += "#" + token.value;
            break;
        case TokenType::String:
        case TokenType::BadString:
            text += "\"" + token.value + "\"";
            break;
        case TokenType::Url:
        case TokenType::BadUrl:
            text += "url(" + token.value + ")";
            break;
        case TokenType::Delim:
            text += token.value;
            break;
        case TokenType::Number:
        case TokenType::Percentage:
        case TokenType::Dimension: {
            // to_string prints six decimals, and trailing zeros and then the point are removed:
            // 0.5 gives "0.500000", then "0.5"; 12 gives "12".
            std::string number = std::to_string(token.number);
            if (number.find('.') != std::string::npos) {
                while (number.back() == '0') {
                    number.pop_back();
                }
                if (number.back() == '.') {
                    number.pop_back();
                }
            }
            text += number;
            text += token.type == TokenType::Percentage ? "%" : token.value;
            break;
        }
        case TokenType::Whitespace:
            text += " ";
            break;
        case TokenType::Cdo:
            text += "<!--";
            break;
        case TokenType::Cdc:
            text += "-->";
            break;
        case TokenType::Colon:
            text += ":";
            break;
        case TokenType::Semicolon:
            text += ";";
            break;
        case TokenType::Comma:
            text += ",";
            break;
        case TokenType::LeftBracket:
            text += "[";
            break;
        case TokenType::LeftParen:
            text += "(";
            break;
        case TokenType::LeftBrace:
            text += "{";
            break;
        default:
            break;
        }
        // A block's opener has already been written by the switch, and a function's name and "("
        // by its case; here come the children and then the matching closer.
        if (value.kind != ComponentValue::Kind::Token) {
            text += Serialize(value.children);
            text += value.kind == ComponentValue::Kind::Function ? ")"
                    : value.token.type == TokenType::LeftBrace   ? "}"
                    : value.token.type == TokenType::LeftBracket ? "]"
                                                                 : ")";
        }
    }
    return text;
}

} // namespace tintory::css
