// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/cascade/colour_value.h"

#include "colour/css_colour.h"

namespace tintory::page_reading {

CssColourValue ReadColourValue(std::string_view value, ColourScheme scheme) {
    const CssColourReading reading = ReadCssColour(value, scheme);
    CssColourValue colour;
    colour.rgb = {reading.colour.red, reading.colour.green, reading.colour.blue};
    switch (reading.verdict) {
    case CssColourVerdict::Opaque:
        colour.kind = CssColourValue::Kind::Opaque;
        break;
    case CssColourVerdict::SeeThrough:
        colour.kind = CssColourValue::Kind::SeeThrough;
        break;
    case CssColourVerdict::CurrentColor:
        colour.kind = CssColourValue::Kind::CurrentColour;
        break;
    case CssColourVerdict::WideKeyword:
    case CssColourVerdict::NotAColour:
        colour.kind = CssColourValue::Kind::NotAColour;
        break;
    }
    return colour;
}

} // namespace tintory::page_reading
