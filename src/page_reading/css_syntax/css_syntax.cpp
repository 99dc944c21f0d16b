// SPDX-License-Identifier: GPL-3.0-or-later
// CSS Syntax Module Level 3, section 5, step by step, over the tokens of section 4
// (css_tokens.h). Parse errors are not reported: the standard says what a browser does with
// each, and that is what is done.

#include "page_reading/css_syntax/css_syntax.h"

#include "text/ascii_text.h"

#include <algorithm>
#include <string>

namespace tintory::css {
namespace {

// Gives the closer that ends a simple block opened by the given kind. Anything other than { and [
// maps to ")", so ComponentValuesOf calls it only for a block's opening token.
CssTokenKind Mirror(CssTokenKind opening) {
    switch (opening) {
    case CssTokenKind::OpenCurly:
        return CssTokenKind::CloseCurly;
    case CssTokenKind::OpenSquare:
        return CssTokenKind::CloseSquare;
    default:
        return CssTokenKind::CloseParen;
    }
}

// 5.4.7 Consume a component value, with 5.4.8 (simple block) and 5.4.9 (function), over the
// token list. Nesting is built without recursion, and blocks deeper than kDeepest stay flat
// tokens, so that a sheet of a million "(" cannot overflow the stack of any later step; deep
// enough for var() fallbacks nested as deep as pages nest them.
constexpr std::size_t kDeepest = 1024;

// Takes the tokens by value so that each can be moved into the tree. An opener pushes a new entry
// onto open, and a token equal to the innermost entry's closer pops that entry into the list
// beneath it. Every other token goes to target(). A closer that matches nothing open, or matches
// only an outer entry, stays a plain token. Example: the tokens a ( b ) give top = [a, Block "("
// with children [b]].
ComponentValues ComponentValuesOf(std::vector<CssToken> tokens) {
    ComponentValues top;
    // The open blocks and functions: each holds what it has gathered so far.
    std::vector<ComponentValue> open;
    // A lambda rather than a stored reference: open reallocates as entries are pushed, and after a
    // pop the innermost list is a different one, so the target is looked up afresh each time.
    const auto target = [&]() -> ComponentValues& {
        return open.empty() ? top : open.back().children;
    };
    for (CssToken& token : tokens) {
        const bool opensBlock = token.kind == CssTokenKind::OpenCurly ||
                                token.kind == CssTokenKind::OpenSquare ||
                                token.kind == CssTokenKind::OpenParen;
        // Once kDeepest entries are open, an opener falls through and is stored as a plain token
        // instead of starting a nested entry.
        if ((opensBlock || token.kind == CssTokenKind::Function) && open.size() < kDeepest) {
            ComponentValue value;
            value.kind = opensBlock ? ComponentValue::Kind::Block : ComponentValue::Kind::Function;
            // end starts at the opener's end and moves to the closer's end when the entry closes,
            // so a closed block's end covers its closing bracket.
            value.end = token.end;
            value.token = std::move(token);
            open.push_back(std::move(value));
            continue;
        }
        if (!open.empty()) {
            // Every function, whatever its name, is closed by ")". A block is closed by the mirror
            // of its opener.
            const CssTokenKind closing = open.back().kind == ComponentValue::Kind::Function
                                             ? CssTokenKind::CloseParen
                                             : Mirror(open.back().token.kind);
            if (token.kind == closing) {
                // The entry is moved out before pop_back, so target() then names the enclosing
                // list and the finished entry is added to it.
                ComponentValue done = std::move(open.back());
                done.end = token.end;
                open.pop_back();
                target().push_back(std::move(done));
                continue;
            }
        }
        // A preserved token; its end is the token's own end.
        ComponentValue value;
        value.end = token.end;
        value.token = std::move(token);
        target().push_back(std::move(value));
    }
    // Blocks and functions cut off by the end of the sheet are closed by it.
    while (!open.empty()) {
        // Entries are closed innermost first. An unclosed inner entry therefore lands in its
        // parent's children before the parent is finished, and the parent's end reaches at least
        // that far. Example: for "a(b(c" the inner function ends at c's end, and so does the outer
        // one.
        ComponentValue done = std::move(open.back());
        if (!done.children.empty()) {
            done.end = std::max(done.end, done.children.back().end);
        }
        open.pop_back();
        target().push_back(std::move(done));
    }
    return top;
}

// 5.4.2 Consume an at-rule, from the at-keyword at values[at].
Rule ConsumeAtRule(std::span<const ComponentValue> values, std::size_t& at) {
    // On return, at points just past the ";" or {} block that ended the rule, or at values.size()
    // if the values ran out first; in that case hasBlock stays false. Whitespace and any [] or ()
    // blocks become part of the prelude. The block's children are copied, so the rule does not
    // refer back to values.
    Rule rule;
    rule.atRule = true;
    // The tokenizer consumes the "@" before reading the name, so the at-keyword's value holds only
    // the name.
    rule.name = values[at].token.value;
    ++at;
    for (; at < values.size(); ++at) {
        const ComponentValue& value = values[at];
        if (value.Is(CssTokenKind::Semicolon)) {
            ++at;
            return rule;
        }
        if (value.IsBlock(CssTokenKind::OpenCurly)) {
            rule.hasBlock = true;
            rule.block = value.children;
            ++at;
            return rule;
        }
        rule.prelude.push_back(value);
    }
    return rule;
}

// 5.4.6 Consume a declaration, from values that start with an ident.
bool ConsumeDeclaration(std::span<const ComponentValue> values, Declaration& declaration) {
    // Callers pass a run cut at the next top-level ";" whose first value is an ident, and the name
    // is taken from it without a further check.
    declaration.name = values[0].token.value;
    std::size_t at = 1;
    while (at < values.size() && values[at].Is(CssTokenKind::Whitespace)) {
        ++at;
    }
    // With no colon after the name and its blanks, as in "color red", the result is false and the
    // caller drops the run.
    if (at >= values.size() || !values[at].Is(CssTokenKind::Colon)) {
        return false;
    }
    ++at;
    // Trimming first puts the last real value at the back, which the "!important" check below
    // relies on.
    std::span<const ComponentValue> value = Trimmed(values.subspan(at));
    // "!" followed by "important", with blanks allowed between and after them.
    if (!value.empty() && value.back().Is(CssTokenKind::Ident) &&
        ascii::EqualsNoCase(value.back().token.value, "important")) {
        // Walks back from "important" over blanks to the "!". Example: [red, ws, !, ws, important]
        // gives bang 4, then 3; value[2] is "!", so the value becomes Trimmed([red, ws]) = [red].
        std::size_t bang = value.size() - 1;
        while (bang > 0 && value[bang - 1].Is(CssTokenKind::Whitespace)) {
            --bang;
        }
        if (bang > 0 && value[bang - 1].Is(CssTokenKind::Delim) &&
            value[bang - 1].token.value == "!") {
            declaration.important = true;
            // Removes the "!" and any blanks before it. "important" without a "!" before it stays
            // part of the value.
            value = Trimmed(value.first(bang - 1));
        }
    }
    declaration.value.assign(value.begin(), value.end());
    // valueBegin and valueEnd are byte offsets into the text. They run from the first value's
    // opening token to the last value's end, which includes the closer of a block or function. An
    // empty value leaves both unassigned here.
    if (!value.empty()) {
        declaration.valueBegin = value.front().token.begin;
        declaration.valueEnd = value.back().end;
    }
    return true;
}

} // namespace

ComponentValues ParseComponentValues(std::string_view text) {
    // Tokenizes the text and groups the tokens into blocks and functions in one pass each.
    return ComponentValuesOf(TokenizeCss(text));
}

// Narrows the span from both sides without copying. The result points into the same storage and is
// valid only as long as that storage is.
std::span<const ComponentValue> Trimmed(std::span<const ComponentValue> values) {
    while (!values.empty() && values.front().Is(CssTokenKind::Whitespace)) {
        values = values.subspan(1);
    }
    while (!values.empty() && values.back().Is(CssTokenKind::Whitespace)) {
        values = values.first(values.size() - 1);
    }
    return values;
}

// i runs one past the end so that the last part is emitted too. Example: "a,,b" gives [a], [],
// [b], and an empty input gives one empty part. Commas inside blocks and functions sit in their
// children and never split the list.
std::vector<std::span<const ComponentValue>> SplitAtCommas(std::span<const ComponentValue> values) {
    std::vector<std::span<const ComponentValue>> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= values.size(); ++i) {
        if (i == values.size() || values[i].Is(CssTokenKind::Comma)) {
            parts.push_back(values.subspan(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// 5.4.1 Consume a list of rules, at the top level of a sheet (CDO and CDC passed over) or in a
// grouping rule's block.
static std::vector<Rule> ConsumeRules(std::span<const ComponentValue> values, bool topLevel) {
    // Each pass either skips one value, consumes an at-rule through ConsumeAtRule, or gathers a
    // qualified rule. Every path moves at forward, so the loop ends.
    std::vector<Rule> rules;
    std::size_t at = 0;
    while (at < values.size()) {
        const ComponentValue& value = values[at];
        if (value.Is(CssTokenKind::Whitespace)) {
            ++at;
            continue;
        }
        // CDO and CDC are skipped only at the top level. Inside a block they become part of a
        // qualified rule's prelude.
        if (topLevel && (value.Is(CssTokenKind::Cdo) || value.Is(CssTokenKind::Cdc))) {
            ++at;
            continue;
        }
        if (value.Is(CssTokenKind::AtKeyword)) {
            // ConsumeAtRule advances at past the whole rule.
            rules.push_back(ConsumeAtRule(values, at));
            continue;
        }
        // 5.4.3 Consume a qualified rule: its prelude up to a {} block; without one it is
        // dropped.
        Rule rule;
        // A ";" does not end a prelude. Example: "p ; q {}" gives one rule whose prelude is "p ; q
        // ".
        for (; at < values.size(); ++at) {
            if (values[at].IsBlock(CssTokenKind::OpenCurly)) {
                rule.hasBlock = true;
                rule.block = values[at].children;
                ++at;
                break;
            }
            rule.prelude.push_back(values[at]);
        }
        // A prelude that reached the end without a {} block is dropped. at is then values.size(),
        // which ends the outer loop.
        if (rule.hasBlock) {
            rules.push_back(std::move(rule));
        }
    }
    return rules;
}

std::vector<Rule> ParseStylesheet(std::string_view text) {
    // The rules copy their preludes and blocks, so nothing returned refers to this local list.
    const ComponentValues values = ParseComponentValues(text);
    return ConsumeRules(values, true);
}

std::vector<Rule> ParseRuleList(std::span<const ComponentValue> values) {
    // Not top level, so CDO and CDC are not skipped.
    return ConsumeRules(values, false);
}

// 5.4.5 Consume a list of declarations. At-rules in it are passed over; anything else that does
// not start with an ident is dropped up to the next ";".
std::vector<Declaration> ParseDeclarationList(std::span<const ComponentValue> values) {
    // Each pass skips a blank or ";", discards an at-rule, or takes one run up to the next
    // top-level ";".
    std::vector<Declaration> declarations;
    std::size_t at = 0;
    while (at < values.size()) {
        const ComponentValue& value = values[at];
        if (value.Is(CssTokenKind::Whitespace) || value.Is(CssTokenKind::Semicolon)) {
            ++at;
            continue;
        }
        if (value.Is(CssTokenKind::AtKeyword)) {
            (void)ConsumeAtRule(values, at);
            continue;
        }
        const std::size_t start = at;
        // Semicolons inside blocks and functions are in their children, so only a top-level ";"
        // ends the run. at is left on that ";", and the next pass skips it.
        while (at < values.size() && !values[at].Is(CssTokenKind::Semicolon)) {
            ++at;
        }
        // A run that starts with anything but an ident, such as "*zoom: 1", is dropped whole.
        if (value.Is(CssTokenKind::Ident)) {
            Declaration declaration;
            if (ConsumeDeclaration(values.subspan(start, at - start), declaration)) {
                declarations.push_back(std::move(declaration));
            }
        }
    }
    return declarations;
}

// Like ParseDeclarationList, but a run that holds a {} block becomes a nested rule, and at-rules
// are kept. Item order follows the text.
std::vector<BlockItem> ParseBlockContents(std::span<const ComponentValue> values) {
    std::vector<BlockItem> items;
    // Appends to the last item if it is a run of declarations, or opens a new run. Example: "a:1;
    // b{} c:2" gives [Declarations a, Rule b, Declarations c].
    const auto declarations = [&items]() -> std::vector<Declaration>& {
        if (items.empty() || items.back().kind != BlockItem::Kind::Declarations) {
            items.emplace_back();
        }
        return items.back().declarations;
    };
    std::size_t at = 0;
    while (at < values.size()) {
        const ComponentValue& value = values[at];
        if (value.Is(CssTokenKind::Whitespace) || value.Is(CssTokenKind::Semicolon)) {
            ++at;
            continue;
        }
        if (value.Is(CssTokenKind::AtKeyword)) {
            BlockItem item;
            item.kind = BlockItem::Kind::Rule;
            item.rule = ConsumeAtRule(values, at);
            items.push_back(std::move(item));
            continue;
        }
        const std::size_t start = at;
        // block stays at values.size() when the run has no {} block; otherwise it holds the index
        // of the first one.
        std::size_t block = values.size();
        while (at < values.size() && !values[at].Is(CssTokenKind::Semicolon)) {
            if (block == values.size() && values[at].IsBlock(CssTokenKind::OpenCurly)) {
                block = at;
            }
            ++at;
        }
        // A custom property ("--x: {…}") may hold a {} block in its value, so it stays a
        // declaration.
        const bool custom = value.Is(CssTokenKind::Ident) && value.token.value.starts_with("--");
        if (block != values.size() && !custom) {
            // A declaration cannot hold a {} block: this is a nested style rule, up to and
            // including the block, and what follows it is read afresh.
            BlockItem item;
            item.kind = BlockItem::Kind::Rule;
            // The prelude is every value from the run's start up to the block, blanks included.
            item.rule.prelude.assign(values.begin() + static_cast<std::ptrdiff_t>(start),
                                     values.begin() + static_cast<std::ptrdiff_t>(block));
            item.rule.hasBlock = true;
            item.rule.block = values[block].children;
            items.push_back(std::move(item));
            // Whatever follows the block is read again from the top. Example: "a{} b:1" gives a
            // rule, then the declaration b:1.
            at = block + 1;
            continue;
        }
        // A run without a {} block is kept only if it starts with an ident and has a colon.
        if (value.Is(CssTokenKind::Ident)) {
            Declaration declaration;
            if (ConsumeDeclaration(values.subspan(start, at - start), declaration)) {
                declarations().push_back(std::move(declaration));
            }
        }
    }
    return items;
}

std::vector<Declaration> ParseDeclarationList(std::string_view text) {
    // Tokenizes the whole text, for example a style attribute. The declarations copy their values,
    // so the local list can go.
    const ComponentValues values = ParseComponentValues(text);
    return ParseDeclarationList(values);
}

// Writes each value's token and, for functions and blocks, their children followed by the matching
// closer. Tokens lose their original spelling: numbers are rewritten and strings are
// double-quoted.
std::string Serialize(std::span<const ComponentValue> values) {
    std::string text;
    for (const ComponentValue& value : values) {
        const CssToken& token = value.token;
        switch (token.kind) {
        case CssTokenKind::Ident:
            text += token.value;
            break;
        case CssTokenKind::Function:
            // The function token's value holds only the name, so "(" is added here. The children
            // and ")" follow below.
            text += token.value + "(";
            break;
        case CssTokenKind::AtKeyword:
            text += "@" + token.value;
            break;
        case CssTokenKind::Hash:
            text += "#" + token.value;
            break;
        case CssTokenKind::String:
        case CssTokenKind::BadString:
            // Both string kinds are written between double quotes with their stored value. The
            // tokenizer clears a bad string's value, so a bad string writes as two quotes.
            text += "\"" + token.value + "\"";
            break;
        case CssTokenKind::Url:
        case CssTokenKind::BadUrl:
            text += "url(" + token.value + ")";
            break;
        case CssTokenKind::Delim:
            text += token.value;
            break;
        case CssTokenKind::Number:
        case CssTokenKind::Percentage:
        case CssTokenKind::Dimension: {
            // std::to_string prints six decimals, and the trailing zeros and dot are trimmed.
            // Example: 1.5 gives "1.500000" and then "1.5"; 2 gives "2.000000" and then "2".
            std::string number = std::to_string(token.number);
            if (number.find('.') != std::string::npos) {
                while (number.back() == '0') {
                    number.pop_back();
                }
                if (number.back() == '.') {
                    number.pop_back();
                }
            }
            // to_string shows only a minus sign, so a "+" that was written is restored from
            // plusSign.
            if (token.plusSign) {
                text += '+';
            }
            text += number;
            // A Number adds its unit field, which the tokenizer fills only for dimensions.
            text += token.kind == CssTokenKind::Percentage ? "%" : token.unit;
            break;
        }
        case CssTokenKind::Whitespace:
            // A run of blanks was tokenized as one token and is written as one space.
            text += " ";
            break;
        case CssTokenKind::Cdo:
            text += "<!--";
            break;
        case CssTokenKind::Cdc:
            text += "-->";
            break;
        case CssTokenKind::Colon:
            text += ":";
            break;
        case CssTokenKind::Semicolon:
            text += ";";
            break;
        case CssTokenKind::Comma:
            text += ",";
            break;
        case CssTokenKind::OpenSquare:
            text += "[";
            break;
        case CssTokenKind::OpenParen:
            text += "(";
            break;
        case CssTokenKind::OpenCurly:
            text += "{";
            break;
        // The closing-bracket kinds are not listed, so a closer kept as a plain token writes
        // nothing.
        default:
            break;
        }
        // A block's opener was written by the switch. Its children follow, then the closer that
        // matches the opener.
        if (value.kind != ComponentValue::Kind::Token) {
            text += Serialize(value.children);
            text += value.kind == ComponentValue::Kind::Function   ? ")"
                    : value.token.kind == CssTokenKind::OpenCurly  ? "}"
                    : value.token.kind == CssTokenKind::OpenSquare ? "]"
                                                                   : ")";
        }
    }
    return text;
}

} // namespace tintory::css
