// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The APCA-W3 contrast of text on a background (version 0.0.98G-4g, the method of the WCAG 3
// drafts): the lightness contrast Lc, positive for dark text on a light background and negative
// for light text on a dark one, about -108 to 106.

#include "colour/srgb.h"

#include <string>

namespace tintory {

double ApcaContrast(Rgb text, Rgb background);

// Lc to one decimal with a plain minus: "63.1", "-68.5", "0.0".
std::string ApcaText(double lc);

// What text an Lc is enough for, by its magnitude and unrounded, for a table cell: "preferred for
// body text" (90), "body text" (75), "fluent text" (60), "large text" (45), "minimum for any
// text" (30), "non-text only" (15), and below 15 "too low for any use".
std::string ApcaUse(double lc);

} // namespace tintory
