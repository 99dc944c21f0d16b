// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/apca.h"

#include <cmath>
#include <cstdio>

namespace tintory {
namespace {

// The constants of APCA-W3 0.0.98G-4g.
constexpr double kMainTrc = 2.4;
// Weights of linear red, green and blue in the luminance; they sum to about 1, so white's
// luminance is about 1.
constexpr double kRedCoefficient = 0.2126729;
constexpr double kGreenCoefficient = 0.7151522;
constexpr double kBlueCoefficient = 0.0721750;
constexpr double kNormalBackground = 0.56;
constexpr double kNormalText = 0.57;
constexpr double kReverseText = 0.62;
constexpr double kReverseBackground = 0.65;
// Below this luminance ClampBlack adds the gap to it raised to kBlackClamp.
constexpr double kBlackThreshold = 0.022;
constexpr double kBlackClamp = 1.414;
constexpr double kScaleBlackOnWhite = 1.14;
constexpr double kScaleWhiteOnBlack = 1.14;
constexpr double kLowBlackOnWhiteOffset = 0.027;
constexpr double kLowWhiteOnBlackOffset = 0.027;
constexpr double kDeltaYMinimum = 0.0005;
constexpr double kLowClip = 0.1;

struct Level {
    double minimum;
    const char* use;
};

// Ordered from the highest minimum down, so ApcaUse returns the first level the magnitude reaches.
constexpr Level kLevels[] = {{90.0, "preferred for body text"},
                             {75.0, "body text"},
                             {60.0, "fluent text"},
                             {45.0, "large text"},
                             {30.0, "minimum for any text"},
                             {15.0, "non-text only"}};

// APCA's screen luminance: a plain 2.4 power per channel, no linear segment near black.
double ScreenLuminance(Rgb colour) {
    // A channel of 128 gives (128/255)^2.4, about 0.191.
    const auto channel = [](std::uint8_t value) { return std::pow(value / 255.0, kMainTrc); };
    return kRedCoefficient * channel(colour.red) + kGreenCoefficient * channel(colour.green) +
           kBlueCoefficient * channel(colour.blue);
}

// Near black the luminance is raised softly, as a screen's flare does.
double ClampBlack(double y) {
    // Black's 0 becomes 0.022^1.414, about 0.0045; at the threshold the added term is 0, so the
    // curve has no jump.
    return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}

} // namespace

double ApcaContrast(Rgb text, Rgb background) {
    const double textY = ClampBlack(ScreenLuminance(text));
    const double backgroundY = ClampBlack(ScreenLuminance(background));
    if (std::fabs(backgroundY - textY) < kDeltaYMinimum) {
        return 0.0;
    }
    if (backgroundY > textY) {
        const double sapc =
            (std::pow(backgroundY, kNormalBackground) - std::pow(textY, kNormalText)) *
            kScaleBlackOnWhite;
        // Black on white: luminances 0.0045 and 1 give (1 − 0.0461) × 1.14 = 1.087, less the
        // offset 1.060, so Lc 106.0.
        return sapc < kLowClip ? 0.0 : (sapc - kLowBlackOnWhiteOffset) * 100.0;
    }
    const double sapc =
        (std::pow(backgroundY, kReverseBackground) - std::pow(textY, kReverseText)) *
        kScaleWhiteOnBlack;
    // Light text on dark uses the reverse exponents and gives a negative score; white on black
    // comes to about −107.9. Scores within kLowClip of zero are cut to 0.
    return sapc > -kLowClip ? 0.0 : (sapc + kLowWhiteOnBlackOffset) * 100.0;
}

std::string ApcaText(double lc) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", lc);
    // A value that rounds to zero from below is shown as "0.0", not "-0.0".
    return std::string(text) == "-0.0" ? "0.0" : text;
}

std::string ApcaUse(double lc) {
    // Polarity does not matter here: −68.5 has magnitude 68.5, at least 60 but under 75, so
    // "fluent text".
    const double magnitude = std::fabs(lc);
    for (const Level& level : kLevels) {
        if (magnitude >= level.minimum) {
            return level.use;
        }
    }
    return "too low for any use";
}

} // namespace tintory
