// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The HTML standard's rules for parsing a legacy colour value, by which browsers read the colour
// attributes of old markup (bgcolor, text, link, ...): a colour name, "#rgb", and any other string
// by a fixed recipe that turns odd strings into colours ("chucknorris" is #C00000). The empty
// string and "transparent" give no colour. The comments in the code number the standard's steps.

#include "model/colour_targets.h"

#include <optional>
#include <string_view>

namespace tintory {

// The value as characters (code points), character references already decoded.
std::optional<Rgb> ParseLegacyColour(std::u32string_view input);

} // namespace tintory
