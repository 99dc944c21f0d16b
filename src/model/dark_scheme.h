// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dark scheme made from a light palette. Each colour keeps its OKLCH hue and, as far as the
// sRGB gamut allows at its new lightness, its chroma; only the lightness changes. The background
// goes to the lightness of a dark desktop's views, and every other colour to the lightness at
// which each pair of the contrast check (model/contrast.h) it is in has at least the contrast it
// has in the light palette, and passes AA wherever the light palette passes it.
//
// Where that cannot be had, the promise to pass AA comes first: the background goes darker, step
// by step, until every pair that passes AA in the light palette passes it in the dark one (on
// black it always can). A contrast beyond what that background allows (black text on white is
// 21:1; white on the dark background is about 13.8:1) is not bought with a darker background:
// those pairs get as much of their light contrast as the background and the other pairs leave.

#include "colour/srgb.h"
#include "model/colour_targets.h"
#include "model/page_palette.h"

#include <array>
#include <cstddef>

namespace tintory {

// The background of a dark scheme, as far as the light palette leaves it: the lightness of the
// views (text fields, lists) of Adwaita-Dark, the dark theme this desktop ships, in which a
// page's kind of content is read (its window background, #353535, is a step lighter).
inline constexpr Rgb kDarkViewBackground{0x2D, 0x2D, 0x2D};

// The six colours of the dark scheme, by TargetIndex.
std::array<Rgb, kTargets.size()> DeriveDarkScheme(const PagePalette& light);

// How many pairs of the contrast check (of kContrastRows) have less contrast in the dark colours
// than in the light palette.
std::size_t PairsBelowLight(const PagePalette& light, const std::array<Rgb, kTargets.size()>& dark);

} // namespace tintory
