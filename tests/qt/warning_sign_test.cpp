// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game question's sign: as many device pixels as the screen has for it, so that it is as
// sharp on a high-density screen as on an ordinary one, and see-through around the triangle.
#include <gtest/gtest.h>

#include <QImage>

#include "qt/warning_sign.h"
#include "support/qt_app.h"

namespace yolkanto::testing {
namespace {

TEST(WarningSign, IsDrawnForTheScreensDensityAndShowsTheBoxAroundIt) {
    qtApp();
    for (qreal density : {1.0, 1.5, 2.0}) {
        QPixmap sign = warningSign(32, density);
        EXPECT_EQ(sign.deviceIndependentSize().toSize(), QSize(32, 32)) << density;
        EXPECT_EQ(sign.size(), QSize(32, 32) * density) << density;
        QImage pixels = sign.toImage();
        int last = pixels.width() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0)})
            EXPECT_EQ(qAlpha(pixels.pixel(corner)), 0) << density;
        EXPECT_EQ(qAlpha(pixels.pixel(pixels.width() / 4, pixels.height() * 3 / 4)), 255) << density;
    }
}

}  // namespace
}  // namespace yolkanto::testing
