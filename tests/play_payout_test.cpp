// The count: a collected prize reaches the credit one ring every 100 ms at the bet's rate.
#include "game/handlers.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {

namespace {

// Each test gets a fresh game with a credit of 100 and a bet of 5.
class Count : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    // Spins a win and collects it at once; returns with the count about to make its first tick.
    void winAndCollect(std::initializer_list<int> digits) {
        game.spinAndScore(digits);
        game.click(f.ImageCommand8);
        // The collect's release tick starts the count.
        game.wait(100);
        ASSERT_TRUE(f.Timer4.Enabled);
    }
};

TEST_F(Count, PaysOneBetPerRingEveryTenthOfASecondThenHandsTheControlsBack) {
    winAndCollect({0, 0, 0});  // 100 rings at bet 5
    for (int tick = 1; tick <= 100; ++tick) {
        game.wait(100);
        // Each tick moves one ring: after tick n the credit is 95 + 5n and the prize is 100 − n,
        // for example 145 and 90 after ten ticks.
        ASSERT_EQ(f.LabelCredit.Caption.get(), std::to_string(95 + 5 * tick)) << tick;
        ASSERT_EQ(f.LabelPrize.Caption.get(), std::to_string(100 - tick)) << tick;
        ASSERT_FALSE(f.ImageCommand1.Enabled) << tick;
        ASSERT_FALSE(f.LabelBetPlus.Enabled) << tick;
        // The banner shows on odd ticks and hides on even ones.
        ASSERT_EQ(f.ImageEmpty.Visible.get(), tick % 2 == 1) << tick;
    }
    // After the hundredth ring the prize is 0 but the count still runs; it takes one more tick to
    // close.
    EXPECT_TRUE(f.Timer4.Enabled);
    game.wait(99);
    EXPECT_FALSE(f.ImageCommand1.Enabled);
    game.wait(1);
    EXPECT_FALSE(f.Timer4.Enabled);
    // 95 + 100 × 5 = 595.
    EXPECT_EQ(f.LabelCredit.Caption.get(), "595");
    EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
    EXPECT_FALSE(f.ImageEmpty.Visible);
    EXPECT_TRUE(f.ImageCommand1.Enabled);
    EXPECT_EQ(f.ImageCommand1.Picture.get(), f.ImageC10.Picture.get());
    EXPECT_TRUE(f.LabelBetPlus.Enabled);
    EXPECT_TRUE(f.LabelBetMinus.Enabled);
}

TEST_F(Count, PaysAtTheBetOfTheSpin) {
    while (f.LabelBet.Caption != "20") game.click(f.LabelBetPlus);
    // At bet 20 the spin takes 20 from the 100. The 25 rings × 20 are paid over 25 ticks, plus one
    // closing tick: 80 + 500 = 580.
    winAndCollect({7, 1, 2});  // 25 rings
    game.wait(26 * 100);
    EXPECT_EQ(f.LabelCredit.Caption.get(), std::to_string(80 + 25 * 20));
    // The count leaves the bet as it was.
    EXPECT_EQ(f.LabelBet.Caption.get(), "20");
}

TEST_F(Count, TheBannerCounterCarriesOverSoTheSecondCountBlinksOnTheEvenTicks) {
    winAndCollect({0, 1, 2});
    for (int tick = 1; tick <= 15; ++tick) {
        game.wait(100);
        EXPECT_EQ(f.ImageEmpty.Visible.get(), tick % 2 == 1) << tick;
    }
    game.wait(100);
    // After 15 paying ticks and the closing one, the banner's Tag holds "1", and the next count
    // starts from it.
    EXPECT_EQ(f.ImageEmpty.Tag.get(), "1");
    EXPECT_FALSE(f.ImageEmpty.Visible);
    winAndCollect({0, 1, 2});
    for (int tick = 1; tick <= 15; ++tick) {
        game.wait(100);
        EXPECT_EQ(f.ImageEmpty.Visible.get(), tick % 2 == 0) << tick;
    }
    game.wait(100);
    // Two spins at 5 and two 15-ring counts give 100 − 5 + 75 − 5 + 75 = 240.
    EXPECT_EQ(f.LabelCredit.Caption.get(), std::to_string(100 - 5 + 75 - 5 + 75));
}

TEST_F(Count, ANewGameCutsTheCountShort) {
    winAndCollect({0, 0, 0});
    game.wait(1000);
    // Ten ticks have paid ten rings: 95 + 50.
    EXPECT_EQ(f.LabelCredit.Caption.get(), "145");
    game.answer(Answer::Yes);
    // The first click arms the button and the second resets.
    game.click(f.ImageNewGame);
    game.click(f.ImageNewGame);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
    EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
    game.wait(100);
    EXPECT_FALSE(f.Timer4.Enabled);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
    EXPECT_TRUE(f.ImageCommand1.Enabled);
    game.wait(5000);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
}

TEST_F(Count, APrizeThatIsNotAPositiveNumberClosesTheCountWithoutTouchingTheCredit) {
    // The handler is called directly with zero, a negative number, a word and an empty caption.
    // The credit starts at 100 because no spin has been made.
    for (const char* prize : {"0", "-3", "колец", ""}) {
        f.LabelPrize.Caption = prize;
        // The timer is switched on first, so the test sees the handler turn it off.
        f.Timer4.Enabled = true;
        Timer4_Timer(f);
        EXPECT_EQ(f.LabelPrize.Caption.get(), "0") << prize;
        EXPECT_EQ(f.LabelCredit.Caption.get(), "100") << prize;
        EXPECT_FALSE(f.Timer4.Enabled) << prize;
    }
}

}  // namespace

}  // namespace yolkanto::testing
