// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's controls for the model's targets, channels and decorations: object names,
// captions, places in twips and what a number box is drawn in. Each table is indexed by the
// model's enum, in the order of the model's own tables (kTargets, kChannels, kDecorations), and
// the static_asserts below hold the two in step.

#include "main_window/design.h"
#include "model/colour_targets.h"
#include "model/hover_style.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tintory {

// What a number box's text is drawn in.
enum class BoxText { ButtonFace, WindowText, White };

struct TargetControl {
    Target target;
    std::string_view button;  // the option button's control name
    std::string_view caption; // of the option button, and of the swatch label
    int buttonTop;            // of the option button in the Color Change frame
    // The label over the swatch square; none for Background, whose swatch is the square itself.
    std::string_view swatch{};
    Place swatchPlace{};
    std::string_view status; // shown when the target is chosen
};

struct ChannelControl {
    Channel channel;
    std::string_view name;   // the number box's tip, and the accessible name of slider and box
    std::string_view slider; // the slider's control name
    std::string_view box;    // the number box's control name
    int top;                 // of slider and box in the Color Change frame
    Rgb boxBackground;
    BoxText boxText;
};

struct DecorationControl {
    Decoration decoration;
    std::string_view box;     // the check box's control name
    std::string_view caption; // of the check box
    Place place;              // of the check box in the Cascading Style Sheet frame
};

// In the order of the option buttons: the order of Target.
inline constexpr std::array<TargetControl, kTargets.size()> kTargetControls{
    TargetControl{.target = Target::Text,
                  .button = "tc",
                  .caption = QT_TRANSLATE_NOOP("Design", "Text Color"),
                  .buttonTop = 360,
                  .swatch = "lbtc",
                  .swatchPlace = {1920, 360, 1215, 255},
                  .status = QT_TRANSLATE_NOOP("Design", "Text Color...")},
    TargetControl{.target = Target::Link,
                  .button = "lc",
                  .caption = QT_TRANSLATE_NOOP("Design", "Link Color"),
                  .buttonTop = 600,
                  .swatch = "lblc",
                  .swatchPlace = {1920, 600, 1215, 255},
                  .status = QT_TRANSLATE_NOOP("Design", "Link Color...")},
    TargetControl{.target = Target::VisitedLink,
                  .button = "vlc",
                  .caption = QT_TRANSLATE_NOOP("Design", "Visited Link Color"),
                  .buttonTop = 840,
                  .swatch = "lbvlc",
                  .swatchPlace = {1920, 840, 1335, 255},
                  .status = QT_TRANSLATE_NOOP("Design", "Visited Link Color...")},
    TargetControl{.target = Target::ActiveLink,
                  .button = "alc",
                  .caption = QT_TRANSLATE_NOOP("Design", "Active Link Color"),
                  .buttonTop = 1080,
                  .swatch = "lbalc",
                  .swatchPlace = {1920, 1080, 1335, 255},
                  .status = QT_TRANSLATE_NOOP("Design", "Active Link Color...")},
    TargetControl{.target = Target::Background,
                  .button = "bgc",
                  .caption = QT_TRANSLATE_NOOP("Design", "Background Color"),
                  .buttonTop = 1320,
                  .status = QT_TRANSLATE_NOOP("Design", "Background...")},
    TargetControl{.target = Target::Hover,
                  .button = "hc",
                  .caption = QT_TRANSLATE_NOOP("Design", "Hover Color"),
                  .buttonTop = 1560,
                  .swatch = "lbhc",
                  .swatchPlace = {1920, 1320, 1335, 255},
                  .status = QT_TRANSLATE_NOOP("Design", "Hover...")},
};

// In the order red, green, blue: the order of Channel.
inline constexpr std::array<ChannelControl, kChannels.size()> kChannelControls{
    ChannelControl{.channel = Channel::Red,
                   .name = QT_TRANSLATE_NOOP("Design", "Red"),
                   .slider = "hsRed",
                   .box = "txtRed",
                   .top = 1800,
                   .boxBackground = {255, 0, 0},
                   .boxText = BoxText::ButtonFace},
    ChannelControl{.channel = Channel::Green,
                   .name = QT_TRANSLATE_NOOP("Design", "Green"),
                   .slider = "hsGreen",
                   .box = "txtGreen",
                   .top = 2160,
                   .boxBackground = {0, 255, 0},
                   .boxText = BoxText::WindowText},
    ChannelControl{.channel = Channel::Blue,
                   .name = QT_TRANSLATE_NOOP("Design", "Blue"),
                   .slider = "hsBlue",
                   .box = "txtBlue",
                   .top = 2520,
                   .boxBackground = {0, 0, 255},
                   .boxText = BoxText::White},
};

// In the order of Decoration, which is also the order of the boxes in the focus chain.
inline constexpr std::array<DecorationControl, kDecorations.size()> kDecorationControls{
    DecorationControl{.decoration = Decoration::Underline,
                      .box = "ul",
                      .caption = QT_TRANSLATE_NOOP("Design", "Underline"),
                      .place = {360, 1320, 1095, 195}},
    DecorationControl{.decoration = Decoration::LineThrough,
                      .box = "lt",
                      .caption = QT_TRANSLATE_NOOP("Design", "Line Through"),
                      .place = {1440, 1320, 1335, 195}},
    DecorationControl{.decoration = Decoration::Overline,
                      .box = "ol",
                      .caption = QT_TRANSLATE_NOOP("Design", "Overline"),
                      .place = {360, 1560, 1095, 195}},
    DecorationControl{.decoration = Decoration::Blink,
                      .box = "b",
                      .caption = QT_TRANSLATE_NOOP("Design", "Blink"),
                      .place = {1440, 1560, 1335, 195}},
    DecorationControl{.decoration = Decoration::None,
                      .box = "n",
                      .caption = QT_TRANSLATE_NOOP("Design", "none"),
                      .place = {360, 1800, 1095, 195}},
};

constexpr const TargetControl& ControlOf(Target target) {
    return kTargetControls[static_cast<std::size_t>(target)];
}
constexpr const ChannelControl& ControlOf(Channel channel) {
    return kChannelControls[static_cast<std::size_t>(channel)];
}
constexpr const DecorationControl& ControlOf(Decoration decoration) {
    return kDecorationControls[static_cast<std::size_t>(decoration)];
}

// Each row stands at the index of its enumerator, as the model's row of the same enumerator
// does, so that ControlOf() and the model's Describe() speak of the same thing.
static_assert([] {
    for (std::size_t i = 0; i < kTargetControls.size(); ++i) {
        if (static_cast<std::size_t>(kTargetControls[i].target) != i ||
            kTargets[i].target != kTargetControls[i].target) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kChannelControls.size(); ++i) {
        if (static_cast<std::size_t>(kChannelControls[i].channel) != i ||
            kChannels[i].channel != kChannelControls[i].channel) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kDecorationControls.size(); ++i) {
        if (static_cast<std::size_t>(kDecorationControls[i].decoration) != i ||
            kDecorations[i].decoration != kDecorationControls[i].decoration) {
            return false;
        }
    }
    return true;
}());

} // namespace tintory
