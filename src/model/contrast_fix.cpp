// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast_fix.h"

#include "model/oklch.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tintory {
namespace {

// Lightness is walked in steps this small to find where the check first passes on each side...
constexpr double kCoarseStep = 0.001;
// ...and that step is then halved this often: the first passing lightness to a double's
// precision.
constexpr int kRefineSteps = 50;

using Check = std::function<bool(Rgb8)>;

// The colours of one hue and chroma from black to white.
class LightnessPath {
public:
    explicit LightnessPath(Rgb8 original) : grey_(IsGrey(original)), oklch_(OklchOf(original)) {}

    double start() const { return oklch_.lightness; }

    Rgb8 at(double lightness) const {
        if (grey_) {
            // On the grey axis OKLab's lightness is the cube root of linear light.
            const std::uint8_t grey = EncodeSrgb(lightness * lightness * lightness);
            return {grey, grey, grey};
        }
        return Rgb8InGamut({lightness, oklch_.chroma, oklch_.hue});
    }

private:
    bool grey_;
    Oklch oklch_;
};

bool Passes(Rgb8 colour, const ContrastNeed& need) {
    return WcagRatio(colour, need.other) >= need.minimum;
}

struct Found {
    double distance;
    double lightness;
    Rgb8 colour;
};

// The first lightness on one side of the original (direction -1 darker, +1 lighter) at which the
// rounded colour passes, or nothing when none does before black or white.
std::optional<Found> FirstOnSide(const LightnessPath& path, int direction, const Check& check) {
    const double start = path.start();
    double failing = start;
    for (int step = 1;; ++step) {
        const double lightness = std::clamp(start + direction * step * kCoarseStep, 0.0, 1.0);
        if (check(path.at(lightness))) {
            double passing = lightness;
            for (int halving = 0; halving < kRefineSteps; ++halving) {
                const double middle = (failing + passing) / 2.0;
                (check(path.at(middle)) ? passing : failing) = middle;
            }
            return Found{std::fabs(passing - start), passing, path.at(passing)};
        }
        if (lightness == 0.0 || lightness == 1.0) {
            return std::nullopt;
        }
        failing = lightness;
    }
}

// The nearer of the two sides (on an exact tie, which the refined lightnesses all but rule out,
// the darker).
std::optional<Found> Nearest(Rgb8 original, const Check& check) {
    const LightnessPath path(original);
    if (check(original)) {
        return Found{0.0, path.start(), original};
    }
    const std::optional<Found> darker = FirstOnSide(path, -1, check);
    const std::optional<Found> lighter = FirstOnSide(path, +1, check);
    if (!darker || !lighter) {
        return darker ? darker : lighter;
    }
    return darker->distance <= lighter->distance ? darker : lighter;
}

} // namespace

Rgb8 ColourAtLightness(Rgb8 original, double lightness) {
    return LightnessPath(original).at(lightness);
}

std::optional<ContrastFix> FixContrast(Rgb8 colour, const ContrastNeed& asked,
                                       const std::vector<ContrastNeed>& others) {
    const auto passesAll = [&](Rgb8 candidate) {
        return Passes(candidate, asked) &&
               std::all_of(others.begin(), others.end(), [candidate](const ContrastNeed& need) {
                   return Passes(candidate, need);
               });
    };
    if (const std::optional<Found> shared = Nearest(colour, passesAll)) {
        return ContrastFix{shared->colour, shared->lightness, {}};
    }
    const std::optional<Found> alone =
        Nearest(colour, [&](Rgb8 candidate) { return Passes(candidate, asked); });
    if (!alone) {
        return std::nullopt;
    }
    ContrastFix fix{alone->colour, alone->lightness, {}};
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (!Passes(fix.colour, others[i])) {
            fix.failing.push_back(i);
        }
    }
    return fix;
}

} // namespace tintory
