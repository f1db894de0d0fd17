// SPDX-License-Identifier: GPL-3.0-or-later
// The judgement of a spin: every row of the prize table, the left-to-right rule, game over.
#include "form/texts.h"
#include "game/evaluation.h"
#include "game/handlers.h"
#include "support/prize_rule.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace yolkanto::testing {

namespace {

// One row of the expected table: the three reel symbols by number, left to right.
struct Case {
    std::array<int, 3> reels;
    int prize;  // rings; 0 for a loss
};

// Ring 0, Bar 1, Spin 2, Pompel 3, Lirra 4, Grumbo 5, Velto 6, Zorvo 7, Team 8, Emerald 9.
const Case Cases[] = {
    {{0, 0, 0}, 100},  {{1, 1, 1}, 250},  {{2, 2, 2}, 500},  {{3, 3, 3}, 1000}, {{4, 4, 4}, 2000},
    {{5, 5, 5}, 3000}, {{6, 6, 6}, 4000}, {{7, 7, 7}, 5000}, {{8, 8, 8}, 7500}, {{9, 9, 9}, 10000},
    {{7, 7, 1}, 50},   {{7, 7, 0}, 50},   {{0, 0, 2}, 30},   {{0, 0, 7}, 30},   {{7, 1, 7}, 25},
    {{7, 0, 0}, 25},   {{0, 2, 0}, 15},   {{0, 7, 7}, 15},   {{1, 7, 7}, 0},    {{2, 0, 0}, 0},
    {{3, 3, 4}, 0},    {{9, 9, 8}, 0},    {{8, 7, 0}, 0},
};

// Fixture with one fresh game; spin hands the three symbols to spinAndScore as the draw.
class Judgement : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    void spin(const std::array<int, 3>& reels) { game.spinAndScore({reels[0], reels[1], reels[2]}); }
};

// Partial rows pay only from reel 1: two Zorvos at the left pay 50, one Zorvo 25, two Rings 30,
// one Ring 15; 1, 7, 7 and 2, 0, 0 pay nothing because their run does not start at the left.
TEST(PrizeTable, EveryRowPaysAndPartialRowsCountFromTheLeft) {
    // Each row gets a fresh game at the opening bet of 5, so the credit after the spin is 95
    // whatever the result.
    for (auto& c : Cases) {
        TestGame game;
        auto& f = game.f();
        game.spinAndScore({c.reels[0], c.reels[1], c.reels[2]});
        auto name = std::to_string(c.reels[0]) + std::to_string(c.reels[1]) + std::to_string(c.reels[2]);
        // A loss keeps the judge timer running and the spin free; a win stops judging, puts the
        // prize in both labels, opens the gamble panel and locks the spin button and bet arrows.
        if (c.prize == 0) {
            EXPECT_EQ(f.prizeLabel.Caption.get(), "0") << name;
            EXPECT_FALSE(f.gamblePanel.Visible) << name;
            EXPECT_TRUE(f.judgeTimer.Enabled) << name;
            EXPECT_TRUE(f.spinButton.Enabled) << name;
        } else {
            EXPECT_EQ(f.prizeLabel.Caption.get(), std::to_string(c.prize)) << name;
            EXPECT_EQ(f.stakeLabel.Caption.get(), std::to_string(c.prize)) << name;
            EXPECT_TRUE(f.gamblePanel.Visible) << name;
            EXPECT_FALSE(f.judgeTimer.Enabled) << name;
            EXPECT_FALSE(f.spinButton.Enabled) << name;
            EXPECT_EQ(f.spinButton.Picture.get(), f.spinLookUnavailable.Picture.get()) << name;
            EXPECT_FALSE(f.betUpArrow.Enabled) << name;
            EXPECT_FALSE(f.betDownArrow.Enabled) << name;
            EXPECT_TRUE(f.gambleButton.Enabled) << name;
            EXPECT_TRUE(f.collectButton.Enabled) << name;
        }
        EXPECT_EQ(f.moneyLabel.Caption.get(), "95") << name;  // nothing is paid before the collect
    }
}

TEST(PrizeTable, AllThousandOutcomesScoreAsThePlayerReadsTheTable) {
    // Checks all 10 × 10 × 10 draws against prizeAsTheTableReads; when prizeFor finds no prize, it
    // counts as 0.
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(prizeFor({a, b, c}).value_or(0), prizeAsTheTableReads(a, b, c)) << a << b << c;
}

TEST_F(Judgement, AResultShowingNoSymbolHoldersPictureMatchesNothing) {
    // At start the results carry pictures of their own that only look like symbols.
    EXPECT_FALSE(symbolShown(f, f.reel1Result).has_value());
    // An unknown symbol on reel 1 pays nothing, but a Ring on reel 1 still pays 15 with reel 2
    // unknown, since one Ring at the left needs nothing after it.
    EXPECT_EQ(prizeFor({std::nullopt, 0, 0}), std::nullopt);
    EXPECT_EQ(prizeFor({0, std::nullopt, 0}), 15);
    // Judging the opening results directly, before any spin, must not open the gamble.
    judgeTick(f);
    EXPECT_FALSE(f.gamblePanel.Visible);
    EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
}

TEST_F(Judgement, TheSameHolderPictureOnTwoResultsIsTheSameSymbol) {
    spin({4, 4, 4});
    EXPECT_EQ(f.reel1Result.Picture.get(), f.reel3Result.Picture.get());
    EXPECT_EQ(symbolShown(f, f.reel2Result), 4);
}

TEST_F(Judgement, ALosingResultIsJudgedAgainEveryMillisecondWithoutEffect) {
    // A loss keeps the judge timer firing; 50 more ms of judging leaves prize, credit and spin
    // button as they were.
    spin({1, 2, 3});
    game.wait(50);
    EXPECT_TRUE(f.judgeTimer.Enabled);
    EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95");
    EXPECT_TRUE(f.spinButton.Enabled);
}

TEST_F(Judgement, TheLastCreditLostEndsTheGame) {
    while (f.betLabel.Caption != "100") game.click(f.betUpArrow);
    // The bet of 100 takes the whole credit of 100, so this loss leaves nothing and the money
    // label shows the game-over text.
    spin({1, 2, 3});
    EXPECT_EQ(f.moneyLabel.Caption.get(), texts::GameOver);
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLookUnavailable.Picture.get());
    EXPECT_TRUE(f.betUpArrow.Enabled);  // as the third stop left them
    EXPECT_TRUE(f.betDownArrow.Enabled);
    game.wait(1000);
    EXPECT_EQ(f.moneyLabel.Caption.get(), texts::GameOver);
    EXPECT_FALSE(f.spinButton.Enabled);
}

TEST_F(Judgement, AWinOnTheLastCreditStillOpensTheGambleAndACollectRestartsTheGame) {
    while (f.betLabel.Caption != "100") game.click(f.betUpArrow);
    // Ring, Bar, Spin: one Ring at the left, 15 rings, won after the credit is already gone.
    spin({0, 1, 2});
    EXPECT_EQ(f.moneyLabel.Caption.get(), texts::GameOver);
    EXPECT_TRUE(f.gamblePanel.Visible);
    EXPECT_EQ(f.prizeLabel.Caption.get(), "15");
    game.click(f.collectButton);
    // 100 ms until the count starts, then 15 paying ticks and one closing tick; 15 rings at the
    // bet of 100 give 1500.
    game.wait(100 + 16 * 100);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "1500");
    EXPECT_TRUE(f.spinButton.Enabled);
}

TEST_F(Judgement, AWinOnTheLastCreditLostInTheGambleKeepsTheGameOver) {
    while (f.betLabel.Caption != "100") game.click(f.betUpArrow);
    spin({0, 1, 2});
    while (f.gamblePortrait.Picture != f.rivalPortrait.Picture) game.wait(1);
    // The gamble is taken while the rival portrait shows, the same moment the reset test's
    // gamble-lost phase uses.
    game.click(f.gambleButton);
    game.wait(3100);
    EXPECT_FALSE(f.gamblePanel.Visible);
    EXPECT_EQ(f.moneyLabel.Caption.get(), texts::GameOver);
    EXPECT_FALSE(f.spinButton.Enabled);  // the guard takes back what the count's end gave
}

}  // namespace

}  // namespace yolkanto::testing
