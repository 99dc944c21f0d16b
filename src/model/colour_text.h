// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours written as text, as a web author has them on the clipboard, and a colour written back
// in the forms of Copy Color and Copy Color As. The reading is CSS's own (colour/css_colour.h),
// with what people paste that is plainly one colour besides: hex digits without the "#" (six or
// three, as design tools copy them) and a whole declaration ("color: #0c2238;").

#include "colour/css_colour.h"
#include "colour/hex_colour.h"
#include "model/colour_targets.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintory {

// Blanks around the text are ignored. Besides CSS and the forms above: a custom property line
// ("--blue-9: #0969da;"), var() with a fallback (the fallback, as a browser shows a property the
// text does not define), a value in quotes and a JSON member of design tokens
// ("$value": "#0969da"). light-dark() gives the part of the scheme being edited.
CssColourReading ReadPastedColour(std::string_view text, ColourScheme scheme = ColourScheme::Light);

// Only an opaque colour of ReadPastedColour.
std::optional<Rgb> ParseColourText(std::string_view text,
                                   ColourScheme scheme = ColourScheme::Light);

} // namespace tintory
