// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus ring: where it lies and how it is drawn over the painted window.
#pragma once

#include <QPainter>
#include <QRect>

#include "platform/keyboard.h"

namespace yolkanto {

// The ring's place in client pixels: the focused element's rectangle while the keyboard is in
// use and the element is in sight, also while it is unavailable; empty otherwise.
QRect focusRingRect(const Keyboard& keyboard);

// Black outside and white inside, so that one of the two stands out on every theme's colours.
void paintFocusRing(QPainter& painter, const QRect& ring);

}  // namespace yolkanto
