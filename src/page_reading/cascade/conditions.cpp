// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/cascade/conditions.h"
#include "text/ascii_text.h"

#include "page_reading/cascade/colour_value.h"
#include "page_reading/selectors/selectors.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace tintory::page_reading {
namespace {

using ascii::Lowered;
using ascii::OneOf;

using css::ComponentValue;

// Media queries are evaluated against a fixed 1280 by 720 viewport; width, height, aspect-ratio,
// vw and vh all read these numbers.
constexpr double kWidth = 1280;
constexpr double kHeight = 720;
constexpr double kFontSize = 16; // px of 1em and 1rem in a media query

// Drops whitespace tokens and keeps pointers into values, so the result is only valid while the
// span's storage lives; the grammar readers below index these pointers rather than the raw tokens.
std::vector<const ComponentValue*> Meaningful(std::span<const ComponentValue> values) {
    std::vector<const ComponentValue*> out;
    for (const ComponentValue& value : values) {
        if (!value.Is(CssTokenKind::Whitespace)) {
            out.push_back(&value);
        }
    }
    return out;
}

// A length in px; nothing for anything else.
std::optional<double> Length(const ComponentValue& value) {
    // A unitless 0 is the one plain number taken as a length; any other number without a unit
    // gives nothing.
    if (value.Is(CssTokenKind::Number) && value.token.number == 0) {
        return 0.0;
    }
    if (!value.Is(CssTokenKind::Dimension)) {
        return std::nullopt;
    }
    // Units match case-insensitively; absolute units go through 96 px per inch, so 1cm is 96 /
    // 2.54, about 37.8 px.
    const std::string unit = Lowered(value.token.unit);
    const double n = value.token.number;
    if (unit == "px") {
        return n;
    }
    if (unit == "em" || unit == "rem") {
        return n * kFontSize;
    }
    // ex and ch are both taken as half of 1em, 8 px here.
    if (unit == "ex") {
        return n * kFontSize / 2;
    }
    if (unit == "ch") {
        return n * kFontSize / 2;
    }
    if (unit == "in") {
        return n * 96;
    }
    if (unit == "cm") {
        return n * 96 / 2.54;
    }
    if (unit == "mm") {
        return n * 96 / 25.4;
    }
    // q is a quarter millimetre, hence 96 / 101.6 px.
    if (unit == "q") {
        return n * 96 / 101.6;
    }
    if (unit == "pt") {
        return n * 96 / 72;
    }
    // 1pc is 12pt, so 96 / 6 = 16 px.
    if (unit == "pc") {
        return n * 16;
    }
    // Viewport units read the fixed size: 50vw is 640 px and 50vh is 360 px.
    if (unit == "vw") {
        return n * kWidth / 100;
    }
    if (unit == "vh") {
        return n * kHeight / 100;
    }
    return std::nullopt;
}

// The value a range feature has on this screen, and how a query's value compares to it.
std::optional<double> FeatureNumber(const std::string& feature) {
    // The device-* features give the same numbers as the viewport ones.
    if (feature == "width" || feature == "device-width") {
        return kWidth;
    }
    if (feature == "height" || feature == "device-height") {
        return kHeight;
    }
    // 1280 / 720 is about 1.778, which a 16/9 query matches within Compare's margin.
    if (feature == "aspect-ratio" || feature == "device-aspect-ratio") {
        return kWidth / kHeight;
    }
    // color is bits per channel; the 0 of monochrome and color-index makes their bare forms false.
    if (feature == "color") {
        return 8;
    }
    if (feature == "monochrome" || feature == "color-index") {
        return 0;
    }
    if (feature == "resolution") {
        return 1; // dppx
    }
    return std::nullopt;
}

// Reads the value side of a feature in the unit that feature needs; nothing when the tokens do not
// form one, which leaves the whole feature unreadable.
std::optional<double> QueryValue(const std::string& feature,
                                 const std::vector<const ComponentValue*>& parts) {
    if (parts.empty()) {
        return std::nullopt;
    }
    // ends_with also catches device-aspect-ratio. A ratio is a number, "/", and a positive number,
    // or one number alone: 16 / 9 gives 1.777.
    if (feature.ends_with("aspect-ratio")) {
        if (parts.size() == 3 && parts[0]->Is(CssTokenKind::Number) &&
            parts[1]->Is(CssTokenKind::Delim) && parts[1]->token.value == "/" &&
            parts[2]->Is(CssTokenKind::Number) && parts[2]->token.number > 0) {
            return parts[0]->token.number / parts[2]->token.number;
        }
        if (parts.size() == 1 && parts[0]->Is(CssTokenKind::Number)) {
            return parts[0]->token.number;
        }
        return std::nullopt;
    }
    // Every other feature takes exactly one token.
    if (parts.size() != 1) {
        return std::nullopt;
    }
    if (feature == "resolution") {
        if (!parts[0]->Is(CssTokenKind::Dimension)) {
            return std::nullopt;
        }
        const std::string unit = Lowered(parts[0]->token.unit);
        const double n = parts[0]->token.number;
        // dpi and dpcm convert to dppx through 96 dots per inch: 192dpi is 2 and 96dpcm is 2.54.
        return unit == "dppx" || unit == "x" ? std::optional(n)
               : unit == "dpi"               ? std::optional(n / 96)
               : unit == "dpcm"              ? std::optional(n * 2.54 / 96)
                                             : std::nullopt;
    }
    // These counts take a plain number with no unit.
    if (OneOf(feature, {"color", "monochrome", "color-index"})) {
        return parts[0]->Is(CssTokenKind::Number) ? std::optional(parts[0]->token.number)
                                                  : std::nullopt;
    }
    // Every other feature reaching here is a length feature.
    return Length(*parts[0]);
}

// The colour scheme the browser prefers, for the media query list being evaluated on this
// thread (the conditions' grammar is shared with @supports, whose readers take no state).
thread_local ColourScheme tPreferred = ColourScheme::Light;

// The discrete features and the one value each has here.
std::optional<bool> DiscreteFeature(const std::string& feature, const std::string& value) {
    // tPreferred is set by MediaQueryListMatches for the list in hand; an empty value is the bare
    // (prefers-color-scheme) form.
    if (feature == "prefers-color-scheme") {
        // No "no-preference": a boolean context is always true.
        return value.empty() || value == (tPreferred == ColourScheme::Dark ? "dark" : "light");
    }
    // Each discrete feature has one fixed value here; value arrives already lowercased, since
    // MediaFeature lowers identifiers and turns numbers into "0" or "1".
    static const std::pair<std::string_view, std::string_view> kValues[] = {
        {"orientation", "landscape"},
        {"prefers-reduced-motion", "no-preference"},
        {"prefers-reduced-transparency", "no-preference"},
        {"prefers-reduced-data", "no-preference"},
        {"prefers-contrast", "no-preference"},
        {"forced-colors", "none"},
        {"inverted-colors", "none"},
        {"hover", "hover"},
        {"any-hover", "hover"},
        {"pointer", "fine"},
        {"any-pointer", "fine"},
        {"display-mode", "browser"},
        {"scripting", "enabled"},
        {"update", "fast"},
        {"overflow-block", "scroll"},
        {"overflow-inline", "scroll"},
        {"color-gamut", "srgb"},
        {"dynamic-range", "standard"},
        {"video-dynamic-range", "standard"},
        {"grid", "0"},
    };
    for (const auto& [name, here] : kValues) {
        if (feature == name) {
            if (value.empty()) {
                // A boolean context: false only for the "none"-like values.
                return !OneOf(here, {"none", "no-preference", "0"});
            }
            // An exact match: (hover: hover) is true, (hover: none) false, and (grid: 0) true.
            return value == here;
        }
    }
    // Unknown features give nothing, which MediaFeature turns into false.
    return std::nullopt;
}

// The 1e-9 margin lets values equal on paper compare equal despite rounding, so a 16/9 ratio
// counts as the 1280/720 screen; strict operators demand more than the margin, inclusive ones
// allow it.
bool Compare(double here, std::string_view op, double value) {
    constexpr double kEpsilon = 1e-9;
    if (op == "<") {
        return here < value - kEpsilon;
    }
    if (op == "<=") {
        return here <= value + kEpsilon;
    }
    if (op == ">") {
        return here > value + kEpsilon;
    }
    if (op == ">=") {
        return here >= value - kEpsilon;
    }
    // Any other operator string means equality; MediaFeature only produces "<", "<=", ">", ">="
    // and "=".
    return std::abs(here - value) <= kEpsilon;
}

// Mirrors an operator for a value written before the feature: 600px <= width reads as width >=
// 600px.
std::string_view Flipped(std::string_view op) {
    return op == "<" ? ">" : op == "<=" ? ">=" : op == ">" ? "<" : op == ">=" ? "<=" : "=";
}

// Media Queries 4, 2.4 <media-feature> inside its parentheses; nothing when it is not one.
std::optional<bool> MediaFeature(std::span<const ComponentValue> inside) {
    const std::vector<const ComponentValue*> parts = Meaningful(inside);
    if (parts.empty()) {
        return std::nullopt;
    }
    // The comparison operators, as delims ("<" "=" may be two tokens).
    std::vector<std::pair<std::size_t, std::string>> ops;
    // Each operator is recorded at the index of its last token, so a two-token ">" "=" sits at the
    // "=": in width > = 600px the entry is (2, ">="). A lone "=" is never merged with a following
    // one.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]->Is(CssTokenKind::Delim) && OneOf(parts[i]->token.value, {"<", ">", "="})) {
            std::string op = parts[i]->token.value;
            if (op != "=" && i + 1 < parts.size() && parts[i + 1]->Is(CssTokenKind::Delim) &&
                parts[i + 1]->token.value == "=") {
                op += "=";
                ++i;
            }
            ops.emplace_back(i, op);
        }
    }
    // No operator: the plain forms (feature) and (feature: value).
    if (ops.empty()) {
        if (!parts[0]->Is(CssTokenKind::Ident)) {
            return std::nullopt;
        }
        std::string feature = Lowered(parts[0]->token.value);
        if (parts.size() == 1) {
            // A bare range feature is true when its number here is non-zero, so (width) holds and
            // (monochrome) does not; unknown bare features are false.
            if (const std::optional<double> number = FeatureNumber(feature)) {
                return *number != 0;
            }
            return DiscreteFeature(feature, "").value_or(false);
        }
        if (!parts[1]->Is(CssTokenKind::Colon)) {
            return std::nullopt;
        }
        // Everything after the colon is the value, possibly several tokens for a ratio.
        const std::vector<const ComponentValue*> value(parts.begin() + 2, parts.end());
        std::string_view op = "=";
        // min- and max- become >= and <= on the rest of the name: min-width: 600px is 1280 >= 600.
        if (feature.starts_with("min-")) {
            op = ">=";
            feature = feature.substr(4);
        } else if (feature.starts_with("max-")) {
            op = "<=";
            feature = feature.substr(4);
        }
        if (const std::optional<double> here = FeatureNumber(feature)) {
            const std::optional<double> wanted = QueryValue(feature, value);
            // An unreadable value on a range feature gives nothing, which MediaInParens then
            // treats as general-enclosed, false.
            if (!wanted) {
                return std::nullopt;
            }
            return Compare(*here, op, *wanted);
        }
        // Discrete features take one ident or number and no min-/max- prefix; anything else is
        // false rather than unreadable.
        if (op != "=" || value.size() != 1 ||
            !(value[0]->Is(CssTokenKind::Ident) || value[0]->Is(CssTokenKind::Number))) {
            return false;
        }
        // A number value reduces to "0" for zero and "1" otherwise, so (grid: 0) compares against
        // the table's "0".
        const std::string wanted = value[0]->Is(CssTokenKind::Ident)
                                       ? Lowered(value[0]->token.value)
                                   : value[0]->token.number == 0 ? "0"
                                                                 : "1";
        return DiscreteFeature(feature, wanted).value_or(false);
    }
    // Range syntax: "width >= 600px", "600px <= width", "400px < width < 1400px".
    const auto valueAt = [&](std::size_t from, std::size_t to, const std::string& feature) {
        return QueryValue(feature, {parts.begin() + static_cast<std::ptrdiff_t>(from),
                                    parts.begin() + static_cast<std::ptrdiff_t>(to)});
    };
    // A feature side must be a single ident naming a range feature; discrete features have no
    // range form.
    const auto featureAt = [&](std::size_t from, std::size_t to) -> std::optional<std::string> {
        if (to != from + 1 || !parts[from]->Is(CssTokenKind::Ident)) {
            return std::nullopt;
        }
        const std::string name = Lowered(parts[from]->token.value);
        return FeatureNumber(name) ? std::optional(name) : std::nullopt;
    };
    // opStart is the first token of the first operator: one before its recorded index when the
    // operator is two tokens long.
    const std::size_t opStart = ops[0].first - (ops[0].second.size() == 2 ? 1 : 0);
    // One operator, with the feature on either side: width >= 600px compares 1280 >= 600, and
    // 600px <= width gives the same after Flipped.
    if (ops.size() == 1) {
        const std::size_t afterOp = ops[0].first + 1;
        if (const std::optional<std::string> feature = featureAt(0, opStart)) {
            const std::optional<double> v = valueAt(afterOp, parts.size(), *feature);
            return v ? std::optional(Compare(*FeatureNumber(*feature), ops[0].second, *v))
                     : std::nullopt;
        }
        if (const std::optional<std::string> feature = featureAt(afterOp, parts.size())) {
            const std::optional<double> v = valueAt(0, opStart, *feature);
            return v ? std::optional(Compare(*FeatureNumber(*feature), Flipped(ops[0].second), *v))
                     : std::nullopt;
        }
        return std::nullopt;
    }
    // Two operators: value, operator, feature, operator, value. For 400px < width < 1400px the
    // entries are (1, "<") and (3, "<"), the feature is part 2, and 1280 > 400 and 1280 < 1400
    // both hold.
    if (ops.size() == 2) {
        const std::size_t secondStart = ops[1].first - (ops[1].second.size() == 2 ? 1 : 0);
        const std::optional<std::string> feature = featureAt(ops[0].first + 1, secondStart);
        if (!feature) {
            return std::nullopt;
        }
        const std::optional<double> low = valueAt(0, opStart, *feature);
        const std::optional<double> high = valueAt(ops[1].first + 1, parts.size(), *feature);
        if (!low || !high) {
            return std::nullopt;
        }
        const double here = *FeatureNumber(*feature);
        return Compare(here, Flipped(ops[0].second), *low) && Compare(here, ops[1].second, *high);
    }
    // Three or more operators are unreadable.
    return std::nullopt;
}

// The grammar that media conditions and @supports conditions share (Media Queries 4, 3
// <media-condition>; CSS Conditional 3, 6.1 <supports-condition>): "not" before one condition in
// parentheses, or conditions in parentheses joined by "and" or by "or", never the two mixed;
// with allowOr false (a media query's condition after its type) "or" not at all. inParens reads
// one condition in parentheses. Nothing when the values do not follow the grammar.
using InParens = std::optional<bool> (*)(const ComponentValue&);

// Every operand is evaluated with no short cut, and one unreadable operand makes the whole
// condition unreadable.
std::optional<bool> Condition(std::span<const ComponentValue> values, InParens inParens,
                              bool allowOr) {
    const std::vector<const ComponentValue*> parts = Meaningful(values);
    if (parts.empty()) {
        return std::nullopt;
    }
    // "not" takes exactly one operand, so not (a) and (b) is unreadable.
    if (parts[0]->Is(CssTokenKind::Ident) && Lowered(parts[0]->token.value) == "not") {
        if (parts.size() != 2) {
            return std::nullopt;
        }
        const std::optional<bool> inner = inParens(*parts[1]);
        return inner ? std::optional(!*inner) : std::nullopt;
    }
    std::optional<bool> result = inParens(*parts[0]);
    if (!result) {
        return std::nullopt;
    }
    std::string joiner;
    // Connectors sit at odd positions and operands at even ones, so a trailing connector or two
    // adjacent operands fail.
    for (std::size_t i = 1; i < parts.size(); i += 2) {
        if (i + 1 >= parts.size() || !parts[i]->Is(CssTokenKind::Ident)) {
            return std::nullopt;
        }
        const std::string word = Lowered(parts[i]->token.value);
        // joiner keeps the first connector, so (a) and (b) or (c) is refused at the "or".
        if ((word != "and" && word != "or") || (!joiner.empty() && word != joiner) ||
            (word == "or" && !allowOr)) {
            return std::nullopt;
        }
        joiner = word;
        const std::optional<bool> next = inParens(*parts[i + 1]);
        if (!next) {
            return std::nullopt;
        }
        result = word == "and" ? (*result && *next) : (*result || *next);
    }
    return result;
}

// Media Queries 4, 3 <media-in-parens>: a condition or a feature; <general-enclosed> is false.
std::optional<bool> MediaInParens(const ComponentValue& value) {
    // A nested condition is tried first; (width >= 600px) fails there, since its first part is no
    // parenthesis, and is then read as a feature.
    if (value.IsBlock(CssTokenKind::OpenParen)) {
        if (const std::optional<bool> condition = Condition(value.children, MediaInParens, true)) {
            return condition;
        }
        if (const std::optional<bool> feature = MediaFeature(value.children)) {
            return feature;
        }
        return false; // <general-enclosed>
    }
    if (value.kind == ComponentValue::Kind::Function) {
        return false; // <general-enclosed>
    }
    // Anything else, such as a bare ident, is no media-in-parens, which makes the enclosing
    // condition unreadable.
    return std::nullopt;
}

// Only all and screen match; print and any unknown type are false.
bool MediaTypeMatches(const std::string& type) {
    return type == "all" || type == "screen";
}

// Media Queries 4, 3 <media-query>; nothing when it cannot be parsed.
std::optional<bool> MediaQuery(std::span<const ComponentValue> values) {
    const std::vector<const ComponentValue*> parts = Meaningful(values);
    if (parts.empty()) {
        return std::nullopt;
    }
    // A query without a leading type is a bare condition: it starts with something other than an
    // ident, or with not before a non-ident, as in not (color). not screen still takes the type
    // path.
    if (!parts[0]->Is(CssTokenKind::Ident) ||
        (Lowered(parts[0]->token.value) == "not" && parts.size() > 1 &&
         !parts[1]->Is(CssTokenKind::Ident))) {
        return Condition(values, MediaInParens, true);
    }
    std::size_t at = 0;
    bool negate = false;
    const std::string first = Lowered(parts[0]->token.value);
    // only changes nothing; not negates the type and its condition together.
    if (first == "not" || first == "only") {
        negate = first == "not";
        ++at;
    }
    if (at >= parts.size() || !parts[at]->Is(CssTokenKind::Ident)) {
        return std::nullopt;
    }
    const std::string type = Lowered(parts[at]->token.value);
    // These words cannot be a media type, so a query such as and (color) is unreadable.
    if (OneOf(type, {"not", "only", "and", "or", "layer"})) {
        return std::nullopt;
    }
    ++at;
    bool result = MediaTypeMatches(type);
    if (at < parts.size()) {
        // After the type, only "and" with something following it is allowed.
        if (!parts[at]->Is(CssTokenKind::Ident) || Lowered(parts[at]->token.value) != "and" ||
            at + 1 >= parts.size()) {
            return std::nullopt;
        }
        // The condition after "and" is the rest of the values, without "or".
        std::size_t offset = 0;
        // at counts non-whitespace parts; this walk finds the raw index of that same token, the
        // "and", so the condition gets every raw value after it. In screen and (color) the "and"
        // is raw value 2 and the condition starts at 3.
        for (std::size_t seen = 0; offset < values.size(); ++offset) {
            if (!values[offset].Is(CssTokenKind::Whitespace)) {
                if (seen == at) {
                    break;
                }
                ++seen;
            }
        }
        const std::optional<bool> condition =
            Condition(values.subspan(offset + 1), MediaInParens, false);
        if (!condition) {
            return std::nullopt;
        }
        result = result && *condition;
    }
    // not screen and (color) negates the whole conjunction, which is false here since both parts
    // hold.
    return negate ? !result : result;
}

// Properties a browser knows, for @supports; a value is checked where this reader reads it.
bool KnownProperty(const std::string& property) {
    // Membership alone; a property missing from this list makes any @supports test of it false.
    return OneOf(property, {"color",
                            "background",
                            "background-color",
                            "background-image",
                            "border",
                            "border-color",
                            "border-radius",
                            "box-shadow",
                            "display",
                            "position",
                            "margin",
                            "padding",
                            "width",
                            "height",
                            "font",
                            "font-family",
                            "font-size",
                            "font-weight",
                            "font-style",
                            "line-height",
                            "text-align",
                            "text-decoration",
                            "text-decoration-line",
                            "text-decoration-color",
                            "text-decoration-style",
                            "text-decoration-thickness",
                            "text-underline-offset",
                            "text-transform",
                            "opacity",
                            "transform",
                            "transition",
                            "animation",
                            "grid",
                            "grid-template-columns",
                            "gap",
                            "flex",
                            "flex-direction",
                            "flex-wrap",
                            "justify-content",
                            "align-items",
                            "overflow",
                            "z-index",
                            "cursor",
                            "outline",
                            "filter",
                            "backdrop-filter",
                            "-webkit-backdrop-filter",
                            "mask",
                            "-webkit-mask",
                            "clip-path",
                            "inset",
                            "aspect-ratio",
                            "accent-color",
                            "caret-color",
                            "color-scheme",
                            "container-type",
                            "content-visibility",
                            "object-fit",
                            "position-sticky",
                            "scroll-behavior",
                            "user-select",
                            "-webkit-user-select",
                            "appearance",
                            "-webkit-appearance",
                            "touch-action",
                            "will-change",
                            "writing-mode",
                            "hyphens",
                            "-webkit-hyphens",
                            "text-wrap",
                            "overscroll-behavior",
                            "scrollbar-width",
                            "scrollbar-color",
                            "mix-blend-mode",
                            "isolation",
                            "contain",
                            "visibility",
                            "vertical-align",
                            "white-space",
                            "word-break",
                            "overflow-wrap",
                            "list-style",
                            "float",
                            "clear",
                            "top",
                            "left",
                            "right",
                            "bottom",
                            "min-width",
                            "max-width",
                            "min-height",
                            "max-height",
                            "box-sizing",
                            "font-variant",
                            "letter-spacing",
                            "word-spacing"});
}

// The keywords of the properties whose values are keywords alone, so that @supports can tell a
// value a browser takes from one it drops (display: nonsense). The values of other known
// properties are taken as supported.
struct KeywordProperty {
    // Compared with the lowercased declaration name.
    std::string_view name;
    // The accepted keywords, each compared with a lowercased word of the value.
    std::initializer_list<std::string_view> keywords;
    std::size_t
        mostKeywords; // display takes up to three: "inline flow-root", "block flow list-item"
};

// Linear search of a fixed table; nullptr for properties whose values are not checked by keyword.
const KeywordProperty* KeywordPropertyNamed(std::string_view property) {
    static const KeywordProperty kProperties[] = {
        {"display",
         {"block",
          "inline",
          "run-in",
          "flow",
          "flow-root",
          "table",
          "flex",
          "grid",
          "ruby",
          "list-item",
          "contents",
          "none",
          "inline-block",
          "inline-table",
          "inline-flex",
          "inline-grid",
          "math",
          "table-row-group",
          "table-header-group",
          "table-footer-group",
          "table-row",
          "table-cell",
          "table-column-group",
          "table-column",
          "table-caption",
          "ruby-base",
          "ruby-text",
          "-webkit-box",
          "-webkit-inline-box"},
         3},
        {"position", {"static", "relative", "absolute", "fixed", "sticky"}, 1},
        {"visibility", {"visible", "hidden", "collapse"}, 1},
        {"float", {"left", "right", "none", "inline-start", "inline-end"}, 1},
        {"clear", {"left", "right", "both", "none", "inline-start", "inline-end"}, 1},
        {"box-sizing", {"content-box", "border-box"}, 1},
        {"isolation", {"auto", "isolate"}, 1},
    };
    for (const KeywordProperty& entry : kProperties) {
        if (entry.name == property) {
            return &entry;
        }
    }
    return nullptr;
}

bool KeywordValueSupported(const KeywordProperty& property, std::span<const ComponentValue> value) {
    const std::vector<const ComponentValue*> words = Meaningful(value);
    // No words, or more than mostKeywords, is refused: display takes inline flow-root but not four
    // words.
    if (words.empty() || words.size() > property.mostKeywords) {
        return false;
    }
    // A CSS-wide keyword alone is always taken.
    if (words.size() == 1 && words[0]->Is(CssTokenKind::Ident) &&
        OneOf(Lowered(words[0]->token.value),
              {"inherit", "initial", "unset", "revert", "revert-layer"})) {
        return true;
    }
    // Each word must be an ident from the property's list, compared lowercased, and must not
    // repeat an earlier one; which keywords combine is not tested further.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!words[i]->Is(CssTokenKind::Ident) ||
            !OneOf(Lowered(words[i]->token.value), property.keywords)) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (Lowered(words[j]->token.value) == Lowered(words[i]->token.value)) {
                return false; // each keyword once
            }
        }
    }
    return true;
}

// inside is the contents of one parenthesised test such as (display: grid); it must parse to
// exactly one declaration.
bool DeclarationSupported(std::span<const ComponentValue> inside) {
    const std::vector<css::Declaration> declarations = css::ParseDeclarationList(inside);
    if (declarations.size() != 1) {
        return false;
    }
    const css::Declaration& declaration = declarations[0];
    const std::string property = Lowered(declaration.name);
    // Custom properties take any value.
    if (property.starts_with("--")) {
        return true;
    }
    if (!KnownProperty(property) || declaration.value.empty()) {
        return false;
    }
    // Colour properties are checked by the shared colour reader with its default light scheme; the
    // CSS-wide keywords are taken first because that reader reports them as no colour.
    if (property == "color" || property == "background-color") {
        const std::string text = css::Serialize(declaration.value);
        const std::string lower = Lowered(text);
        if (OneOf(lower, {"inherit", "initial", "unset", "revert", "revert-layer"})) {
            return true;
        }
        return ReadColourValue(text).kind != CssColourValue::Kind::NotAColour;
    }
    if (const KeywordProperty* keywords = KeywordPropertyNamed(property)) {
        return KeywordValueSupported(*keywords, declaration.value);
    }
    // Other known properties take any non-empty value.
    return true;
}

// CSS Conditional 3, 6.1 <supports-in-parens>, with selector() of level 4.
std::optional<bool> SupportsInParens(const ComponentValue& value) {
    // A nested condition is tried first, then a declaration test "name: value"; anything else in
    // parentheses is general-enclosed, false.
    if (value.IsBlock(CssTokenKind::OpenParen)) {
        if (const std::optional<bool> condition =
                Condition(value.children, SupportsInParens, true)) {
            return condition;
        }
        const std::vector<const ComponentValue*> inner = Meaningful(value.children);
        if (!inner.empty() && inner[0]->Is(CssTokenKind::Ident) && inner.size() > 1 &&
            inner[1]->Is(CssTokenKind::Colon)) {
            return DeclarationSupported(value.children);
        }
        return false; // <general-enclosed>
    }
    if (value.kind == ComponentValue::Kind::Function) {
        // selector() holds when its arguments parse as a selector list; any other function is
        // false.
        if (Lowered(value.token.value) == "selector") {
            return selectors::ParseSelectorList(css::Trimmed(value.children)).has_value();
        }
        return false;
    }
    // Anything that is neither a parenthesis block nor a function makes the enclosing condition
    // unreadable.
    return std::nullopt;
}

} // namespace

// An empty or whitespace-only list matches. Otherwise one matching query is enough, and a query
// that cannot be read counts as not matching without spoiling the rest of the list.
bool MediaQueryListMatches(std::span<const ComponentValue> list, ColourScheme preferred) {
    if (css::Trimmed(list).empty()) {
        return true;
    }
    // The preferred scheme is set for the feature readers and the previous value restored at the
    // end, so an enclosing evaluation keeps its own; it is thread-local because the readers,
    // shared with @supports, take no extra argument.
    const ColourScheme outer = tPreferred;
    tPreferred = preferred;
    bool matches = false;
    for (const std::span<const ComponentValue> query : css::SplitAtCommas(list)) {
        if (MediaQuery(query).value_or(false)) {
            matches = true;
            break;
        }
    }
    tPreferred = outer;
    return matches;
}

// A condition that does not follow the grammar counts as false.
bool SupportsConditionHolds(std::span<const ComponentValue> condition) {
    return Condition(condition, SupportsInParens, true).value_or(false);
}

} // namespace tintory::page_reading
