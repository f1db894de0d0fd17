// SPDX-License-Identifier: GPL-3.0-or-later
// The sign that the new-game question shows beside its text.
#include "qt/warning_sign.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace yolkanto {

QPixmap warningSign(int side, qreal density) {
    QPixmap sign(QSize(side, side) * density);
    sign.setDevicePixelRatio(density);
    sign.fill(Qt::transparent);
    QPainter p(&sign);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a square of 32 units, whatever its size on the screen.
    p.scale(side / 32.0, side / 32.0);
    p.setPen(QPen(QColor(0x7A, 0x4E, 0x00), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xC4, 0x1F));
    p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(30, 28.5), QPointF(2, 28.5)}));
    QColor mark(0x2A, 0x22, 0x10);
    p.setPen(QPen(mark, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 11.5), QPointF(16, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QPointF(16, 24.2), 2, 2);
    return sign;
}

}  // namespace yolkanto
