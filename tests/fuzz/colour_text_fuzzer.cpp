// SPDX-License-Identifier: GPL-3.0-or-later
// Colour text from the clipboard: whatever it holds, no crash, and an accepted colour written
// back as #RRGGBB reads as the same colour.

#include "model/colour_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tintory;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<Rgb> colour = ParseColourText(text)) {
        const std::optional<Rgb> again = ParseColourText(HexColourText(*colour));
        if (!again || !(*again == *colour)) {
            std::abort();
        }
    }
    return 0;
}
