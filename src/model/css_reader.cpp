// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/css_reader.h"

#include "model/ascii_text.h"
#include "model/colour_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

namespace tintory {
namespace {

using namespace ascii;

// The same value as string_view's npos, so find results compare against it directly.
constexpr std::size_t kNone = std::string_view::npos;

// Just after the CSS string that opens at `at`; an unescaped line break or the end of the text
// also ends it.
std::size_t StringEnd(std::string_view css, std::size_t at) {
    // A backslash skips the character after it, so \" does not close a "-string. A bare line break
    // ends the string but is not consumed (i, not i + 1), which leaves it for the caller to read.
    const char quote = css[at];
    for (std::size_t i = at + 1; i < css.size(); ++i) {
        if (css[i] == '\\') {
            ++i;
        } else if (css[i] == quote) {
            return i + 1;
        } else if (css[i] == '\n' || css[i] == '\r' || css[i] == '\f') {
            return i;
        }
    }
    return css.size();
}

// Where the character at `at` ends when it is a string or an escape; `at` + 1 otherwise.
std::size_t TokenEnd(std::string_view css, std::size_t at) {
    if (css[at] == '"' || css[at] == '\'') {
        return StringEnd(css, at);
    }
    // An escape spans two characters, clamped so that a backslash at the very end does not step
    // past the text.
    return std::min(at + (css[at] == '\\' ? 2 : 1), css.size());
}

// The pieces between separators that stand outside strings and brackets of any kind.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator) {
    // One depth counter serves all three bracket kinds without matching them by kind. A closer at
    // depth 0 is ignored, so a stray ")" cannot push depth below zero. Stepping by TokenEnd keeps
    // separators inside strings or after a backslash from splitting. There is always at least one
    // piece: "" gives one empty piece, and "a,,b" gives three with an empty middle.
    std::vector<std::string_view> pieces;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == separator && depth == 0) {
            pieces.push_back(text.substr(start, at - start));
            start = at + 1;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        at = TokenEnd(text, at);
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The words of a value, split at blanks outside brackets: "underline rgb(1, 2, 3)" is two.
std::vector<std::string> Words(std::string_view value) {
    // Only parentheses are counted here, and each word is lowered, so "Underline RGB(1, 2, 3)"
    // gives "underline" and "rgb(1, 2, 3)".
    std::vector<std::string> words;
    std::string word;
    int depth = 0;
    for (const char c : value) {
        if (IsSpace(static_cast<unsigned char>(c)) && depth == 0) {
            if (!word.empty()) {
                words.push_back(Lowered(word));
            }
            word.clear();
            continue;
        }
        depth += c == '(' ? 1 : (c == ')' && depth > 0 ? -1 : 0);
        word += c;
    }
    if (!word.empty()) {
        words.push_back(Lowered(word));
    }
    return words;
}

// The index of the '}' that closes a block whose content begins at `at`; kNone when the text
// ends first, which closes the block.
std::size_t BlockEnd(std::string_view css, std::size_t at) {
    // Braces inside strings or after a backslash are stepped over by TokenEnd, so they neither
    // open nor close a block.
    int depth = 0;
    while (at < css.size()) {
        if (css[at] == '{') {
            ++depth;
        } else if (css[at] == '}') {
            if (depth == 0) {
                return at;
            }
            --depth;
        }
        at = TokenEnd(css, at);
    }
    return kNone;
}

// Bytes of 0x80 and above are accepted, so UTF-8 letters pass. A leading digit or hyphen is also
// allowed here.
bool IsIdentifier(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return IsAsciiAlpha(c) || IsDigit(c) || c == '-' || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

} // namespace

std::string WithoutCssComments(std::string_view css) {
    std::string kept;
    for (std::size_t at = 0; at < css.size();) {
        if (css.substr(at).starts_with("/*")) {
            const std::size_t close = css.find("*/", at + 2);
            at = close == kNone ? css.size() : close + 2;
            continue;
        }
        const std::size_t end = TokenEnd(css, at);
        kept += css.substr(at, end - at);
        at = end;
    }
    return kept;
}

// The loop skips blanks and the HTML markers "<!--" and "-->". A prelude runs to "{", or, for an
// at-rule, to a ";" that ends a statement such as @import. An at-rule's whole block is skipped, so
// rules nested in @media are not visited. A prelude with no "{" ends the walk, and a block left
// open runs to the end of the text.
void ForEachStyleRule(std::string_view css,
                      const std::function<void(std::string_view, std::string_view)>& visit) {
    std::size_t at = 0;
    while (at < css.size()) {
        const std::string_view rest = css.substr(at);
        if (IsSpace(static_cast<unsigned char>(css[at]))) {
            ++at;
            continue;
        }
        if (rest.starts_with("<!--") || rest.starts_with("-->")) {
            at += rest.starts_with("<!--") ? 4 : 3;
            continue;
        }
        const bool atRule = css[at] == '@';
        std::size_t open = at;
        while (open < css.size() && css[open] != '{' && !(atRule && css[open] == ';')) {
            open = TokenEnd(css, open);
        }
        if (open >= css.size()) {
            return;
        }
        if (css[open] == ';') {
            at = open + 1;
            continue;
        }
        const std::size_t close = BlockEnd(css, open + 1);
        const std::size_t blockEnd = close == kNone ? css.size() : close;
        if (!atRule) {
            // The prelude is passed untrimmed, and the block without its braces.
            visit(css.substr(at, open - at), css.substr(open + 1, blockEnd - open - 1));
        }
        at = close == kNone ? css.size() : close + 1;
    }
}

std::vector<std::string_view> SelectorList(std::string_view prelude) {
    return SplitTopLevel(prelude, ',');
}

// Pieces without a colon, or whose property is not an identifier, are dropped. "Color: Red
// !IMPORTANT" gives property "color", value "Red" and important set. A value that is only
// "important" keeps it, because nothing before it ends with "!".
std::vector<CssDeclaration> CssDeclarations(std::string_view block) {
    std::vector<CssDeclaration> declarations;
    for (const std::string_view piece : SplitTopLevel(block, ';')) {
        const std::size_t colon = piece.find(':');
        if (colon == kNone) {
            continue;
        }
        const std::string_view property = Trimmed(piece.substr(0, colon));
        if (!IsIdentifier(property)) {
            continue;
        }
        CssDeclaration declaration{Lowered(property), Trimmed(piece.substr(colon + 1))};
        constexpr std::string_view kImportant = "important";
        std::string_view& value = declaration.value;
        if (value.size() >= kImportant.size() &&
            EqualsNoCase(value.substr(value.size() - kImportant.size()), kImportant)) {
            const std::string_view before =
                Trimmed(value.substr(0, value.size() - kImportant.size()));
            if (before.ends_with('!')) {
                value = Trimmed(before.substr(0, before.size() - 1));
                declaration.important = true;
            }
        }
        declarations.push_back(declaration);
    }
    return declarations;
}

namespace {

// A CSS number: [+-] digits [. digits] or [+-] . digits, with an optional exponent; the whole
// text must be the number.
std::optional<double> CssNumber(std::string_view text) {
    // The grammar is checked by hand because from_chars would accept forms CSS has no place for,
    // such as "inf" and "nan", and has no leading "+". The sign is skipped before parsing and
    // applied afterwards.
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        ++at;
    }
    const std::size_t start = at;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        return at - from;
    };
    const std::size_t whole = digits();
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = digits();
        // "1." is refused: a point must be followed by digits.
        if (fraction == 0) {
            return std::nullopt;
        }
    }
    if (whole + fraction == 0) {
        return std::nullopt;
    }
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        negativeExponent = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digits() == 0) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars leaves value untouched when out of range, so it is set here: "1e400" gives
    // HUGE_VAL and "1e-400" gives 0.
    if (error == std::errc::result_out_of_range) {
        value = negativeExponent ? 0.0 : HUGE_VAL;
    } else if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The entry for None is skipped, so "none" never maps to a line. The pointer returned points into
// the caller's decorations.
bool* LineOf(HoverDecorations& decorations, std::string_view word) {
    for (const DecorationInfo& line : kDecorations) {
        if (line.decoration != Decoration::None && word == CssKeyword(line)) {
            return &(decorations.*line.chosen);
        }
    }
    return nullptr;
}

// "none" alone, or some of the four lines, each once.
std::optional<HoverDecorations> DecorationLines(const std::vector<std::string>& words) {
    HoverDecorations decorations;
    if (words.size() == 1 && words[0] == "none") {
        decorations.none = true;
        return decorations;
    }
    if (words.empty()) {
        return std::nullopt;
    }
    for (const std::string& word : words) {
        bool* line = LineOf(decorations, word);
        if (line == nullptr || *line) {
            return std::nullopt;
        }
        *line = true;
    }
    return decorations;
}

// A colour of the text-decoration shorthand: any colour, see-through ones and currentcolor too,
// but not a CSS-wide keyword, which stands only alone.
bool IsColourOfAShorthand(std::string_view word) {
    // Read with the default scheme, since only whether the word is a colour matters here.
    const CssColourVerdict verdict = ReadCssColour(word).verdict;
    return verdict == CssColourVerdict::Opaque || verdict == CssColourVerdict::SeeThrough ||
           verdict == CssColourVerdict::CurrentColor;
}

// Trailing letters and "%" are taken as a unit. A number with a unit passes, and a bare number
// passes only when zero: "2px" and "0" pass, "3" and "px" do not.
bool IsThickness(std::string_view word) {
    if (word == "auto" || word == "from-font") {
        return true;
    }
    std::size_t number = word.size();
    while (number > 0 && (IsAsciiAlpha(word[number - 1]) || word[number - 1] == '%')) {
        --number;
    }
    const std::optional<double> value = CssNumber(word.substr(0, number));
    return value && (number < word.size() || *value == 0);
}

} // namespace

// Only an opaque colour is kept, copied channel by channel into Rgb.
std::optional<Rgb> CssColour(std::string_view value) {
    if (const std::optional<Rgb8> colour = OpaqueCssColour(value)) {
        return Rgb{colour->red, colour->green, colour->blue};
    }
    return std::nullopt;
}

std::optional<HoverDecorations> TextDecorationLine(std::string_view value) {
    return DecorationLines(Words(value));
}

// Style, thickness and colour may each appear once and in any order. Line keywords must form one
// run: "red underline" passes, but "underline red overline" fails, because linesDone is set once a
// run has ended.
std::optional<HoverDecorations> TextDecoration(std::string_view value) {
    const std::vector<std::string> words = Words(value);
    std::vector<std::string> lines;
    bool linesDone = false;
    bool style = false;
    bool thickness = false;
    bool colour = false;
    for (const std::string& word : words) {
        HoverDecorations probe;
        if (word == "none" || LineOf(probe, word) != nullptr) {
            if (linesDone) {
                return std::nullopt;
            }
            lines.push_back(word);
            continue;
        }
        linesDone = !lines.empty();
        if (!style && (word == "solid" || word == "double" || word == "dotted" ||
                       word == "dashed" || word == "wavy")) {
            style = true;
        } else if (!thickness && IsThickness(word)) {
            thickness = true;
        } else if (!colour && IsColourOfAShorthand(word)) {
            colour = true;
        } else {
            return std::nullopt;
        }
    }
    if (words.empty()) {
        return std::nullopt;
    }
    // A shorthand with no line keywords means no lines at all; any lines that were given are
    // checked by DecorationLines.
    return lines.empty() ? HoverDecorations{.none = true} : DecorationLines(lines);
}

// The table's own spelling is returned, so "BOLD" gives the text stored in kWeights.
std::optional<std::string> FontWeight(std::string_view value) {
    const std::string word = Lowered(Trimmed(value));
    for (const WeightInfo& weight : kWeights) {
        if (word == weight.text) {
            return std::string(weight.text);
        }
    }
    return std::nullopt;
}

} // namespace tintory
