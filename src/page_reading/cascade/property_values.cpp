// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/cascade/property_values.h"
#include "text/ascii_text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace tintory::page_reading {
namespace {

using ascii::Lowered;
using ascii::OneOf;

using css::ComponentValue;

// Collects pointers to the parts of a space-separated value, leaving out whitespace tokens so that
// the value grammars below can count and index its parts. The pointers point into the span's
// storage and are valid only while that storage is.
std::vector<const ComponentValue*> Parts(std::span<const ComponentValue> values) {
    std::vector<const ComponentValue*> parts;
    for (const ComponentValue& value : values) {
        if (!value.Is(CssTokenKind::Whitespace)) {
            parts.push_back(&value);
        }
    }
    return parts;
}

// Accepts a percentage, a unitless 0 ("0" passes, "5" does not), a calc(), min(), max() or clamp()
// whose arguments are not looked at, or a dimension with one of the listed units compared
// case-insensitively. Positions and sizes in the background shorthand, thickness in
// text-decoration and the size in font are all recognised by it.
bool IsLengthOrPercentage(const ComponentValue& value) {
    if (value.Is(CssTokenKind::Percentage) ||
        (value.Is(CssTokenKind::Number) && value.token.number == 0)) {
        return true;
    }
    if (value.kind == ComponentValue::Kind::Function &&
        OneOf(Lowered(value.token.value), {"calc", "min", "max", "clamp"})) {
        return true;
    }
    return value.Is(CssTokenKind::Dimension) &&
           OneOf(Lowered(value.token.unit),
                 {"px", "em",  "rem", "ex",  "ch",  "vw",  "vh", "vmin", "vmax",
                  "cm", "mm",  "in",  "pt",  "pc",  "q",   "lh", "rlh",  "cap",
                  "ic", "svw", "svh", "lvw", "lvh", "dvw", "dvh"});
}

// Reads a single part as a one-element value, so that a part passes the same name check and colour
// reader as a whole color value.
std::optional<ColourOfValue> ColourOf(const ComponentValue& value, const ColourReader& readColour,
                                      ColourScheme scheme = ColourScheme::Light) {
    return ColourValue(std::span<const ComponentValue>(&value, 1), readColour, scheme);
}

} // namespace

// The shown code gives no colour except an opaque one that the colour reader accepts for "#" and
// the digits.
std::optional<Rgb> QuirkyHexColour(std::span<const ComponentValue> value,
                                   const ColourReader& readColour) {
    const std::optional<Rgb> none;
    const std::span<const ComponentValue> trimmed = css::Trimmed(value);
    // Only one plain token can be a hashless colour; a function, a block or two tokens give
    // nothing.
    if (trimmed.size() != 1 || trimmed[0].kind != ComponentValue::Kind::Token) {
        return none;
    }
    const CssToken& token = trimmed[0].token;
    std::string digits;
    if (token.kind == CssTokenKind::Number || token.kind == CssTokenKind::Dimension) {
        // A non-integer, a number written with "+", a negative number or one of seven or more
        // digits cannot be written as six digits, so each of these gives nothing.
        if (token.numberType != CssNumberType::Integer || token.plusSign || token.number < 0 ||
            token.number >= 1'000'000) {
            return none;
        }
        // The digits are padded after any unit is appended. Dimension 12 with unit "ab" gives
        // "12ab" and then "0012ab"; number 123 gives "000123". Only a name can therefore yield
        // three digits.
        digits = std::to_string(static_cast<int>(token.number));
        if (token.kind == CssTokenKind::Dimension) {
            digits += token.unit;
        }
        while (digits.size() < 6) {
            digits.insert(digits.begin(), '0');
        }
    } else if (token.kind == CssTokenKind::Ident) {
        // A name is used as written, for example "abc" or "ff0000"; its letters are checked below.
        digits = token.value;
    } else {
        return none;
    }
    // After padding, a dimension such as "123abcd" still has seven characters and is rejected
    // here, as is any character that is not a hex digit.
    if ((digits.size() != 3 && digits.size() != 6) ||
        !std::all_of(digits.begin(), digits.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        })) {
        return none;
    }
    // A hex colour is the same in either scheme.
    const CssColourValue colour = readColour("#" + digits, ColourScheme::Light);
    // A see-through colour, currentColor or not-a-colour all give nothing.
    return colour.kind == CssColourValue::Kind::Opaque ? std::optional(colour.rgb) : none;
}

// The keyword must be the value's only token after trimming, compared in ASCII lower case.
// "inherit red" and "inherit()" are both None.
WideKeyword WideKeywordOf(std::span<const ComponentValue> value) {
    const std::span<const ComponentValue> trimmed = css::Trimmed(value);
    if (trimmed.size() != 1 || !trimmed[0].Is(CssTokenKind::Ident)) {
        return WideKeyword::None;
    }
    const std::string word = Lowered(trimmed[0].token.value);
    return word == "inherit"        ? WideKeyword::Inherit
           : word == "initial"      ? WideKeyword::Initial
           : word == "unset"        ? WideKeyword::Unset
           : word == "revert"       ? WideKeyword::Revert
           : word == "revert-layer" ? WideKeyword::RevertLayer
                                    : WideKeyword::None;
}

// Plain tokens always pass. Blocks and functions other than var() are checked through their
// children, so a malformed var() at any depth makes the whole value fail.
bool VarsWellFormed(std::span<const ComponentValue> value) {
    return std::all_of(value.begin(), value.end(), [](const ComponentValue& v) {
        if (v.kind == ComponentValue::Kind::Token) {
            return true;
        }
        if (v.kind == ComponentValue::Kind::Function && Lowered(v.token.value) == "var") {
            const std::span<const ComponentValue> arguments = v.children;
            std::size_t at = 0;
            while (at < arguments.size() && arguments[at].Is(CssTokenKind::Whitespace)) {
                ++at;
            }
            // The first argument past the blanks must be an identifier starting with "--". var()
            // with nothing inside, and var(a), both fail.
            if (at >= arguments.size() || !arguments[at].Is(CssTokenKind::Ident) ||
                !arguments[at].token.value.starts_with("--")) {
                return false;
            }
            ++at;
            while (at < arguments.size() && arguments[at].Is(CssTokenKind::Whitespace)) {
                ++at;
            }
            // After the name, only blanks may follow, or a comma and a fallback that is checked in
            // turn. var(--a x) fails; var(--a, var(b)) fails on the inner var(b).
            return at == arguments.size() || (arguments[at].Is(CssTokenKind::Comma) &&
                                              VarsWellFormed(arguments.subspan(at + 1)));
        }
        return VarsWellFormed(v.children);
    });
}

// Looks for var() at any depth, its name compared case-insensitively; tokens have no children and
// so are not searched.
bool HoldsVar(std::span<const ComponentValue> value) {
    return std::any_of(value.begin(), value.end(), [](const ComponentValue& v) {
        if (v.kind == ComponentValue::Kind::Function && Lowered(v.token.value) == "var") {
            return true;
        }
        return v.kind != ComponentValue::Kind::Token && HoldsVar(v.children);
    });
}

namespace {

// Whether the value's names are made of name characters only: a name that holds an escaped
// white space or punctuation ("red\9", the old hack for one browser) names nothing a browser
// knows, and written out as text for the colour reader it would read as something else.
bool PlainNames(std::span<const ComponentValue> values) {
    const auto plain = [](std::string_view name) {
        return std::all_of(name.begin(), name.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes of 0x80 and above pass, so a name with non-ASCII characters counts as plain.
            // An escape has already been decoded into the token's text, so an escaped space
            // appears here as a space byte and fails.
            return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                   (byte >= 'A' && byte <= 'Z') || byte == '-' || byte == '_';
        });
    };
    return std::all_of(values.begin(), values.end(), [&](const ComponentValue& value) {
        switch (value.token.kind) {
        case CssTokenKind::Ident:
        case CssTokenKind::Function:
        case CssTokenKind::Hash:
            if (!plain(value.token.value)) {
                return false;
            }
            break;
        case CssTokenKind::Dimension:
            if (!plain(value.token.unit)) {
                return false;
            }
            break;
        default:
            break;
        }
        // Functions and blocks have their own name checked first and then their children.
        return value.kind == ComponentValue::Kind::Token || PlainNames(value.children);
    });
}

} // namespace

std::optional<ColourOfValue> ColourValue(std::span<const ComponentValue> value,
                                         const ColourReader& readColour, ColourScheme scheme) {
    const std::span<const ComponentValue> trimmed = css::Trimmed(value);
    // A value with an escaped, non-name character in any name gives no colour before the colour
    // reader sees it.
    if (!PlainNames(trimmed)) {
        return std::nullopt;
    }
    // The two link keywords are answered here and never passed to the colour reader; the result
    // says which link colour applies, not its value.
    if (trimmed.size() == 1 && trimmed[0].Is(CssTokenKind::Ident)) {
        const std::string word = Lowered(trimmed[0].token.value);
        if (word == "-webkit-link") {
            return ColourOfValue{ColourOfValue::Kind::LinkColour};
        }
        if (word == "-webkit-activelink") {
            return ColourOfValue{ColourOfValue::Kind::ActiveLinkColour};
        }
    }
    if (trimmed.empty()) {
        return std::nullopt;
    }
    // The trimmed value is written back out as text and read in the given scheme; the scheme
    // matters to scheme-dependent colours such as light-dark().
    const CssColourValue colour = readColour(css::Serialize(trimmed), scheme);
    switch (colour.kind) {
    case CssColourValue::Kind::Opaque:
        return ColourOfValue{ColourOfValue::Kind::Colour, colour.rgb};
    case CssColourValue::Kind::SeeThrough:
        return ColourOfValue{ColourOfValue::Kind::SeeThrough, colour.rgb, colour.alpha};
    case CssColourValue::Kind::CurrentColour:
        return ColourOfValue{ColourOfValue::Kind::CurrentColour};
    case CssColourValue::Kind::NotAColour:
        break;
    }
    return std::nullopt;
}

// Any part that is not an identifier makes the value invalid. An empty value gives nothing.
std::optional<SchemeList> ColourSchemes(std::span<const ComponentValue> value) {
    const std::vector<const ComponentValue*> parts = Parts(value);
    if (parts.empty()) {
        return std::nullopt;
    }
    SchemeList list;
    // Once any name other than "normal" stands, the list is not normal, even if it turns out to
    // name neither light nor dark.
    list.normal = false;
    bool only = false;
    bool named = false;
    for (std::size_t at = 0; at < parts.size(); ++at) {
        if (!parts[at]->Is(CssTokenKind::Ident)) {
            return std::nullopt;
        }
        const std::string word = Lowered(parts[at]->token.value);
        if (word == "normal") {
            // "normal" is valid only on its own and then gives the default list, whose normal flag
            // is set.
            if (parts.size() != 1) {
                return std::nullopt;
            }
            return SchemeList{};
        }
        if (word == "only") {
            // Once, before or after the names.
            if (only || (at != 0 && at + 1 != parts.size())) {
                return std::nullopt;
            }
            only = true;
            continue;
        }
        if (OneOf(word,
                  {"inherit", "initial", "unset", "revert", "revert-layer", "default", "none"})) {
            return std::nullopt;
        }
        // An unknown name such as "foo" counts as a name but sets neither scheme. "foo" gives a
        // list with all three flags false, and "light dark" sets both.
        named = true;
        list.light = list.light || word == "light";
        list.dark = list.dark || word == "dark";
    }
    if (!named) {
        return std::nullopt;
    }
    return list;
}

// CSS Backgrounds 3, 3.10: the colour may stand only in the last layer; every other part must
// be one the shorthand knows.
std::optional<std::optional<ColourOfValue>>
BackgroundShorthandColour(std::span<const ComponentValue> value, const ColourReader& readColour,
                          ColourScheme scheme) {
    // Each comma-separated layer is checked separately. An empty layer, such as one left by a
    // trailing comma, makes the whole value invalid.
    const std::vector<std::span<const ComponentValue>> layers = css::SplitAtCommas(value);
    std::optional<ColourOfValue> colour;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const std::vector<const ComponentValue*> parts = Parts(layers[layer]);
        if (parts.empty()) {
            return std::nullopt;
        }
        for (const ComponentValue* part : parts) {
            // URLs, lengths, percentages, unitless 0 and the "/" between position and size are
            // skipped without checking their order.
            if (part->Is(CssTokenKind::Url) || IsLengthOrPercentage(*part) ||
                (part->Is(CssTokenKind::Delim) && part->token.value == "/")) {
                continue;
            }
            if (part->kind == ComponentValue::Kind::Function) {
                const std::string name = Lowered(part->token.value);
                // A name ending in "gradient" covers linear-gradient(),
                // repeating-radial-gradient() and the prefixed forms.
                if (name == "url" || name.ends_with("gradient") || name == "image-set" ||
                    name == "-webkit-image-set" || name == "cross-fade" || name == "image" ||
                    name == "element" || name == "paint") {
                    continue;
                }
            }
            if (part->Is(CssTokenKind::Ident) &&
                OneOf(Lowered(part->token.value),
                      {"none",  "repeat", "repeat-x", "repeat-y",   "no-repeat",   "space",
                       "round", "scroll", "fixed",    "local",      "top",         "bottom",
                       "left",  "right",  "center",   "border-box", "padding-box", "content-box",
                       "text",  "cover",  "contain",  "auto"})) {
                continue;
            }
            const std::optional<ColourOfValue> c = ColourOf(*part, readColour, scheme);
            // A part the shorthand does not otherwise know must be a colour, and there may be only
            // one colour, in the last layer. "red, url(a)" is invalid, while "url(a), red" gives
            // red.
            if (!c || colour || layer + 1 != layers.size()) {
                return std::nullopt;
            }
            colour = c;
        }
    }
    // The outer value means the shorthand is valid. An empty inner value means no layer named a
    // colour, so the shorthand resets the colour to transparent.
    return colour;
}

// CSS Text Decoration 3, 2.1 text-decoration-line and 2.4 text-decoration.
std::optional<HoverDecorations> DecorationLines(std::span<const ComponentValue> value,
                                                bool shorthand, const ColourReader& readColour) {
    const std::vector<const ComponentValue*> parts = Parts(value);
    if (parts.empty()) {
        return std::nullopt;
    }
    HoverDecorations lines;
    bool anyLine = false;
    bool none = false;
    bool style = false;
    bool thickness = false;
    bool colour = false;
    bool lastWasLine = false;
    for (const ComponentValue* part : parts) {
        const std::string word = part->Is(CssTokenKind::Ident) ? Lowered(part->token.value) : "";
        // Points at the flag of the line the word names, so that each line can be set only once.
        bool* line = word == "underline"      ? &lines.underline
                     : word == "overline"     ? &lines.overline
                     : word == "line-through" ? &lines.lineThrough
                     : word == "blink"        ? &lines.blink
                                              : nullptr;
        if (line != nullptr) {
            // The lines are one component of the shorthand: nothing may stand between them.
            if (*line || none || (anyLine && !lastWasLine)) {
                return std::nullopt;
            }
            lastWasLine = true;
            *line = true;
            anyLine = true;
            continue;
        }
        lastWasLine = false;
        if (word == "none") {
            if (anyLine || none) {
                return std::nullopt;
            }
            none = true;
            continue;
        }
        // In the longhand, spelling-error and grammar-error must stand alone; in the shorthand
        // they may stand with other parts. Either way they set the "none" flag, so any line word
        // after them fails.
        if (word == "spelling-error" || word == "grammar-error") {
            if (parts.size() != 1 && !shorthand) {
                return std::nullopt;
            }
            none = true; // no line a hovered link shows
            continue;
        }
        // The longhand allows only lines and "none"; style, thickness and colour belong to the
        // shorthand.
        if (!shorthand) {
            return std::nullopt;
        }
        if (OneOf(word, {"solid", "double", "dotted", "dashed", "wavy"}) && !style) {
            style = true;
            continue;
        }
        if ((OneOf(word, {"auto", "from-font"}) || IsLengthOrPercentage(*part)) && !thickness) {
            thickness = true;
            continue;
        }
        // The colour is checked in the light scheme only to validate the shorthand; its value is
        // not kept.
        if (!colour && ColourOf(*part, readColour)) {
            colour = true;
            continue;
        }
        return std::nullopt;
    }
    if (!anyLine) {
        // With no line named, the result is "none" with every line unset. A shorthand of only
        // "red" therefore sets lines to none.
        lines = HoverDecorations{};
        lines.none = true;
    }
    return lines;
}

// CSS Fonts 4, 2.5 font-weight and 2.8 font.
std::optional<std::string> FontWeightValue(std::span<const ComponentValue> value, bool shorthand) {
    const std::vector<const ComponentValue*> parts = Parts(value);
    const auto weightOf = [](const ComponentValue& part) -> std::optional<std::string> {
        if (part.Is(CssTokenKind::Ident)) {
            const std::string word = Lowered(part.token.value);
            if (OneOf(word, {"normal", "bold", "bolder", "lighter"})) {
                return word;
            }
            return std::nullopt;
        }
        // Only a number from 1 to 1000 is a weight. An integer is written without a fraction
        // ("700"); any other number is serialised as the value wrote it.
        if (part.Is(CssTokenKind::Number) && part.token.number >= 1 && part.token.number <= 1000) {
            const double n = part.token.number;
            if (n == std::floor(n)) {
                return std::to_string(static_cast<int>(n));
            }
            return css::Serialize(std::span<const ComponentValue>(&part, 1));
        }
        return std::nullopt;
    };
    if (!shorthand) {
        // The longhand is a single weight: a keyword or a number.
        if (parts.size() != 1) {
            return std::nullopt;
        }
        return weightOf(*parts[0]);
    }
    // A system font keyword on its own sets the weight to "normal".
    if (parts.size() == 1 && parts[0]->Is(CssTokenKind::Ident) &&
        OneOf(Lowered(parts[0]->token.value),
              {"caption", "icon", "menu", "message-box", "small-caption", "status-bar"})) {
        return std::string("normal");
    }
    // Style, variant, weight and stretch before the size, which is required, as is a family.
    std::string weight = "normal";
    // Parts before the size are style, variant, weight or stretch in any order, and a later weight
    // replaces an earlier one: "100 bold 12px a" gives "bold". Only unitless 0 counts as a size
    // among plain numbers, so "100" is read as a weight.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ComponentValue& part = *parts[i];
        const std::string word = part.Is(CssTokenKind::Ident) ? Lowered(part.token.value) : "";
        const bool size = IsLengthOrPercentage(part) ||
                          OneOf(word, {"xx-small", "x-small", "small", "medium", "large", "x-large",
                                       "xx-large", "xxx-large", "larger", "smaller"});
        if (size) {
            // The size must be followed by at least one part, taken as the family; those parts,
            // including a "/line-height", are not checked. "bold 12px" on its own is invalid.
            return i + 1 < parts.size() ? std::optional(weight) : std::nullopt;
        }
        if (word == "normal") {
            continue;
        }
        if (const std::optional<std::string> w = weightOf(part)) {
            weight = *w;
            continue;
        }
        if (OneOf(word, {"italic", "oblique", "small-caps", "ultra-condensed", "extra-condensed",
                         "condensed", "semi-condensed", "semi-expanded", "expanded",
                         "extra-expanded", "ultra-expanded"})) {
            continue;
        }
        return std::nullopt;
    }
    // A value with no size is not a font shorthand, so it gives nothing.
    return std::nullopt;
}

} // namespace tintory::page_reading
