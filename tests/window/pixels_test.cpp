// SPDX-License-Identifier: GPL-3.0-or-later
// The real window's pixels on the screen: the traditional colours, and the grey cover that
// blinks away from the advertising strip every half second.
#include <gtest/gtest.h>

#include "x_display.h"

namespace yolkanto::testing {
namespace {

constexpr QPoint BetweenColourBlocks{48, 200}, ColourBlock{10, 200}, Strip{500, 232}, StripLeftEnd{347, 232};

QRgb at(const QImage& shot, QPoint p) { return shot.isNull() ? 0 : shot.pixel(p) & 0xFFFFFF; }

TEST(WindowPixels, TheScreenShowsTheBackgroundAndTheCoverThenTheStripAfterABlink) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");
    ScreenWatch screen(game);
    QImage covered;
    ASSERT_TRUE(screen.waitFor([&](const QImage& shot) {
        covered = shot;
        return at(shot, Strip) == 0xE0E0E0;
    })) << "the grey cover never showed";
    EXPECT_EQ(at(covered, BetweenColourBlocks), 0x8080FFu);
    EXPECT_EQ(at(covered, ColourBlock), 0xC0C0FFu);

    QImage uncovered;
    ASSERT_TRUE(screen.waitFor([&](const QImage& shot) {
        uncovered = shot;
        return at(shot, Strip) != 0xE0E0E0;
    })) << "the cover never blinked away";
    EXPECT_EQ(at(uncovered, StripLeftEnd), 0xFFFFFFu) << "the white advertising strip lies under the cover";
    EXPECT_EQ(at(uncovered, BetweenColourBlocks), 0x8080FFu);
}

}  // namespace
}  // namespace yolkanto::testing
