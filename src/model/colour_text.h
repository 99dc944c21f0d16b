// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours written as text, as a web author has them on the clipboard: "#RGB", "#RRGGBB",
// "rgb(r, g, b)" with channels 0 to 255, or a CSS colour name; and a colour written back as
// "#RRGGBB".

#include "model/colour_targets.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tintory {

// Blanks around the text are ignored, letters may be of either case.
std::optional<Rgb> ParseColourText(std::string_view text);

std::string HexColourText(const Rgb& colour);

// The CSS colour names with their colours, in alphabetical order.
std::span<const std::pair<std::string_view, Rgb>> CssColourNames();

// The colour of a CSS colour name given in lower case, if it is one.
std::optional<Rgb> CssColourByName(std::string_view lowerCaseName);

} // namespace tintory
