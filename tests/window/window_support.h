// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the real window look for on the screen: the program's own pictures.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include "support/qt_app.h"

namespace yolkanto::testing {

// One of the pictures the program carries, as its file holds it.
inline QImage picture(const char* file) {
    qtApp();
    return QImage(QString(SOURCE_DIR "/assets/pictures/") + file).convertToFormat(QImage::Format_ARGB32);
}

// Whether the screen shows `picture` with its top-left corner at `at`: nearly all its opaque
// pixels are on the screen exactly, the few others covered by lines or the title logo.
inline bool shows(const QImage& screen, const QImage& picture, QPoint at) {
    if (screen.isNull() || picture.isNull()) return false;
    int opaque = 0, same = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            QRgb p = picture.pixel(x, y);
            if (qAlpha(p) != 255) continue;
            ++opaque;
            QPoint s = at + QPoint(x, y);
            same += screen.rect().contains(s) && (screen.pixel(s) & 0xFFFFFF) == (p & 0xFFFFFF);
        }
    return opaque > 0 && same >= opaque * 9 / 10;
}

}  // namespace yolkanto::testing
