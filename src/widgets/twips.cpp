// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/twips.h"

namespace tintory {

int TwipsToPixels(int twips) {
    const int half = kTwipsPerPixel / 2;
    // Integer division truncates toward zero, so the sign is handled apart. With half = 7, 22
    // twips gives (22+7)/15 = 1, 23 gives 2, and -23 gives -2.
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

QRect TwipRect(int left, int top, int width, int height) {
    // Each value is rounded on its own, so the right edge need not equal the rounded left+width.
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

QSize TwipSize(int width, int height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

} // namespace tintory
