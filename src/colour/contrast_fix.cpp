// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/contrast_fix.h"

#include "colour/oklch.h"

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

using Check = std::function<bool(Rgb)>;

// The colours of one hue and chroma from black to white.
class LightnessPath {
public:
    explicit LightnessPath(Rgb original) : grey_(IsGrey(original)), oklch_(OklchOf(original)) {}

    double start() const { return oklch_.lightness; }

    Rgb at(double lightness) const {
        if (grey_) {
            // On the grey axis OKLab's lightness is the cube root of linear light.
            const std::uint8_t grey = EncodeSrgb(lightness * lightness * lightness);
            return {grey, grey, grey};
        }
        return RgbInGamut({lightness, oklch_.chroma, oklch_.hue});
    }

private:
    bool grey_;
    Oklch oklch_;
};

// A need with its other colour as the chosen view shows it, simulated once.
struct SeenNeed {
    ContrastNeed need;
    Rgb seenOther;
};

// Whether a candidate passes the needs: as the colours are, and for a deficiency also as that
// view shows them.
class Judge {
public:
    Judge(Vision seenAs, const ContrastNeed& asked, const std::vector<ContrastNeed>& others)
        : seenAs_(seenAs), asked_(seen(asked)) {
        others_.reserve(others.size());
        for (const ContrastNeed& need : others) {
            others_.push_back(seen(need));
        }
    }

    bool passesAsked(Rgb candidate) const { return passes(candidate, seenOf(candidate), asked_); }
    bool passesAll(Rgb candidate) const {
        const Rgb seenCandidate = seenOf(candidate);
        return passes(candidate, seenCandidate, asked_) &&
               std::all_of(others_.begin(), others_.end(), [&](const SeenNeed& need) {
                   return passes(candidate, seenCandidate, need);
               });
    }
    std::vector<std::size_t> failingOthers(Rgb candidate) const {
        std::vector<std::size_t> failing;
        const Rgb seenCandidate = seenOf(candidate);
        for (std::size_t i = 0; i < others_.size(); ++i) {
            if (!passes(candidate, seenCandidate, others_[i])) {
                failing.push_back(i);
            }
        }
        return failing;
    }

private:
    SeenNeed seen(const ContrastNeed& need) const {
        return {need, SimulateVision(seenAs_, need.other)};
    }
    Rgb seenOf(Rgb colour) const { return SimulateVision(seenAs_, colour); }
    bool passes(Rgb candidate, Rgb seenCandidate, const SeenNeed& need) const {
        return WcagRatio(candidate, need.need.other) >= need.need.minimum &&
               (seenAs_ == Vision::Normal ||
                WcagRatio(seenCandidate, need.seenOther) >= need.need.minimum);
    }

    Vision seenAs_;
    SeenNeed asked_;
    std::vector<SeenNeed> others_;
};

struct Found {
    double distance;
    double lightness;
    Rgb colour;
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
std::optional<Found> Nearest(Rgb original, const Check& check) {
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

Rgb ColourAtLightness(Rgb original, double lightness) {
    return LightnessPath(original).at(lightness);
}

std::optional<ContrastFix> FixContrast(Rgb colour, const ContrastNeed& asked,
                                       const std::vector<ContrastNeed>& others, Vision seenAs) {
    const Judge judge(seenAs, asked, others);
    if (const std::optional<Found> shared =
            Nearest(colour, [&judge](Rgb candidate) { return judge.passesAll(candidate); })) {
        return ContrastFix{shared->colour, shared->lightness, {}};
    }
    const std::optional<Found> alone =
        Nearest(colour, [&judge](Rgb candidate) { return judge.passesAsked(candidate); });
    if (!alone) {
        return std::nullopt;
    }
    return ContrastFix{alone->colour, alone->lightness, judge.failingOthers(alone->colour)};
}

} // namespace tintory
