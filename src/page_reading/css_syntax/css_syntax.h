// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// CSS Syntax Module Level 3: a sheet's tokens (section 4, css_tokens.h) as component values,
// and those as rules and declarations (section 5), with no knowledge of what any property or
// at-rule means. Text is UTF-8; names and values keep their case, as the standard
// has them, and the callers compare ASCII case-insensitively where CSS does.

#include "page_reading/css_syntax/css_tokens.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintory::css {

// 5.4.9 A component value: a preserved token, a function with its arguments, or a simple block
// ({}, [] or ()) with its content.
struct ComponentValue {
    enum class Kind { Token, Function, Block };
    Kind kind = Kind::Token;
    CssToken token; // the token; the function token; the block's opening token
    std::vector<ComponentValue> children;

    bool Is(CssTokenKind type) const { return kind == Kind::Token && token.kind == type; }
    bool IsBlock(CssTokenKind opening) const {
        return kind == Kind::Block && token.kind == opening;
    }
};

using ComponentValues = std::vector<ComponentValue>;

// 5.4.1-5.4.3: an at-rule or a qualified rule.
struct Rule {
    bool atRule = false;
    std::string name; // of an at-rule, without "@", as written
    ComponentValues prelude;
    bool hasBlock = false;
    ComponentValues block; // the content of its {} block
};

struct Declaration {
    std::string name;      // as written; compared case-insensitively, custom properties exactly
    ComponentValues value; // blanks around and "!important" taken off
    bool important = false;
};

// One piece of a style rule's block, in order (CSS Syntax 3, 5.4.4 consume a block's contents,
// as CSS Nesting 1 has it): a run of declarations, a nested style rule, or a nested at-rule.
struct BlockItem {
    enum class Kind { Declarations, Rule };
    Kind kind = Kind::Declarations;
    std::vector<Declaration> declarations;
    Rule rule;
};

// 5.3.3 Parse a stylesheet.
std::vector<Rule> ParseStylesheet(std::string_view text);
// 5.3.4 Parse a list of rules, for the block of a grouping rule such as @media.
std::vector<Rule> ParseRuleList(std::span<const ComponentValue> values);
// 5.3.8 Parse a list of declarations: a style rule's block, or a style attribute.
std::vector<Declaration> ParseDeclarationList(std::span<const ComponentValue> values);
std::vector<Declaration> ParseDeclarationList(std::string_view text);
// A style rule's block with its nested rules.
std::vector<BlockItem> ParseBlockContents(std::span<const ComponentValue> values);
// 5.3.10 Parse a list of component values.
ComponentValues ParseComponentValues(std::string_view text);

// The values without the whitespace at their ends.
std::span<const ComponentValue> Trimmed(std::span<const ComponentValue> values);

// Splits at the top-level commas.
std::vector<std::span<const ComponentValue>> SplitAtCommas(std::span<const ComponentValue> values);

// The text of the values, as a sheet could write them back (for reasons in the status line and
// for values that go on to another reader).
std::string Serialize(std::span<const ComponentValue> values);

} // namespace tintory::css
