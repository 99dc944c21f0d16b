// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_text.h"

#include "page_reading/css_syntax/css_tokens.h"
#include "text/ascii_text.h"

#include <algorithm>
#include <vector>

namespace tintory {
namespace {

bool AllHexDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return ascii::IsHexDigit(c); });
}

// A property's name as authors write it: letters, digits, hyphens and underscores, not starting
// with a digit ("color", "--blue-9", "--color-red-500"), so that a text like "rgb(0 0 0)" or
// "a:hover { ... }" is no declaration.
bool IsPropertyName(std::string_view name) {
    return !name.empty() && !ascii::IsDigit(name.front()) &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return ascii::IsAsciiAlpha(c) || ascii::IsDigit(c) || c == '-' || c == '_';
           });
}

// "property: value" with an optional ";" after it: the value.
std::optional<std::string_view> DeclarationValue(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    if (!IsPropertyName(ascii::Trimmed(text.substr(0, colon)))) {
        return std::nullopt;
    }
    std::string_view value = ascii::Trimmed(text.substr(colon + 1));
    if (value.ends_with(';')) {
        value = ascii::Trimmed(value.substr(0, value.size() - 1));
    }
    // "!important" decides the cascade, not the colour.
    constexpr std::string_view important = "important";
    if (value.size() > important.size() &&
        ascii::EqualsNoCase(value.substr(value.size() - important.size()), important)) {
        const std::string_view before =
            ascii::Trimmed(value.substr(0, value.size() - important.size()));
        if (before.ends_with('!')) {
            value = ascii::Trimmed(before.substr(0, before.size() - 1));
        }
    }
    return value;
}

// A text in double or single quotes with no quote of its kind inside: what is inside.
std::optional<std::string_view> Unquoted(std::string_view text) {
    if (text.size() < 2 || (text.front() != '"' && text.front() != '\'') ||
        text.back() != text.front()) {
        return std::nullopt;
    }
    const std::string_view inside = text.substr(1, text.size() - 2);
    if (inside.find(text.front()) != std::string_view::npos ||
        inside.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    return inside;
}

// A member of a JSON object whose value is a string, as design tokens hold colours
// ("$value": "#0969da", with or without the comma after it): the string.
std::optional<std::string_view> JsonMemberValue(std::string_view text) {
    if (text.ends_with(',')) {
        text = ascii::Trimmed(text.substr(0, text.size() - 1));
    }
    if (!text.starts_with('"')) {
        return std::nullopt;
    }
    const std::size_t nameEnd = text.find('"', 1);
    if (nameEnd == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = ascii::Trimmed(text.substr(nameEnd + 1));
    if (!rest.starts_with(':')) {
        return std::nullopt;
    }
    rest = ascii::Trimmed(rest.substr(1));
    if (!rest.starts_with('"')) {
        return std::nullopt;
    }
    return Unquoted(rest);
}

bool IsBlank(const CssToken& token) {
    return token.kind == CssTokenKind::Whitespace;
}

// Deeper var() fallbacks than this are no colour, so that a text cannot make the reader recurse
// without end.
constexpr int kDeepestVar = 32;

// The tokens with every var() replaced by its fallback, as a browser shows a custom property that
// the pasted text does not define. Nothing when a var() has no fallback or is malformed.
bool Substituted(std::span<const CssToken> tokens, std::vector<CssToken>& out, int depth) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CssToken& token = tokens[i];
        if (token.kind != CssTokenKind::Function || !CssNameIs(token.value, "var")) {
            out.push_back(token);
            continue;
        }
        if (depth >= kDeepestVar) {
            return false;
        }
        // var( <custom-property-name> , <fallback> ): the fallback runs to the parenthesis that
        // closes var(, or to the end of the text.
        std::size_t j = i + 1;
        while (j < tokens.size() && IsBlank(tokens[j])) {
            ++j;
        }
        if (j >= tokens.size() || tokens[j].kind != CssTokenKind::Ident ||
            !tokens[j].value.starts_with("--")) {
            return false;
        }
        ++j;
        while (j < tokens.size() && IsBlank(tokens[j])) {
            ++j;
        }
        if (j >= tokens.size() || tokens[j].kind != CssTokenKind::Comma) {
            return false;
        }
        const std::size_t fallback = j + 1;
        int open = 0;
        for (++j; j < tokens.size(); ++j) {
            const CssTokenKind kind = tokens[j].kind;
            if (kind == CssTokenKind::Function || kind == CssTokenKind::OpenParen) {
                ++open;
            } else if (kind == CssTokenKind::CloseParen && open-- == 0) {
                break;
            }
        }
        if (!Substituted(tokens.subspan(fallback, j - fallback), out, depth + 1)) {
            return false;
        }
        i = j; // the closing parenthesis, or the end
    }
    return true;
}

CssColourReading ReadValue(std::string_view text, ColourScheme scheme) {
    const std::vector<CssToken> tokens = TokenizeCss(text);
    std::vector<CssToken> value;
    if (!Substituted(tokens, value, 0)) {
        return {};
    }
    return ReadCssColour(std::span<const CssToken>(value), scheme);
}

} // namespace

CssColourReading ReadPastedColour(std::string_view text, ColourScheme scheme) {
    std::string_view trimmed = ascii::Trimmed(text);
    if (const std::optional<std::string_view> member = JsonMemberValue(trimmed)) {
        trimmed = ascii::Trimmed(*member);
    } else if (const std::optional<std::string_view> inside = Unquoted(trimmed)) {
        trimmed = ascii::Trimmed(*inside);
    }
    if ((trimmed.size() == 3 || trimmed.size() == 6) && AllHexDigits(trimmed)) {
        return ReadCssColour("#" + std::string(trimmed), scheme);
    }
    if (const std::optional<std::string_view> value = DeclarationValue(trimmed)) {
        return ReadValue(*value, scheme);
    }
    return ReadValue(trimmed, scheme);
}

std::optional<Rgb> ParseColourText(std::string_view text, ColourScheme scheme) {
    const CssColourReading reading = ReadPastedColour(text, scheme);
    if (reading.verdict != CssColourVerdict::Opaque) {
        return std::nullopt;
    }
    return reading.colour;
}

} // namespace tintory
