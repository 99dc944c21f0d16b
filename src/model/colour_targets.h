// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colour model: six colour targets of three 8-bit channels each, and the hover target's
// channels once more as hex texts, ready for the style sheet. The model holds values only; the
// main window repaints and regenerates after every change.
//
// What the model knows of one target or one channel is in one descriptor table, kTargets and
// kChannels: its fields and defaults, and the target's role on the page for the contrast check.
// The window's controls for them are a table of the main window's, by the same enums.

#include "colour/hex_colour.h"
#include "colour/srgb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tintory {

// A channel's value, as Rgb holds it (colour/srgb.h).
using ChannelValue = std::uint8_t;

enum class Target { Text, Link, VisitedLink, ActiveLink, Background, Hover };
enum class Channel { Red, Green, Blue };

// The field names and their order are those the rest of the program and its documentation use;
// note the capital G of visitcolor_Green and that it follows visitcolor_blue.
struct ColourModel {
    ChannelValue textcolor_red = 0;
    ChannelValue textcolor_green = 0;
    ChannelValue textcolor_blue = 0;
    ChannelValue linkcolor_red = 0;
    ChannelValue linkcolor_green = 0;
    ChannelValue linkcolor_blue = 0;
    ChannelValue visitcolor_red = 0;
    ChannelValue visitcolor_blue = 0;
    ChannelValue visitcolor_Green = 0;
    ChannelValue activecolor_red = 0;
    ChannelValue activecolor_green = 0;
    ChannelValue activecolor_blue = 0;
    ChannelValue backcolor_red = 0;
    ChannelValue backcolor_green = 0;
    ChannelValue backcolor_blue = 0;
    ChannelValue hovercolor_red = 0;
    ChannelValue hovercolor_green = 0;
    ChannelValue hovercolor_blue = 0;
    std::string Hhovercolor_red;
    std::string Hhovercolor_green;
    std::string Hhovercolor_blue;
};

struct ChannelInfo {
    Channel channel;
    std::string ColourModel::*hoverHex; // the hover target's hex text of this channel
};

// In the order red, green, blue: the order of Channel.
inline constexpr std::array kChannels{
    ChannelInfo{.channel = Channel::Red, .hoverHex = &ColourModel::Hhovercolor_red},
    ChannelInfo{.channel = Channel::Green, .hoverHex = &ColourModel::Hhovercolor_green},
    ChannelInfo{.channel = Channel::Blue, .hoverHex = &ColourModel::Hhovercolor_blue},
};

// Which pairs the contrast check measures a target's colour in.
struct ContrastRole {
    std::string_view name;     // "Visited Link", as the report's rows name the colour
    bool onBackground = false; // read as text on the page background: 4.5:1 AA, 7:1 AAA
    bool againstText = false;  // a link told from the text around it by colour alone: 3:1
};

using ChannelField = ChannelValue ColourModel::*;

struct TargetInfo {
    Target target;
    std::array<ChannelField, kChannels.size()> fields; // in the order of kChannels
    Rgb defaults;
    ContrastRole contrast;
};

// Where a target stands in an array by target (kTargets, kAllTargets, and the others sized by
// them): the order of Target.
constexpr std::size_t TargetIndex(Target target) {
    return static_cast<std::size_t>(target);
}

// In the order of the option buttons: the order of Target.
inline constexpr std::array kTargets{
    TargetInfo{.target = Target::Text,
               .fields = {&ColourModel::textcolor_red, &ColourModel::textcolor_green,
                          &ColourModel::textcolor_blue},
               .defaults = {255, 255, 255},
               .contrast = {.name = "Text", .onBackground = true}},
    TargetInfo{.target = Target::Link,
               .fields = {&ColourModel::linkcolor_red, &ColourModel::linkcolor_green,
                          &ColourModel::linkcolor_blue},
               .defaults = {255, 0, 255},
               .contrast = {.name = "Link", .onBackground = true, .againstText = true}},
    TargetInfo{.target = Target::VisitedLink,
               .fields = {&ColourModel::visitcolor_red, &ColourModel::visitcolor_Green,
                          &ColourModel::visitcolor_blue},
               .defaults = {0, 0, 255},
               .contrast = {.name = "Visited Link", .onBackground = true, .againstText = true}},
    TargetInfo{.target = Target::ActiveLink,
               .fields = {&ColourModel::activecolor_red, &ColourModel::activecolor_green,
                          &ColourModel::activecolor_blue},
               .defaults = {255, 0, 0},
               .contrast = {.name = "Active Link", .onBackground = true}},
    TargetInfo{.target = Target::Background,
               .fields = {&ColourModel::backcolor_red, &ColourModel::backcolor_green,
                          &ColourModel::backcolor_blue},
               .defaults = {0, 0, 0},
               .contrast = {.name = "Background"}},
    TargetInfo{.target = Target::Hover,
               .fields = {&ColourModel::hovercolor_red, &ColourModel::hovercolor_green,
                          &ColourModel::hovercolor_blue},
               .defaults = {255, 255, 0},
               .contrast = {.name = "Hover", .onBackground = true}},
};

constexpr const TargetInfo& Describe(Target target) {
    return kTargets[static_cast<std::size_t>(target)];
}
constexpr const ChannelInfo& Describe(Channel channel) {
    return kChannels[static_cast<std::size_t>(channel)];
}

// Every target and channel, in table order.
inline constexpr std::array<Target, kTargets.size()> kAllTargets = [] {
    std::array<Target, kTargets.size()> targets{};
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        targets[i] = kTargets[i].target;
    }
    return targets;
}();
inline constexpr std::array<Channel, kChannels.size()> kAllChannels = [] {
    std::array<Channel, kChannels.size()> channels{};
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        channels[i] = kChannels[i].channel;
    }
    return channels;
}();

// Each row describes the enumerator at its own position, so that Describe() finds it.
static_assert([] {
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        if (static_cast<std::size_t>(kTargets[i].target) != i) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        if (static_cast<std::size_t>(kChannels[i].channel) != i) {
            return false;
        }
    }
    return true;
}());

// The default colour of each target: white text, magenta links, blue visited links, red active
// links, a black background and a yellow hover colour.
Rgb DefaultColour(Target target);

// Every channel to its default, then the hover hex texts made anew and padded.
void ResetToDefaults(ColourModel& model);

// Stores one channel of one target; for the Hover target it also remakes that channel's hex text.
void SetChannel(ColourModel& model, Target target, Channel channel, ChannelValue value);

// Puts "0" in front of each hover hex text shorter than two characters (green, blue, red).
void PadHoverHex(ColourModel& model);

ChannelValue ChannelOf(const ColourModel& model, Target target, Channel channel);
Rgb ColourOf(const ColourModel& model, Target target);

} // namespace tintory
