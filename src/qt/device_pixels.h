// SPDX-License-Identifier: GPL-3.0-or-later
// Window pixels on a high-density screen: where they fall on the device's own pixels.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace yolkanto {

// Device pixels to one window pixel, as the painter draws now: 1 on an ordinary screen, 2 at 200 %,
// a half in a window drawn at half its size.
qreal densityOf(const QPainter& p);

// Qt's painter draws a window pixel on as many device pixels as the device's ratio only from 1
// up, and on one device pixel below that. Called as the painter begins on a device of a lower
// ratio, this scales it down the rest of the way.
void scaleBelowOne(QPainter& p);

// The window pixels `pixels` with their edges moved to the nearest device pixel: neighbouring
// rectangles meet without a gap or a seam, and nothing a window pixel wide becomes thinner than a
// device pixel, even where a device pixel is more than a window pixel.
QRectF onDevicePixels(const QRect& pixels, qreal density);

// The device pixels `onDevicePixels` covers.
QSize deviceSize(const QRect& pixels, qreal density);

// Fills exactly the device pixels of the window pixels `pixels`.
void fillPixels(QPainter& p, const QRect& pixels, const QColor& colour);

// Fills a border `width` window pixels wide just inside `pixels`, on whole device pixels.
void fillBorder(QPainter& p, const QRect& pixels, int width, const QColor& colour);

}  // namespace yolkanto
