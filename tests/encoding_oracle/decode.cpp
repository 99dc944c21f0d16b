// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the encoding oracle: decodes byte sequences as the page reader does.
//
//   tintory_decode < LINES
//       LINES: "decode\t<encoding>\t<hex bytes>" (what the decoder of that encoding reads from
//       the bytes: the code points in hex, each followed by a blank) or "label\t<label>" (the
//       encoding the label stands for, or "none"), one record a line; one line out each; or
//       "labels": every label the reader knows, separated by tabs.

#include "page_reading/html/encoding_tables.h"
#include "page_reading/html/encodings.h"

#include <cstdio>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        const std::size_t tab = line.find('\t');
        const std::string kind = line.substr(0, tab);
        if (kind == "labels") {
            for (const auto& label : tintory::html::encoding_tables::kLabels) {
                out += std::string(label.label) + '\t';
            }
            out.pop_back();
        } else if (kind == "label") {
            const std::string_view encoding = tintory::html::EncodingOfLabel(line.substr(tab + 1));
            out += encoding.empty() ? std::string("none") : std::string(encoding);
        } else {
            const std::size_t second = line.find('\t', tab + 1);
            const std::string encoding = line.substr(tab + 1, second - tab - 1);
            const std::string hex = line.substr(second + 1);
            std::string bytes;
            for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
                bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            }
            for (const char32_t c : tintory::html::DecodeAs(encoding, bytes)) {
                char unit[16];
                std::snprintf(unit, sizeof unit, "%X ", static_cast<unsigned>(c));
                out += unit;
            }
        }
        out += '\n';
    }
    std::cout << out;
}
