// SPDX-License-Identifier: GPL-3.0-or-later
// The bet arrows: steps of 5, the minimum of 5, the credit as the cap.
#include "form/texts.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {

namespace {

// One table row: the credit and bet captions are written straight onto the labels, the presses are
// replayed in order, and the row's last three fields give the expected bet caption and the states
// of the raise and lower arrows afterwards.
struct Case {
    std::string credit;
    std::string bet;
    std::string presses;  // "<" and ">" in the order pressed
    std::string betAfter;
    bool plusAfter;
    bool minusAfter;
};

// A raise past the credit stops at the credit: from 10 with credit 12, ">" gives 12, not 15. From
// there "<" gives 7, and a further "<" stops at the minimum 5, which disables the lower arrow.
// From 5, nineteen raises reach 100, the cap, while eighteen reach 95. A credit reading the
// game-over text makes a raise copy that text into the bet, and a lower brings the bet back to 5.
const Case Cases[] = {
    {"100", "5", "<", "5", true, false},
    {"100", "10", "<", "5", true, false},
    {"100", "95", ">", "100", false, true},
    {"100", "100", "<", "95", true, true},
    {"40", "60", ">", "40", false, true},
    {"12", "10", ">", "12", false, true},
    {"12", "10", "><", "7", true, true},
    {"12", "10", "><<", "5", true, false},
    {"100", "5", std::string(19, '>'), "100", false, true},
    {"100", "5", std::string(18, '>'), "95", true, true},
    {texts::GameOver, "5", ">", texts::GameOver, false, true},
    {texts::GameOver, "5", "><", "5", true, false},
};

// Each row gets a fresh game, and both arrows are forced on so that the first press reaches its
// handler whatever the opening state.
TEST(BetArrows, StepByFiveBetweenTheMinimumAndTheCredit) {
    for (auto& c : Cases) {
        TestGame game;
        auto& f = game.f();
        f.moneyLabel.Caption = c.credit;
        f.betLabel.Caption = c.bet;
        f.betUpArrow.Enabled = true;
        f.betDownArrow.Enabled = true;
        // Any character other than '<' counts as a press of the raise arrow.
        for (char press : c.presses) game.click(press == '<' ? f.betDownArrow : f.betUpArrow);
        auto name = c.credit + " " + c.bet + " " + c.presses;
        EXPECT_EQ(f.betLabel.Caption.get(), c.betAfter) << name;
        EXPECT_EQ(f.betUpArrow.Enabled.get(), c.plusAfter) << name;
        EXPECT_EQ(f.betDownArrow.Enabled.get(), c.minusAfter) << name;
        EXPECT_EQ(f.moneyLabel.Caption.get(), c.credit) << name;  // the arrows never charge
    }
}

// The game-flow timers start off, the ambient ones start on. A lower at the minimum leaves the bet
// at 5.
TEST(BetArrows, TheWindowOpensWithBetFiveAndOnlyTheRaiseAvailable) {
    TestGame game;
    auto& f = game.f();
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
    EXPECT_EQ(f.betLabel.Caption.get(), "5");
    EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
    EXPECT_TRUE(f.betUpArrow.Enabled);
    EXPECT_FALSE(f.betDownArrow.Enabled);
    game.click(f.betDownArrow);
    EXPECT_EQ(f.betLabel.Caption.get(), "5");
    EXPECT_TRUE(f.spinButton.Enabled);
    for (auto timer :
         {&f.rollTimer, &f.stopTimer, &f.judgeTimer, &f.payoutTimer, &f.gambleTimer, &f.releaseTimer})
        EXPECT_FALSE(timer->Enabled) << timer->name();
    for (auto timer : {&f.advertTimer, &f.portraitTimer, &f.sweepTimer, &f.themeTimer})
        EXPECT_TRUE(timer->Enabled) << timer->name();
}

// Betting the whole 100 on the losing digits 1, 2, 3 leaves a credit that reads the game-over
// text. A raise then copies that text into the bet, and after 500 ms the spin button stays
// unavailable with its paused tag.
TEST(BetArrows, ABetRaisedToTheGameOverTextKeepsTheSpinButtonPaused) {
    TestGame game;
    auto& f = game.f();
    while (f.betLabel.Caption != "100") game.click(f.betUpArrow);
    game.spinAndScore({1, 2, 3});
    game.click(f.betUpArrow);
    EXPECT_EQ(f.betLabel.Caption.get(), texts::GameOver);
    game.wait(500);
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLookUnavailable.Picture.get());
    EXPECT_EQ(f.spinButton.Tag.get(), "Paused By Timer 8");
}

// A lost gamble on the last credit leaves nothing that re-locks the button but the guard: a
// bet reading 0 must not count as affordable from a credit reading 0.
TEST(BetArrows, ABetOfNothingCannotSpinFromNothing) {
    // The ledger sessions' "Unlocked" tag check shows the reset path here: the first new-game
    // click, answered Yes, unlocks the button and the second one resets.
    TestGame game;
    auto& f = game.f();
    while (f.betLabel.Caption != "100") game.click(f.betUpArrow);
    // The digits 0, 1, 2 make a winning line worth a stake of 15, which opens the gamble panel.
    game.spinAndScore({0, 1, 2});
    while (f.gamblePortrait.Picture != f.rivalPortrait.Picture) game.wait(1);
    game.click(f.gambleButton);
    // This wait covers the 1500 ms it takes to resolve the lost hit and the 1500 ms more before
    // the panel closes.
    game.wait(3100);
    EXPECT_EQ(f.moneyLabel.Caption.get(), texts::GameOver);
    game.click(f.betUpArrow);
    game.wait(1000);
    EXPECT_FALSE(f.spinButton.Enabled);
    // Forcing the button on means only the click handler's own check can refuse the spin. A stop
    // timer that stays off shows that no spin started.
    f.spinButton.Enabled = true;  // even a button the guard has not caught up with yet
    game.click(f.spinButton);
    EXPECT_FALSE(f.stopTimer.Enabled);
    EXPECT_EQ(f.moneyLabel.Caption.get(), texts::GameOver);
    game.wait(1);
    game.click(f.betDownArrow);
    EXPECT_EQ(f.betLabel.Caption.get(), "5");
    game.wait(1000);
    EXPECT_FALSE(f.spinButton.Enabled);
    game.answer(Answer::Yes);
    game.click(f.newGameButton);
    game.click(f.newGameButton);
    game.wait(100);
    // After the reset the button is available again with its resting look, and one tick later its
    // tag reads "0".
    EXPECT_TRUE(f.spinButton.Enabled);
    EXPECT_EQ(f.spinButton.Picture.get(), f.spinLook.Picture.get());
    game.wait(1);
    EXPECT_EQ(f.spinButton.Tag.get(), "0");
}

}  // namespace

}  // namespace yolkanto::testing
