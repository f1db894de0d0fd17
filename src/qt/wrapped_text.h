// SPDX-License-Identifier: GPL-3.0-or-later
// Captions broken into lines as the window shows them: at word boundaries inside the width, one
// font height apart, the way the desktop lays out the text of a label.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace yolkanto {

// The width of the longest line and the height of all lines of `text` inside `width` pixels.
QSize wrappedSize(const QString& text, const QFont& font, int width);

// Draws `text` into `r` with the painter's pen, clipped to `r`. `alignment` is left or
// centred, combined with top or vertically centred.
void drawWrapped(QPainter& p, const QRect& r, const QString& text, const QFont& font,
                 Qt::Alignment alignment);

}  // namespace yolkanto
