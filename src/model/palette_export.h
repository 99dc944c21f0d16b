// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The palette written for the tools page authors draw and lay out with: a GIMP/Inkscape palette
// (.gpl), a LibreOffice colour table (.soc), design tokens in the Design Tokens Community Group
// format (.tokens.json) and CSS custom properties (.css). Each writer takes a list of schemes, so
// that a page with a light and a dark palette exports both into one file.
//
// Colour names are the targets' names ("Visited Link"); in tokens and properties they become
// "visited-link". Files end their lines with LF alone, as the tools themselves write them.

#include "model/colour_targets.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tintory {

struct PaletteScheme {
    // Empty for the page's own palette; else a scheme's name ("Dark"), added to each colour's
    // name in the palettes and naming a group of its own in the tokens.
    std::string name;
    // The prefers-color-scheme value ("dark") under which the CSS properties take this scheme's
    // colours; empty: they always do (:root).
    std::string colourScheme;
    std::array<Rgb, kTargets.size()> colours{}; // by TargetIndex
};

enum class PaletteFormat { Gpl, Soc, DesignTokens, CssProperties };

struct PaletteFormatInfo {
    PaletteFormat format;
    std::string_view key;       // a plain name, for names of controls and tests: "Gpl", ...
    std::string_view caption;   // the save dialog's filter: "GIMP/Inkscape palette (*.gpl)"
    std::string_view extension; // with its dot: ".gpl", ".tokens.json"
};

inline constexpr std::array kPaletteFormats{
    PaletteFormatInfo{PaletteFormat::Gpl, "Gpl", "GIMP/Inkscape Palette (*.gpl)", ".gpl"},
    PaletteFormatInfo{PaletteFormat::Soc, "Soc", "LibreOffice Palette (*.soc)", ".soc"},
    PaletteFormatInfo{PaletteFormat::DesignTokens, "DesignTokens", "Design Tokens (*.tokens.json)",
                      ".tokens.json"},
    PaletteFormatInfo{PaletteFormat::CssProperties, "CssProperties",
                      "CSS Custom Properties (*.css)", ".css"},
};

// The palette's title in the files that carry one ("Name: Tintory" of a .gpl).
inline constexpr std::string_view kPaletteTitle = "Tintory";

// "visited-link": a target's name as a token or property name.
std::string PaletteKey(Target target);

// The whole file, UTF-8.
std::string PaletteFileText(PaletteFormat format, std::span<const PaletteScheme> schemes);

} // namespace tintory
