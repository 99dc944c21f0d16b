// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast_fixes.h"

#include "colour/contrast_fix.h"

namespace tintory {

// The six colours are written into a fresh ColourModel through each target's member pointers, one
// per channel. CheckContrast then reads them back with ColourOf.
ContrastReport CheckScheme(const SchemeColours& colours, const HoverStyle& style) {
    // The report reads the channels alone; the hover hex texts play no part in it.
    ColourModel model;
    for (const TargetInfo& target : kTargets) {
        const Rgb& colour = colours[TargetIndex(target.target)];
        model.*target.fields[static_cast<std::size_t>(Channel::Red)] = colour.red;
        model.*target.fields[static_cast<std::size_t>(Channel::Green)] = colour.green;
        model.*target.fields[static_cast<std::size_t>(Channel::Blue)] = colour.blue;
    }
    return CheckContrast(model, style);
}

// Each colour is simulated on its own, so the array keeps its order and size.
SchemeColours SeenAs(const SchemeColours& colours, Vision vision) {
    SchemeColours seen{};
    for (std::size_t target = 0; target < colours.size(); ++target) {
        seen[target] = SimulateVision(vision, colours[target]);
    }
    return seen;
}

// row must index the report, which always has kContrastRows rows; it is not checked. Every other
// row that contains the target colour becomes a further need, judged against that row's other
// colour at that row's AA threshold. otherRows is filled in step with others, so FixContrast's
// indices into others map back to report rows.
std::optional<PlannedFix> PlanFix(const SchemeColours& colours, const HoverStyle& style,
                                  std::size_t row, Vision vision) {
    const ContrastReport report = CheckScheme(colours, style);
    const ContrastRow& asked = report.rows[row];
    const Target target = asked.first;
    const auto colourOf = [&colours](Target of) { return colours[TargetIndex(of)]; };

    std::vector<ContrastNeed> others;
    std::vector<std::size_t> otherRows;
    for (std::size_t other = 0; other < report.rows.size(); ++other) {
        const ContrastRow& line = report.rows[other];
        if (other != row && (line.first == target || line.second == target)) {
            // When the target is the row's second colour, the need is against the row's first, and
            // the reverse.
            others.push_back({colourOf(line.first == target ? line.second : line.first), line.aa});
            otherRows.push_back(other);
        }
    }
    const ContrastNeed need{colourOf(asked.second), asked.aa};
    std::optional<ContrastFix> fix = FixContrast(colourOf(target), need, others, vision);
    bool normalOnly = false;
    // A second search, without the view, is made only when the view left nothing passing;
    // normalOnly records that the chosen view was given up.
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

// The report is rebuilt before each row from the colours as the view shows them after the earlier
// fixes, so a row already passing because of an earlier change is skipped. fixed stops a colour
// from being changed a second time by a later row. PlanFix itself receives the unsimulated
// colours.
FixPlan PlanFixAll(const SchemeColours& colours, const HoverStyle& style, Vision vision) {
    FixPlan plan;
    plan.colours = colours;
    std::array<bool, kTargets.size()> fixed{};
    for (std::size_t row = 0; row < kContrastRows; ++row) {
        // The row is copied because the report it comes from is a temporary.
        const ContrastRow line = CheckScheme(SeenAs(plan.colours, vision), style).rows[row];
        if (line.passesAA() || fixed[TargetIndex(line.first)]) {
            continue;
        }
        fixed[TargetIndex(line.first)] = true;
        if (std::optional<PlannedFix> fix = PlanFix(plan.colours, style, row, vision)) {
            plan.colours[TargetIndex(fix->target)] = fix->colour;
            plan.fixes.push_back(std::move(*fix));
        }
    }
    return plan;
}

} // namespace tintory
