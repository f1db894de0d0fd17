// SPDX-License-Identifier: GPL-3.0-or-later
// The window drawn smaller than the game: Qt's widgets draw no smaller than one device pixel to a
// window pixel, so a window asked to be smaller scales the game's pixels itself, and maps the
// pointer back onto them.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRegion>

namespace yolkanto {

class WindowZoom {
public:
    // Window pixels to one of the game's pixels: 1, or less.
    explicit WindowZoom(qreal factor = 1) : factor_(factor) {}

    // The window pixels that show any part of the game's pixels `pixels`.
    QRect toWindow(const QRect& pixels) const;
    QRegion toWindow(const QRegion& pixels) const;
    // The game's pixels that any part of the window pixels `area` shows.
    QRect toGame(const QRect& area) const;
    // The game's pixel that the pointer at `position` (window pixels) points at.
    QPoint gamePixelAt(QPointF position) const;
    // Makes `painter`, begun on the window, draw in the game's pixels.
    void apply(QPainter& painter) const;
    // A font sized in the game's pixels, sized for the window.
    QFont toWindow(QFont font) const;

private:
    qreal factor_;
};

}  // namespace yolkanto
