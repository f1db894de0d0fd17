// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus ring is drawn: only after a key, around what a click would land on, gone after
// a click of the mouse.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "qt/focus_ring.h"
#include "qt/painter.h"
#include "support/qt_app.h"
#include "support/test_game.h"

namespace yolkanto::testing {
namespace {

TEST(FocusRing, FollowsTheKeysAndHidesForTheMouseAndUnderTheShop) {
    TestGame game;
    auto& f = game.f();
    auto& keys = game.keyboard();
    EXPECT_TRUE(focusRingRect(keys).isEmpty()) << "no key pressed yet";

    while (keys.focus() != &f.spinButton) keys.press(Key::Tab);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.spinButton));

    // A locked element keeps the focus, and the ring stays with it.
    game.draw({3, 4, 5});
    keys.press(Key::Space);
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.spinButton));
    game.wait(1600);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.spinButton));

    keys.pointerClicked(nullptr);
    EXPECT_TRUE(focusRingRect(keys).isEmpty()) << "a mouse click hides the ring";
    EXPECT_EQ(keys.focus(), &f.spinButton) << "a click on no control leaves the focus";

    // Under the open shop the spin button is out of sight: the focus goes to the shop's button.
    game.click(f.shopButton);
    keys.press(Key::Left);
    EXPECT_EQ(keys.focus(), &f.shopButton);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.shopButton));
}

// The window repaints the ring's rectangle when the ring moves on: at every scale that Qt draws the
// window at, the ring is drawn inside it, else a piece of it stays behind where it was.
TEST(FocusRing, IsDrawnInsideItsRectangleAtEveryScale) {
    qtApp();
    const QRect ring(10, 10, 40, 20);
    for (qreal density : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QImage image(QSize(64, 40) * density, QImage::Format_RGB32);
        image.setDevicePixelRatio(density);
        image.fill(Qt::gray);
        {
            QPainter painter(&image);
            paintFocusRing(painter, ring);
        }
        QRect inside =
            QRectF(QRectF(ring).topLeft() * density, QRectF(ring).size() * density).toAlignedRect();
        int outside = 0, drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                bool painted = image.pixel(x, y) != QColor(Qt::gray).rgb();
                drawn += painted;
                outside += painted && !inside.contains(x, y);
            }
        EXPECT_GT(drawn, 0) << density;
        EXPECT_EQ(outside, 0) << "at " << density;
    }
}

}  // namespace
}  // namespace yolkanto::testing
