// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast.h"

#include "colour/srgb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tintory {
namespace {

// AA asks 4.5:1 and AAA 7:1 of text on the background; a link colour told from the text, and a
// hover colour told from the link colour, ask 3:1.
constexpr double kNormalTextAA = 4.5;
constexpr double kNormalTextAAA = 7.0;
constexpr double kLinkAgainstText = 3.0;
constexpr double kHoverCue = 3.0;

// ✔ and ✘, the marks that open every verdict and the hover message.
const char* const kPass = "\u2714";
const char* const kFail = "\u2718";

// Tested from the stricter threshold down, so 5.2 gives "passes AA, fails AAA" and 7.0 exactly
// passes both.
std::string TextVerdict(double ratio) {
    if (ratio >= kNormalTextAAA) {
        return std::string(kPass) + " passes AA and AAA";
    }
    if (ratio >= kNormalTextAA) {
        return std::string(kPass) + " passes AA, " + kFail + " fails AAA";
    }
    return std::string(kFail) + " fails AA and AAA";
}

std::string LinkVerdict(double ratio) {
    return ratio >= kLinkAgainstText ? std::string(kPass) + " passes 3:1"
                                     : std::string(kFail) + " fails 3:1";
}

} // namespace

// The 32-byte buffer is bounded by snprintf, which cuts an overlong text rather than writing past
// the end; 21 shows as "21.00:1".
std::string RatioText(double ratio) {
    // Cut, not rounded: 4.4994 shows as 4.49, never as the 4.50 it fails.
    const double hundredths = std::floor(ratio * 100.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", hundredths / 100.0);
    return text;
}

// Two passes over kTargets put every "on Background" row before every "against Text" row. That
// order is the table order, and the row indices that contrast_fixes.cpp uses depend on it. Each
// row carries its own AA threshold, so passesAA needs no knowledge of which pass made it.
ContrastReport CheckContrast(const ColourModel& colours, const HoverStyle& style) {
    ContrastReport report;
    const Rgb background = ColourOf(colours, Target::Background);
    const Rgb text = ColourOf(colours, Target::Text);
    for (const TargetInfo& target : kTargets) {
        if (target.contrast.onBackground) {
            const double ratio = WcagRatio(ColourOf(colours, target.target), background);
            report.rows.push_back({std::string(target.contrast.name) + " on Background", ratio,
                                   TextVerdict(ratio), target.target, Target::Background,
                                   kNormalTextAA});
        }
    }
    for (const TargetInfo& target : kTargets) {
        if (target.contrast.againstText) {
            const double ratio = WcagRatio(ColourOf(colours, target.target), text);
            report.rows.push_back({std::string(target.contrast.name) + " against Text", ratio,
                                   LinkVerdict(ratio), target.target, Target::Text,
                                   kLinkAgainstText});
        }
    }
    // The message appears only when all three cues are missing: no underline, no change of weight,
    // and less than 3:1 between Hover and Link. With a ratio of 2.1 it ends "(2.10:1)".
    const bool underlines = IsOn(style, Decoration::Underline);
    const double hoverToLink =
        WcagRatio(ColourOf(colours, Target::Hover), ColourOf(colours, Target::Link));
    if (!underlines && !ChangesWeight(style) && hoverToLink < kHoverCue) {
        report.hoverCue = std::string(kFail) +
                          " A hovered link gives no visible cue: the hover rule neither underlines "
                          "nor changes the weight, and the Hover color is within 3:1 of the Link "
                          "color (" +
                          RatioText(hoverToLink) + ").";
    }
    return report;
}

} // namespace tintory
