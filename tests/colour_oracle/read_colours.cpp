// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the colour oracle: reads colour texts as Tintory does and prints its
// verdict on each, one line per text, in the order given.
//
//   tintory_read_colours < TEXTS
//       TEXTS: records separated by NUL bytes, each "css\t<text>" (the CSS colour reader) or
//       "paste\t<text>" (what Paste Color reads). Each line out is one of
//         opaque #rrggbb | see-through | currentcolor | keyword | none
//   tintory_read_colours --names
//       The named colours the reader knows, one a line.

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
        const CssColourReading reading =
            mode == "paste" ? ReadPastedColour(text) : ReadCssColour(text);
        std::cout << VerdictText(reading) << '\n';
    }
    return 0;
}
