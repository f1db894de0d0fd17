// SPDX-License-Identifier: GPL-3.0-or-later
// Window pixels on a high-density screen: where they fall on the device's own pixels.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace yolkanto {

// Device pixels to one window pixel: 1 on an ordinary screen, 2 at 200 %.
qreal densityOf(const QPainter& p);

// The window pixels `pixels` with their edges moved to the nearest device pixel: neighbouring
// rectangles meet without a gap or a seam, and nothing a window pixel wide becomes thinner than a
// device pixel.
QRectF onDevicePixels(const QRect& pixels, qreal density);

// The device pixels `onDevicePixels` covers.
QSize deviceSize(const QRect& pixels, qreal density);

// Fills exactly the device pixels of the window pixels `pixels`.
void fillPixels(QPainter& p, const QRect& pixels, const QColor& colour);

// Fills a border `width` window pixels wide just inside `pixels`, on whole device pixels.
void fillBorder(QPainter& p, const QRect& pixels, int width, const QColor& colour);

}  // namespace yolkanto
