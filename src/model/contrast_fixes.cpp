// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast_fixes.h"

#include "colour/contrast_fix.h"

#include <array>

namespace tintory {

ColourModel SeenAs(const ColourModel& colours, Vision vision) {
    ColourModel seen;
    for (const TargetInfo& target : kTargets) {
        const Rgb colour = SimulateVision(vision, ColourOf(colours, target.target));
        seen.*target.fields[static_cast<std::size_t>(Channel::Red)] = colour.red;
        seen.*target.fields[static_cast<std::size_t>(Channel::Green)] = colour.green;
        seen.*target.fields[static_cast<std::size_t>(Channel::Blue)] = colour.blue;
    }
    return seen;
}

std::optional<PlannedFix> PlanFix(const ColourModel& colours, const HoverStyle& style,
                                  std::size_t row, Vision vision) {
    const ContrastReport report = CheckContrast(colours, style);
    const ContrastRow& asked = report.rows[row];
    const Target target = asked.first;
    const auto colourOf = [&colours](Target of) { return ColourOf(colours, of); };

    std::vector<ContrastNeed> others;
    std::vector<std::size_t> otherRows;
    for (std::size_t other = 0; other < report.rows.size(); ++other) {
        const ContrastRow& line = report.rows[other];
        if (other != row && (line.first == target || line.second == target)) {
            others.push_back({colourOf(line.first == target ? line.second : line.first), line.aa});
            otherRows.push_back(other);
        }
    }
    const ContrastNeed need{colourOf(asked.second), asked.aa};
    std::optional<ContrastFix> fix = FixContrast(colourOf(target), need, others, vision);
    bool normalOnly = false;
    if (!fix && vision != Vision::Normal) {
        fix = FixContrast(colourOf(target), need, others);
        normalOnly = true;
    }
    // AA always has a fix for normal vision: black or white reaches 4.58:1 against any colour.
    if (!fix) {
        return std::nullopt;
    }
    PlannedFix planned;
    planned.row = row;
    planned.target = target;
    planned.colour = fix->colour;
    planned.normalOnly = normalOnly;
    for (const std::size_t failing : fix->failing) {
        planned.leftFailing.push_back(otherRows[failing]);
    }
    return planned;
}

FixPlan PlanFixAll(const ColourModel& colours, const HoverStyle& style, Vision vision) {
    FixPlan plan;
    plan.colours = colours;
    std::array<bool, kTargets.size()> fixed{};
    for (std::size_t row = 0; row < kContrastRows; ++row) {
        const ContrastRow line = CheckContrast(SeenAs(plan.colours, vision), style).rows[row];
        if (line.passesAA() || fixed[TargetIndex(line.first)]) {
            continue;
        }
        fixed[TargetIndex(line.first)] = true;
        if (std::optional<PlannedFix> fix = PlanFix(plan.colours, style, row, vision)) {
            SetChannel(plan.colours, fix->target, Channel::Red, fix->colour.red);
            SetChannel(plan.colours, fix->target, Channel::Green, fix->colour.green);
            SetChannel(plan.colours, fix->target, Channel::Blue, fix->colour.blue);
            plan.fixes.push_back(std::move(*fix));
        }
    }
    return plan;
}

} // namespace tintory
