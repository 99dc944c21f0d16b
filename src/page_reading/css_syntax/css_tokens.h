// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// CSS text as tokens, by the tokenizer of CSS Syntax Module Level 3 (section 4): the input is
// preprocessed (CR LF, CR and FF become LF, NUL and broken UTF-8 become U+FFFD), comments are
// dropped, escapes are resolved, and numbers carry their value and type flag. These are the one
// kind of CSS token of the program: the colour reader and the page reader's parser (css_syntax.h)
// both read them, so that every reader splits a text the way a browser does.

#include "text/ascii_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tintory {

enum class CssTokenKind : std::uint8_t {
    Ident,
    Function, // an ident followed by "(": value is the name without the parenthesis
    AtKeyword,
    Hash,
    String,
    BadString,
    Url,
    BadUrl,
    Delim,
    Number,
    Percentage,
    Dimension,
    Whitespace,
    Cdo, // <!--
    Cdc, // -->
    Colon,
    Semicolon,
    Comma,
    OpenSquare,
    CloseSquare,
    OpenParen,
    CloseParen,
    OpenCurly,
    CloseCurly,
};

// The type flag of a numeric token: "integer" when written without a point or an exponent.
enum class CssNumberType : std::uint8_t { Integer, Number };

struct CssToken {
    CssTokenKind kind = CssTokenKind::Delim;
    // Ident, Function and AtKeyword: the name; Hash: the name after "#"; String and Url: the
    // contents; Delim: the one code point; all in UTF-8 with escapes resolved. Empty otherwise.
    std::string value;
    // Number, Percentage (50% is 50) and Dimension.
    double number = 0;
    CssNumberType numberType = CssNumberType::Integer;
    // Number, Percentage and Dimension: whether a "+" was written before the digits, which the
    // value cannot tell ("+2" and "2" are both 2), but An+B and the text written back need.
    bool plusSign = false;
    // Dimension: the unit, as written (escapes resolved), not lowered.
    std::string unit;
    // Hash: the type flag "id" (the name would be an identifier).
    bool hashIsId = false;
    // Where the token stands in the text given to TokenizeCss, in bytes: [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
};

// CSS Syntax 3, 4.3.1 consume a token, repeated until the end of the text. Always terminates,
// in time linear in the text's length.
std::vector<CssToken> TokenizeCss(std::string_view css);

// An ident's or unit's name compared ASCII case-insensitively with a lower-case name.
inline bool CssNameIs(std::string_view name, std::string_view lowerCaseName) {
    return ascii::EqualsNoCase(name, lowerCaseName);
}

} // namespace tintory
