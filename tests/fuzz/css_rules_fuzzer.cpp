// SPDX-License-Identifier: GPL-3.0-or-later
// The CSS parser, selectors, media queries and @supports with any text: no crash, the same rules
// twice, and for each rule its selectors, its block's contents and its conditions read without
// fault; a selector's specificity counts no more than its text could hold.

#include "page_reading/cascade/conditions.h"
#include "page_reading/css_syntax/css_syntax.h"
#include "page_reading/selectors/selectors.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tintory;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void Visit(const std::vector<css::Rule>& rules, std::size_t textSize, int depth) {
    for (const css::Rule& rule : rules) {
        if (rule.atRule) {
            (void)page_reading::MediaQueryListMatches(rule.prelude);
            (void)page_reading::SupportsConditionHolds(rule.prelude);
            if (rule.hasBlock && depth < 8) {
                Visit(css::ParseRuleList(rule.block), textSize, depth + 1);
            }
            continue;
        }
        if (const auto list = selectors::ParseSelectorList(rule.prelude)) {
            for (const selectors::ComplexSelector& selector : *list) {
                Check(!selector.compounds.empty());
                Check(selector.specificity.a <= textSize && selector.specificity.c <= textSize);
            }
        }
        for (const css::BlockItem& item : css::ParseBlockContents(rule.block)) {
            if (item.kind == css::BlockItem::Kind::Rule && item.rule.hasBlock && depth < 8) {
                Visit({item.rule}, textSize, depth + 1);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<css::Rule> rules = css::ParseStylesheet(text);
    Check(css::ParseStylesheet(text).size() == rules.size());
    Visit(rules, size, 0);
    (void)css::ParseDeclarationList(text);
    return 0;
}
