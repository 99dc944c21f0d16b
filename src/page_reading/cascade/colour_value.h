// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place the cascade asks what a colour value is: the seam between reading a page and
// reading CSS colours. By default it is the shared CSS Color 4 reader (colour/css_colour.h); a
// test may give a reader of its own.

#include "model/colour_targets.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tintory::page_reading {

struct CssColourValue {
    enum class Kind { Opaque, SeeThrough, CurrentColour, NotAColour };
    Kind kind = Kind::NotAColour;
    Rgb rgb{0, 0, 0};         // of an opaque or a see-through colour
    std::uint8_t alpha = 255; // of a see-through colour, as painted: 0 is transparent
};

// The text of one CSS value.
using ColourReader = std::function<CssColourValue(std::string_view)>;

// The shared reader's verdict; the CSS-wide keywords are no colour here, since the cascade
// reads them first.
CssColourValue ReadColourValue(std::string_view value);

// A see-through colour of the given alpha painted over an opaque one, as Chromium paints text
// and the backgrounds behind it in 8 bits: the colour's premultiplied channels rounded, and
// what lies behind scaled by (256 - alpha) / 256 and cut. (Where a place of the page holds
// one colour alone, Chromium mixes it exactly instead, which can differ by a step; the palette
// takes the colours where text stands.)
Rgb PaintedOver(const Rgb& colour, std::uint8_t alpha, const Rgb& behind);

} // namespace tintory::page_reading
