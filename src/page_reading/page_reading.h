// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's palette as a desktop browser shows it, without fetching or running anything: in a
// browser set to a light scheme, and again in one set to a dark scheme where the page has one:
//
// 1. The page's bytes are decoded and built into a tree as an HTML parser does (html.h).
// 2. Its style sheets are gathered in document order: <style> elements and <link
//    rel="stylesheet"> to local files (relative to the page, or file: URLs), with their @import
//    rules, each with its media and layer; @media, @supports and @layer inside them. Sheets are
//    read through SheetFiles, only as regular files of at most 16 MiB (64 MiB for all of a
//    page's sheets together, each import counted), each file once however often it is imported,
//    along import chains of at most 8 sheets without cycles. A sheet that is not read is named
//    with the reason.
// 3. The browser's own sheet for links, the body's presentational attributes (bgcolor, text, and
//    link, vlink and alink as the link colours the browser's sheet uses), the page's sheets and
//    style attributes are cascaded (CSS Cascade 5: origin and importance, the style attribute,
//    layers, specificity, order), with inheritance, custom properties and var(), and the
//    CSS-wide keywords.
// 4. The colours are read off the elements a visitor looks at: text and background from the
//    body (the background from the html element where the body's is transparent, else white),
//    and the link colours and hover style from one link in the page's running text, at rest,
//    visited, pressed with the pointer dragged off, and under the pointer. A see-through colour
//    is read as it is seen, painted over what lies behind it: the body's background over the
//    html element's over the canvas, the text over that, a link over the backgrounds of the
//    elements it stands in and its own.
// 5. Colour schemes: media queries on prefers-color-scheme, the color-scheme property and
//    <meta name="color-scheme"> decide each element's used scheme, which light-dark() and the
//    browser's own colours (the canvas, the text, the link colours) follow. A page that allows
//    only a dark scheme is dark in a light browser too.

#include "model/colour_targets.h"
#include "model/hover_style.h"
#include "page_reading/cascade/page_source.h"
#include "page_reading/cascade/style_sheets.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintory::page_reading {

inline constexpr std::size_t kMaxPageBytes = 64 * 1'048'576;

enum class PageProblem {
    TooLarge, // over kMaxPageBytes
    NotText,  // holds a NUL character, as binary files do
};

// What a page shows in a browser set to a dark scheme, where that differs from what it shows
// in a light one.
struct DarkReading {
    std::array<Rgb, kTargets.size()> colours{}; // by TargetIndex
    // By TargetIndex: the page says nothing of the colour, which is the browser's dark default.
    std::array<bool, kTargets.size()> fromDefaults{};
    friend bool operator==(const DarkReading&, const DarkReading&) = default;
};

struct PageReading {
    std::optional<PageProblem> problem;         // set: the page is refused, nothing else is set
    std::array<Rgb, kTargets.size()> colours{}; // by TargetIndex
    // By TargetIndex: the page says nothing of the colour, which is the browser's default.
    std::array<bool, kTargets.size()> fromDefaults{};
    HoverDecorations decorations; // of the link under the pointer; all off: the page sets none
    std::string weight;           // of the link under the pointer, one of kWeights; empty: none
    // Set where the page has a dark scheme of its own: a browser set to a dark scheme shows
    // other colours than one set to a light scheme. The hover style is the same in both.
    std::optional<DarkReading> dark;
    // Names of the linked and imported sheets read, and of those skipped: each once, the first
    // few only, with how many more there were.
    std::vector<std::string> sheetsRead;
    std::vector<SkippedSheet> sheetsSkipped;
    std::size_t moreSheetsRead = 0;
    std::size_t moreSheetsSkipped = 0;
    // The bounds the reading reached, each once, in the order of ReadingLimit.
    std::vector<ReadingLimit> limits;
    friend bool operator==(const PageReading&, const PageReading&) = default;
};

// Where a value of a reading was decided, for a command that changes it in the page.
struct ValueOrigin {
    enum class Kind {
        Default,        // the browser's own sheet or the initial value: nothing of the page's
        StyleElement,   // a rule in a <style> element
        File,           // a rule in a linked or imported sheet, or the sheet opened on its own
        StyleAttribute, // an element's style attribute
        BodyAttribute,  // the body's text, bgcolor, link, vlink or alink
    };
    Kind kind = Kind::Default;
    std::string path; // File: the sheet's file
    // StyleElement: where its text starts in the page's characters (html::DecodePage);
    // StyleAttribute and BodyAttribute: where the element's start tag starts there.
    std::size_t pageAt = 0;
    std::string attribute; // BodyAttribute: the attribute's name
    // The value's bytes in the UTF-8 text of its sheet, or of its style attribute's value:
    // [begin, end). Through var(): the custom property's value (or the fallback) that gave it.
    std::size_t begin = 0;
    std::size_t end = 0;
    Property property = Property::Color; // of the declaration that holds those bytes
    bool shorthand = false;
    // Of the declaration that won the cascade (which may name a custom property that holds the
    // bytes): its importance, its rule's selectors as written (none for a nested rule or a
    // style attribute), the one of them that matched, and its layer (0: none).
    bool important = false;
    std::vector<std::string> selectors;
    std::size_t selector = 0;
    std::size_t layer = 0;
    std::string layerName;            // its full name; empty where it is anonymous or there is none
    std::vector<std::string> through; // the custom properties the value came through, in order
    // Through var(): the selectors of the rule that declares the custom property with the bytes.
    std::vector<std::string> supplierSelectors;
    // A colour whose value is see-through: the reading is what it shows over what lies behind it.
    bool seeThrough = false;
    friend bool operator==(const ValueOrigin&, const ValueOrigin&) = default;
};

struct PageOrigins {
    std::array<ValueOrigin, kTargets.size()> colours; // by TargetIndex
    ValueOrigin decorations;                          // of the hover style's lines
    ValueOrigin weight;                               // of the hover style's weight
    // By TargetIndex: where each colour of PageReading::dark was decided; where dark is none,
    // the same as colours.
    std::array<ValueOrigin, kTargets.size()> darkColours;
};

// The browser's default colours of a page that sets none (Chromium's, in light mode).
inline constexpr std::array<Rgb, kTargets.size()> kBrowserDefaults = [] {
    std::array<Rgb, kTargets.size()> colours{};
    colours[TargetIndex(Target::Text)] = {0x00, 0x00, 0x00};
    colours[TargetIndex(Target::Link)] = {0x00, 0x00, 0xEE};
    colours[TargetIndex(Target::VisitedLink)] = {0x55, 0x1A, 0x8B};
    colours[TargetIndex(Target::ActiveLink)] = {0xFF, 0x00, 0x00};
    colours[TargetIndex(Target::Background)] = {0xFF, 0xFF, 0xFF};
    colours[TargetIndex(Target::Hover)] = {0x00, 0x00, 0xEE};
    return colours;
}();

// The browser's default colours of a page that sets none where the page's used colour scheme
// is dark (Chromium's).
inline constexpr std::array<Rgb, kTargets.size()> kBrowserDarkDefaults = [] {
    std::array<Rgb, kTargets.size()> colours{};
    colours[TargetIndex(Target::Text)] = {0xFF, 0xFF, 0xFF};
    colours[TargetIndex(Target::Link)] = {0x9E, 0x9E, 0xFF};
    colours[TargetIndex(Target::VisitedLink)] = {0xD0, 0xAD, 0xF0};
    colours[TargetIndex(Target::ActiveLink)] = {0xFF, 0x9E, 0x9E};
    colours[TargetIndex(Target::Background)] = {0x12, 0x12, 0x12};
    colours[TargetIndex(Target::Hover)] = {0x9E, 0x9E, 0xFF};
    return colours;
}();

// The page's bytes as a browser reads them.
PageReading ReadPage(std::string_view bytes, const PageSource& source);

// A style sheet file on its own, as a page would show it that links it and holds one link in
// its running text.
PageReading ReadStyleSheet(std::string_view bytes, std::string_view fileName,
                           const PageSource& source);

// The same readings, with where each of their values was decided.
PageReading ReadPage(std::string_view bytes, const PageSource& source, PageOrigins& origins);
PageReading ReadStyleSheet(std::string_view bytes, std::string_view fileName,
                           const PageSource& source, PageOrigins& origins);

// Why a page is refused, to follow the file's name: "it is not a text file".
std::string_view PageProblemText(PageProblem problem);

} // namespace tintory::page_reading
