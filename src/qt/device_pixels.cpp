// SPDX-License-Identifier: GPL-3.0-or-later
// Window pixels on a high-density screen: where they fall on the device's own pixels.
#include "qt/device_pixels.h"

#include <QPaintDevice>

#include <cmath>

namespace yolkanto {

namespace {

qreal onDevice(int pixel, qreal density) { return std::round(pixel * density); }

}  // namespace

qreal densityOf(const QPainter& p) { return p.device() ? p.device()->devicePixelRatio() : 1.0; }

QRectF onDevicePixels(const QRect& pixels, qreal density) {
    QPointF topLeft(onDevice(pixels.left(), density), onDevice(pixels.top(), density));
    QPointF bottomRight(onDevice(pixels.left() + pixels.width(), density),
                        onDevice(pixels.top() + pixels.height(), density));
    return QRectF(topLeft / density, bottomRight / density);
}

QSize deviceSize(const QRect& pixels, qreal density) {
    return (onDevicePixels(pixels, density).size() * density).toSize();
}

void fillPixels(QPainter& p, const QRect& pixels, const QColor& colour) {
    p.fillRect(onDevicePixels(pixels, densityOf(p)), colour);
}

void fillBorder(QPainter& p, const QRect& pixels, int width, const QColor& colour) {
    const QRect& r = pixels;
    for (QRect side : {QRect(r.left(), r.top(), r.width(), width),
                       QRect(r.left(), r.bottom() - width + 1, r.width(), width),
                       QRect(r.left(), r.top(), width, r.height()),
                       QRect(r.right() - width + 1, r.top(), width, r.height())})
        fillPixels(p, side, colour);
}

}  // namespace yolkanto
