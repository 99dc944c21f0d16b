// SPDX-License-Identifier: GPL-3.0-or-later
// CSS Syntax Module Level 3, section 5, step by step, over the tokens of section 4 from the
// shared tokenizer (colour/css_tokens.h). Parse errors are not reported: the standard says what
// a browser does with each, and that is what is done.

#include "page_reading/css_syntax/css_syntax.h"

#include "colour/css_tokens.h"

#include <algorithm>
#include <string>

namespace tintory::css {
namespace {

// The shared tokenizer's kinds, in the names this parser uses.
TokenType TypeOf(CssTokenKind kind) {
    switch (kind) {
    case CssTokenKind::Ident:
        return TokenType::Ident;
    case CssTokenKind::Function:
        return TokenType::Function;
    case CssTokenKind::AtKeyword:
        return TokenType::AtKeyword;
    case CssTokenKind::Hash:
        return TokenType::Hash;
    case CssTokenKind::String:
        return TokenType::String;
    case CssTokenKind::BadString:
        return TokenType::BadString;
    case CssTokenKind::Url:
        return TokenType::Url;
    case CssTokenKind::BadUrl:
        return TokenType::BadUrl;
    case CssTokenKind::Delim:
        return TokenType::Delim;
    case CssTokenKind::Number:
        return TokenType::Number;
    case CssTokenKind::Percentage:
        return TokenType::Percentage;
    case CssTokenKind::Dimension:
        return TokenType::Dimension;
    case CssTokenKind::Whitespace:
        return TokenType::Whitespace;
    case CssTokenKind::Cdo:
        return TokenType::Cdo;
    case CssTokenKind::Cdc:
        return TokenType::Cdc;
    case CssTokenKind::Colon:
        return TokenType::Colon;
    case CssTokenKind::Semicolon:
        return TokenType::Semicolon;
    case CssTokenKind::Comma:
        return TokenType::Comma;
    case CssTokenKind::OpenSquare:
        return TokenType::LeftBracket;
    case CssTokenKind::CloseSquare:
        return TokenType::RightBracket;
    case CssTokenKind::OpenParen:
        return TokenType::LeftParen;
    case CssTokenKind::CloseParen:
        return TokenType::RightParen;
    case CssTokenKind::OpenCurly:
        return TokenType::LeftBrace;
    case CssTokenKind::CloseCurly:
        return TokenType::RightBrace;
    }
    return TokenType::Delim;
}

TokenType Mirror(TokenType opening) {
    switch (opening) {
    case TokenType::LeftBrace:
        return TokenType::RightBrace;
    case TokenType::LeftBracket:
        return TokenType::RightBracket;
    default:
        return TokenType::RightParen;
    }
}

// 5.4.7 Consume a component value, with 5.4.8 (simple block) and 5.4.9 (function), over the
// token list. Nesting is built without recursion, and blocks deeper than kDeepest stay flat
// tokens, so that a sheet of a million "(" cannot overflow the stack of any later step.
constexpr std::size_t kDeepest = 64;

ComponentValues ComponentValuesOf(std::vector<Token> tokens) {
    ComponentValues top;
    // The open blocks and functions: each holds what it has gathered so far.
    std::vector<ComponentValue> open;
    const auto target = [&]() -> ComponentValues& {
        return open.empty() ? top : open.back().children;
    };
    for (Token& token : tokens) {
        const bool opensBlock = token.type == TokenType::LeftBrace ||
                                token.type == TokenType::LeftBracket ||
                                token.type == TokenType::LeftParen;
        if ((opensBlock || token.type == TokenType::Function) && open.size() < kDeepest) {
            ComponentValue value;
            value.kind = opensBlock ? ComponentValue::Kind::Block : ComponentValue::Kind::Function;
            value.end = token.end;
            value.token = std::move(token);
            open.push_back(std::move(value));
            continue;
        }
        if (!open.empty()) {
            const TokenType closing = open.back().kind == ComponentValue::Kind::Function
                                          ? TokenType::RightParen
                                          : Mirror(open.back().token.type);
            if (token.type == closing) {
                ComponentValue done = std::move(open.back());
                done.end = token.end;
                open.pop_back();
                target().push_back(std::move(done));
                continue;
            }
        }
        ComponentValue value;
        value.end = token.end;
        value.token = std::move(token);
        target().push_back(std::move(value));
    }
    // Blocks and functions cut off by the end of the sheet are closed by it.
    while (!open.empty()) {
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
    Rule rule;
    rule.atRule = true;
    rule.name = values[at].token.value;
    ++at;
    for (; at < values.size(); ++at) {
        const ComponentValue& value = values[at];
        if (value.Is(TokenType::Semicolon)) {
            ++at;
            return rule;
        }
        if (value.IsBlock(TokenType::LeftBrace)) {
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
    declaration.name = values[0].token.value;
    std::size_t at = 1;
    while (at < values.size() && values[at].Is(TokenType::Whitespace)) {
        ++at;
    }
    if (at >= values.size() || !values[at].Is(TokenType::Colon)) {
        return false;
    }
    ++at;
    std::span<const ComponentValue> value = Trimmed(values.subspan(at));
    // "!" followed by "important", with blanks allowed between and after them.
    if (!value.empty() && value.back().Is(TokenType::Ident) &&
        EqualsNoCase(value.back().token.value, "important")) {
        std::size_t bang = value.size() - 1;
        while (bang > 0 && value[bang - 1].Is(TokenType::Whitespace)) {
            --bang;
        }
        if (bang > 0 && value[bang - 1].Is(TokenType::Delim) &&
            value[bang - 1].token.value == "!") {
            declaration.important = true;
            value = Trimmed(value.first(bang - 1));
        }
    }
    declaration.value.assign(value.begin(), value.end());
    if (!value.empty()) {
        declaration.valueBegin = value.front().token.begin;
        declaration.valueEnd = value.back().end;
    }
    return true;
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::vector<CssToken> shared = TokenizeCss(text);
    tokens.reserve(shared.size());
    for (CssToken& from : shared) {
        Token token;
        token.type = TypeOf(from.kind);
        token.value = std::move(from.kind == CssTokenKind::Dimension ? from.unit : from.value);
        token.number = from.number;
        token.integer = from.numberType == CssNumberType::Integer;
        token.hashIsId = from.hashIsId;
        token.begin = from.begin;
        token.end = from.end;
        tokens.push_back(std::move(token));
    }
    return tokens;
}

ComponentValues ParseComponentValues(std::string_view text) {
    return ComponentValuesOf(Tokenize(text));
}

std::span<const ComponentValue> Trimmed(std::span<const ComponentValue> values) {
    while (!values.empty() && values.front().Is(TokenType::Whitespace)) {
        values = values.subspan(1);
    }
    while (!values.empty() && values.back().Is(TokenType::Whitespace)) {
        values = values.first(values.size() - 1);
    }
    return values;
}

std::vector<std::span<const ComponentValue>> SplitAtCommas(std::span<const ComponentValue> values) {
    std::vector<std::span<const ComponentValue>> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= values.size(); ++i) {
        if (i == values.size() || values[i].Is(TokenType::Comma)) {
            parts.push_back(values.subspan(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// 5.4.1 Consume a list of rules, at the top level of a sheet (CDO and CDC passed over) or in a
// grouping rule's block.
static std::vector<Rule> ConsumeRules(std::span<const ComponentValue> values, bool topLevel) {
    std::vector<Rule> rules;
    std::size_t at = 0;
    while (at < values.size()) {
        const ComponentValue& value = values[at];
        if (value.Is(TokenType::Whitespace)) {
            ++at;
            continue;
        }
        if (topLevel && (value.Is(TokenType::Cdo) || value.Is(TokenType::Cdc))) {
            ++at;
            continue;
        }
        if (value.Is(TokenType::AtKeyword)) {
            rules.push_back(ConsumeAtRule(values, at));
            continue;
        }
        // 5.4.3 Consume a qualified rule: its prelude up to a {} block; without one it is
        // dropped.
        Rule rule;
        for (; at < values.size(); ++at) {
            if (values[at].IsBlock(TokenType::LeftBrace)) {
                rule.hasBlock = true;
                rule.block = values[at].children;
                ++at;
                break;
            }
            rule.prelude.push_back(values[at]);
        }
        if (rule.hasBlock) {
            rules.push_back(std::move(rule));
        }
    }
    return rules;
}

std::vector<Rule> ParseStylesheet(std::string_view text) {
    const ComponentValues values = ParseComponentValues(text);
    return ConsumeRules(values, true);
}

std::vector<Rule> ParseRuleList(std::span<const ComponentValue> values) {
    return ConsumeRules(values, false);
}

// 5.4.5 Consume a list of declarations. At-rules in it are passed over; anything else that does
// not start with an ident is dropped up to the next ";".
std::vector<Declaration> ParseDeclarationList(std::span<const ComponentValue> values) {
    std::vector<Declaration> declarations;
    std::size_t at = 0;
    while (at < values.size()) {
        const ComponentValue& value = values[at];
        if (value.Is(TokenType::Whitespace) || value.Is(TokenType::Semicolon)) {
            ++at;
            continue;
        }
        if (value.Is(TokenType::AtKeyword)) {
            (void)ConsumeAtRule(values, at);
            continue;
        }
        const std::size_t start = at;
        while (at < values.size() && !values[at].Is(TokenType::Semicolon)) {
            ++at;
        }
        if (value.Is(TokenType::Ident)) {
            Declaration declaration;
            if (ConsumeDeclaration(values.subspan(start, at - start), declaration)) {
                declarations.push_back(std::move(declaration));
            }
        }
    }
    return declarations;
}

std::vector<BlockItem> ParseBlockContents(std::span<const ComponentValue> values) {
    std::vector<BlockItem> items;
    const auto declarations = [&items]() -> std::vector<Declaration>& {
        if (items.empty() || items.back().kind != BlockItem::Kind::Declarations) {
            items.emplace_back();
        }
        return items.back().declarations;
    };
    std::size_t at = 0;
    while (at < values.size()) {
        const ComponentValue& value = values[at];
        if (value.Is(TokenType::Whitespace) || value.Is(TokenType::Semicolon)) {
            ++at;
            continue;
        }
        if (value.Is(TokenType::AtKeyword)) {
            BlockItem item;
            item.kind = BlockItem::Kind::Rule;
            item.rule = ConsumeAtRule(values, at);
            items.push_back(std::move(item));
            continue;
        }
        const std::size_t start = at;
        std::size_t block = values.size();
        while (at < values.size() && !values[at].Is(TokenType::Semicolon)) {
            if (block == values.size() && values[at].IsBlock(TokenType::LeftBrace)) {
                block = at;
            }
            ++at;
        }
        const bool custom = value.Is(TokenType::Ident) && value.token.value.starts_with("--");
        if (block != values.size() && !custom) {
            // A declaration cannot hold a {} block: this is a nested style rule, up to and
            // including the block, and what follows it is read afresh.
            BlockItem item;
            item.kind = BlockItem::Kind::Rule;
            item.rule.prelude.assign(values.begin() + static_cast<std::ptrdiff_t>(start),
                                     values.begin() + static_cast<std::ptrdiff_t>(block));
            item.rule.hasBlock = true;
            item.rule.block = values[block].children;
            items.push_back(std::move(item));
            at = block + 1;
            continue;
        }
        if (value.Is(TokenType::Ident)) {
            Declaration declaration;
            if (ConsumeDeclaration(values.subspan(start, at - start), declaration)) {
                declarations().push_back(std::move(declaration));
            }
        }
    }
    return items;
}

std::vector<Declaration> ParseDeclarationList(std::string_view text) {
    const ComponentValues values = ParseComponentValues(text);
    return ParseDeclarationList(values);
}

std::string Serialize(std::span<const ComponentValue> values) {
    std::string text;
    for (const ComponentValue& value : values) {
        const Token& token = value.token;
        switch (token.type) {
        case TokenType::Ident:
            text += token.value;
            break;
        case TokenType::Function:
            text += token.value + "(";
            break;
        case TokenType::AtKeyword:
            text += "@" + token.value;
            break;
        case TokenType::Hash:
            text += "#" + token.value;
            break;
        case TokenType::String:
        case TokenType::BadString:
            text += "\"" + token.value + "\"";
            break;
        case TokenType::Url:
        case TokenType::BadUrl:
            text += "url(" + token.value + ")";
            break;
        case TokenType::Delim:
            text += token.value;
            break;
        case TokenType::Number:
        case TokenType::Percentage:
        case TokenType::Dimension: {
            std::string number = std::to_string(token.number);
            if (number.find('.') != std::string::npos) {
                while (number.back() == '0') {
                    number.pop_back();
                }
                if (number.back() == '.') {
                    number.pop_back();
                }
            }
            text += number;
            text += token.type == TokenType::Percentage ? "%" : token.value;
            break;
        }
        case TokenType::Whitespace:
            text += " ";
            break;
        case TokenType::Cdo:
            text += "<!--";
            break;
        case TokenType::Cdc:
            text += "-->";
            break;
        case TokenType::Colon:
            text += ":";
            break;
        case TokenType::Semicolon:
            text += ";";
            break;
        case TokenType::Comma:
            text += ",";
            break;
        case TokenType::LeftBracket:
            text += "[";
            break;
        case TokenType::LeftParen:
            text += "(";
            break;
        case TokenType::LeftBrace:
            text += "{";
            break;
        default:
            break;
        }
        if (value.kind != ComponentValue::Kind::Token) {
            text += Serialize(value.children);
            text += value.kind == ComponentValue::Kind::Function ? ")"
                    : value.token.type == TokenType::LeftBrace   ? "}"
                    : value.token.type == TokenType::LeftBracket ? "]"
                                                                 : ")";
        }
    }
    return text;
}

} // namespace tintory::css
