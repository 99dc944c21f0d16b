// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_targets.h"

#include <cstddef>

namespace tintory {
namespace {

using Field = ChannelValue ColourModel::*;
using HexField = std::string ColourModel::*;

struct TargetFields {
    Field red;
    Field green;
    Field blue;
    Rgb defaults;
};

// Indexed by Target.
constexpr std::array<TargetFields, 6> kTargetFields{{
    {&ColourModel::textcolor_red,
     &ColourModel::textcolor_green,
     &ColourModel::textcolor_blue,
     {255, 255, 255}},
    {&ColourModel::linkcolor_red,
     &ColourModel::linkcolor_green,
     &ColourModel::linkcolor_blue,
     {255, 0, 255}},
    {&ColourModel::visitcolor_red,
     &ColourModel::visitcolor_Green,
     &ColourModel::visitcolor_blue,
     {0, 0, 255}},
    {&ColourModel::activecolor_red,
     &ColourModel::activecolor_green,
     &ColourModel::activecolor_blue,
     {255, 0, 0}},
    {&ColourModel::backcolor_red,
     &ColourModel::backcolor_green,
     &ColourModel::backcolor_blue,
     {0, 0, 0}},
    {&ColourModel::hovercolor_red,
     &ColourModel::hovercolor_green,
     &ColourModel::hovercolor_blue,
     {255, 255, 0}},
}};

// Indexed by Channel.
constexpr std::array<HexField, 3> kHoverHexFields{
    &ColourModel::Hhovercolor_red, &ColourModel::Hhovercolor_green, &ColourModel::Hhovercolor_blue};

const TargetFields& FieldsOf(Target target) {
    return kTargetFields[static_cast<std::size_t>(target)];
}

Field FieldOf(Target target, Channel channel) {
    const TargetFields& fields = FieldsOf(target);
    switch (channel) {
    case Channel::Red:
        return fields.red;
    case Channel::Green:
        return fields.green;
    case Channel::Blue:
        break;
    }
    return fields.blue;
}

HexField HoverHexFieldOf(Channel channel) {
    return kHoverHexFields[static_cast<std::size_t>(channel)];
}

} // namespace

Rgb DefaultColour(Target target) {
    return FieldsOf(target).defaults;
}

void ResetToDefaults(ColourModel& model) {
    for (Target target : kAllTargets) {
        const TargetFields& fields = FieldsOf(target);
        model.*fields.red = fields.defaults.red;
        model.*fields.green = fields.defaults.green;
        model.*fields.blue = fields.defaults.blue;
    }
    for (Channel channel : kAllChannels) {
        model.*HoverHexFieldOf(channel) = HexDigits(model.*FieldOf(Target::Hover, channel));
    }
    PadHoverHex(model);
}

void SetChannel(ColourModel& model, Target target, Channel channel, ChannelValue value) {
    model.*FieldOf(target, channel) = value;
    if (target == Target::Hover) {
        model.*HoverHexFieldOf(channel) = HexDigits(value);
        PadHoverHex(model);
    }
}

void PadHoverHex(ColourModel& model) {
    for (Channel channel : {Channel::Green, Channel::Blue, Channel::Red}) {
        std::string& text = model.*HoverHexFieldOf(channel);
        if (text.size() < 2) {
            text.insert(0, "0");
        }
    }
}

ChannelValue ChannelOf(const ColourModel& model, Target target, Channel channel) {
    return model.*FieldOf(target, channel);
}

Rgb ColourOf(const ColourModel& model, Target target) {
    return {ChannelOf(model, target, Channel::Red), ChannelOf(model, target, Channel::Green),
            ChannelOf(model, target, Channel::Blue)};
}

std::string HexDigits(ChannelValue value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    if (value >= 16) {
        text += kDigits[value / 16];
    }
    text += kDigits[value % 16];
    return text;
}

std::string HexChannelText(ChannelValue value) {
    std::string text = HexDigits(value);
    if (text.size() < 2) {
        text.insert(0, "0");
    }
    return text;
}

} // namespace tintory
