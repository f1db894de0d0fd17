// SPDX-License-Identifier: GPL-3.0-or-later
// What lies above what: hidden frames, the gamble panel over the display frames, clipping by
// frames, and pictures whose transparent pixels show what lies beneath.
#include <gtest/gtest.h>

#include <functional>

#include "qt/qt_pictures.h"
#include "support/painted_game.h"

namespace yolkanto::testing {
namespace {

constexpr Colour Green = Colour::rgb(0x00FF00);

// Paints everything in and of the frames loud green and gives every label a caption of its own.
void paintLoud(std::initializer_list<Frame*> frames) {
    std::function<void(Element&)> loud = [&](Element& e) {
        if (auto frame = dynamic_cast<Frame*>(&e)) frame->BackColor = Green;
        if (auto label = dynamic_cast<Label*>(&e)) {
            label->BackColor = Green;
            label->Caption = "8888888888888888";
        }
        if (auto image = dynamic_cast<Image*>(&e)) image->Picture = nullptr;
        for (auto child : e.children()) loud(*child);
    };
    for (auto frame : frames) loud(*frame);
}

TEST(PainterStacking, AHiddenFrameAndEverythingInItLeaveNoTrace) {
    PaintedGame game;
    QImage before = game.render();
    paintLoud({&game.f().gamblePanel, &game.f().shopPanel, &game.f().boughtPanel});
    EXPECT_EQ(game.render(), before);
}

TEST(PainterStacking, TheGamblePanelCoversTheDisplayFramesCompletely) {
    PaintedGame game;
    game.draw({7, 7, 7});
    game.click(game.f().spinButton);
    game.wait(1501);
    ASSERT_TRUE(game.f().gamblePanel.Visible) << "three heroes win";
    QImage gamble = game.render();

    auto& f = game.f();
    paintLoud({&f.prizeFrame, &f.moneyFrame, &f.rulesFrame, &f.betFrame});
    EXPECT_EQ(game.render(), gamble);

    f.gamblePanel.Visible = false;
    QImage uncovered = game.render();
    QRect panel = pixelsOf(f.gamblePanel);
    EXPECT_NE(uncovered.copy(panel), gamble.copy(panel));
}

// Only what an opaque element in front covers completely may be left undrawn.
TEST(PainterStacking, WhatTheCoverLeavesUncoveredOfTheStripStillShows) {
    PaintedGame game;
    auto& f = game.f();
    f.advertCover.Visible = false;
    QImage strip = game.render();
    f.advertCover.Visible = true;
    f.advertCover.rect.width /= 2;
    QImage halfCovered = game.render();
    QRect whole = pixelsOf(f.advertStrip), cover = pixelsOf(f.advertCover);
    QRect beside(cover.right() + 1, whole.top(), whole.right() - cover.right(), whole.height());
    EXPECT_EQ(halfCovered.copy(beside), strip.copy(beside));
    EXPECT_NE(halfCovered.copy(cover), strip.copy(cover));
}

TEST(PainterStacking, AFrameClipsWhatLiesOutsideIt) {
    PaintedGame game;
    auto& f = game.f();
    game.click(f.shopButton);
    QImage shop = game.render();
    // The colour holders lie below the bottom edge of their group "Темы".
    f.textColourHolder.Visible = true;
    f.textColourHolder.BackColor = Green;
    EXPECT_EQ(game.render(), shop);
}

// A symbol lets the reel background show through its transparent pixels. The frame lines, the
// win line and the title logo's lower edge lie over parts of the reel window and are left out.
TEST(PainterStacking, ASymbolShowsTheReelBackgroundThroughItsTransparentPixels) {
    PaintedGame game;
    QImage shot = game.render();
    const QImage* symbol = imageOf(game.f().reel1Result.Picture);
    const QImage* background = imageOf(game.f().reelCovers[0].Picture);
    ASSERT_TRUE(symbol && background);
    ASSERT_EQ(symbol->size(), QSize(73, 145));
    ASSERT_EQ(background->size(), QSize(73, 145));

    QPoint origin = pixelsOf(game.f().reel1Result).topLeft();
    int transparent = 0, opaque = 0;
    for (int y = 4; y < 141; ++y) {
        if (y >= 68 && y <= 76) continue;
        for (int x = 2; x < 71; ++x) {
            QRgb pixel = symbol->pixel(x, y), shown = shot.pixel(origin + QPoint(x, y));
            if (qAlpha(pixel) == 0) {
                ++transparent;
                ASSERT_EQ(QColor(shown), QColor(background->pixel(x, y))) << "at " << x << ", " << y;
            } else if (qAlpha(pixel) == 255) {
                ++opaque;
                ASSERT_EQ(QColor(shown), QColor(pixel)) << "at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(transparent, 100);
    EXPECT_GT(opaque, 100);
}

}  // namespace
}  // namespace yolkanto::testing
