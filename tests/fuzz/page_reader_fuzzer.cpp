// SPDX-License-Identifier: GPL-3.0-or-later
// The page reader with any bytes: no crash, the same reading twice, and a reading within its
// contract: a refused page says nothing else and is refused as not text exactly when it holds a
// NUL; a read page has a colour, a weight of the list, and decorations that are some lines or
// "none" alone. And the modern style sheet of a palette made from the first bytes, read back from
// a page, gives that palette.

#include "model/modern_css.h"
#include "model/page_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tintory;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckContract(std::string_view bytes, const PageReading& reading) {
    if (reading.problem) {
        PageReading refused;
        refused.problem = reading.problem;
        Check(reading == refused);
        // Below the size limit, and without a UTF-16 byte-order mark to decode first.
        const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
        if (!utf16) {
            Check((*reading.problem == PageProblem::NotText) ==
                  (bytes.find('\0') != std::string_view::npos));
        }
        Check(*reading.problem != PageProblem::TooLarge);
        return;
    }
    Check(FoundColourCount(reading) > 0);
    if (reading.weight) {
        Check(std::any_of(kWeights.begin(), kWeights.end(), [&](const WeightInfo& weight) {
            return weight.text == *reading.weight;
        }));
    }
    if (const auto& d = reading.decorations) {
        const bool anyLine = d->underline || d->lineThrough || d->overline || d->blink;
        Check(anyLine != d->none);
    }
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
    PageReading expected;
    for (std::size_t i = 0; i < palette.colours.size(); ++i) {
        expected.colours[i] = palette.colours[i];
    }
    if (palette.decorations != HoverDecorations{}) {
        expected.decorations = palette.decorations;
    }
    if (!palette.weight.empty()) {
        expected.weight = palette.weight;
    }
    Check(ReadPage(page) == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PageReading reading = ReadPage(bytes);
    Check(ReadPage(bytes) == reading);
    CheckContract(bytes, reading);
    CheckRoundTrip(PaletteOf(bytes));
    return 0;
}
