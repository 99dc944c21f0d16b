// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text colour that can be read on what is behind it, under any palette. Where a window draws
// text in a colour of its own design on a ground the palette gives (or the reverse), the windows'
// look on a light palette, the one they were designed on, is the designed colour as drawn. On a
// dark palette the designed colour holds wherever it reads at the WCAG 2 ratio for body text, and
// otherwise moves to the nearest lightness of its hue that does (colour/contrast_fix.h): the red
// link stays a red link, lighter, on a dark window.

#include "colour/contrast_fix.h"
#include "colour/srgb.h"
#include "widgets/qt_colour.h"

#include <QColor>
#include <QPalette>

namespace tintory {

// WCAG 2, success criterion 1.4.3: text against its background at AA.
inline constexpr double kLegibleRatio = 4.5;

// Dark text on a light window, as Qt itself tells a light colour scheme from a dark one.
inline bool IsLightPalette(const QPalette& palette) {
    return palette.color(QPalette::WindowText).lightness() <
           palette.color(QPalette::Window).lightness();
}

inline QColor LegibleOn(const QColor& ground, const QColor& designed, const QPalette& palette) {
    if (IsLightPalette(palette)) {
        return designed;
    }
    const Rgb back = RgbOf(ground);
    const Rgb ink = RgbOf(designed);
    if (WcagRatio(ink, back) >= kLegibleRatio) {
        return designed;
    }
    // 4.5:1 always has an answer: black or white reaches it against any ground.
    const Rgb fixed = FixContrast(ink, {back, kLegibleRatio}, {}).value().colour;
    return ToQColor(fixed);
}

} // namespace tintory
