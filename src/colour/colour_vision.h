// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The palette as readers with a colour-vision deficiency see it. The three dichromacies use the
// severity-1.0 matrices of Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model
// for Simulation of Color Vision Deficiency", on linear RGB; achromatopsia keeps the luminance
// alone (0.2126, 0.7152, 0.0722). Results are clamped to [0, 1], encoded and rounded to 8 bits.

#include "colour/srgb.h"

#include <array>

namespace tintory {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

struct VisionView {
    Vision vision;
    const char* name;
};

// The views in the order a list offers them, with their names.
inline constexpr std::array<VisionView, 5> kVisionViews{{
    {Vision::Normal, "Normal vision"},
    {Vision::Protanopia, "Protanopia"},
    {Vision::Deuteranopia, "Deuteranopia"},
    {Vision::Tritanopia, "Tritanopia"},
    {Vision::Achromatopsia, "Achromatopsia"},
}};

// Normal vision gives the colour back unchanged.
Rgb SimulateVision(Vision vision, Rgb colour);

} // namespace tintory
