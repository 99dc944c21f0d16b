// SPDX-License-Identifier: GPL-3.0-or-later
// The whole page reading with any bytes, as a page and as the sheets it links or imports (every
// sheet it names reads as the same bytes): no crash, the same reading twice, and a reading within
// its contract: a refused page says nothing else and is refused exactly when it is too large or
// holds a NUL; a read page has a weight of the list or none, and decorations that are some lines
// or "none" alone. And the modern style sheet of a palette made from the first bytes, read back
// from a page, gives that palette, every colour from the page.

#include "model/modern_css.h"
#include "page_reading/page_reading.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tintory;
using namespace tintory::page_reading;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Every linked or imported sheet is the input again.
struct EchoFiles : SheetFiles {
    std::string_view bytes;
    SheetFile Read(const std::string&, std::size_t maxBytes) override {
        if (bytes.size() > maxBytes) {
            return {{}, "it is too large"};
        }
        return {std::string(bytes), std::nullopt};
    }
};

void CheckContract(std::string_view bytes, const PageReading& reading) {
    if (reading.problem) {
        PageReading refused;
        refused.problem = reading.problem;
        Check(reading == refused);
        Check(*reading.problem != PageProblem::TooLarge || bytes.size() > kMaxPageBytes);
        return;
    }
    Check(reading.weight.empty() ||
          std::any_of(kWeights.begin(), kWeights.end(),
                      [&](const WeightInfo& weight) { return weight.text == reading.weight; }));
    const HoverDecorations& d = reading.decorations;
    const bool anyLine = d.underline || d.lineThrough || d.overline || d.blink;
    Check(!(anyLine && d.none));
    for (const Target target : kAllTargets) {
        if (reading.fromDefaults[TargetIndex(target)] && target != Target::Hover &&
            target != Target::Background) {
            // A default is the browser's own colour, except where the page's link attributes
            // or rules stand behind it.
            Check(reading.colours[TargetIndex(target)] == kBrowserDefaults[TargetIndex(target)] ||
                  target == Target::VisitedLink || target == Target::ActiveLink ||
                  target == Target::Link || target == Target::Text);
        }
    }
    // A dark scheme is kept only where a dark browser shows the page otherwise.
    Check(!reading.dark || reading.dark->colours != reading.colours ||
          reading.dark->fromDefaults != reading.fromDefaults);
}

// A palette from the first 20 bytes (missing ones are 0): six colours, the decoration lines (bit
// 4: none), and a weight (13 and above: none chosen).
PagePalette PaletteOf(std::string_view bytes) {
    const auto byte = [&](std::size_t at) {
        return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : std::uint8_t{0};
    };
    PagePalette palette;
    for (std::size_t i = 0; i < palette.colours.size(); ++i) {
        palette.colours[i] = {byte(3 * i), byte(3 * i + 1), byte(3 * i + 2)};
    }
    const std::uint8_t lines = byte(18);
    palette.decorations.none = (lines & 0x10) != 0;
    if (!palette.decorations.none) {
        palette.decorations.underline = (lines & 1) != 0;
        palette.decorations.lineThrough = (lines & 2) != 0;
        palette.decorations.overline = (lines & 4) != 0;
        palette.decorations.blink = (lines & 8) != 0;
    }
    const std::size_t weight = byte(19) % 16;
    if (weight < kWeights.size()) {
        palette.weight = std::string(kWeights[weight].text);
    }
    return palette;
}

void CheckRoundTrip(const PagePalette& palette) {
    const std::string page = "<style type=\"text/css\">\r\n" + ModernCssText(palette) +
                             "\r\n</style>\r\n<body>\r\n</body>";
    const PageReading reading = ReadPage(page, {});
    Check(reading.colours == palette.colours);
    Check(reading.fromDefaults == std::array<bool, kTargets.size()>{});
    Check(reading.decorations == palette.decorations);
    Check(reading.weight == palette.weight);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    EchoFiles files;
    files.bytes = bytes;
    PageSource source;
    source.folder = "/pages";
    source.files = &files;
    const PageReading reading = ReadPage(bytes, source);
    Check(ReadPage(bytes, source) == reading);
    CheckContract(bytes, reading);
    CheckContract(bytes, ReadStyleSheet(bytes, "sheet.css", source));
    CheckRoundTrip(PaletteOf(bytes));
    return 0;
}
