// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the palette's CSS custom properties for the browser test palette_css.mjs, with a light
// and a dark scheme, and beside them what each property must give: OUT_DIR/palette.css and
// OUT_DIR/expected.json ({"light": {"text": [r, g, b], ...}, "dark": {...}}). The same two
// schemes as Edit > Copy Modern CSS gives them go to OUT_DIR/modern.css.
//
//   tintory_write_palette OUT_DIR

#include "model/modern_css.h"
#include "model/palette_export.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace tintory;

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: tintory_write_palette OUT_DIR\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<PaletteScheme> schemes(2);
    schemes[0].colours = {Rgb{16, 32, 48}, {1, 2, 254},     {127, 128, 129},
                          {255, 0, 0},     {250, 250, 240}, {7, 77, 177}};
    schemes[1].name = "Dark";
    schemes[1].colourScheme = "dark";
    schemes[1].colours = {Rgb{230, 230, 230}, {138, 180, 248}, {197, 138, 249},
                          {255, 120, 120},    {18, 18, 18},    {255, 255, 255}};
    std::ofstream(folder + "/palette.css", std::ios::binary)
        << PaletteFileText(PaletteFormat::CssProperties, schemes);
    std::ofstream(folder + "/modern.css", std::ios::binary) << ModernCssText(
        PagePalette{.colours = schemes[0].colours, .decorations = {}, .weight = {}},
        schemes[1].colours);
    std::ofstream expected(folder + "/expected.json", std::ios::binary);
    expected << "{";
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        expected << (i == 0 ? "\"light\": {" : ", \"dark\": {");
        bool first = true;
        for (const Target target : kAllTargets) {
            const Rgb c = schemes[i].colours[TargetIndex(target)];
            expected << (first ? "" : ", ") << '"' << PaletteKey(target) << "\": [" << int{c.red}
                     << ", " << int{c.green} << ", " << int{c.blue} << ']';
            first = false;
        }
        expected << '}';
    }
    expected << "}\n";
    return expected ? 0 : 1;
}
