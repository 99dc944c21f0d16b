// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the colour oracle: reads colour texts as Tintory does and prints its
// verdict on each, one line per text, in the order given.
//
//   tintory_read_colours < TEXTS
//       TEXTS: records separated by NUL bytes, each "css\t<text>" (the CSS colour reader),
//       "dark\t<text>" (the same in the dark colour scheme) or "paste\t<text>" (what Paste Color
//       reads). Each line out is one of
//         opaque #rrggbb | see-through | currentcolor | keyword | none
//       or "forms\t#rrggbb": the texts Copy Color As gives for that colour, separated by tabs.
//   tintory_read_colours --names
//       The named colours the reader knows, one a line.

#include "colour/colour_forms.h"
#include "colour/hex_colour.h"
#include "model/colour_text.h"

#include <iostream>
#include <iterator>
#include <string>

using namespace tintory;

namespace {

std::string VerdictText(const CssColourReading& reading) {
    switch (reading.verdict) {
    case CssColourVerdict::Opaque:
        return "opaque " + HexColourText(reading.colour, HexLetters::Lower);
    case CssColourVerdict::SeeThrough:
        return "see-through";
    case CssColourVerdict::CurrentColor:
        return "currentcolor";
    case CssColourVerdict::WideKeyword:
        return "keyword";
    case CssColourVerdict::NotAColour:
        break;
    }
    return "none";
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--names") {
        for (const auto& entry : CssNamedColours()) {
            std::cout << entry.first << '\n';
        }
        return 0;
    }
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\0', start);
        if (end == std::string::npos) {
            end = input.size();
        }
        const std::string record = input.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = record.find('\t');
        if (tab == std::string::npos) {
            std::cerr << "a record without a mode: " << record << '\n';
            return 2;
        }
        const std::string mode = record.substr(0, tab);
        const std::string text = record.substr(tab + 1);
        if (mode == "forms") {
            const std::optional<Rgb> colour = ParseColourText(text);
            if (!colour) {
                std::cerr << "not a colour: " << text << '\n';
                return 2;
            }
            std::string line;
            for (const ColourFormInfo& info : kColourForms) {
                line += (line.empty() ? "" : "\t") + ColourFormText(info.form, *colour);
            }
            std::cout << line << '\n';
            continue;
        }
        const CssColourReading reading =
            mode == "paste"  ? ReadPastedColour(text, ColourScheme::Light)
            : mode == "dark" ? ReadCssColour(text, ColourScheme::Dark)
                             : ReadCssColour(text, ColourScheme::Light);
        std::cout << VerdictText(reading) << '\n';
    }
    return 0;
}
