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

std::vector<const ComponentValue*> Parts(std::span<const ComponentValue> values) {
    std::vector<const ComponentValue*> parts;
    for (const ComponentValue& value : values) {
        if (!value.Is(CssTokenKind::Whitespace)) {
            parts.push_back(&value);
        }
    }
    return parts;
}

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

std::optional<ColourOfValue> ColourOf(const ComponentValue& value, const ColourReader& readColour,
                                      ColourScheme scheme = ColourScheme::Light) {
    return ColourValue(std::span<const ComponentValue>(&value, 1), readColour, scheme);
}

} // namespace

WideKeyword WideKeywordOf(std::span<const ComponentValue> value) {
    const std::span<const ComponentValue> trimmed = css::Trimmed(value);
    if (trimmed.size() != 1 || !trimmed[0].Is(CssTokenKind::Ident)) {
        return WideKeyword::None;
    }
    const std::string word = Lowered(trimmed[0].token.value);
    return word == "inherit"                            ? WideKeyword::Inherit
           : word == "initial"                          ? WideKeyword::Initial
           : word == "unset"                            ? WideKeyword::Unset
           : word == "revert" || word == "revert-layer" ? WideKeyword::Revert
                                                        : WideKeyword::None;
}

bool HoldsVar(std::span<const ComponentValue> value) {
    return std::any_of(value.begin(), value.end(), [](const ComponentValue& v) {
        if (v.kind == ComponentValue::Kind::Function && Lowered(v.token.value) == "var") {
            return true;
        }
        return v.kind != ComponentValue::Kind::Token && HoldsVar(v.children);
    });
}

std::optional<ColourOfValue> ColourValue(std::span<const ComponentValue> value,
                                         const ColourReader& readColour, ColourScheme scheme) {
    const std::span<const ComponentValue> trimmed = css::Trimmed(value);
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

std::optional<SchemeList> ColourSchemes(std::span<const ComponentValue> value) {
    const std::vector<const ComponentValue*> parts = Parts(value);
    if (parts.empty()) {
        return std::nullopt;
    }
    SchemeList list;
    list.normal = false;
    bool only = false;
    bool named = false;
    for (std::size_t at = 0; at < parts.size(); ++at) {
        if (!parts[at]->Is(CssTokenKind::Ident)) {
            return std::nullopt;
        }
        const std::string word = Lowered(parts[at]->token.value);
        if (word == "normal") {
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
    const std::vector<std::span<const ComponentValue>> layers = css::SplitAtCommas(value);
    std::optional<ColourOfValue> colour;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const std::vector<const ComponentValue*> parts = Parts(layers[layer]);
        if (parts.empty()) {
            return std::nullopt;
        }
        for (const ComponentValue* part : parts) {
            if (part->Is(CssTokenKind::Url) || IsLengthOrPercentage(*part) ||
                (part->Is(CssTokenKind::Delim) && part->token.value == "/")) {
                continue;
            }
            if (part->kind == ComponentValue::Kind::Function) {
                const std::string name = Lowered(part->token.value);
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
            if (!c || colour || layer + 1 != layers.size()) {
                return std::nullopt;
            }
            colour = c;
        }
    }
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
        if (word == "spelling-error" || word == "grammar-error") {
            if (parts.size() != 1 && !shorthand) {
                return std::nullopt;
            }
            none = true; // no line a hovered link shows
            continue;
        }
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
        if (!colour && ColourOf(*part, readColour)) {
            colour = true;
            continue;
        }
        return std::nullopt;
    }
    if (!anyLine) {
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
        if (parts.size() != 1) {
            return std::nullopt;
        }
        return weightOf(*parts[0]);
    }
    if (parts.size() == 1 && parts[0]->Is(CssTokenKind::Ident) &&
        OneOf(Lowered(parts[0]->token.value),
              {"caption", "icon", "menu", "message-box", "small-caption", "status-bar"})) {
        return std::string("normal");
    }
    // Style, variant, weight and stretch before the size, which is required, as is a family.
    std::string weight = "normal";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ComponentValue& part = *parts[i];
        const std::string word = part.Is(CssTokenKind::Ident) ? Lowered(part.token.value) : "";
        const bool size = IsLengthOrPercentage(part) ||
                          OneOf(word, {"xx-small", "x-small", "small", "medium", "large", "x-large",
                                       "xx-large", "xxx-large", "larger", "smaller"});
        if (size) {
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
    return std::nullopt;
}

} // namespace tintory::page_reading
