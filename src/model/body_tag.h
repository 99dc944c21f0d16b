// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The body tag text: an HTML body start tag carrying five of the page colours, in the fixed
// order BGColor, Link, VLink, ALink, Text. Always one line of 96 characters.

#include "model/colour_targets.h"

#include <string>

namespace tintory {

inline constexpr std::size_t kBodyTagLength = 96;

std::string BodyTagText(const ColourModel& model);

} // namespace tintory
