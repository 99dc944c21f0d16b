// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/dark_scheme.h"

#include "colour/oklch.h"
#include "model/contrast.h"
#include "model/hover_style.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

namespace tintory {
namespace {

// The lightnesses tried for a colour: finer than an 8-bit step of any channel.
constexpr int kLightnessSteps = 1000;
// How far the background goes darker at a time when an AA promise needs it.
constexpr double kBackgroundStep = 0.01;
// A colour with at least this OKLCH chroma shows a tint, and keeps one of its own hue (within
// kHueTolerance degrees, as far as 8-bit channels can hold it) in the dark scheme: a yellow link
// that needs more contrast than a yellow gives stays the lightest yellow, and does not turn white.
constexpr double kVisibleTint = 0.02;
constexpr double kHueTolerance = 5.0;

ColourModel ModelOf(const std::array<Rgb, kTargets.size()>& colours) {
    ColourModel model;
    for (const TargetInfo& target : kTargets) {
        const Rgb colour = colours[TargetIndex(target.target)];
        SetChannel(model, target.target, Channel::Red, colour.red);
        SetChannel(model, target.target, Channel::Green, colour.green);
        SetChannel(model, target.target, Channel::Blue, colour.blue);
    }
    return model;
}

// One colour of the hue and chroma of a light colour at one lightness.
struct Candidate {
    Rgb colour;
    double luminance;
};

double HueDistance(double a, double b) {
    const double distance = std::fabs(a - b);
    return std::min(distance, 360.0 - distance);
}

// The colours of that hue and (as far as the gamut allows) chroma, from dark to light, each
// once. A grey stays grey: its hue is noise of the conversion.
std::vector<Candidate> Ladder(Rgb light) {
    Oklch lch = OklchOf(light);
    if (IsGrey(light)) {
        lch.chroma = 0.0;
    }
    const bool tinted = lch.chroma >= kVisibleTint;
    std::vector<Candidate> ladder;
    for (int step = 0; step <= kLightnessSteps; ++step) {
        lch.lightness = static_cast<double>(step) / kLightnessSteps;
        const Rgb colour = RgbInGamut(lch);
        if (tinted) {
            const Oklch kept = OklchOf(colour);
            if (kept.chroma < kVisibleTint || HueDistance(kept.hue, lch.hue) > kHueTolerance) {
                continue;
            }
        }
        if (ladder.empty() || !(ladder.back().colour == colour)) {
            ladder.push_back({colour, WcagLuminance(colour)});
        }
    }
    return ladder;
}

// The colours of a ladder no darker than a background. Were there none (a tint that the gamut
// holds only in the dark), white, the colour that is lighter than any background.
std::vector<Candidate> Above(const std::vector<Candidate>& ladder, double floor) {
    std::vector<Candidate> above;
    std::copy_if(ladder.begin(), ladder.end(), std::back_inserter(above),
                 [&](const Candidate& candidate) { return candidate.luminance >= floor; });
    if (above.empty()) {
        above.push_back({{255, 255, 255}, 1.0});
    }
    return above;
}

// The WCAG ratio of two luminances, as WcagRatio measures it.
double Ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A row of the contrast check, with what the light palette has in it.
struct Pair {
    std::size_t first;
    std::size_t second;
    double light; // its ratio in the light palette
    double aa;
    bool promised() const { return light >= aa; } // passes AA in light, so it must in dark
};

// How well an arrangement keeps the light palette's contrasts: first the AA promises it keeps,
// then the worst share of a light ratio that a pair reaches (1 where each reaches its own).
struct Score {
    int promisesKept = 0;
    double worstShare = 1.0;
    void add(const Pair& pair, double ratio) {
        promisesKept += pair.promised() && ratio >= pair.aa ? 1 : 0;
        worstShare = std::min(worstShare, std::min(1.0, ratio / pair.light));
    }
    void add(const Score& other) {
        promisesKept += other.promisesKept;
        worstShare = std::min(worstShare, other.worstShare);
    }
    // Strictly better: an equal score keeps the darker colour found first.
    bool beats(const Score& other) const {
        if (promisesKept != other.promisesKept) {
            return promisesKept > other.promisesKept;
        }
        return worstShare > other.worstShare;
    }
};

struct Arrangement {
    std::array<Candidate, kTargets.size()> colours{};
    Score score;
};

class Derivation {
public:
    explicit Derivation(const PagePalette& light) {
        for (const TargetInfo& target : kTargets) {
            ladders_[TargetIndex(target.target)] =
                Ladder(light.colours[TargetIndex(target.target)]);
        }
        for (const ContrastRow& row : CheckContrast(ModelOf(light.colours), HoverStyle{}).rows) {
            pairs_.push_back({TargetIndex(row.first), TargetIndex(row.second), row.ratio, row.aa});
        }
        const Rgb background = light.colours[TargetIndex(Target::Background)];
        backgroundLch_ = OklchOf(background);
        if (IsGrey(background)) {
            backgroundLch_.chroma = 0.0;
        }
    }

    std::array<Rgb, kTargets.size()> derive() const {
        int promises = 0;
        for (const Pair& pair : pairs_) {
            promises += pair.promised() ? 1 : 0;
        }
        Arrangement best;
        for (double lightness = OklchOf(kDarkViewBackground).lightness;;
             lightness -= kBackgroundStep) {
            const double at = std::max(lightness, 0.0);
            best = arrangeOn(RgbInGamut({at, backgroundLch_.chroma, backgroundLch_.hue}));
            if (best.score.promisesKept == promises || at == 0.0) {
                break;
            }
        }
        std::array<Rgb, kTargets.size()> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            colours[i] = best.colours[i].colour;
        }
        return colours;
    }

private:
    // The pairs in which target is the first colour, with every second colour already in place.
    Score scoreOf(std::size_t target, const Arrangement& arrangement) const {
        Score score;
        for (const Pair& pair : pairs_) {
            if (pair.first == target) {
                score.add(pair, Ratio(arrangement.colours[target].luminance,
                                      arrangement.colours[pair.second].luminance));
            }
        }
        return score;
    }

    // The darkest colour of the target's ladder, no darker than the background, that scores best
    // in the target's own pairs.
    Score place(std::size_t target, Arrangement& arrangement) const {
        std::optional<Candidate> chosen;
        Score best;
        for (const Candidate& candidate :
             Above(ladders_[target], arrangement.colours[kBackground].luminance)) {
            arrangement.colours[target] = candidate;
            const Score score = scoreOf(target, arrangement);
            if (!chosen || score.beats(best)) {
                chosen = candidate;
                best = score;
            }
        }
        arrangement.colours[target] = *chosen;
        return best;
    }

    // The links are told from the text as well as read on the background, so the text is chosen
    // together with them: the text that leaves the whole arrangement the best score, the darkest
    // of equals. The other colours are read on the background alone.
    Arrangement arrangeOn(Rgb background) const {
        Arrangement base;
        base.colours[kBackground] = {background, WcagLuminance(background)};
        for (std::size_t target = 0; target < kTargets.size(); ++target) {
            if (target != kBackground && target != kText && !measuredAgainstText(target)) {
                base.score.add(place(target, base));
            }
        }
        std::optional<Arrangement> best;
        for (const Candidate& text : Above(ladders_[kText], base.colours[kBackground].luminance)) {
            Arrangement arrangement = base;
            arrangement.colours[kText] = text;
            arrangement.score.add(scoreOf(kText, arrangement));
            for (std::size_t target = 0; target < kTargets.size(); ++target) {
                if (measuredAgainstText(target)) {
                    arrangement.score.add(place(target, arrangement));
                }
            }
            if (!best || arrangement.score.beats(best->score)) {
                best = arrangement;
            }
        }
        return *best;
    }

    bool measuredAgainstText(std::size_t target) const {
        return std::any_of(pairs_.begin(), pairs_.end(), [&](const Pair& pair) {
            return pair.first == target && pair.second == kText;
        });
    }

    static constexpr std::size_t kBackground = TargetIndex(Target::Background);
    static constexpr std::size_t kText = TargetIndex(Target::Text);

    std::array<std::vector<Candidate>, kTargets.size()> ladders_;
    std::vector<Pair> pairs_;
    Oklch backgroundLch_{};
};

} // namespace

std::array<Rgb, kTargets.size()> DeriveDarkScheme(const PagePalette& light) {
    return Derivation(light).derive();
}

std::size_t PairsBelowLight(const PagePalette& light,
                            const std::array<Rgb, kTargets.size()>& dark) {
    const std::vector<ContrastRow> lightRows =
        CheckContrast(ModelOf(light.colours), HoverStyle{}).rows;
    const std::vector<ContrastRow> darkRows = CheckContrast(ModelOf(dark), HoverStyle{}).rows;
    std::size_t below = 0;
    for (std::size_t i = 0; i < lightRows.size(); ++i) {
        below += darkRows[i].ratio < lightRows[i].ratio ? 1 : 0;
    }
    return below;
}

} // namespace tintory
