// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The palette as a style sheet a page can use today, in place of the body tag's obsolete colour
// attributes. Five rules, one a line, in the order that lets each link state win when it should:
// link, visited, then hover (shared with keyboard focus), then active. Colours are "#RRGGBB" in
// upper case; the hover rule carries the decoration lines and the weight when they are chosen.
//
// clang-format off
//   body { color: #FFFFFF; background-color: #000000; }
//   a:link { color: #FF00FF; }
//   a:visited { color: #0000FF; }
//   a:hover, a:focus-visible { color: #FFFF00; text-decoration-line: underline; font-weight: bold; }
//   a:active { color: #FF0000; }
// clang-format on
//
// Lines are joined by CR LF, with none after the last, as in the other generated texts.
//
// With a dark scheme, a first line lets the page take either scheme, and each colour is the
// pair of the two, the light one first; the rules are the same:
//
// clang-format off
//   :root { color-scheme: light dark; }
//   body { color: light-dark(#FFFFFF, #E0E0E0); background-color: light-dark(#000000, #121212); }
//   ...
// clang-format on

#include "model/page_palette.h"

#include <array>
#include <optional>
#include <string>

namespace tintory {

// "none" in the decorations writes "text-decoration-line: none;" whatever the four lines say.
// The dark scheme's colours by TargetIndex; none: the palette's alone.
std::string ModernCssText(const PagePalette& palette,
                          const std::optional<std::array<Rgb, kTargets.size()>>& dark = {});

} // namespace tintory
