// The double-up gamble: the flipping portrait, a doubled or lost stake, the collect, the limit.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace yolkanto::testing {

namespace {

// Each test gets a fresh game whose bet starts at 5.
class Gamble : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    // The digits must make a win; the assertion stops the helper when the panel did not open.
    void win(std::initializer_list<int> digits) {
        game.spinAndScore(digits);
        ASSERT_TRUE(f.Frame5.Visible);
    }

    // Steps the clock one millisecond at a time until the flipping portrait holds the same picture
    // as the given image.
    void waitFor(const Image& portrait) {
        while (f.Imagechanging.Picture != portrait.Picture) game.wait(1);
    }

    // Hits the portrait given and waits for the resolution.
    void gambleOn(const Image& portrait) {
        waitFor(portrait);
        game.click(f.ImageCommand7);
        // A gamble click takes 1500 ms to resolve.
        game.wait(1500);
    }
};

TEST_F(Gamble, ThePortraitFlipsBetweenRivalAndHeroEveryTenthOfASecond) {
    // This is just before the first flip at 100 ms.
    game.wait(99);
    EXPECT_NE(f.Imagechanging.Picture.get(), f.ImageS.Picture.get());  // a copy of the hero at start
    EXPECT_NE(f.Imagechanging.Picture.get(), f.ImageR.Picture.get());
    for (int tick = 1; tick <= 6; ++tick) {
        // The first step reaches 100 ms and each later step adds a full flip period. Odd ticks
        // show the rival with Tag "1" and even ticks the hero with "0"; tick 3, at 300 ms, shows
        // the rival.
        game.wait(tick == 1 ? 1 : 100);
        bool rival = tick % 2 == 1;
        EXPECT_EQ(f.Imagechanging.Picture.get(), (rival ? f.ImageR : f.ImageS).Picture.get()) << tick;
        EXPECT_EQ(f.Imagechanging.Tag.get(), rival ? "1" : "0") << tick;
    }
}

TEST_F(Gamble, HittingTheHeroDoublesTheStakeAfterOneAndAHalfSeconds) {
    win({0, 1, 2});
    waitFor(f.ImageS);
    game.click(f.ImageCommand7);
    // The click freezes the portrait at once by stopping Timer6.
    EXPECT_FALSE(f.Timer6.Enabled);
    game.wait(1499);
    EXPECT_EQ(f.Labelfinalprize.Caption.get(), "15");
    EXPECT_EQ(f.Imagechanging.Picture.get(), f.ImageS.Picture.get());  // frozen
    game.wait(1);
    EXPECT_EQ(f.Labelfinalprize.Caption.get(), "30");
    // The doubled stake lives in Labelfinalprize; LabelPrize keeps the spin's 15 until a collect.
    EXPECT_EQ(f.LabelPrize.Caption.get(), "15");
    EXPECT_TRUE(f.Frame5.Visible);
    EXPECT_TRUE(f.ImageCommand7.Enabled);
    EXPECT_EQ(f.ImageCommand7.Picture.get(), f.ImageC70.Picture.get());
    EXPECT_TRUE(f.ImageCommand8.Enabled);
    EXPECT_EQ(f.ImageCommand8.Picture.get(), f.ImageC80.Picture.get());
    EXPECT_TRUE(f.Timer6.Enabled);
    EXPECT_FALSE(f.Timer7.Enabled);
    game.click(f.ImageCommand8);
    // The wait covers 100 ms for the release tick, then 30 paying ticks and one tick that closes
    // the count: 95 + 30 × 5 = 245.
    game.wait(100 + 31 * 100);
    EXPECT_EQ(f.LabelCredit.Caption.get(), std::to_string(95 + 30 * 5));
}

TEST_F(Gamble, HittingTheRivalLosesTheStakeAndClosesThePanelAfterThreeSeconds) {
    win({0, 1, 2});
    waitFor(f.ImageR);
    game.click(f.ImageCommand7);
    game.wait(1500);
    EXPECT_EQ(f.Labelfinalprize.Caption.get(), "0");
    EXPECT_TRUE(f.Frame5.Visible);
    // Both buttons stay locked for the 1.5 s that Timer7 keeps the lost result on show.
    EXPECT_FALSE(f.ImageCommand7.Enabled);
    EXPECT_FALSE(f.ImageCommand8.Enabled);
    EXPECT_TRUE(f.Timer7.Enabled);
    game.wait(1499);
    EXPECT_TRUE(f.Frame5.Visible);
    // The panel closes 3000 ms after the click: 1500 ms to resolve plus 1500 ms on show.
    game.wait(1);
    EXPECT_FALSE(f.Frame5.Visible);
    EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
    // Closing starts a count with a zero prize. Its first tick, 100 ms later, hands back the spin
    // button and the bet arrows.
    EXPECT_TRUE(f.Timer4.Enabled);
    EXPECT_TRUE(f.Timer6.Enabled);
    EXPECT_FALSE(f.Timer7.Enabled);
    EXPECT_TRUE(f.ImageCommand7.Enabled);
    EXPECT_EQ(f.ImageCommand7.Picture.get(), f.ImageC70.Picture.get());
    EXPECT_TRUE(f.ImageCommand8.Enabled);
    EXPECT_EQ(f.ImageCommand8.Picture.get(), f.ImageC80.Picture.get());
    EXPECT_FALSE(f.ImageCommand1.Enabled);
    game.wait(100);
    EXPECT_TRUE(f.ImageCommand1.Enabled);
    EXPECT_EQ(f.ImageCommand1.Picture.get(), f.ImageC10.Picture.get());
    EXPECT_TRUE(f.LabelBetPlus.Enabled);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "95");
}

TEST_F(Gamble, FiveHitsInARowTurnAHundredRingsIntoThreeThousandTwoHundred) {
    win({0, 0, 0});
    // 100 rings doubled five times gives 100 × 32 = 3200.
    for (int hit = 0; hit < 5; ++hit) gambleOn(f.ImageS);
    EXPECT_EQ(f.Labelfinalprize.Caption.get(), "3200");
    EXPECT_EQ(f.LabelPrize.Caption.get(), "100");
}

// Past 2^53 a doubled stake would no longer be a whole number that can be counted out exactly.
TEST_F(Gamble, IsNoLongerOfferedOnceADoublingWouldPassTheLargestExactStake) {
    win({0, 1, 2});
    // 48 doublings of 15 give 15 × 2^48, about 4.2e15. One more doubling, 15 × 2^49 ≈ 8.4e15,
    // still stays under 2^53 ≈ 9.0e15.
    for (int hit = 0; hit < 48; ++hit) gambleOn(f.ImageS);
    EXPECT_EQ(f.Labelfinalprize.Caption.get(), std::to_string(std::int64_t{15} << 48));
    EXPECT_TRUE(f.ImageCommand7.Enabled);
    gambleOn(f.ImageS);
    const std::int64_t stake = std::int64_t{15} << 49;  // doubled once more it would pass 2^53
    EXPECT_EQ(f.Labelfinalprize.Caption.get(), std::to_string(stake));
    // A further doubling would give 15 × 2^50 ≈ 1.7e16, so the gamble is locked while the collect
    // stays open.
    EXPECT_FALSE(f.ImageCommand7.Enabled);
    EXPECT_EQ(f.ImageCommand7.Picture.get(), f.ImageC7na.Picture.get());
    EXPECT_TRUE(f.ImageCommand8.Enabled);
    EXPECT_EQ(f.ImageCommand8.Picture.get(), f.ImageC80.Picture.get());

    waitFor(f.ImageS);
    // A click on the locked gamble button starts no resolution timer.
    game.click(f.ImageCommand7);
    EXPECT_FALSE(f.Timer7.Enabled);
    game.click(f.ImageCommand8);
    // The release tick plus two paying ticks lower the prize by 2 and raise the credit by 2 × 5,
    // to 105.
    game.wait(300);
    EXPECT_EQ(f.LabelPrize.Caption.get(), std::to_string(stake - 2));
    EXPECT_EQ(f.LabelCredit.Caption.get(), "105");
}

TEST_F(Gamble, AGambleClickedRightAfterACollectIsRefusedAndTheStakeIsPaidOnce) {
    win({0, 1, 2});
    waitFor(f.ImageR);
    game.click(f.ImageCommand8);
    // The gamble is clicked in the same instant as the collect, before the collect's release tick.
    game.click(f.ImageCommand7);
    EXPECT_FALSE(f.Timer7.Enabled);
    // The refusal leaves the gamble button's Enabled untouched.
    EXPECT_TRUE(f.ImageCommand7.Enabled);
    game.wait(100);
    EXPECT_FALSE(f.Frame5.Visible);
    game.wait(5000);
    // The 15 rings are paid exactly once: 95 + 15 × 5 = 170.
    EXPECT_EQ(f.LabelCredit.Caption.get(), std::to_string(95 + 15 * 5));
    EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
    EXPECT_TRUE(f.ImageCommand1.Enabled);
}

TEST_F(Gamble, TheNextWinOpensThePanelWithBothButtonsAvailableAgain) {
    win({0, 1, 2});
    gambleOn(f.ImageR);
    // The lost panel closes 1500 ms after the resolution, and the count hands the controls back
    // 100 ms later.
    game.wait(1600);
    win({7, 7, 7});
    // Three Zorvo pay 5000, and the panel opens with both buttons and the flipping portrait live
    // again.
    EXPECT_EQ(f.Labelfinalprize.Caption.get(), "5000");
    EXPECT_TRUE(f.ImageCommand7.Enabled);
    EXPECT_TRUE(f.ImageCommand8.Enabled);
    EXPECT_TRUE(f.Timer6.Enabled);
}

}  // namespace

}  // namespace yolkanto::testing
