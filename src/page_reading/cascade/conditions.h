// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conditions of conditional rules, as a desktop browser evaluates them: media queries
// (Media Queries Level 4) for a 1280 by 720 pixel screen in the colour scheme the browser
// prefers, and @supports conditions (CSS Conditional Rules Level 3 and 4).

#include "colour/css_colour.h"
#include "page_reading/css_syntax/css_syntax.h"

#include <span>

namespace tintory::page_reading {

// Media Queries 4, 3 Syntax: a media query list; an empty list is true, a query that cannot be
// parsed is "not all", a feature this screen does not know is false.
bool MediaQueryListMatches(std::span<const css::ComponentValue> list,
                           ColourScheme preferred = ColourScheme::Light);

// CSS Conditional 3, 6.1 <supports-condition>, with selector() of level 4: a declaration is
// supported when its property is one a browser knows and its value one this reader accepts.
bool SupportsConditionHolds(std::span<const css::ComponentValue> condition);

} // namespace tintory::page_reading
