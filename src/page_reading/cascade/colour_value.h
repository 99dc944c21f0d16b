// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place the cascade asks what a colour value is: the seam between reading a page and
// reading CSS colours. By default it is the shared CSS Color 4 reader (colour/css_colour.h); a
// test may give a reader of its own.

#include "colour/css_colour.h"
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

// The text of one CSS value, on an element whose used colour scheme is the one given: it chooses
// the part of light-dark() and the browser's own colours.
using ColourReader = std::function<CssColourValue(std::string_view, ColourScheme)>;

// The shared reader's verdict; the CSS-wide keywords are no colour here, since the cascade
// reads them first.
CssColourValue ReadColourValue(std::string_view value, ColourScheme scheme = ColourScheme::Light);

// A see-through colour of the given alpha painted over an opaque one, as Chromium paints text
// and the backgrounds behind it in 8 bits: the colour's premultiplied channels rounded, and
// what lies behind scaled by (256 - alpha) / 256 and cut. (Where a place of the page holds
// one colour alone, Chromium mixes it exactly instead, which can differ by a step; the palette
// takes the colours where text stands.)
Rgb PaintedOver(const Rgb& colour, std::uint8_t alpha, const Rgb& behind);

// The page's own background (the root's, or the body's that stands for it) over the canvas,
// which Chromium mixes exactly and rounds once.
Rgb BlendedOver(const Rgb& colour, std::uint8_t alpha, const Rgb& canvas);

} // namespace tintory::page_reading
