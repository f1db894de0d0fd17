// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Form1 exactly as the window shows it, for the screen and for screenshots alike.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "form/form1.h"
#include "qt/twips.h"

namespace yolkanto {

// The part of the client area (pixels) that drawing the element may cover: its rectangle, the
// whole picture of an image that is not stretched, a line with its width.
QRect paintedRect(const Element& element);

// Paints the part `area` (client pixels) of the window, back to front. `pressed` is a command
// button that the mouse holds down, drawn sunken.
void paintForm(QPainter& painter, const Form1& form, const QRect& area, const Element* pressed = nullptr);

// The whole client area, 680 by 550 pixels, or as many device pixels at another `density`
// (device pixels to a window pixel: 2 paints 1360 by 1100, a half 340 by 275).
QImage renderForm(const Form1& form, qreal density = 1);

}  // namespace yolkanto
