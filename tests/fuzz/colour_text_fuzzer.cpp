// SPDX-License-Identifier: GPL-3.0-or-later
// Colour text from the clipboard, read by Paste Color and by the CSS colour reader: whatever it
// holds, no crash or hang; the tokens cover the text in order; a verdict of the reader agrees
// with the same text's tokens; and an accepted colour written back in every form of Copy Color As
// reads as the same colour.

#include "colour/colour_forms.h"
#include "colour/css_colour.h"
#include "model/colour_text.h"
#include "page_reading/css_syntax/css_tokens.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tintory;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool SameReading(const CssColourReading& a, const CssColourReading& b) {
    return a.verdict == b.verdict && a.colour == b.colour && a.keyword == b.keyword;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::vector<CssToken> tokens = TokenizeCss(text);
    std::size_t at = 0;
    for (const CssToken& token : tokens) {
        Check(token.begin >= at && token.begin < token.end && token.end <= text.size());
        at = token.end;
    }

    const CssColourReading reading = ReadCssColour(text);
    Check(SameReading(reading, ReadCssColour(std::span<const CssToken>(tokens))));
    ReadPastedColour(text);

    if (const std::optional<Rgb> colour = ParseColourText(text)) {
        const std::optional<Rgb> again = ParseColourText(HexColourText(*colour));
        Check(again && *again == *colour);
        const Rgb rgb{colour->red, colour->green, colour->blue};
        for (const ColourFormInfo& info : kColourForms) {
            const CssColourReading back = ReadCssColour(ColourFormText(info.form, rgb));
            Check(back.verdict == CssColourVerdict::Opaque && back.colour == rgb);
        }
    }
    // The first three bytes as a colour of their own and the fourth as a form, so that every
    // colour gets its round trip in every form.
    if (size >= 4) {
        const Rgb rgb{data[0], data[1], data[2]};
        const ColourForm form = kColourForms[data[3] % kColourForms.size()].form;
        const CssColourReading back = ReadCssColour(ColourFormText(form, rgb));
        Check(back.verdict == CssColourVerdict::Opaque && back.colour == rgb);
    }
    return 0;
}
