// SPDX-License-Identifier: GPL-3.0-or-later
// The count: a collected prize reaches the credit one ring every 100 ms at the bet's rate.
#include "game/handlers.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {

namespace {

class Count : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    // Spins a win and collects it at once; returns with the count about to make its first tick.
    void winAndCollect(std::initializer_list<int> digits) {
        game.spinAndScore(digits);
        game.click(f.collectButton);
        game.wait(100);
        ASSERT_TRUE(f.payoutTimer.Enabled);
    }
};

TEST_F(Count, PaysOneBetPerRingEveryTenthOfASecondThenHandsTheControlsBack) {
    winAndCollect({0, 0, 0});  // 100 rings at bet 5
    for (int tick = 1; tick <= 100; ++tick) {
        game.wait(100);
        ASSERT_EQ(f.moneyLabel.Caption.get(), std::to_string(95 + 5 * tick)) << tick;
        ASSERT_EQ(f.prizeLabel.Caption.get(), std::to_string(100 - tick)) << tick;
        ASSERT_FALSE(f.spinButton.Enabled) << tick;
        ASSERT_FALSE(f.betUpArrow.Enabled) << tick;
        ASSERT_EQ(f.winBanner.Visible.get(), tick % 2 == 1) << tick;
    }
    EXPECT_TRUE(f.payoutTimer.Enabled);
    game.wait(99);
    EXPECT_FALSE(f.spinButton.Enabled);
    game.wait(1);
    EXPECT_FALSE(f.payoutTimer.Enabled);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "595");
    EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
    EXPECT_FALSE(f.winBanner.Visible);
    EXPECT_TRUE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLook.Picture.get());
    EXPECT_TRUE(f.betUpArrow.Enabled);
    EXPECT_TRUE(f.betDownArrow.Enabled);
}

TEST_F(Count, PaysAtTheBetOfTheSpin) {
    while (f.betLabel.Caption != "20") game.click(f.betUpArrow);
    winAndCollect({7, 1, 2});  // 25 rings
    game.wait(26 * 100);
    EXPECT_EQ(f.moneyLabel.Caption.get(), std::to_string(80 + 25 * 20));
    EXPECT_EQ(f.betLabel.Caption.get(), "20");
}

TEST_F(Count, TheBannerCounterCarriesOverSoTheSecondCountBlinksOnTheEvenTicks) {
    winAndCollect({0, 1, 2});
    for (int tick = 1; tick <= 15; ++tick) {
        game.wait(100);
        EXPECT_EQ(f.winBanner.Visible.get(), tick % 2 == 1) << tick;
    }
    game.wait(100);
    EXPECT_EQ(f.winBanner.Tag.get(), "1");
    EXPECT_FALSE(f.winBanner.Visible);
    winAndCollect({0, 1, 2});
    for (int tick = 1; tick <= 15; ++tick) {
        game.wait(100);
        EXPECT_EQ(f.winBanner.Visible.get(), tick % 2 == 0) << tick;
    }
    game.wait(100);
    EXPECT_EQ(f.moneyLabel.Caption.get(), std::to_string(100 - 5 + 75 - 5 + 75));
}

TEST_F(Count, ANewGameCutsTheCountShort) {
    winAndCollect({0, 0, 0});
    game.wait(1000);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "145");
    game.answer(Answer::Yes);
    game.click(f.newGameButton);
    game.click(f.newGameButton);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
    EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
    game.wait(100);
    EXPECT_FALSE(f.payoutTimer.Enabled);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
    EXPECT_TRUE(f.spinButton.Enabled);
    game.wait(5000);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
}

TEST_F(Count, APrizeThatIsNotAPositiveNumberClosesTheCountWithoutTouchingTheCredit) {
    for (const char* prize : {"0", "-3", "колец", ""}) {
        f.prizeLabel.Caption = prize;
        f.payoutTimer.Enabled = true;
        payoutTick(f);
        EXPECT_EQ(f.prizeLabel.Caption.get(), "0") << prize;
        EXPECT_EQ(f.moneyLabel.Caption.get(), "100") << prize;
        EXPECT_FALSE(f.payoutTimer.Enabled) << prize;
    }
}

}  // namespace

}  // namespace yolkanto::testing
