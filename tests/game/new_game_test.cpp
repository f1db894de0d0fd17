// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game button: two clicks with a confirmation between, and a reset from any phase.
#include "form/texts.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace yolkanto::testing {

namespace {

// The text the test box records for the new-game question, title and question joined by " | ", so
// one shown entry compares with one string.
const std::string Question = std::string(texts::NewGameTitle) + " | " + texts::NewGameQuestion;

// Queues a Yes before the click, so the question that click raises is answered at once: the button
// is armed (Tag "Unlocked") but nothing is reset yet.
void arm(TestGame& game) {
    game.answer(Answer::Yes);
    game.click(game.f().newGameButton);
}

// Draws three Rings, a 100-ring win at the opening bet of 5, then waits 1501 ms, just past the
// third stop that the phase list puts at 1500 ms.
void win(TestGame& game) {
    game.draw({0, 0, 0});
    game.click(game.f().spinButton);
    game.wait(1501);
}

// Steps the clock 1 ms at a time until the gamble portrait shows the given picture; it never
// returns if that picture never comes up.
void waitFor(TestGame& game, const Image& portrait) {
    while (game.f().gamblePortrait.Picture != portrait.Picture) game.wait(1);
}

TEST(NewGame, AnsweringNoChangesNothingAndTheNextClickAsksAgain) {
    TestGame game;
    auto& f = game.f();
    // The spin takes the bet of 5 first, so a credit of 95 afterwards shows that answering No left
    // the game untouched.
    game.click(f.spinButton);
    game.answer(Answer::No);
    game.click(f.newGameButton);
    ASSERT_EQ(game.boxes.shown.size(), 1u);
    EXPECT_EQ(game.boxes.shown[0], Question);
    EXPECT_EQ(f.newGameButton.Tag.get(), "Locked");
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95");
    game.answer(Answer::No);
    game.click(f.newGameButton);
    // Nothing stayed armed after the No, so the second click shows the question again and makes a
    // second entry.
    EXPECT_EQ(game.boxes.shown.size(), 2u);
}

TEST(NewGame, AYesOnlyArmsTheButtonTheNextClickResetsAndTheOneAfterAsksAgain) {
    TestGame game;
    auto& f = game.f();
    // One raise takes the bet from 5 to 10, so the spin leaves 90; the reset must bring back both
    // opening amounts, 100 and 5.
    game.click(f.betUpArrow);
    game.click(f.spinButton);
    arm(game);
    EXPECT_EQ(f.newGameButton.Tag.get(), "Unlocked");
    EXPECT_EQ(f.moneyLabel.Caption.get(), "90");
    EXPECT_EQ(f.betLabel.Caption.get(), "10");
    game.wait(3000);  // the game goes on: the spin ends, nothing disarms the button
    EXPECT_EQ(f.newGameButton.Tag.get(), "Unlocked");
    // The armed click shows no question (still one entry), resets at once and locks the button
    // again.
    game.click(f.newGameButton);
    EXPECT_EQ(game.boxes.shown.size(), 1u);
    EXPECT_EQ(f.newGameButton.Tag.get(), "Locked");
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
    EXPECT_EQ(f.betLabel.Caption.get(), "5");
    game.answer(Answer::No);
    game.click(f.newGameButton);
    EXPECT_EQ(game.boxes.shown.size(), 2u);
}

// A named way to drive a fresh game into one moment of play, so the reset test can start from each
// of them.
struct Phase {
    const char* name;
    std::function<void(TestGame&)> reach;
};

// The waits follow the reel timing these cases rely on: reel 1 still turns at 100 ms and has
// stopped by 650, reel 2 by 1200, and the third stop comes at 1500; a draw of 1, 2, 3 is a loss
// that is then judged again and again.
const Phase Phases[] = {
    {"before reel 1 stops",
     [](TestGame& g) {
         g.draw({0, 0, 0}), g.click(g.f().spinButton), g.wait(100);
     }},
    {"after reel 1 stopped",
     [](TestGame& g) {
         g.draw({0, 0, 0}), g.click(g.f().spinButton), g.wait(650);
     }},
    {"after reel 2 stopped",
     [](TestGame& g) {
         g.draw({0, 0, 0}), g.click(g.f().spinButton), g.wait(1200);
     }},
    {"at the third stop",
     [](TestGame& g) {
         g.draw({0, 0, 0}), g.click(g.f().spinButton), g.wait(1500);
     }},
    {"judging a loss over and over",
     [](TestGame& g) {
         g.draw({1, 2, 3}), g.click(g.f().spinButton), g.wait(2000);
     }},
    {"game over",
     [](TestGame& g) {
         while (g.f().betLabel.Caption != "100") g.click(g.f().betUpArrow);
         // Raising the bet to 100 stakes the whole credit, so this losing draw ends the game.
         g.draw({1, 2, 3}), g.click(g.f().spinButton), g.wait(1600);
     }},
    {"gamble offered", [](TestGame& g) { win(g), g.wait(300); }},
    {"gamble waiting",
     [](TestGame& g) { win(g), waitFor(g, g.f().heroPortrait), g.click(g.f().gambleButton), g.wait(500); }},
    {"gamble lost",
     [](TestGame& g) { win(g), waitFor(g, g.f().rivalPortrait), g.click(g.f().gambleButton), g.wait(2000); }},
    {"collect pressed", [](TestGame& g) { win(g), g.click(g.f().collectButton), g.wait(50); }},
    {"counting", [](TestGame& g) { win(g), g.click(g.f().collectButton), g.wait(1000); }},
};

TEST(NewGame, ResetsTheOpeningAmountsAndCancelsWhateverRuns) {
    for (auto& phase : Phases) {
        TestGame game;
        auto& f = game.f();
        // Arming comes before the phase is reached, so the single click after it resets whatever
        // that phase left running.
        arm(game);
        phase.reach(game);
        game.click(f.newGameButton);
        SCOPED_TRACE(phase.name);
        EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
        EXPECT_EQ(f.betLabel.Caption.get(), "5");
        EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
        EXPECT_FALSE(f.gamblePanel.Visible);
        // The reel, stop, judge and gamble timers must all be off, while the reset starts its own
        // count, portrait and release timers.
        for (auto timer : {&f.rollTimer, &f.stopTimer, &f.judgeTimer, &f.gambleTimer})
            EXPECT_FALSE(timer->Enabled) << timer->name();
        for (auto timer : {&f.payoutTimer, &f.portraitTimer, &f.releaseTimer})
            EXPECT_TRUE(timer->Enabled) << timer->name();
        EXPECT_TRUE(f.gambleButton.Enabled);
        EXPECT_EQ(f.gambleButton.Picture.get(), f.gambleLook.Picture.get());
        EXPECT_TRUE(f.collectButton.Enabled);
        EXPECT_EQ(f.collectButton.Picture.get(), f.collectLook.Picture.get());
        EXPECT_EQ(f.collectButton.Tag.get(), "Enabled");
        EXPECT_TRUE(f.betUpArrow.Enabled);
        EXPECT_TRUE(f.betDownArrow.Enabled);
        for (auto frameA : {&f.reel1FrameA, &f.reel2FrameA, &f.reel3FrameA}) EXPECT_TRUE(frameA->Visible);
        for (auto frameB : {&f.reel1FrameB, &f.reel2FrameB, &f.reel3FrameB})
            EXPECT_EQ(frameB->Tag.get(), "0");
        EXPECT_EQ(f.newGameButton.Picture.get(), f.newGameLookPressed.Picture.get());

        // The reset's count closes at its first tick, 100 ms on, handing back the spin button and
        // restoring the new-game button's normal look.
        game.wait(100);
        EXPECT_FALSE(f.payoutTimer.Enabled);
        EXPECT_TRUE(f.spinButton.Enabled);
        EXPECT_EQ(f.spinButton.Picture.get(), f.spinLook.Picture.get());
        EXPECT_EQ(f.newGameButton.Picture.get(), f.newGameLook.Picture.get());
        game.wait(1);
        EXPECT_EQ(f.spinButton.Tag.get(), "0");

        game.wait(5000);  // nothing of the old game comes back
        EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
        EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
        EXPECT_FALSE(f.gamblePanel.Visible);
        EXPECT_FALSE(f.judgeTimer.Enabled);
    }
}

TEST(NewGame, ASpinCutShortDrawsNothingForTheReelsStillTurningAndLeavesTheirStripsShowing) {
    TestGame game;
    auto& f = game.f();
    arm(game);
    // Six digits: the cut spin takes only the 1 for reel 1, so the next spin draws 2, 3 and 9 for
    // its results, as the checks at the end expect.
    game.draw({1, 2, 3, 9, 9, 9});
    game.click(f.spinButton);
    game.wait(650);  // reel 1 stopped on Bar; reels 2 and 3 show frame B
    game.click(f.newGameButton);
    EXPECT_FALSE(f.reel1FrameB.Visible);
    EXPECT_TRUE(f.reel2FrameB.Visible);
    EXPECT_TRUE(f.reel3FrameB.Visible);
    game.wait(100);
    game.click(f.spinButton);
    game.wait(124);  // the frames the reset left, until the first strip tick
    EXPECT_TRUE(f.reel1FrameA.Visible);
    EXPECT_FALSE(f.reel1FrameB.Visible);
    EXPECT_TRUE(f.reel2FrameB.Visible);
    game.wait(1);
    // At 125 ms the first strip tick shows frame B on all three reels again.
    for (auto frameB : {&f.reel1FrameB, &f.reel2FrameB, &f.reel3FrameB}) EXPECT_TRUE(frameB->Visible);
    // 125 + 1375 = 1500 ms, the third stop, when all three results have been set.
    game.wait(1375);
    EXPECT_EQ(f.reel1Result.Picture.get(), f.symbols[2].Picture.get());
    EXPECT_EQ(f.reel2Result.Picture.get(), f.symbols[3].Picture.get());
    EXPECT_EQ(f.reel3Result.Picture.get(), f.symbols[9].Picture.get());
}

TEST(NewGame, LeavesTheLowerArrowAvailableAtTheMinimumUntilItIsPressed) {
    TestGame game;
    auto& f = game.f();
    arm(game);
    // The reset puts the bet back to the minimum of 5 yet leaves the down arrow enabled; a press
    // changes nothing and only then disables it.
    game.click(f.newGameButton);
    EXPECT_TRUE(f.betDownArrow.Enabled);
    game.click(f.betDownArrow);
    EXPECT_EQ(f.betLabel.Caption.get(), "5");
    EXPECT_FALSE(f.betDownArrow.Enabled);
}

TEST(NewGame, ReplacesTheGameOverTextWithAHundred) {
    TestGame game;
    auto& f = game.f();
    while (f.betLabel.Caption != "100") game.click(f.betUpArrow);
    // At a bet of 100 the losing spin takes the whole credit, so the money label holds the
    // game-over text instead of a number.
    game.spinAndScore({1, 2, 3});
    ASSERT_EQ(f.moneyLabel.Caption.get(), texts::GameOver);
    arm(game);
    game.click(f.newGameButton);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
    // The spin button comes back only when the reset's own 100 ms count closes.
    game.wait(100);
    EXPECT_TRUE(f.spinButton.Enabled);
}

TEST(NewGame, ACollectPressedJustBeforeTheResetPaysNothingIntoTheNewGame) {
    TestGame game;
    auto& f = game.f();
    arm(game);
    win(game);
    // The collect is pressed 50 ms before its count would start at 100 ms; the reset must cancel
    // it, so not one ring is paid into the new game, even a minute later.
    game.click(f.collectButton);
    game.wait(50);
    game.click(f.newGameButton);
    game.wait(60000);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
    EXPECT_EQ(f.prizeLabel.Caption.get(), "0");
}

// The count that a reset starts hands the spin button and the arrows back 100 ms later; a spin
// begun before then would get them back while its reels still turn.
TEST(NewGame, TheSpinButtonWaitsForTheResetsOwnCount) {
    TestGame game;
    auto& f = game.f();
    arm(game);
    game.click(f.newGameButton);
    // At 50 ms the reset's count still runs, so this click is refused: no stop is scheduled and no
    // bet is taken.
    game.wait(50);
    game.click(f.spinButton);
    EXPECT_FALSE(f.stopTimer.Enabled);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
    game.wait(50);
    // At 100 ms the count has handed the button back; the spin takes its 5 and locks the bet
    // arrows while the reels turn.
    game.click(f.spinButton);
    EXPECT_TRUE(f.stopTimer.Enabled);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95");
    EXPECT_FALSE(f.betUpArrow.Enabled);
}

}  // namespace

}  // namespace yolkanto::testing
