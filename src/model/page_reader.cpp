// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/page_reader.h"

#include "model/ascii_text.h"
#include "model/css_reader.h"
#include "model/legacy_colour.h"
#include "model/page_markup.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tintory {
namespace {

using namespace ascii;

// The five selectors the reader acts on; kRuleCount must equal the number of enumerators, since
// ReadPage indexes an array of that size with each Rule's value.
enum class Rule { Body, Link, Visited, Active, Hover };
constexpr std::size_t kRuleCount = 5;

// The whole selector must match after trimming and lowering, so " A:Hover " gives Hover, while
// "body p" or "a:hover.x" give nothing and their rules are skipped.
std::optional<Rule> RuleOf(std::string_view selector) {
    const std::string name = Lowered(Trimmed(selector));
    for (const auto& [text, rule] :
         {std::pair{"body", Rule::Body}, std::pair{"a:link", Rule::Link},
          std::pair{"a:visited", Rule::Visited}, std::pair{"a:active", Rule::Active},
          std::pair{"a:hover", Rule::Hover}}) {
        if (name == text) {
            return rule;
        }
    }
    return std::nullopt;
}

// One value as the cascade settles it: an important declaration beats a normal one, else the
// later declaration wins. The style attribute comes after every sheet, which gives it the edge
// over their normal declarations that it has in a browser.
template <typename T> struct Cascaded {
    std::optional<T> value;
    int rank = 0;

    // An empty offer changes nothing, so a value the parser cannot take never erases an earlier
    // one. Because of >=, an equal rank replaces: important (1) after normal (0) wins, and normal
    // after normal wins, but normal after important is ignored.
    void Offer(std::optional<T> offered, int offeredRank) {
        if (offered && (!value || offeredRank >= rank)) {
            value = std::move(offered);
            rank = offeredRank;
        }
    }
};

struct StyleValues {
    std::array<Cascaded<Rgb>, kTargets.size()> colours;
    Cascaded<HoverDecorations> decorations;
    Cascaded<std::string> weight;

    // Each rule writes its own targets: Body writes text and background, each link rule writes its
    // own link colour, and Hover writes the hover colour, decorations and weight. So the order in
    // which rules are applied to one block never changes the result.
    void Apply(Rule rule, const CssDeclaration& declaration) {
        const int rank = declaration.important ? 1 : 0;
        const std::string& property = declaration.property;
        const auto offerColour = [&](Target target) {
            colours[TargetIndex(target)].Offer(CssColour(declaration.value), rank);
        };
        switch (rule) {
        case Rule::Body:
            if (property == "color") {
                offerColour(Target::Text);
            } else if (property == "background-color" || property == "background") {
                offerColour(Target::Background);
            }
            return;
        case Rule::Link:
        case Rule::Visited:
        case Rule::Active:
            if (property == "color") {
                offerColour(rule == Rule::Link      ? Target::Link
                            : rule == Rule::Visited ? Target::VisitedLink
                                                    : Target::ActiveLink);
            }
            return;
        case Rule::Hover:
            if (property == "color") {
                offerColour(Target::Hover);
            } else if (property == "text-decoration") {
                decorations.Offer(TextDecoration(declaration.value), rank);
            } else if (property == "text-decoration-line") {
                decorations.Offer(TextDecorationLine(declaration.value), rank);
            } else if (property == "font-weight") {
                weight.Offer(FontWeight(declaration.value), rank);
            }
            return;
        }
    }
};

// The style attribute's text for the style parser: its characters outside ASCII never matter
// there, so each stands as one byte that is not ASCII.
std::string StyleText(const std::u32string& value) {
    std::string text;
    for (const char32_t c : value) {
        // Every non-ASCII character becomes the single byte 0x80, so "é" turns into one byte
        // rather than its two UTF-8 bytes.
        text += c < 0x80 ? static_cast<char>(c) : '\x80';
    }
    return text;
}

} // namespace

PageReading ReadPage(std::string_view bytes) {
    PageReading reading;
    // The size limit is checked on the raw bytes, before any conversion.
    if (bytes.size() > kMaxPageBytes) {
        reading.problem = PageProblem::TooLarge;
        return reading;
    }
    const std::optional<std::string> fromUtf16 = Utf16PageAsUtf8(bytes);
    const std::string_view text = fromUtf16 ? std::string_view(*fromUtf16) : bytes;
    // The NUL test runs on the converted text, so a UTF-16 page of ASCII characters, whose raw
    // bytes are full of zeros, is not refused as binary.
    if (text.find('\0') != std::string_view::npos) {
        reading.problem = PageProblem::NotText;
        return reading;
    }
    const PageMarkup markup = ScanMarkup(text);

    StyleValues styles;
    for (const std::string_view sheet : markup.styleSheets) {
        ForEachStyleRule(
            WithoutCssComments(sheet), [&](std::string_view prelude, std::string_view block) {
                // Each rule once, however often the group names it.
                std::array<bool, kRuleCount> named{};
                // The flags collapse repeats, so "a:link, A:LINK" applies the block to Link once,
                // not twice.
                for (const std::string_view selector : SelectorList(prelude)) {
                    if (const std::optional<Rule> rule = RuleOf(selector)) {
                        named[static_cast<std::size_t>(*rule)] = true;
                    }
                }
                // A rule group that names none of the five selectors is passed over without
                // parsing its block.
                if (std::find(named.begin(), named.end(), true) == named.end()) {
                    return;
                }
                const std::vector<CssDeclaration> declarations = CssDeclarations(block);
                for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
                    if (!named[rule]) {
                        continue;
                    }
                    for (const CssDeclaration& declaration : declarations) {
                        styles.Apply(static_cast<Rule>(rule), declaration);
                    }
                }
            });
    }
    // Applied after every sheet, the attribute's declarations replace the sheets' normal ones at
    // equal rank, but not their important ones.
    if (const std::u32string* style = markup.BodyAttribute("style")) {
        const std::string css = WithoutCssComments(StyleText(*style));
        for (const CssDeclaration& declaration : CssDeclarations(css)) {
            styles.Apply(Rule::Body, declaration);
        }
    }

    for (const Target target : kAllTargets) {
        reading.colours[TargetIndex(target)] = styles.colours[TargetIndex(target)].value;
    }
    // A legacy attribute fills only a colour the style sheets left empty. The hover colour has no
    // attribute and can come from CSS alone.
    for (const auto& [attribute, target] :
         {std::pair{"bgcolor", Target::Background}, std::pair{"text", Target::Text},
          std::pair{"link", Target::Link}, std::pair{"vlink", Target::VisitedLink},
          std::pair{"alink", Target::ActiveLink}}) {
        std::optional<Rgb>& colour = reading.colours[TargetIndex(target)];
        const std::u32string* value = markup.BodyAttribute(attribute);
        if (!colour && value) {
            colour = ParseLegacyColour(*value);
        }
    }
    reading.decorations = styles.decorations.value;
    reading.weight = styles.weight.value;
    // A fresh reading is returned, so any decorations or weight already found are dropped. A page
    // that sets only hover styling is refused.
    if (FoundColourCount(reading) == 0) {
        PageReading refused;
        refused.problem = PageProblem::NoColours;
        return refused;
    }
    return reading;
}

// NoColours leaves the switch and falls to the final return, which is also what any other value
// outside the three cases gets.
std::string_view PageProblemText(PageProblem problem) {
    switch (problem) {
    case PageProblem::TooLarge:
        return "it is over 1 MiB (1,048,576 bytes)";
    case PageProblem::NotText:
        return "it is not a text file";
    case PageProblem::NoColours:
        break;
    }
    return "it holds no page colors";
}

// Counts the targets that hold a colour, from 0 to the six targets.
std::size_t FoundColourCount(const PageReading& reading) {
    return static_cast<std::size_t>(
        std::count_if(reading.colours.begin(), reading.colours.end(),
                      [](const std::optional<Rgb>& colour) { return colour.has_value(); }));
}

// Lists the targets in kAllTargets order, so the status line shows them in a fixed order.
std::vector<Target> MissingTargets(const PageReading& reading) {
    std::vector<Target> missing;
    for (const Target target : kAllTargets) {
        if (!reading.colours[TargetIndex(target)]) {
            missing.push_back(target);
        }
    }
    return missing;
}

// True when a decoration or a weight was found, even when neither comes with a hover colour.
bool HasHoverStyle(const PageReading& reading) {
    return reading.decorations.has_value() || reading.weight.has_value();
}

} // namespace tintory
