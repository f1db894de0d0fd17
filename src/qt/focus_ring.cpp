// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus ring: where it lies and how it is drawn over the painted window.
#include "qt/focus_ring.h"

#include "qt/device_pixels.h"
#include "qt/twips.h"

namespace yolkanto {

QRect focusRingRect(const Keyboard& keyboard) {
    const Element* focus = keyboard.focus();
    if (!keyboard.ringShown() || !focus || !keyboard.uncovered(*focus)) return {};
    return toPixels(focus->windowRect());
}

// The ring fills whole device pixels inside its rectangle, which is all the window repaints when
// the ring moves on: a pen's line on a high-density screen reaches half a window pixel past it and
// would leave a piece of the ring behind, and below one device pixel to a window pixel the lines
// would blur into one grey line.
void paintFocusRing(QPainter& painter, const QRect& ring) {
    if (ring.isEmpty()) return;
    fillBorder(painter, ring, 1, Qt::black);
    fillBorder(painter, ring.adjusted(1, 1, -1, -1), 1, Qt::white);
}

}  // namespace yolkanto
