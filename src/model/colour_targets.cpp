// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_targets.h"

namespace tintory {
namespace {

// The member pointer comes from the target's row, indexed by the channel's enum value, which the
// static_assert ties to the order of kChannels.
ChannelField FieldOf(Target target, Channel channel) {
    return Describe(target).fields[static_cast<std::size_t>(channel)];
}

} // namespace

Rgb DefaultColour(Target target) {
    return Describe(target).defaults;
}

void ResetToDefaults(ColourModel& model) {
    for (const TargetInfo& target : kTargets) {
        model.*FieldOf(target.target, Channel::Red) = target.defaults.red;
        model.*FieldOf(target.target, Channel::Green) = target.defaults.green;
        model.*FieldOf(target.target, Channel::Blue) = target.defaults.blue;
    }
    // The hex texts are made after every channel is reset, so they come from the hover target's
    // new values.
    for (const ChannelInfo& channel : kChannels) {
        model.*channel.hoverHex = HexDigits(model.*FieldOf(Target::Hover, channel.channel));
    }
    // A text shorter than two gets one "0" in front: "7" becomes "07", but an empty text becomes
    // only "0".
    PadHoverHex(model);
}

void SetChannel(ColourModel& model, Target target, Channel channel, ChannelValue value) {
    model.*FieldOf(target, channel) = value;
    // Only the hover target has hex texts; for any other target the channel value is all that
    // changes.
    if (target == Target::Hover) {
        model.*Describe(channel).hoverHex = HexDigits(value);
        PadHoverHex(model);
    }
}

void PadHoverHex(ColourModel& model) {
    for (Channel channel : {Channel::Green, Channel::Blue, Channel::Red}) {
        std::string& text = model.*Describe(channel).hoverHex;
        if (text.size() < 2) {
            text.insert(text.begin(), '0');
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

} // namespace tintory
