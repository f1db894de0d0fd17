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

void paintFocusRing(QPainter& painter, const QRect& ring) {
    if (ring.isEmpty()) return;
    // Drawn smaller than one device pixel to a window pixel, the pen's lines would blur into one
    // grey line; the ring keeps whole device pixels.
    if (densityOf(painter) < 1) {
        fillBorder(painter, ring, 1, Qt::black);
        fillBorder(painter, ring.adjusted(1, 1, -1, -1), 1, Qt::white);
        return;
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(ring.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(ring.adjusted(1, 1, -2, -2));
    painter.restore();
}

}  // namespace yolkanto
