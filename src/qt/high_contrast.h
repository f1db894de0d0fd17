// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look for low vision: every theme keeps its colours, and only where words or a
// control's edge would not stand out is the ink moved, lighter or darker in its own hue, just far
// enough that it does.
#pragma once

#include <QColor>

namespace yolkanto::contrast {

// What the readability guidelines ask: words at 4.5:1 against what is behind them, the edge of a
// control at 3:1.
inline constexpr double Words = 4.5;
inline constexpr double Edges = 3.0;

// Contrast as the readability guidelines reckon it, from 1:1 to 21:1.
double ratio(const QColor& a, const QColor& b);

// Whether the window is drawn in high contrast: the desktop asks for it, or the command line does.
bool isHigh();
void setHigh(bool high);

struct Colours {
    QColor ink, back;
};

// `ink` on `back`, moved apart until they read at `wanted`, with room to spare for the smoothed
// edges of small letters. The ink moves first, toward white when it is the lighter of the two and
// toward black when it is the darker; where that side cannot reach `wanted` it turns to the other,
// and only where neither white nor black would read does the back move away from the ink as well.
Colours legible(const QColor& ink, const QColor& back, double wanted);

// The colours to draw `ink` on `back` in: as they are, or in high contrast legible at `wanted`.
Colours drawn(const QColor& ink, const QColor& back, double wanted);

}  // namespace yolkanto::contrast
