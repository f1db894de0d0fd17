// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit of the layout tables, to the window's pixels at 96 dots per inch.
#include "qt/twips.h"

namespace yolkanto {

// To the nearest pixel, halves away from zero, in whole numbers: the painter's walk converts a few
// hundred coordinates for every repaint.
int toPixels(int twips) {
    int away = twips < 0 ? -1 : 1;
    return away * ((2 * away * twips + TwipsPerPixel) / (2 * TwipsPerPixel));
}

QRect toPixels(const Rect& twips) {
    return QRect(toPixels(twips.left), toPixels(twips.top), toPixels(twips.width), toPixels(twips.height));
}

}  // namespace yolkanto
