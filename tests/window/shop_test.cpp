// SPDX-License-Identifier: GPL-3.0-or-later
// The shop driven with the real pointer and keyboard: a typed password brings back a theme, its
// label applies it, and the window takes its colours.
#include <gtest/gtest.h>

#include <string>

#include "x_display.h"

namespace yolkanto::testing {
namespace {

constexpr QPoint PasswordBox{256, 73}, ShopButton{72, 72}, ShadowLabel{332, 184};
constexpr QPoint ShadowLabelRightEnd{380, 190}, WindowBackground{620, 540}, MoneyRightEnd{240, 470};

QRgb at(const QImage& shot, QPoint p) { return shot.isNull() ? 0 : shot.pixel(p) & 0xFFFFFF; }

TEST(WindowShop, APasswordTypedInTheBoxUnlocksATheme) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");
    ScreenWatch screen(game);
    ASSERT_TRUE(screen.waitFor([&](const QImage& shot) { return at(shot, WindowBackground) == 0x8080FF; }));

    game.click(PasswordBox.x(), PasswordBox.y());
    game.keys("ctrl+a");
    game.type("sumrak");
    game.click(ShopButton.x(), ShopButton.y());
    ASSERT_TRUE(screen.waitFor([&](const QImage& shot) { return at(shot, ShadowLabelRightEnd) == 0x400000; }))
        << "the label of the theme \"Shadow\" never showed in the panel \"Покупки\"";

    game.click(ShadowLabel.x(), ShadowLabel.y());
    std::string box;
    ASSERT_TRUE(pollUntil([&] { return !(box = game.windowTitled("Yolkanto")).empty(); }, Patience))
        << "no password message";
    // Qt gives the message the keyboard a moment after it shows it.
    ASSERT_TRUE(pollUntil([&] { return game.hasKeyboard(box); }, Patience))
        << "the message never took the keys";
    game.keys("Return");
    ASSERT_TRUE(pollUntil([&] { return game.windowTitled("Yolkanto").empty(); }, Patience))
        << "Enter left the box open";

    QImage themed;
    EXPECT_TRUE(screen.waitFor([&](const QImage& shot) {
        themed = shot;
        return at(shot, WindowBackground) == 0xC00000;
    })) << "the window background never took the theme's colour";
    EXPECT_EQ(at(themed, MoneyRightEnd), 0x400000u) << "the money label in the theme's second background";
    EXPECT_TRUE(game.running());
}

}  // namespace
}  // namespace yolkanto::testing
