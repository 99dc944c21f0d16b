// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of CSS the page reader takes from a style sheet: its style rules, their declarations,
// and the values of the properties that carry a palette. The syntax is followed as far as it
// decides which text belongs to which rule: strings, escapes, nested brackets and blocks, and a
// block cut off by the end of the sheet, which still counts. Values are read as a browser would
// take them; one that cannot be a palette value (inherit, var(), a translucent colour, a line
// the hover style lacks) gives nothing, and the declaration is passed over.

#include "model/colour_targets.h"
#include "model/page_palette.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintory {

struct CssDeclaration {
    std::string property;   // lower case
    std::string_view value; // blanks around and "!important" taken off
    bool important = false;
};

std::string WithoutCssComments(std::string_view css);

// Calls visit(prelude, block) for each style rule of a sheet without comments. At-rules, with
// their blocks, are passed over, and so are the "<!--" and "-->" that may wrap a sheet.
void ForEachStyleRule(std::string_view css,
                      const std::function<void(std::string_view, std::string_view)>& visit);

// The selectors of a rule's prelude, split at its top-level commas.
std::vector<std::string_view> SelectorList(std::string_view prelude);

std::vector<CssDeclaration> CssDeclarations(std::string_view block);

// An opaque colour of any CSS notation, as colour/css_colour.h reads it.
std::optional<Rgb> CssColour(std::string_view value);

// text-decoration-line: "none" alone, or some of the four lines, each once.
std::optional<HoverDecorations> TextDecorationLine(std::string_view value);

// The text-decoration shorthand: the lines, and perhaps a style, a thickness and a colour, each
// once and in any order. Lines it does not name are none, since the shorthand resets them.
std::optional<HoverDecorations> TextDecoration(std::string_view value);

// A value of the weight list, in any case.
std::optional<std::string> FontWeight(std::string_view value);

} // namespace tintory
