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

// One row to check: the three reel symbols and the rings they pay.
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

// Each test gets a fresh game; spin scores one set of reels in it.
class Judgement : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    void spin(const std::array<int, 3>& reels) { game.spinAndScore({reels[0], reels[1], reels[2]}); }
};

TEST(PrizeTable, EveryRowPaysAndPartialRowsCountFromTheLeft) {
    for (auto& c : Cases) {
        // A fresh game per row keeps one row's credit and panel from carrying into the next.
        TestGame game;
        auto& f = game.f();
        game.spinAndScore({c.reels[0], c.reels[1], c.reels[2]});
        // The row's digits, for example "712", label its failures.
        auto name = std::to_string(c.reels[0]) + std::to_string(c.reels[1]) + std::to_string(c.reels[2]);
        if (c.prize == 0) {
            EXPECT_EQ(f.LabelPrize.Caption.get(), "0") << name;
            EXPECT_FALSE(f.Frame5.Visible) << name;
            // On a loss the judging timer stays on, judging the same result again.
            EXPECT_TRUE(f.Timer3.Enabled) << name;
            EXPECT_TRUE(f.ImageCommand1.Enabled) << name;
        } else {
            EXPECT_EQ(f.LabelPrize.Caption.get(), std::to_string(c.prize)) << name;
            EXPECT_EQ(f.Labelfinalprize.Caption.get(), std::to_string(c.prize)) << name;
            EXPECT_TRUE(f.Frame5.Visible) << name;
            // A win stops judging and locks the spin button and both bet arrows while the gamble
            // panel is open.
            EXPECT_FALSE(f.Timer3.Enabled) << name;
            EXPECT_FALSE(f.ImageCommand1.Enabled) << name;
            EXPECT_EQ(f.ImageCommand1.Picture.get(), f.ImageC1na.Picture.get()) << name;
            EXPECT_FALSE(f.LabelBetPlus.Enabled) << name;
            EXPECT_FALSE(f.LabelBetMinus.Enabled) << name;
            EXPECT_TRUE(f.ImageCommand7.Enabled) << name;
            EXPECT_TRUE(f.ImageCommand8.Enabled) << name;
        }
        EXPECT_EQ(f.LabelCredit.Caption.get(), "95") << name;  // nothing is paid before the collect
    }
}

TEST(PrizeTable, AllThousandOutcomesScoreAsThePlayerReadsTheTable) {
    // prizeFor gives no value for a losing result, read here as 0. Every one of the 10 × 10 × 10
    // outcomes must match prizeAsTheTableReads.
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(prizeFor({a, b, c}).value_or(0), prizeAsTheTableReads(a, b, c)) << a << b << c;
}

TEST_F(Judgement, AResultShowingNoSymbolHoldersPictureMatchesNothing) {
    // At start the results carry pictures of their own that only look like symbols.
    EXPECT_FALSE(symbolShown(f, f.ImageNumber1).has_value());
    // With no symbol on reel 1, nothing can match.
    EXPECT_EQ(prizeFor({std::nullopt, 0, 0}), std::nullopt);
    // An unknown reel 2 still pays 15 for the Ring on reel 1, since partial rows are read only
    // from the left.
    EXPECT_EQ(prizeFor({0, std::nullopt, 0}), 15);
    // Judging the start-up results directly opens no panel.
    Timer3_Timer(f);
    EXPECT_FALSE(f.Frame5.Visible);
    EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
}

TEST_F(Judgement, TheSameHolderPictureOnTwoResultsIsTheSameSymbol) {
    spin({4, 4, 4});
    // Three Lirra leave results 1 and 3 pointing at the same picture object, and symbolShown maps
    // that picture back to 4.
    EXPECT_EQ(f.ImageNumber1.Picture.get(), f.ImageNumber3.Picture.get());
    EXPECT_EQ(symbolShown(f, f.ImageNumber2), 4);
}

TEST_F(Judgement, ALosingResultIsJudgedAgainEveryMillisecondWithoutEffect) {
    spin({1, 2, 3});
    // Fifty judgements later, nothing has changed.
    game.wait(50);
    EXPECT_TRUE(f.Timer3.Enabled);
    EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
    EXPECT_EQ(f.LabelCredit.Caption.get(), "95");
    EXPECT_TRUE(f.ImageCommand1.Enabled);
}

TEST_F(Judgement, TheLastCreditLostEndsTheGame) {
    while (f.LabelBet.Caption != "100") game.click(f.LabelBetPlus);
    spin({1, 2, 3});
    // At bet 100 the lost spin takes the whole credit, and the game-over text replaces it.
    EXPECT_EQ(f.LabelCredit.Caption.get(), texts::GameOver);
    EXPECT_FALSE(f.ImageCommand1.Enabled);
    EXPECT_EQ(f.ImageCommand1.Picture.get(), f.ImageC1na.Picture.get());
    EXPECT_TRUE(f.LabelBetPlus.Enabled);  // as the third stop left them
    EXPECT_TRUE(f.LabelBetMinus.Enabled);
    game.wait(1000);
    // 1000 ms later the game is still over.
    EXPECT_EQ(f.LabelCredit.Caption.get(), texts::GameOver);
    EXPECT_FALSE(f.ImageCommand1.Enabled);
}

TEST_F(Judgement, AWinOnTheLastCreditStillOpensTheGambleAndACollectRestartsTheGame) {
    while (f.LabelBet.Caption != "100") game.click(f.LabelBetPlus);
    spin({0, 1, 2});
    // The credit already reads game over while the win waits in the panel.
    EXPECT_EQ(f.LabelCredit.Caption.get(), texts::GameOver);
    EXPECT_TRUE(f.Frame5.Visible);
    EXPECT_EQ(f.LabelPrize.Caption.get(), "15");
    game.click(f.ImageCommand8);
    // The wait covers the release tick, 15 paying ticks and the closing one, and the credit
    // becomes 15 × 100 = 1500.
    game.wait(100 + 16 * 100);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "1500");
    EXPECT_TRUE(f.ImageCommand1.Enabled);
}

TEST_F(Judgement, AWinOnTheLastCreditLostInTheGambleKeepsTheGameOver) {
    while (f.LabelBet.Caption != "100") game.click(f.LabelBetPlus);
    spin({0, 1, 2});
    while (f.Imagechanging.Picture != f.ImageR.Picture) game.wait(1);
    game.click(f.ImageCommand7);
    // 1500 ms to resolve, 1500 ms on show, then 100 ms for the count's tick.
    game.wait(3100);
    EXPECT_FALSE(f.Frame5.Visible);
    EXPECT_EQ(f.LabelCredit.Caption.get(), texts::GameOver);
    EXPECT_FALSE(f.ImageCommand1.Enabled);  // the guard takes back what the count's end gave
}

}  // namespace

}  // namespace yolkanto::testing
