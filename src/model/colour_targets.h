// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colour model: six colour targets of three 8-bit channels each, and the hover target's
// channels once more as hex texts, ready for the style sheet. The model holds values only; the
// main window repaints and regenerates after every change.

#include <array>
#include <cstdint>
#include <string>

namespace tintory {

using ChannelValue = std::uint8_t;

enum class Target { Text, Link, VisitedLink, ActiveLink, Background, Hover };
enum class Channel { Red, Green, Blue };

inline constexpr std::array<Target, 6> kAllTargets{Target::Text,        Target::Link,
                                                   Target::VisitedLink, Target::ActiveLink,
                                                   Target::Background,  Target::Hover};
inline constexpr std::array<Channel, 3> kAllChannels{Channel::Red, Channel::Green, Channel::Blue};

struct Rgb {
    ChannelValue red;
    ChannelValue green;
    ChannelValue blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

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

// Upper-case hexadecimal digits without leading zeros: 0 -> "0", 10 -> "A", 255 -> "FF".
std::string HexDigits(ChannelValue value);

// The hex channel text: exactly two upper-case hexadecimal digits, "00" to "FF".
std::string HexChannelText(ChannelValue value);

} // namespace tintory
