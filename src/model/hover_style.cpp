// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/hover_style.h"

namespace tintory {

std::string_view DecorationKeyword(Decoration decoration) {
    switch (decoration) {
    case Decoration::Underline:
        return "underline ";
    case Decoration::LineThrough:
        return "line-through ";
    case Decoration::Overline:
        return "overline ";
    case Decoration::Blink:
        break;
    }
    return "blink ";
}

std::string& DecorationField(HoverStyle& style, Decoration decoration) {
    switch (decoration) {
    case Decoration::Underline:
        return style.sUL;
    case Decoration::LineThrough:
        return style.sLT;
    case Decoration::Overline:
        return style.sOL;
    case Decoration::Blink:
        break;
    }
    return style.sB;
}

void DecorationOn(HoverStyle& style, Decoration decoration) {
    DecorationField(style, decoration) = DecorationKeyword(decoration);
    ++style.nCSS;
}

void DecorationOff(HoverStyle& style, Decoration decoration) {
    DecorationField(style, decoration).clear();
    --style.nCSS;
}

void PrefixCheck(HoverStyle& style) {
    if (style.textdec.empty()) {
        style.textdec = kTextDecorationPrefix;
    }
}

void NoneOnBegin(HoverStyle& style) {
    style.sN = kNoneKeyword;
}

void NoneOnEnd(HoverStyle& style) {
    style.sUL.clear();
    style.sOL.clear();
    style.sB.clear();
    style.sLT.clear();
    ++style.nCSS;
    style.textdec = kTextDecorationPrefix;
}

void NoneOff(HoverStyle& style) {
    style.sN.clear();
    style.nCSS = 0;
    style.textdec.clear();
}

void WeightChosen(HoverStyle& style, std::string_view weight) {
    style.fontweight = std::string(kFontWeightPrefix) + std::string(weight);
    style.semicolon2 = ";";
}

std::string StyleSheetText(HoverStyle& style, const ColourModel& colours) {
    if (style.nCSS == 0) {
        style.textdec.clear();
        style.semicolon.clear();
    } else {
        style.semicolon = ";";
    }

    std::string rule = "a:hover { color: #";
    rule += colours.Hhovercolor_red;
    rule += colours.Hhovercolor_green;
    rule += colours.Hhovercolor_blue;
    for (const std::string* piece :
         {&style.semicolon, &style.textdec, &style.sUL, &style.sLT, &style.sOL, &style.sB,
          &style.sN, &style.semicolon2, &style.fontweight}) {
        rule += *piece;
    }
    rule += "}";

    constexpr std::string_view kCrLf = "\r\n";
    std::string text = "<style type=\"text/css\">";
    for (std::string_view line : {std::string_view("<!--"), std::string_view(rule),
                                  std::string_view("-->"), std::string_view("</style>")}) {
        text += kCrLf;
        text += line;
    }
    return text;
}

} // namespace tintory
