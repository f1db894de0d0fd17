// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit of the layout tables, and the window's pixels at 96 dots per inch: the one
// conversion the painter, the hit test, the picture tools and the benchmarks all use, so that a
// picture is prepared at exactly the size it is drawn and a click lands where it is seen.
#pragma once

#include "platform/element.h"

namespace yolkanto {

// To the nearest pixel, halves away from zero, in whole numbers: the painter's walk converts a few
// hundred coordinates for every repaint.
constexpr int toPixels(int twips) {
    int away = twips < 0 ? -1 : 1;
    return away * ((2 * away * twips + TwipsPerPixel) / (2 * TwipsPerPixel));
}

// The twips of a pixel's centre, where the hit test looks.
constexpr int twipsAt(int pixel) { return pixel * TwipsPerPixel + TwipsPerPixel / 2; }

}  // namespace yolkanto
