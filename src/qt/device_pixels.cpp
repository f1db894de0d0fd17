// SPDX-License-Identifier: GPL-3.0-or-later
// Window pixels on a high-density screen: where they fall on the device's own pixels.
#include "qt/device_pixels.h"

#include <QPaintDevice>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace yolkanto {

namespace {

qreal onDevice(int pixel, qreal density) { return std::round(pixel * density); }

}  // namespace

qreal densityOf(const QPainter& p) { return p.isActive() ? p.deviceTransform().m11() : 1.0; }

void scaleBelowOne(QPainter& p) {
    qreal ratio = p.device()->devicePixelRatio();
    if (ratio < 1) p.scale(ratio, ratio);
}

QRectF onDevicePixels(const QRect& pixels, qreal density) {
    QPointF topLeft(onDevice(pixels.left(), density), onDevice(pixels.top(), density));
    QPointF bottomRight(onDevice(pixels.left() + pixels.width(), density),
                        onDevice(pixels.top() + pixels.height(), density));
    // Below one device pixel to a window pixel, a line one window pixel wide would round away.
    if (pixels.width() > 0) bottomRight.rx() = std::max(bottomRight.x(), topLeft.x() + 1);
    if (pixels.height() > 0) bottomRight.ry() = std::max(bottomRight.y(), topLeft.y() + 1);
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
