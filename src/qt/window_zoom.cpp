// SPDX-License-Identifier: GPL-3.0-or-later
// The window drawn smaller than the game: Qt's widgets draw no smaller than one device pixel to a
// window pixel, so a window asked to be smaller scales the game's pixels itself, and maps the
// pointer back onto them.
#include "qt/window_zoom.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace yolkanto {

namespace {

QRect covering(const QRectF& r) { return r.toAlignedRect(); }

}  // namespace

QRect WindowZoom::toWindow(const QRect& pixels) const {
    if (factor_ == 1 || pixels.isEmpty()) return pixels;
    return covering(QRectF(QPointF(pixels.topLeft()) * factor_, QSizeF(pixels.size()) * factor_));
}

QRegion WindowZoom::toWindow(const QRegion& pixels) const {
    if (factor_ == 1) return pixels;
    QRegion area;
    for (const QRect& r : pixels) area += toWindow(r);
    return area;
}

QRect WindowZoom::toGame(const QRect& area) const {
    if (factor_ == 1 || area.isEmpty()) return area;
    return covering(QRectF(QPointF(area.topLeft()) / factor_, QSizeF(area.size()) / factor_));
}

QPoint WindowZoom::gamePixelAt(QPointF position) const { return (position / factor_).toPoint(); }

void WindowZoom::apply(QPainter& painter) const {
    if (factor_ != 1) painter.scale(factor_, factor_);
}

QFont WindowZoom::toWindow(QFont font) const {
    if (factor_ != 1 && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor_))));
    return font;
}

}  // namespace yolkanto
