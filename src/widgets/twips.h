// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window layouts are designed in twips (1/1440 inch). At 96 dpi fifteen twips make one
// device-independent pixel; every position and size goes through these helpers so that the
// rounding is the same everywhere.

#include <QRect>
#include <QSize>

namespace tintory {

inline constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel; a half rounds away from zero.
int TwipsToPixels(int twips);
QRect TwipRect(int left, int top, int width, int height);
QSize TwipSize(int width, int height);

} // namespace tintory
