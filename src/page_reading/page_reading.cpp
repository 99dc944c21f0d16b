// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_reading/page_reading.h"
#include "text/ascii_text.h"

#include "page_reading/cascade/cascade.h"
#include "page_reading/cascade/style_sheets.h"
#include "page_reading/html/html.h"
#include "page_reading/selectors/selectors.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace tintory::page_reading {
namespace {

using ascii::Lowered;
using ascii::OneOf;

constexpr std::size_t kNone = html::Element::kNoElement;

// Where a link stands: in a paragraph, in a list item or table cell, or elsewhere in the body;
// and whether it is in the page's furniture (navigation, header, footer, aside, a heading) or
// outside the body.
struct Placing {
    bool paragraph = false;
    bool itemOrCell = false;
    bool furniture = false;
    bool inBody = false;
};

// The placing of each element in turn, from those of its parent (which comes before it in the
// document's order), so that a long role attribute is read once however many links it holds.
Placing PlacingOf(const html::Document& document, std::size_t at,
                  const std::vector<Placing>& placings) {
    const html::Element& element = document.elements[at];
    Placing placing = element.parent == kNone ? Placing{} : placings[element.parent];
    placing.paragraph = placing.paragraph || element.name == "p";
    placing.itemOrCell = placing.itemOrCell || OneOf(element.name, {"li", "td", "th"});
    placing.inBody = placing.inBody || at == document.body;
    bool furniture = OneOf(
        element.name, {"nav", "header", "footer", "aside", "h1", "h2", "h3", "h4", "h5", "h6"});
    if (const std::u32string* role = element.AttributeValue("role")) {
        const std::string roles = " " + Lowered(html::Utf8(*role)) + " ";
        for (const std::string_view landmark :
             {"navigation", "banner", "contentinfo", "complementary"}) {
            furniture =
                furniture || roles.find(" " + std::string(landmark) + " ") != std::string::npos;
        }
    }
    placing.furniture = placing.furniture || furniture;
    return placing;
}

enum class Leads { Elsewhere, WithinThePage, NoPage };

// Where a link leads: to another page; within this one ("#..."); or to no page at all (mailto:,
// javascript:, tel:).
Leads WhereItLeads(const std::u32string& href) {
    std::string address = Lowered(html::Utf8(href));
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    };
    while (!address.empty() && blank(address.front())) {
        address.erase(address.begin());
    }
    std::erase_if(address, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    if (address.starts_with("mailto:") || address.starts_with("javascript:") ||
        address.starts_with("tel:")) {
        return Leads::NoPage;
    }
    return address.starts_with("#") ? Leads::WithinThePage : Leads::Elsewhere;
}

// The link whose colours the palette takes: the first a[href] in a paragraph of the running
// text, else in a list item or table cell, outside the page's furniture, that leads elsewhere;
// else the first such link even if it leads within the page (but to a page); else the body's
// first a[href].
std::size_t ChooseLink(const html::Document& document) {
    std::array<std::size_t, 5> firsts;
    firsts.fill(kNone);
    std::vector<Placing> placings(document.elements.size());
    for (std::size_t at = 0; at < document.elements.size(); ++at) {
        const html::Element& element = document.elements[at];
        placings[at] = PlacingOf(document, at, placings);
        if (element.name != "a" || element.inTemplate ||
            element.AttributeValue("href") == nullptr) {
            continue;
        }
        const Placing& placing = placings[at];
        if (!placing.inBody) {
            continue;
        }
        const auto offer = [&firsts, at](std::size_t rank) {
            if (firsts[rank] == kNone) {
                firsts[rank] = at;
            }
        };
        offer(4);
        if (placing.furniture || !(placing.paragraph || placing.itemOrCell)) {
            continue;
        }
        const Leads leads = WhereItLeads(*element.AttributeValue("href"));
        if (leads == Leads::NoPage) {
            continue;
        }
        const std::size_t kind = placing.paragraph ? 0 : 1;
        offer(kind + (leads == Leads::Elsewhere ? 0 : 2));
    }
    for (const std::size_t link : firsts) {
        if (link != kNone) {
            return link;
        }
    }
    return kNone;
}

// A page without a link gets one, in a paragraph at the end of its body, so that its link
// colours are those its rules would give a link there.
std::size_t AddLink(html::Document& document) {
    const auto append = [&document](std::size_t parent, std::string name,
                                    std::vector<html::Attribute> attributes) {
        html::Element element;
        element.name = std::move(name);
        element.attributes = std::move(attributes);
        element.parent = parent;
        element.previousSibling = document.elements[parent].lastChild;
        const std::size_t index = document.elements.size();
        document.elements[parent].lastChild = index;
        document.elements.push_back(std::move(element));
        return index;
    };
    const std::size_t paragraph = append(document.body, "p", {});
    return append(paragraph, "a", {{"href", U"page.htm"}});
}

// Where the value the source gave was written, following var() to the custom property (or the
// fallback) that supplied it.
ValueOrigin OriginOf(ValueSource source, const ComputedStyle& style, const GatheredSheets& sheets,
                     const html::Document& document) {
    ValueOrigin origin;
    const Declared* declared = source.declared;
    if (declared == nullptr) {
        return origin;
    }
    const Declared* winner = declared;
    const std::size_t selector = source.selector;
    std::span<const css::ComponentValue> value = declared->value;
    std::size_t begin = declared->valueBegin;
    std::size_t end = declared->valueEnd;
    for (std::size_t step = 0; step < 64; ++step) {
        value = css::Trimmed(value);
        if (value.size() != 1 || value[0].kind != css::ComponentValue::Kind::Function ||
            Lowered(value[0].token.value) != "var") {
            break;
        }
        const std::span<const css::ComponentValue> arguments = value[0].children;
        std::size_t at = 0;
        while (at < arguments.size() && arguments[at].Is(CssTokenKind::Whitespace)) {
            ++at;
        }
        if (at >= arguments.size() || !arguments[at].Is(CssTokenKind::Ident)) {
            break;
        }
        const std::string name = arguments[at].token.value;
        const ValueSource* supplier = nullptr;
        if (style.customSources && style.customs && style.customs->contains(name)) {
            const auto found = style.customSources->find(name);
            if (found != style.customSources->end() && found->second.declared != nullptr) {
                supplier = &found->second;
            }
        }
        if (supplier != nullptr) {
            origin.through.push_back(name);
            declared = supplier->declared;
            value = declared->value;
            begin = declared->valueBegin;
            end = declared->valueEnd;
            continue;
        }
        ++at;
        while (at < arguments.size() && !arguments[at].Is(CssTokenKind::Comma)) {
            ++at;
        }
        if (at >= arguments.size()) {
            break;
        }
        value = css::Trimmed(arguments.subspan(at + 1));
        if (value.empty()) {
            break;
        }
        begin = value.front().token.begin;
        end = value.back().end;
    }
    origin.begin = begin;
    origin.end = end;
    origin.property = declared->property;
    origin.shorthand = declared->fromShorthand;
    origin.important = winner->important;
    if (winner->rule < sheets.rules.size()) {
        const StyleRule& rule = sheets.rules[winner->rule];
        origin.selectors = rule.selectorTexts;
        origin.selector = selector;
        origin.layer = rule.layer;
        if (rule.layer < sheets.layerNames.size()) {
            origin.layerName = sheets.layerNames[rule.layer];
        }
    }
    if (declared != winner && declared->rule < sheets.rules.size()) {
        origin.supplierSelectors = sheets.rules[declared->rule].selectorTexts;
    }
    if (!declared->attribute.empty()) {
        origin.kind = ValueOrigin::Kind::BodyAttribute;
        origin.attribute = declared->attribute;
        origin.pageAt = document.elements[document.body].tokenStart;
    } else if (declared->sheet != kNoSheet) {
        const SheetOrigin& sheet = sheets.origins[declared->sheet];
        if (sheet.element != kNoSheet) {
            origin.kind = ValueOrigin::Kind::StyleElement;
            origin.pageAt = document.elements[sheet.element].textStart;
        } else {
            origin.kind = ValueOrigin::Kind::File;
            origin.path = sheet.path;
        }
    } else if (declared->element != kNoSheet) {
        origin.kind = ValueOrigin::Kind::StyleAttribute;
        origin.pageAt = document.elements[declared->element].tokenStart;
    }
    return origin;
}

// A colour as painted over what lies behind it.
Rgb PaintedOverGround(const Rgb& colour, std::uint8_t alpha, const Rgb& ground) {
    return alpha == 255 ? colour : PaintedOver(colour, alpha, ground);
}

// The page's background as a visitor sees it behind the text. The root's background, or where
// it has none the body's, which stands for it (CSS Backgrounds 3, 2.11.2), is mixed with the
// canvas on its own; a body's background beside the root's is painted over that.
Rgb PageBackground(const ComputedStyle& root, const ComputedStyle& body, const Rgb& canvas) {
    const ComputedStyle* const page = root.background ? &root : &body;
    Rgb ground = canvas;
    if (page->background) {
        ground = page->backgroundAlpha == 255
                     ? *page->background
                     : BlendedOver(*page->background, page->backgroundAlpha, canvas);
    }
    if (page == &root && body.background) {
        ground = PaintedOverGround(*body.background, body.backgroundAlpha, ground);
    }
    return ground;
}

// The body's text over the page's background.
Rgb TextAsSeen(const ComputedStyle& body, const Rgb& ground) {
    return PaintedOverGround(body.color, body.colorAlpha, ground);
}

// The link's text over the backgrounds of the elements between the body and it (its own among
// them) over the page's background; chain runs from the html element down to the link.
Rgb LinkAsSeen(const std::vector<ComputedStyle>& chain, Rgb ground) {
    for (std::size_t at = 2; at < chain.size(); ++at) {
        if (chain[at].background) {
            ground = PaintedOverGround(*chain[at].background, chain[at].backgroundAlpha, ground);
        }
    }
    return PaintedOverGround(chain.back().color, chain.back().colorAlpha, ground);
}

// Whether the page may show otherwise in a browser set to a dark scheme than in one set to a
// light scheme: a rule under a media query on the scheme, a color-scheme declaration, or a
// <meta name="color-scheme">. A page with none of them is read once.
bool MayDifferInDark(const html::Document& document, const GatheredSheets& sheets) {
    if (sheets.schemeDependent) {
        return true;
    }
    for (const html::Element& element : document.elements) {
        if (element.name == "meta") {
            const std::u32string* name = element.AttributeValue("name");
            if (name != nullptr && Lowered(html::Utf8(*name)) == "color-scheme") {
                return true;
            }
        }
        if (const std::u32string* style = element.AttributeValue("style")) {
            if (Lowered(html::Utf8(*style)).find("color-scheme") != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// The colours of a page in a browser that prefers the given scheme, with where they were
// decided; and the hover style, which is the same in both.
struct SchemeReading {
    std::array<Rgb, kTargets.size()> colours{};
    std::array<bool, kTargets.size()> fromDefaults{};
    std::array<ValueOrigin, kTargets.size()> origins;
    HoverDecorations decorations;
    std::string weight;
    ValueOrigin decorationsOrigin;
    ValueOrigin weightOrigin;
    // Where the cascade stopped short of a bound, in this scheme's reading.
    bool substitutionGaveUp = false;
    bool matchingGaveUp = false;
};

SchemeReading ReadIn(ColourScheme preferred, const html::Document& document,
                     const GatheredSheets& sheets, const PageSource& source, std::size_t link,
                     bool withOrigins) {
    SchemeReading reading;
    Cascade cascade(document, sheets, source.readColour, preferred);
    const auto linkStyle = [&](selectors::LinkState state) {
        state.link = link;
        return cascade.Chain(link, state);
    };
    const std::vector<ComputedStyle> atRest = linkStyle({});
    // atRest runs from the html element (0) down to the link; the body is the html element's
    // child on that chain.
    const ComputedStyle& root = atRest.front();
    const ComputedStyle& body = atRest[1];
    const auto set = [&reading](Target target, const Rgb& colour, bool fromPage) {
        reading.colours[TargetIndex(target)] = colour;
        reading.fromDefaults[TargetIndex(target)] = !fromPage;
    };
    // The canvas, in the root's scheme.
    const auto& defaults =
        root.scheme == ColourScheme::Dark ? kBrowserDarkDefaults : kBrowserDefaults;
    const Rgb ground = PageBackground(root, body, defaults[TargetIndex(Target::Background)]);
    set(Target::Text, TextAsSeen(body, ground), body.colorFromPage);
    set(Target::Background, ground,
        body.background ? body.backgroundFromPage : root.background && root.backgroundFromPage);
    set(Target::Link, LinkAsSeen(atRest, ground), atRest.back().colorFromPage);
    std::vector<ComputedStyle> visitedChain = linkStyle({.visited = true});
    ComputedStyle& visited = visitedChain.back();
    // A visited link shows its colour with the alpha of the colour it has unvisited, so that
    // the alpha tells nothing of where the visitor has been.
    const std::uint8_t visitedAlpha = visited.colorAlpha;
    visited.colorAlpha = atRest.back().colorAlpha;
    set(Target::VisitedLink, LinkAsSeen(visitedChain, ground), visited.colorFromPage);
    const std::vector<ComputedStyle> activeChain = linkStyle({.active = true, .focus = true});
    const ComputedStyle& active = activeChain.back();
    set(Target::ActiveLink, LinkAsSeen(activeChain, ground), active.colorFromPage);
    const std::vector<ComputedStyle> hoverChain = linkStyle({.hover = true});
    const ComputedStyle& hover = hoverChain.back();
    set(Target::Hover, LinkAsSeen(hoverChain, ground), hover.colorFromPage);
    if (hover.lines) {
        reading.decorations = *hover.lines;
    }
    if (hover.weightFromPage &&
        std::any_of(kWeights.begin(), kWeights.end(),
                    [&](const WeightInfo& weight) { return weight.text == hover.weight; })) {
        reading.weight = hover.weight;
    }
    if (withOrigins) {
        const auto originOf = [&](const ValueSource& from, const ComputedStyle& style) {
            return OriginOf(from, style, sheets, document);
        };
        reading.origins[TargetIndex(Target::Text)] = originOf(body.colorSource, body);
        reading.origins[TargetIndex(Target::Background)] =
            body.background   ? originOf(body.backgroundSource, body)
            : root.background ? originOf(root.backgroundSource, root)
                              : ValueOrigin{};
        reading.origins[TargetIndex(Target::Link)] =
            originOf(atRest.back().colorSource, atRest.back());
        reading.origins[TargetIndex(Target::VisitedLink)] = originOf(visited.colorSource, visited);
        reading.origins[TargetIndex(Target::ActiveLink)] = originOf(active.colorSource, active);
        reading.origins[TargetIndex(Target::Hover)] = originOf(hover.colorSource, hover);
        // The values that are see-through, which the palette holds as they are seen.
        reading.origins[TargetIndex(Target::Text)].seeThrough = body.colorAlpha != 255;
        reading.origins[TargetIndex(Target::Background)].seeThrough =
            body.background ? body.backgroundAlpha != 255
                            : root.background && root.backgroundAlpha != 255;
        reading.origins[TargetIndex(Target::Link)].seeThrough = atRest.back().colorAlpha != 255;
        reading.origins[TargetIndex(Target::VisitedLink)].seeThrough = visitedAlpha != 255;
        reading.origins[TargetIndex(Target::ActiveLink)].seeThrough = active.colorAlpha != 255;
        reading.origins[TargetIndex(Target::Hover)].seeThrough = hover.colorAlpha != 255;
        reading.decorationsOrigin = originOf(hover.linesSource, hover);
        reading.weightOrigin = originOf(hover.weightSource, hover);
    }
    reading.substitutionGaveUp = cascade.SubstitutionGaveUp();
    reading.matchingGaveUp = cascade.MatchingGaveUp();
    return reading;
}

PageReading Read(html::Document document, const PageSource& source, const std::string* sheet,
                 const std::string& sheetName, PageOrigins* origins = nullptr) {
    PageReading reading;
    const GatheredSheets sheets = GatherSheets(document, source, sheet, sheetName);
    if (source.cancelled != nullptr && *source.cancelled) {
        return reading;
    }
    std::size_t link = ChooseLink(document);
    if (link == kNone) {
        link = AddLink(document);
    }
    const SchemeReading light =
        ReadIn(ColourScheme::Light, document, sheets, source, link, origins != nullptr);
    reading.colours = light.colours;
    reading.fromDefaults = light.fromDefaults;
    reading.decorations = light.decorations;
    reading.weight = light.weight;
    reading.sheetsRead = sheets.read;
    reading.sheetsSkipped = sheets.skipped;
    if (origins != nullptr) {
        origins->colours = light.origins;
        origins->decorations = light.decorationsOrigin;
        origins->weight = light.weightOrigin;
        origins->darkColours = light.origins;
    }
    bool substitutionGaveUp = light.substitutionGaveUp;
    bool matchingGaveUp = light.matchingGaveUp;
    if (MayDifferInDark(document, sheets) && !(source.cancelled != nullptr && *source.cancelled)) {
        const SchemeReading dark =
            ReadIn(ColourScheme::Dark, document, sheets, source, link, origins != nullptr);
        substitutionGaveUp = substitutionGaveUp || dark.substitutionGaveUp;
        matchingGaveUp = matchingGaveUp || dark.matchingGaveUp;
        if (dark.colours != light.colours || dark.fromDefaults != light.fromDefaults) {
            reading.dark = DarkReading{dark.colours, dark.fromDefaults};
            if (origins != nullptr) {
                origins->darkColours = dark.origins;
            }
        }
    }
    reading.moreSheetsRead = sheets.moreRead;
    reading.moreSheetsSkipped = sheets.moreSkipped;
    if (substitutionGaveUp) {
        reading.limits.push_back(ReadingLimit::Substitution);
    }
    if (sheets.nestingTooDeep) {
        reading.limits.push_back(ReadingLimit::Nesting);
    }
    if (matchingGaveUp) {
        reading.limits.push_back(ReadingLimit::RelationalSelectors);
    }
    return reading;
}

std::optional<PageProblem> ProblemOf(std::string_view bytes, const std::u32string& text) {
    if (bytes.size() > kMaxPageBytes) {
        return PageProblem::TooLarge;
    }
    if (text.find(U'\0') != std::u32string::npos) {
        return PageProblem::NotText;
    }
    return std::nullopt;
}

} // namespace

PageReading ReadPage(std::string_view bytes, const PageSource& source) {
    PageOrigins origins;
    return ReadPage(bytes, source, origins);
}

PageReading ReadStyleSheet(std::string_view bytes, std::string_view fileName,
                           const PageSource& source) {
    PageOrigins origins;
    return ReadStyleSheet(bytes, fileName, source, origins);
}

PageReading ReadPage(std::string_view bytes, const PageSource& source, PageOrigins& origins) {
    if (bytes.size() > kMaxPageBytes) {
        PageReading refused;
        refused.problem = PageProblem::TooLarge;
        return refused;
    }
    const std::u32string text = html::DecodeHtmlPage(bytes);
    if (const std::optional<PageProblem> problem = ProblemOf(bytes, text)) {
        PageReading refused;
        refused.problem = problem;
        return refused;
    }
    html::Document document = html::BuildDocument(text);
    document.encoding = html::HtmlPageEncoding(bytes);
    return Read(std::move(document), source, nullptr, {}, &origins);
}

PageReading ReadStyleSheet(std::string_view bytes, std::string_view fileName,
                           const PageSource& source, PageOrigins& origins) {
    const std::u32string text = html::DecodePage(bytes);
    if (const std::optional<PageProblem> problem = ProblemOf(bytes, text)) {
        PageReading refused;
        refused.problem = problem;
        return refused;
    }
    const std::string sheet(bytes);
    return Read(html::BuildDocument(U""), source, &sheet, std::string(fileName), &origins);
}

std::string_view PageProblemText(PageProblem problem) {
    switch (problem) {
    case PageProblem::TooLarge:
        return "it is over 64 MiB (67,108,864 bytes)";
    case PageProblem::NotText:
        break;
    }
    return "it is not a text file";
}

} // namespace tintory::page_reading
