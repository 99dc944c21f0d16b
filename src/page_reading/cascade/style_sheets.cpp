// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/cascade/style_sheets.h"
#include "text/ascii_text.h"

#include "page_reading/cascade/conditions.h"
#include "page_reading/cascade/property_values.h"
#include "page_reading/html/encodings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace tintory::page_reading {
namespace {

using ascii::Lowered;

using css::ComponentValue;

bool IsBlank(char32_t c) {
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

// The encoding a sheet file's bytes are read in, as browsers determine it (CSS Syntax 3, 3.2):
// a byte order mark; else the label of an @charset rule the bytes begin with, written exactly
// as `@charset "label";` (a UTF-16 label reads as UTF-8); else the encoding of what refers to
// the sheet (the page of a <link>, the sheet of an @import); else UTF-8. DeclaredSheetEncoding:
// the first two steps alone.
std::optional<std::string_view> DeclaredSheetEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return "utf-8";
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return "utf-16le";
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return "utf-16be";
    }
    constexpr std::string_view kCharset = "@charset \"";
    if (!bytes.starts_with(kCharset)) {
        return std::nullopt;
    }
    const std::string_view head = bytes.substr(0, 1024);
    const std::size_t quote = head.find('"', kCharset.size());
    if (quote == std::string_view::npos || quote + 1 == head.size() || head[quote + 1] != ';') {
        return std::nullopt;
    }
    const std::string_view encoding =
        html::EncodingOfLabel(head.substr(kCharset.size(), quote - kCharset.size()));
    if (encoding == "utf-16le" || encoding == "utf-16be") {
        return "utf-8";
    }
    if (encoding.empty()) {
        return std::nullopt;
    }
    return encoding;
}

std::string_view SheetEncoding(std::string_view bytes, std::string_view referring) {
    return DeclaredSheetEncoding(bytes).value_or(referring.empty() ? "utf-8" : referring);
}

// A sheet file's text in UTF-8, read in the encoding (SheetEncoding), the byte order mark left
// out, CR LF and lone CR as LF.
std::string DecodedSheet(std::string_view bytes, std::string_view encoding) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        bytes.remove_prefix(2);
    }
    const std::u32string text = html::DecodeAs(encoding, bytes);
    std::u32string normalised;
    normalised.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            normalised += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            normalised += '\n';
        }
    }
    return html::Utf8(normalised);
}

// The attribute's value as the HTML standard compares keywords: ASCII lower case, blanks around
// it taken off.
std::string Keyword(const std::u32string* value) {
    if (value == nullptr) {
        return {};
    }
    std::u32string_view text(*value);
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return Lowered(html::Utf8(text));
}

bool HasToken(const std::u32string* value, std::string_view wanted) {
    const std::string list = Keyword(value);
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find_first_of(" \t\n\f\r", start);
        if (end == std::string::npos) {
            end = list.size();
        }
        if (list.substr(start, end - start) == wanted) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The URL standard's path handling for a file URL: "." and ".." segments resolved, backslashes
// taken as slashes.
std::string NormalisedPath(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    bool trailing = false;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string segment = path.substr(start, end - start);
        const std::string lower = Lowered(segment);
        trailing = false;
        if (segment.empty()) {
            // "a//b" keeps its empty segment, as a URL path does.
            if (end != path.size() && start != 0) {
                segments.emplace_back();
            }
        } else if (lower == "." || lower == "%2e") {
            trailing = true;
        } else if (lower == ".." || lower == ".%2e" || lower == "%2e." || lower == "%2e%2e") {
            if (!segments.empty()) {
                segments.pop_back();
            }
            trailing = true;
        } else {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& segment : segments) {
        out += "/" + segment;
    }
    if (out.empty() || trailing) {
        out += "/";
    }
    return out;
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && ascii::IsHexDigit(text[i + 1]) &&
            ascii::IsHexDigit(text[i + 2])) {
            out +=
                static_cast<char>(ascii::HexValue(text[i + 1]) * 16 + ascii::HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Whether an address begins with a scheme ("file:", "http:"), past the blanks a URL parser
// drops.
bool HasScheme(std::string_view address) {
    while (!address.empty() && static_cast<unsigned char>(address.front()) <= 0x20) {
        address.remove_prefix(1);
    }
    std::size_t at = 0;
    while (at < address.size() &&
           (std::isalnum(static_cast<unsigned char>(address[at])) != 0 || address[at] == '+' ||
            address[at] == '-' || address[at] == '.')) {
        ++at;
    }
    return at > 0 && at < address.size() && address[at] == ':' &&
           std::isalpha(static_cast<unsigned char>(address[0])) != 0;
}

constexpr std::size_t kDeepestNesting = 32;

bool IsNestingSelector(const ComponentValue& value) {
    return value.Is(CssTokenKind::Delim) && value.token.value == "&";
}

bool HoldsNestingSelector(std::span<const ComponentValue> values) {
    return std::any_of(values.begin(), values.end(), [](const ComponentValue& value) {
        return IsNestingSelector(value) ||
               (value.kind != ComponentValue::Kind::Token && HoldsNestingSelector(value.children));
    });
}

// CSS Nesting 1, 3: a nested rule's selectors, each relative to the parent as if "& " began it
// when it holds no "&" of its own. "&" stays as written: the selector parser matches it as
// :is(parent) by reference, so that "& &" nested many levels does not double at each level.
css::ComponentValues NestedPrelude(std::span<const ComponentValue> nested) {
    css::ComponentValues out;
    for (const std::span<const ComponentValue> part : css::SplitAtCommas(nested)) {
        if (!out.empty()) {
            ComponentValue comma;
            comma.token.kind = CssTokenKind::Comma;
            out.push_back(std::move(comma));
        }
        const std::span<const ComponentValue> trimmed = css::Trimmed(part);
        if (!HoldsNestingSelector(trimmed)) {
            ComponentValue nesting;
            nesting.token.kind = CssTokenKind::Delim;
            nesting.token.value = "&";
            ComponentValue blank;
            blank.token.kind = CssTokenKind::Whitespace;
            out.push_back(std::move(nesting));
            out.push_back(std::move(blank));
        }
        out.insert(out.end(), trimmed.begin(), trimmed.end());
    }
    return out;
}

// Cascade 5, 6.4 layers: a tree of named and anonymous layers in the order they first appear.
class Layers {
public:
    Layers() : nodes_(1) {}

    std::size_t Child(std::size_t parent, const std::string& name) {
        if (!name.empty()) {
            for (const std::size_t child : nodes_[parent].children) {
                if (nodes_[child].name == name) {
                    return child;
                }
            }
        }
        nodes_.push_back({name, {}, parent});
        const std::size_t child = nodes_.size() - 1;
        nodes_[parent].children.push_back(child);
        return child;
    }

    // "a.b.c" under parent; an empty name: a new anonymous layer.
    std::size_t Path(std::size_t parent, std::span<const ComponentValue> name) {
        std::string segment;
        std::size_t layer = parent;
        for (const ComponentValue& value : css::Trimmed(name)) {
            if (value.Is(CssTokenKind::Ident)) {
                segment += value.token.value;
            } else if (value.Is(CssTokenKind::Delim) && value.token.value == ".") {
                layer = Child(layer, segment);
                segment.clear();
            } else {
                return Child(parent, {}); // not a layer name: a layer of its own
            }
        }
        return Child(layer, segment);
    }

    // Each layer's full name ("a.b"), as a rule added to it would name it; empty for the
    // unlayered styles and for a layer in an anonymous one.
    std::vector<std::string> Names() const {
        std::vector<std::string> names(nodes_.size());
        for (std::size_t node = 1; node < nodes_.size(); ++node) {
            std::string name;
            for (std::size_t at = node; at != 0; at = nodes_[at].parent) {
                if (nodes_[at].name.empty()) {
                    name.clear();
                    break;
                }
                name = nodes_[at].name + (name.empty() ? "" : "." + name);
            }
            names[node] = name;
        }
        return names;
    }

    // Sublayers before their parent's own styles; the unlayered styles (the root) last.
    std::vector<std::size_t> Ranks() const {
        std::vector<std::size_t> ranks(nodes_.size());
        std::size_t next = 0;
        PostOrder(0, ranks, next);
        return ranks;
    }

private:
    struct Node {
        std::string name;
        std::vector<std::size_t> children;
        std::size_t parent = 0;
    };
    void PostOrder(std::size_t node, std::vector<std::size_t>& ranks, std::size_t& next) const {
        for (const std::size_t child : nodes_[node].children) {
            PostOrder(child, ranks, next);
        }
        ranks[node] = next++;
    }
    std::vector<Node> nodes_;
};

// The colour schemes of the browser a media query list holds in.
unsigned MediaSchemes(std::span<const ComponentValue> list) {
    return (MediaQueryListMatches(list, ColourScheme::Light) ? kLightScheme : 0) |
           (MediaQueryListMatches(list, ColourScheme::Dark) ? kDarkScheme : 0);
}

class Gatherer {
public:
    Gatherer(const PageSource& source, GatheredSheets& out, bool quirks, std::string pageEncoding)
        : source_(source), out_(out), quirks_(quirks), pageEncoding_(std::move(pageEncoding)),
          encoding_(pageEncoding_) {}

    // A sheet's text at depth (0: in the page), inside layer, read from the file at path (empty
    // for a <style>).
    void Sheet(std::string_view text, const std::string& folder, std::size_t depth,
               std::size_t layer) {
        const std::vector<css::Rule> rules = css::ParseStylesheet(text);
        bool importsAllowed = true;
        for (const css::Rule& rule : rules) {
            const std::string name = rule.atRule ? Lowered(rule.name) : "";
            if (rule.atRule && name == "import") {
                if (importsAllowed) {
                    Import(rule, folder, depth, layer);
                }
                continue;
            }
            if (rule.atRule && (name == "charset" || (name == "layer" && !rule.hasBlock))) {
                if (name == "layer") {
                    LayerStatement(rule, layer);
                }
                continue;
            }
            importsAllowed = false;
            Rule(rule, layer);
        }
    }

    // A linked sheet, or one an @import names; depth counts the sheets along the chain.
    // The reason relative addresses of the page are not read: its base is a network address.
    void SetBaseFailure(std::optional<std::string> failure) { baseFailure_ = std::move(failure); }

    // referring: the encoding the sheet falls back to, where not that of the sheet being read
    // (or the page's).
    void Linked(std::string_view address, const std::string& folder, std::size_t depth,
                std::size_t layer, bool fromThePage = false, std::string_view referring = {}) {
        const std::string written(address);
        if (fromThePage && baseFailure_ && !HasScheme(address)) {
            Skip(written, *baseFailure_);
            return;
        }
        const ResolvedAddress resolved = ResolveSheetAddress(address, folder);
        if (resolved.failure) {
            Skip(written, *resolved.failure);
            return;
        }
        if (depth > kMaxImportDepth) {
            Skip(written, "it is imported deeper than 8 sheets");
            return;
        }
        if (std::find(chain_.begin(), chain_.end(), resolved.path) != chain_.end()) {
            Skip(written, "it imports itself");
            return;
        }
        if (source_.files == nullptr) {
            Skip(written, "linked files are not read here");
            return;
        }
        if (source_.cancelled != nullptr && *source_.cancelled) {
            return;
        }
        // Each file is read once however often the page imports it.
        auto [cached, unread] = files_.try_emplace(resolved.path);
        if (unread) {
            SheetFile file = source_.files->Read(resolved.path, kMaxSheetBytes);
            if (!file.failure && file.bytes.size() > kMaxSheetBytes) {
                file.failure = "it is over 16 MiB";
            }
            cached->second = std::move(file);
        }
        const SheetFile& file = cached->second;
        if (file.failure) {
            Skip(written, *file.failure);
            return;
        }
        // The encoding depends on what refers to the sheet, so one file may read as two texts.
        const std::string encoding(
            SheetEncoding(file.bytes, referring.empty() ? encoding_ : referring));
        // The same sheet again at the same place in the layers: its rules are those it gave
        // before, which now come later in the order of appearance. Only the last of identical
        // rules can win, so moving them is the same as adding them again.
        const ExpansionKey key{resolved.path, encoding, layer, depth, schemes_};
        if (const auto before = expansions_.find(key); before != expansions_.end()) {
            Reorder(before->second);
            return;
        }
        auto [decoded, undecoded] = texts_.try_emplace({resolved.path, encoding});
        if (undecoded) {
            decoded->second = DecodedSheet(file.bytes, encoding);
        }
        const std::string& text = decoded->second;
        if (parsed_ + text.size() > kMaxSheetsBytes) {
            Skip(written, "the page's sheets are over 64 MiB together");
            return;
        }
        parsed_ += text.size();
        Read(FileNameOf(resolved.path));
        chain_.push_back(resolved.path);
        const std::size_t slash = resolved.path.find_last_of('/');
        const std::size_t outer = sheet_;
        sheet_ = Origin({kNoSheet, resolved.path});
        const std::string outerEncoding = std::exchange(encoding_, encoding);
        const std::size_t first = out_.rules.size();
        Sheet(text, resolved.path.substr(0, slash == std::string::npos ? 0 : slash), depth, layer);
        expansions_[key] = {first, out_.rules.size(), order_};
        encoding_ = outerEncoding;
        sheet_ = outer;
        chain_.pop_back();
    }

    void Given(const std::string& bytes, const std::string& name, const std::string& folder) {
        if (bytes.size() > kMaxSheetBytes) {
            Skip(name, "it is over 16 MiB");
            return;
        }
        parsed_ += bytes.size();
        Read(name);
        chain_.push_back(folder + "/" + name);
        sheet_ = Origin({kNoSheet, folder + "/" + name});
        // A sheet opened on its own has nothing that refers to it: without a byte order mark
        // or @charset, it reads as UTF-8 where it is valid UTF-8, else as windows-1252.
        if (const std::optional<std::string_view> declared = DeclaredSheetEncoding(bytes)) {
            encoding_ = *declared;
        } else {
            const bool utf8 = html::Utf8(html::DecodeAs("utf-8", bytes)) == bytes;
            encoding_ = utf8 ? "utf-8" : "windows-1252";
        }
        Sheet(DecodedSheet(bytes, encoding_), folder, 1, 0);
        encoding_ = pageEncoding_;
        sheet_ = kNoSheet;
        chain_.pop_back();
    }

    // A <style> element's sheet.
    void StyleElement(std::size_t element, std::string_view text, const std::string& folder) {
        sheet_ = Origin({element, {}});
        Sheet(text, folder, 0, 0);
        sheet_ = kNoSheet;
    }

    // The colour schemes the sheets to come apply in: those of a <style> or <link> element's
    // media.
    void Within(unsigned schemes) { schemes_ = schemes; }

    // The colour schemes of the rules so far that a media query list holds in.
    unsigned Narrowed(std::span<const ComponentValue> list) {
        const unsigned holds = MediaSchemes(list);
        if (holds != 0 && holds != kBothSchemes) {
            out_.schemeDependent = true;
        }
        return schemes_ & holds;
    }

    void Finish() {
        out_.layerRanks = layers_.Ranks();
        out_.layerNames = layers_.Names();
    }

private:
    std::size_t Origin(SheetOrigin origin) {
        out_.origins.push_back(std::move(origin));
        return out_.origins.size() - 1;
    }

    struct ExpansionKey {
        std::string path;
        std::string encoding;
        std::size_t layer = 0;
        std::size_t depth = 0;
        unsigned schemes = kBothSchemes;
        auto operator<=>(const ExpansionKey&) const = default;
    };
    struct Expansion {
        std::size_t first = 0; // the rules it added, by index
        std::size_t end = 0;
        std::size_t placedUntil = 0; // the next order after its rules when they were placed
    };

    // A name as the status line shows it: at most kLongestSheetName characters.
    static std::string Shown(const std::string& name) {
        if (name.size() <= kLongestSheetName) {
            return name;
        }
        std::size_t cut = kLongestSheetName;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut; // not inside a character
        }
        return name.substr(0, cut) + "\u2026";
    }

    void Skip(const std::string& name, const std::string& reason) {
        const SkippedSheet sheet{Shown(name), reason};
        if (!skippedSeen_.insert({sheet.name, sheet.reason}).second) {
            return;
        }
        if (out_.skipped.size() < kMostNamedSheets) {
            out_.skipped.push_back(sheet);
        } else {
            ++out_.moreSkipped;
        }
    }

    void Read(const std::string& name) {
        if (!readSeen_.insert(name).second) {
            return;
        }
        if (out_.read.size() < kMostNamedSheets) {
            out_.read.push_back(Shown(name));
        } else {
            ++out_.moreRead;
        }
    }

    // The rules of an expansion, moved after every rule so far in their own order.
    void Reorder(Expansion& expansion) {
        if (expansion.placedUntil == order_) {
            return; // nothing came after them: they are the last already
        }
        std::vector<std::size_t> rules(expansion.end - expansion.first);
        for (std::size_t i = 0; i < rules.size(); ++i) {
            rules[i] = expansion.first + i;
        }
        std::sort(rules.begin(), rules.end(), [this](std::size_t a, std::size_t b) {
            return out_.rules[a].order < out_.rules[b].order;
        });
        for (const std::size_t rule : rules) {
            out_.rules[rule].order = order_++;
        }
        expansion.placedUntil = order_;
    }

    void LayerStatement(const css::Rule& rule, std::size_t layer) {
        for (const std::span<const ComponentValue> name : css::SplitAtCommas(rule.prelude)) {
            if (!css::Trimmed(name).empty()) {
                layers_.Path(layer, name);
            }
        }
    }

    // CSS Cascade 5, 6.1 @import: the address, then layer or layer(), supports(), and media.
    void Import(const css::Rule& rule, const std::string& folder, std::size_t depth,
                std::size_t layer) {
        const std::span<const ComponentValue> prelude = css::Trimmed(rule.prelude);
        if (prelude.empty()) {
            return;
        }
        std::string address;
        const ComponentValue& first = prelude[0];
        if (first.Is(CssTokenKind::String) || first.Is(CssTokenKind::Url)) {
            address = first.token.value;
        } else if (first.kind == ComponentValue::Kind::Function &&
                   Lowered(first.token.value) == "url") {
            const std::span<const ComponentValue> inside = css::Trimmed(first.children);
            if (inside.size() != 1 || !inside[0].Is(CssTokenKind::String)) {
                return;
            }
            address = inside[0].token.value;
        } else {
            return;
        }
        std::size_t at = 1;
        const auto skipSpace = [&] {
            while (at < prelude.size() && prelude[at].Is(CssTokenKind::Whitespace)) {
                ++at;
            }
        };
        skipSpace();
        std::size_t importLayer = layer;
        if (at < prelude.size() && prelude[at].Is(CssTokenKind::Ident) &&
            Lowered(prelude[at].token.value) == "layer") {
            importLayer = layers_.Child(layer, {});
            ++at;
        } else if (at < prelude.size() && prelude[at].kind == ComponentValue::Kind::Function &&
                   Lowered(prelude[at].token.value) == "layer") {
            if (css::Trimmed(prelude[at].children).empty()) {
                return;
            }
            importLayer = layers_.Path(layer, prelude[at].children);
            ++at;
        }
        skipSpace();
        if (at < prelude.size() && prelude[at].kind == ComponentValue::Kind::Function &&
            Lowered(prelude[at].token.value) == "supports") {
            const std::span<const ComponentValue> condition = prelude[at].children;
            const std::span<const ComponentValue> trimmed = css::Trimmed(condition);
            // supports(display: grid) is a declaration without its parentheses.
            ComponentValue wrapped;
            wrapped.kind = ComponentValue::Kind::Block;
            wrapped.token.kind = CssTokenKind::OpenParen;
            wrapped.children.assign(trimmed.begin(), trimmed.end());
            if (!SupportsConditionHolds(condition) &&
                !SupportsConditionHolds(std::span<const ComponentValue>(&wrapped, 1))) {
                return;
            }
            ++at;
        }
        const unsigned schemes = Narrowed(prelude.subspan(at));
        if (schemes == 0) {
            return;
        }
        const unsigned outer = std::exchange(schemes_, schemes);
        Linked(address, folder, depth + 1, importLayer, depth == 0);
        schemes_ = outer;
    }

    // A style rule and the rules nested in it (CSS Nesting 1), each run of declarations a rule
    // of its own in the order they stand.
    void StyleRuleOf(const std::shared_ptr<const std::vector<selectors::ComplexSelector>>& list,
                     std::span<const ComponentValue> block, std::size_t layer, std::size_t depth) {
        if (depth > kDeepestNesting) {
            out_.nestingTooDeep = true;
            return;
        }
        for (const css::BlockItem& item : css::ParseBlockContents(block)) {
            if (item.kind == css::BlockItem::Kind::Declarations) {
                StyleRule style;
                style.selectors = *list;
                style.declarations = DeclaredValues(item.declarations, source_.readColour, quirks_);
                style.layer = layer;
                style.order = order_;
                style.sheet = sheet_;
                style.schemes = schemes_;
                if (depth == 0 && selectorTexts_ != nullptr) {
                    style.selectorTexts = *selectorTexts_;
                }
                for (Declared& declared : style.declarations) {
                    declared.sheet = sheet_;
                    declared.rule = out_.rules.size(); // its index, which a reordering keeps
                    out_.schemeDependent =
                        out_.schemeDependent || declared.property == Property::ColorScheme;
                }
                if (!style.declarations.empty()) {
                    ++order_;
                    out_.rules.push_back(std::move(style));
                }
            } else if (!item.rule.atRule) {
                if (auto nested =
                        selectors::ParseSelectorList(NestedPrelude(item.rule.prelude), list)) {
                    StyleRuleOf(std::make_shared<const std::vector<selectors::ComplexSelector>>(
                                    std::move(*nested)),
                                item.rule.block, layer, depth + 1);
                }
            } else {
                unsigned schemes = schemes_;
                if (const std::optional<std::size_t> inner =
                        GroupLayer(item.rule, layer, schemes)) {
                    const unsigned outer = std::exchange(schemes_, schemes);
                    StyleRuleOf(list, item.rule.block, *inner, depth + 1);
                    schemes_ = outer;
                }
            }
        }
    }

    // The layer a grouping rule's content belongs to, or nothing when its condition fails or it
    // is not one whose content applies.
    // Its colour schemes are those of the rules around it that its condition holds in.
    std::optional<std::size_t> GroupLayer(const css::Rule& rule, std::size_t layer,
                                          unsigned& schemes) {
        const std::string name = Lowered(rule.name);
        schemes = schemes_;
        if (!rule.hasBlock) {
            return std::nullopt;
        }
        if (name == "media") {
            schemes = Narrowed(rule.prelude);
            return schemes != 0 ? std::optional(layer) : std::nullopt;
        }
        if (name == "supports") {
            return SupportsConditionHolds(rule.prelude) ? std::optional(layer) : std::nullopt;
        }
        if (name == "layer") {
            const std::vector<std::span<const ComponentValue>> names =
                css::SplitAtCommas(rule.prelude);
            if (names.size() != 1) {
                return std::nullopt;
            }
            return css::Trimmed(names[0]).empty() ? layers_.Child(layer, {})
                                                  : layers_.Path(layer, names[0]);
        }
        return std::nullopt; // @font-face, @keyframes, @page, @container, ...
    }

    void Rule(const css::Rule& rule, std::size_t layer) {
        if (!rule.atRule) {
            if (auto list = selectors::ParseSelectorList(rule.prelude)) {
                std::vector<std::string> texts;
                for (const std::span<const ComponentValue> part :
                     css::SplitAtCommas(rule.prelude)) {
                    texts.push_back(css::Serialize(css::Trimmed(part)));
                }
                selectorTexts_ = &texts;
                StyleRuleOf(std::make_shared<const std::vector<selectors::ComplexSelector>>(
                                std::move(*list)),
                            rule.block, layer, 0);
                selectorTexts_ = nullptr;
            }
            return;
        }
        const std::string name = Lowered(rule.name);
        if (!rule.hasBlock) {
            if (name == "layer") {
                LayerStatement(rule, layer);
            }
            return;
        }
        unsigned schemes = schemes_;
        const std::optional<std::size_t> inner = GroupLayer(rule, layer, schemes);
        if (!inner) {
            return;
        }
        const unsigned outer = std::exchange(schemes_, schemes);
        for (const css::Rule& child : css::ParseRuleList(rule.block)) {
            if (child.atRule && Lowered(child.name) == "import") {
                continue;
            }
            Rule(child, *inner);
        }
        schemes_ = outer;
    }

    const PageSource& source_;
    GatheredSheets& out_;
    bool quirks_ = false; // the page is in quirks mode
    Layers layers_;
    std::vector<std::string> chain_;
    std::size_t parsed_ = 0;
    std::size_t order_ = 0;
    std::optional<std::string> baseFailure_;
    std::map<std::string, SheetFile> files_;
    // Each file's text, by its path and the encoding it was read in.
    std::map<std::pair<std::string, std::string>, std::string> texts_;
    std::string pageEncoding_; // the page's, which its <link>s and <style>s refer from
    std::string encoding_;     // that of the sheet being read, which its @imports refer from
    std::map<ExpansionKey, Expansion> expansions_;
    std::set<std::pair<std::string, std::string>> skippedSeen_;
    std::set<std::string> readSeen_;
    std::size_t sheet_ = kNoSheet; // the sheet being read, in out_.origins
    unsigned schemes_ = kBothSchemes;
    // The selectors of the top-level rule being read, as written, one a selector of its list.
    const std::vector<std::string>* selectorTexts_ = nullptr;
};

// The HTML standard, 4.2.4 and 4.2.6: a link that is a style sheet of the page, and a style
// element's sheet; both with a type the browser reads and media that match this screen, in the
// colour schemes given.
const std::u32string* MediaAttribute(const html::Element& element) {
    return element.AttributeValue("media");
}

bool CssType(const html::Element& element) {
    const std::u32string* type = element.AttributeValue("type");
    const std::string keyword = Keyword(type);
    return type == nullptr || keyword.empty() || keyword == "text/css";
}

} // namespace

std::vector<Declared> DeclaredValues(std::span<const ComponentValue> block,
                                     const ColourReader& readColour, bool quirks) {
    return DeclaredValues(css::ParseDeclarationList(block), readColour, quirks);
}

std::vector<Declared> DeclaredValues(std::vector<css::Declaration> declarations,
                                     const ColourReader& readColour, bool quirks) {
    std::vector<Declared> declared;
    for (css::Declaration& declaration : declarations) {
        Declared value;
        value.important = declaration.important;
        value.valueBegin = declaration.valueBegin;
        value.valueEnd = declaration.valueEnd;
        if (!VarsWellFormed(declaration.value)) {
            continue;
        }
        if (declaration.name.starts_with("--")) {
            value.property = Property::Custom;
            value.name = declaration.name;
            value.value = std::move(declaration.value);
            declared.push_back(std::move(value));
            continue;
        }
        const std::string name = Lowered(declaration.name);
        // "all" takes only a CSS-wide keyword (or var()), and sets every property read here to
        // it; custom properties are not among those it sets.
        if (name == "all") {
            if (WideKeywordOf(declaration.value) == WideKeyword::None &&
                !HoldsVar(declaration.value)) {
                continue;
            }
            for (const Property property :
                 {Property::Color, Property::BackgroundColor, Property::TextDecorationLine,
                  Property::FontWeight, Property::ColorScheme}) {
                Declared each;
                each.important = declaration.important;
                each.property = property;
                each.value = declaration.value;
                declared.push_back(std::move(each));
            }
            continue;
        }
        static const std::pair<std::string_view, std::pair<Property, bool>> kProperties[] = {
            {"color", {Property::Color, false}},
            {"background-color", {Property::BackgroundColor, false}},
            {"background", {Property::BackgroundColor, true}},
            {"text-decoration-line", {Property::TextDecorationLine, false}},
            {"text-decoration", {Property::TextDecorationLine, true}},
            {"font-weight", {Property::FontWeight, false}},
            {"font", {Property::FontWeight, true}},
            {"color-scheme", {Property::ColorScheme, false}},
        };
        const auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                        [&](const auto& entry) { return entry.first == name; });
        if (known == std::end(kProperties)) {
            continue;
        }
        value.property = known->second.first;
        value.fromShorthand = known->second.second;
        value.value = std::move(declaration.value);
        // A value without var() is checked now: an invalid one is dropped, as a browser drops
        // it, so an earlier declaration stands.
        if (!HoldsVar(value.value) && WideKeywordOf(value.value) == WideKeyword::None) {
            bool valid = false;
            switch (value.property) {
            case Property::Color:
            case Property::BackgroundColor:
                valid = value.fromShorthand
                            ? BackgroundShorthandColour(value.value, readColour).has_value()
                            : ColourValue(value.value, readColour).has_value();
                if (!valid && quirks && !value.fromShorthand) {
                    value.presetColour = QuirkyHexColour(value.value, readColour);
                    valid = value.presetColour.has_value();
                }
                break;
            case Property::TextDecorationLine:
                valid = DecorationLines(value.value, value.fromShorthand, readColour).has_value();
                break;
            case Property::FontWeight:
                valid = FontWeightValue(value.value, value.fromShorthand).has_value();
                break;
            case Property::ColorScheme:
                valid = ColourSchemes(value.value).has_value();
                break;
            case Property::Custom:
                valid = true;
                break;
            }
            if (!valid) {
                continue;
            }
        }
        declared.push_back(std::move(value));
    }
    return declared;
}

ResolvedAddress ResolveSheetAddress(std::string_view address, const std::string& folder) {
    // The URL standard's parser first strips leading and trailing C0 controls and spaces, and
    // removes tabs and newlines anywhere.
    std::string url;
    for (const char c : address) {
        if (c != '\t' && c != '\n' && c != '\r') {
            url += c;
        }
    }
    while (!url.empty() && static_cast<unsigned char>(url.front()) <= 0x20) {
        url.erase(url.begin());
    }
    while (!url.empty() && static_cast<unsigned char>(url.back()) <= 0x20) {
        url.pop_back();
    }
    std::replace(url.begin(), url.end(), '\\', '/');
    if (url.empty()) {
        return {{}, "it names no file"};
    }
    const std::size_t end = url.find_first_of("?#");
    std::string rest = url.substr(0, end);
    // A scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
    std::size_t colon = 0;
    while (colon < rest.size() &&
           (std::isalnum(static_cast<unsigned char>(rest[colon])) != 0 || rest[colon] == '+' ||
            rest[colon] == '-' || rest[colon] == '.')) {
        ++colon;
    }
    const bool hasScheme = colon > 0 && colon < rest.size() && rest[colon] == ':' &&
                           std::isalpha(static_cast<unsigned char>(rest[0])) != 0;
    std::string path;
    if (hasScheme) {
        const std::string scheme = Lowered(rest.substr(0, colon));
        rest = rest.substr(colon + 1);
        if (scheme != "file") {
            if (scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "ws" ||
                scheme == "wss") {
                return {{}, "it is a network address, which is not fetched"};
            }
            return {{}, "it is not a local file"};
        }
        if (rest.starts_with("//")) {
            const std::size_t slash = rest.find('/', 2);
            const std::string host =
                Lowered(rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2));
            if (!host.empty() && host != "localhost") {
                return {{}, "it is a file on another computer, which is not fetched"};
            }
            rest = slash == std::string::npos ? "/" : rest.substr(slash);
        }
        path = rest.starts_with("/") ? rest : folder + "/" + rest;
    } else if (rest.starts_with("//")) {
        return {{}, "it is a network address, which is not fetched"};
    } else if (rest.starts_with("/")) {
        path = rest;
    } else {
        path = folder + "/" + rest;
    }
    path = NormalisedPath(path);
    // An escaped slash would make a new segment after the path was normalised, reaching past
    // where the address leads; a browser turns no such address into a file.
    if (Lowered(path).find("%2f") != std::string::npos) {
        return {{}, "it names no file"};
    }
    path = PercentDecoded(path);
    if (path.find('\0') != std::string::npos) {
        return {{}, "it names no file"};
    }
    if (path.ends_with("/")) {
        return {{}, "it is a folder"};
    }
    return {path, std::nullopt};
}

GatheredSheets GatherSheets(const html::Document& document, const PageSource& source,
                            const std::string* givenSheet, const std::string& givenName) {
    GatheredSheets out;
    Gatherer gatherer(source, out, document.quirks, document.encoding);
    if (givenSheet != nullptr) {
        gatherer.Given(*givenSheet, givenName, source.folder);
    }
    // A <base href> moves where relative addresses start, when it names a local folder.
    // One that names no local folder (an http: address) leaves relative addresses on the network,
    // where they are not fetched.
    std::string folder = source.folder;
    std::optional<std::string> baseFailure;
    for (const html::Element& element : document.elements) {
        if (element.name == "base" && !element.inTemplate) {
            if (const std::u32string* href = element.AttributeValue("href")) {
                const ResolvedAddress base = ResolveSheetAddress(html::Utf8(*href) + "x", folder);
                if (!base.failure) {
                    folder = base.path.substr(0, base.path.find_last_of('/'));
                } else if (base.failure->find("network") != std::string::npos ||
                           base.failure->find("another computer") != std::string::npos) {
                    baseFailure = base.failure;
                }
            }
            break;
        }
    }
    gatherer.SetBaseFailure(baseFailure);
    // CSSOM's preferred style sheet set: the first titled sheet that is not an alternate names
    // it, and a sheet of any other title is an alternate the user would have to choose.
    std::optional<std::u32string> preferred;
    const auto chosenSet = [&preferred](const html::Element& element) {
        const std::u32string* title = element.AttributeValue("title");
        if (title == nullptr || title->empty()) {
            return true;
        }
        if (!preferred) {
            preferred = *title;
        }
        return *title == *preferred;
    };
    for (const html::Element& element : document.elements) {
        if (element.inTemplate) {
            continue;
        }
        // The schemes of the element's media, where it has one.
        const auto mediaSchemes = [&gatherer](const html::Element& element) {
            const std::u32string* media = MediaAttribute(element);
            gatherer.Within(kBothSchemes);
            return media == nullptr
                       ? kBothSchemes
                       : gatherer.Narrowed(css::ParseComponentValues(html::Utf8(*media)));
        };
        if (element.name == "style") {
            if (!chosenSet(element) || !CssType(element)) {
                continue;
            }
            const unsigned schemes = mediaSchemes(element);
            if (schemes != 0) {
                gatherer.Within(schemes);
                gatherer.StyleElement(static_cast<std::size_t>(&element - document.elements.data()),
                                      html::Utf8(element.text), folder);
                gatherer.Within(kBothSchemes);
            }
        } else if (element.name == "link" &&
                   HasToken(element.AttributeValue("rel"), "stylesheet") &&
                   !HasToken(element.AttributeValue("rel"), "alternate") &&
                   element.AttributeValue("disabled") == nullptr) {
            const std::u32string* href = element.AttributeValue("href");
            if (!chosenSet(element) || href == nullptr || !CssType(element)) {
                continue;
            }
            const unsigned schemes = mediaSchemes(element);
            if (schemes == 0) {
                continue;
            }
            gatherer.Within(schemes);
            // Chromium still reads a sheet that declares no encoding in the one its <link>'s
            // charset attribute names, where the attribute names one.
            const std::u32string* charset = element.AttributeValue("charset");
            const std::string_view linkEncoding = charset == nullptr
                                                      ? std::string_view{}
                                                      : html::EncodingOfLabel(html::Utf8(*charset));
            gatherer.Linked(html::Utf8(*href), folder, 1, 0, true, linkEncoding);
            gatherer.Within(kBothSchemes);
        }
    }
    gatherer.Finish();
    return out;
}

} // namespace tintory::page_reading
