// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/body_tag.h"

#include "colour/hex_colour.h"

namespace tintory {
namespace {

// A colour value: "#RRGGBB" between two double-quote characters, nine characters in all.
std::string ColourValue(const ColourModel& model, Target target) {
    return '"' + HexColourText(ColourOf(model, target)) + '"';
}

} // namespace

std::string BodyTagText(const ColourModel& model) {
    std::string text;
    text.reserve(kBodyTagLength);
    text += "<Body BGColor = ";
    text += ColourValue(model, Target::Background);
    text += " Link = ";
    text += ColourValue(model, Target::Link);
    text += " VLink = ";
    text += ColourValue(model, Target::VisitedLink);
    text += " ALink = ";
    text += ColourValue(model, Target::ActiveLink);
    text += " Text = ";
    text += ColourValue(model, Target::Text);
    text += ">";
    return text;
}

} // namespace tintory
