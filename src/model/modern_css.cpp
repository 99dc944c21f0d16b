// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/modern_css.h"

#include "model/colour_text.h"

#include <initializer_list>
#include <string_view>

namespace tintory {
namespace {

using DarkColours = std::optional<std::array<Rgb, kTargets.size()>>;

// "#FFFFFF", or "light-dark(#FFFFFF, #E0E0E0)" with a dark scheme.
std::string ColourOf(const PagePalette& palette, const DarkColours& dark, Target target) {
    const std::string light = HexColourText(palette.colours[TargetIndex(target)]);
    // Without a dark scheme the colour is the plain hex text. With one, the light colour comes
    // first inside light-dark().
    if (!dark) {
        return light;
    }
    return "light-dark(" + light + ", " + HexColourText((*dark)[TargetIndex(target)]) + ")";
}

// " text-decoration-line: underline blink;" or empty when no decoration is chosen.
std::string DecorationPart(const HoverDecorations& decorations) {
    // "none" wins over the four lines, whatever they say.
    if (decorations.none) {
        return " text-decoration-line: none;";
    }
    std::string lines;
    for (const DecorationInfo& line : kDecorations) {
        if (line.decoration != Decoration::None && decorations.*line.chosen) {
            // Chosen lines are joined by single blanks in kDecorations order, with CssKeyword
            // dropping each keyword's trailing blank. For example, underline with blink gives "
            // text-decoration-line: underline blink;".
            lines += lines.empty() ? "" : " ";
            lines += CssKeyword(line);
        }
    }
    // When no line is chosen the part is empty, so the hover rule carries its colour alone.
    return lines.empty() ? std::string() : " text-decoration-line: " + lines + ";";
}

} // namespace

std::string ModernCssText(const PagePalette& palette, const DarkColours& dark) {
    const auto colour = [&palette, &dark](Target target) {
        return ColourOf(palette, dark, target);
    };
    const std::string weightPart =
        palette.weight.empty() ? std::string() : " font-weight: " + palette.weight + ";";
    const std::string rules[] = {
        "body { color: " + colour(Target::Text) +
            "; background-color: " + colour(Target::Background) + "; }",
        "a:link { color: " + colour(Target::Link) + "; }",
        "a:visited { color: " + colour(Target::VisitedLink) + "; }",
        "a:hover, a:focus-visible { color: " + colour(Target::Hover) + ";" +
            DecorationPart(palette.decorations) + weightPart + " }",
        "a:active { color: " + colour(Target::ActiveLink) + "; }",
    };
    // light-dark() takes the scheme the element is shown in: the page offers both.
    std::string text = dark ? ":root { color-scheme: light dark; }" : "";
    for (const std::string& rule : rules) {
        // The CR LF goes before every rule except the first one written. Without a dark scheme the
        // text starts empty, so the body rule comes first with nothing before it.
        text += text.empty() ? "" : "\r\n";
        text += rule;
    }
    return text;
}

} // namespace tintory
