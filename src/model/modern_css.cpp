// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/modern_css.h"

#include "model/colour_text.h"

#include <initializer_list>
#include <string_view>

namespace tintory {
namespace {

std::string ColourOf(const PagePalette& palette, Target target) {
    return HexColourText(palette.colours[TargetIndex(target)]);
}

// " text-decoration-line: underline blink;" or empty when no decoration is chosen.
std::string DecorationPart(const HoverDecorations& decorations) {
    if (decorations.none) {
        return " text-decoration-line: none;";
    }
    std::string lines;
    for (const DecorationInfo& line : kDecorations) {
        if (line.decoration != Decoration::None && decorations.*line.chosen) {
            lines += lines.empty() ? "" : " ";
            lines += CssKeyword(line);
        }
    }
    return lines.empty() ? std::string() : " text-decoration-line: " + lines + ";";
}

} // namespace

std::string ModernCssText(const PagePalette& palette) {
    const std::string weightPart =
        palette.weight.empty() ? std::string() : " font-weight: " + palette.weight + ";";
    const std::string rules[] = {
        "body { color: " + ColourOf(palette, Target::Text) +
            "; background-color: " + ColourOf(palette, Target::Background) + "; }",
        "a:link { color: " + ColourOf(palette, Target::Link) + "; }",
        "a:visited { color: " + ColourOf(palette, Target::VisitedLink) + "; }",
        "a:hover, a:focus-visible { color: " + ColourOf(palette, Target::Hover) + ";" +
            DecorationPart(palette.decorations) + weightPart + " }",
        "a:active { color: " + ColourOf(palette, Target::ActiveLink) + "; }",
    };
    std::string text;
    for (const std::string& rule : rules) {
        text += text.empty() ? "" : "\r\n";
        text += rule;
    }
    return text;
}

} // namespace tintory
