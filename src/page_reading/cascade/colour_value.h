// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place the cascade asks what a colour value is: the seam between reading a page and
// reading CSS colours. By default it is the shared CSS Color 4 reader (colour/css_colour.h); a
// test may give a reader of its own.

#include "colour/css_colour.h"
#include "model/colour_targets.h"

#include <functional>
#include <string_view>

namespace tintory::page_reading {

struct CssColourValue {
    enum class Kind { Opaque, SeeThrough, CurrentColour, NotAColour };
    Kind kind = Kind::NotAColour;
    Rgb rgb{0, 0, 0}; // of an opaque colour
};

// The text of one CSS value, on an element whose used colour scheme is the one given: it chooses
// the part of light-dark() and the browser's own colours.
using ColourReader = std::function<CssColourValue(std::string_view, ColourScheme)>;

// The shared reader's verdict; the CSS-wide keywords are no colour here, since the cascade
// reads them first.
CssColourValue ReadColourValue(std::string_view value, ColourScheme scheme = ColourScheme::Light);

} // namespace tintory::page_reading
