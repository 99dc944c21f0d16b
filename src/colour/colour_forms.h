// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A colour written in the CSS forms of Copy Color As. Each text is as short as it can be while
// the colour reader (colour/css_colour.h) still reads it back to the same 8-bit colour.

#include "colour/srgb.h"

#include <array>
#include <string>
#include <string_view>

namespace tintory {

enum class ColourForm : std::uint8_t { Hex, Rgb, Hsl, Oklch };

struct ColourFormInfo {
    ColourForm form;
    std::string_view key;  // a plain name, for names of controls: "Hex", "Rgb", ...
    std::string_view name; // what the form looks like, for a menu: "#RRGGBB", "rgb()", ...
};

inline constexpr std::array<ColourFormInfo, 4> kColourForms{{
    {ColourForm::Hex, "Hex", "#RRGGBB"},
    {ColourForm::Rgb, "Rgb", "rgb()"},
    {ColourForm::Hsl, "Hsl", "hsl()"},
    {ColourForm::Oklch, "Oklch", "oklch()"},
}};

// "#0C2238", "rgb(12, 34, 56)", "hsl(210, 65%, 13.3%)", "oklch(0.247 0.05 250)".
std::string ColourFormText(ColourForm form, Rgb colour);

} // namespace tintory
