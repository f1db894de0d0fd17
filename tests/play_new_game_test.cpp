// The new-game button: two clicks with a confirmation between, and a reset from any phase.
#include "form/texts.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace yolkanto::testing {

namespace {

// The box recorder keeps each box as its title and text joined by " | ", so this is what one
// new-game question must read.
const std::string Question = std::string(texts::NewGameTitle) + " | " + texts::NewGameQuestion;

// With Yes queued, this click asks and arms the button; the next click then resets without asking.
void arm(TestGame& game) {
    game.answer(Answer::Yes);
    game.click(game.f().ImageNewGame);
}

// Three Rings win 100. 1501 ms is one past the third stop at 1500, so the result has been judged.
void win(TestGame& game) {
    game.draw({0, 0, 0});
    game.click(game.f().ImageCommand1);
    game.wait(1501);
}

void waitFor(TestGame& game, const Image& portrait) {
    while (game.f().Imagechanging.Picture != portrait.Picture) game.wait(1);
}

TEST(NewGame, AnsweringNoChangesNothingAndTheNextClickAsksAgain) {
    TestGame game;
    auto& f = game.f();
    game.click(f.ImageCommand1);
    // The answer is queued before the click that opens the box.
    game.answer(Answer::No);
    game.click(f.ImageNewGame);
    ASSERT_EQ(game.boxes.shown.size(), 1u);
    EXPECT_EQ(game.boxes.shown[0], Question);
    EXPECT_EQ(f.ImageNewGame.Tag.get(), "Locked");
    // Answering No leaves the spin's stake taken, so the credit stays at 95.
    EXPECT_EQ(f.LabelCredit.Caption.get(), "95");
    game.answer(Answer::No);
    game.click(f.ImageNewGame);
    EXPECT_EQ(game.boxes.shown.size(), 2u);
}

TEST(NewGame, AYesOnlyArmsTheButtonTheNextClickResetsAndTheOneAfterAsksAgain) {
    TestGame game;
    auto& f = game.f();
    game.click(f.LabelBetPlus);
    game.click(f.ImageCommand1);
    arm(game);
    EXPECT_EQ(f.ImageNewGame.Tag.get(), "Unlocked");
    // Arming resets nothing yet: the bet of 10 and the credit of 100 − 10 stay.
    EXPECT_EQ(f.LabelCredit.Caption.get(), "90");
    EXPECT_EQ(f.LabelBet.Caption.get(), "10");
    game.wait(3000);  // the game goes on: the spin ends, nothing disarms the button
    EXPECT_EQ(f.ImageNewGame.Tag.get(), "Unlocked");
    game.click(f.ImageNewGame);
    // The resetting click asks no question, so there is still only one box.
    EXPECT_EQ(game.boxes.shown.size(), 1u);
    EXPECT_EQ(f.ImageNewGame.Tag.get(), "Locked");
    EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
    EXPECT_EQ(f.LabelBet.Caption.get(), "5");
    game.answer(Answer::No);
    game.click(f.ImageNewGame);
    EXPECT_EQ(game.boxes.shown.size(), 2u);
}

// A named way to bring a fresh game to one moment of play; the name labels failures through
// SCOPED_TRACE.
struct Phase {
    const char* name;
    std::function<void(TestGame&)> reach;
};

// Each lambda chains its steps with the comma operator. Times count from the spin click: reel 1
// has stopped by 650 ms, reel 2 by 1200 ms, and the third stops at 1500 ms.
const Phase Phases[] = {
    {"before reel 1 stops",
     [](TestGame& g) {
         g.draw({0, 0, 0}), g.click(g.f().ImageCommand1), g.wait(100);
     }},
    {"after reel 1 stopped",
     [](TestGame& g) {
         g.draw({0, 0, 0}), g.click(g.f().ImageCommand1), g.wait(650);
     }},
    {"after reel 2 stopped",
     [](TestGame& g) {
         g.draw({0, 0, 0}), g.click(g.f().ImageCommand1), g.wait(1200);
     }},
    {"at the third stop",
     [](TestGame& g) {
         g.draw({0, 0, 0}), g.click(g.f().ImageCommand1), g.wait(1500);
     }},
    {"judging a loss over and over",
     [](TestGame& g) {
         // 2000 ms into a loss, the same result is being judged again every millisecond.
         g.draw({1, 2, 3}), g.click(g.f().ImageCommand1), g.wait(2000);
     }},
    {"game over",
     [](TestGame& g) {
         while (g.f().LabelBet.Caption != "100") g.click(g.f().LabelBetPlus);
         // A bet of 100 takes the whole opening credit, so the losing spin ends the game.
         g.draw({1, 2, 3}), g.click(g.f().ImageCommand1), g.wait(1600);
     }},
    {"gamble offered", [](TestGame& g) { win(g), g.wait(300); }},
    {"gamble waiting",
     [](TestGame& g) { win(g), waitFor(g, g.f().ImageS), g.click(g.f().ImageCommand7), g.wait(500); }},
    {"gamble lost",
     [](TestGame& g) { win(g), waitFor(g, g.f().ImageR), g.click(g.f().ImageCommand7), g.wait(2000); }},
    {"collect pressed", [](TestGame& g) { win(g), g.click(g.f().ImageCommand8), g.wait(50); }},
    {"counting", [](TestGame& g) { win(g), g.click(g.f().ImageCommand8), g.wait(1000); }},
};

TEST(NewGame, ResetsTheOpeningAmountsAndCancelsWhateverRuns) {
    for (auto& phase : Phases) {
        TestGame game;
        auto& f = game.f();
        // The button is armed before the phase is reached, so the single click after it resets at
        // once.
        arm(game);
        // In the gamble phases, "waiting" is 500 ms into the 1500 ms resolution and "lost" is 500
        // ms into the 1500 ms the lost result stays shown. "Collect pressed" comes before the
        // collect's release tick at 100 ms, and "counting" is ten ticks into the count.
        phase.reach(game);
        game.click(f.ImageNewGame);
        // Set after the reset click, the trace still labels every assertion below it in this pass
        // of the loop.
        SCOPED_TRACE(phase.name);
        EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
        EXPECT_EQ(f.LabelBet.Caption.get(), "5");
        EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
        EXPECT_FALSE(f.Frame5.Visible);
        // None of these timers survive the reset. Timer4, Timer6 and TimerAnimation do run,
        // because the reset starts a zero count, flips the portrait and shows the new-game button
        // pressed.
        for (auto timer : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer7})
            EXPECT_FALSE(timer->Enabled) << timer->name();
        for (auto timer : {&f.Timer4, &f.Timer6, &f.TimerAnimation})
            EXPECT_TRUE(timer->Enabled) << timer->name();
        EXPECT_TRUE(f.ImageCommand7.Enabled);
        EXPECT_EQ(f.ImageCommand7.Picture.get(), f.ImageC70.Picture.get());
        EXPECT_TRUE(f.ImageCommand8.Enabled);
        EXPECT_EQ(f.ImageCommand8.Picture.get(), f.ImageC80.Picture.get());
        EXPECT_EQ(f.ImageCommand8.Tag.get(), "Enabled");
        EXPECT_TRUE(f.LabelBetPlus.Enabled);
        EXPECT_TRUE(f.LabelBetMinus.Enabled);
        // Each reel is back on frame A, and each frame B's Tag is reset to "0".
        for (auto frameA : {&f.ImageRotate1, &f.ImageRotate21, &f.ImageRotate31})
            EXPECT_TRUE(frameA->Visible);
        for (auto frameB : {&f.ImageRotate2, &f.ImageRotate22, &f.ImageRotate32})
            EXPECT_EQ(frameB->Tag.get(), "0");
        EXPECT_EQ(f.ImageNewGame.Picture.get(), f.ImageNG1.Picture.get());

        // The reset's own count ticks at 100 ms with a zero prize, stops and hands back the spin
        // button. The release tick brings back the new-game button's resting look.
        game.wait(100);
        EXPECT_FALSE(f.Timer4.Enabled);
        EXPECT_TRUE(f.ImageCommand1.Enabled);
        EXPECT_EQ(f.ImageCommand1.Picture.get(), f.ImageC10.Picture.get());
        EXPECT_EQ(f.ImageNewGame.Picture.get(), f.ImageNG0.Picture.get());
        game.wait(1);
        // The spin button's Tag reads "0" only one millisecond after that tick.
        EXPECT_EQ(f.ImageCommand1.Tag.get(), "0");

        game.wait(5000);  // nothing of the old game comes back
        EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
        EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
        EXPECT_FALSE(f.Frame5.Visible);
        EXPECT_FALSE(f.Timer3.Enabled);
    }
}

TEST(NewGame, ASpinCutShortDrawsNothingForTheReelsStillTurningAndLeavesTheirStripsShowing) {
    TestGame game;
    auto& f = game.f();
    arm(game);
    // The first three digits feed the spin that is cut short, and the rest feed the spin after it.
    game.draw({1, 2, 3, 9, 9, 9});
    game.click(f.ImageCommand1);
    game.wait(650);  // reel 1 stopped on Bar; reels 2 and 3 show frame B
    game.click(f.ImageNewGame);
    // Reel 1's frame B is hidden, as at its stop, while the reels still turning keep frame B
    // showing.
    EXPECT_FALSE(f.ImageRotate2.Visible);
    EXPECT_TRUE(f.ImageRotate22.Visible);
    EXPECT_TRUE(f.ImageRotate32.Visible);
    game.wait(100);
    game.click(f.ImageCommand1);
    game.wait(124);  // the frames the reset left, until the first strip tick
    EXPECT_TRUE(f.ImageRotate1.Visible);
    EXPECT_FALSE(f.ImageRotate2.Visible);
    EXPECT_TRUE(f.ImageRotate22.Visible);
    game.wait(1);
    for (auto frameB : {&f.ImageRotate2, &f.ImageRotate22, &f.ImageRotate32}) EXPECT_TRUE(frameB->Visible);
    // 1500 ms after the second spin's click, its three reels have stopped. Reels 2 and 3 never
    // took their digits 2 and 3, so the new spin draws 2, 3 and then 9, and the two other nines
    // are never used.
    game.wait(1375);
    EXPECT_EQ(f.ImageNumber1.Picture.get(), f.Image2.Picture.get());
    EXPECT_EQ(f.ImageNumber2.Picture.get(), f.Image3.Picture.get());
    EXPECT_EQ(f.ImageNumber3.Picture.get(), f.Image9.Picture.get());
}

TEST(NewGame, LeavesTheLowerArrowAvailableAtTheMinimumUntilItIsPressed) {
    TestGame game;
    auto& f = game.f();
    arm(game);
    game.click(f.ImageNewGame);
    // The reset enables the lower arrow even at the lowest bet of 5.
    EXPECT_TRUE(f.LabelBetMinus.Enabled);
    game.click(f.LabelBetMinus);
    EXPECT_EQ(f.LabelBet.Caption.get(), "5");
    // A press at the minimum keeps the bet at 5 and only then locks the arrow.
    EXPECT_FALSE(f.LabelBetMinus.Enabled);
}

TEST(NewGame, ReplacesTheGameOverTextWithAHundred) {
    TestGame game;
    auto& f = game.f();
    while (f.LabelBet.Caption != "100") game.click(f.LabelBetPlus);
    game.spinAndScore({1, 2, 3});
    // A bet of 100 lost on the opening credit shows the game-over text in place of a number.
    ASSERT_EQ(f.LabelCredit.Caption.get(), texts::GameOver);
    arm(game);
    game.click(f.ImageNewGame);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
    game.wait(100);
    // Game over had locked the spin button; the reset's count hands it back.
    EXPECT_TRUE(f.ImageCommand1.Enabled);
}

TEST(NewGame, ACollectPressedJustBeforeTheResetPaysNothingIntoTheNewGame) {
    TestGame game;
    auto& f = game.f();
    arm(game);
    win(game);
    game.click(f.ImageCommand8);
    // At 50 ms the collect is still pressed and its count has not begun.
    game.wait(50);
    game.click(f.ImageNewGame);
    // A full minute is long enough for a 100-ring count to have paid.
    game.wait(60000);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
    EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
}

// The count that a reset starts hands the spin button and the arrows back 100 ms later; a spin
// begun before then would get them back while its reels still turn.
TEST(NewGame, TheSpinButtonWaitsForTheResetsOwnCount) {
    TestGame game;
    auto& f = game.f();
    arm(game);
    game.click(f.ImageNewGame);
    // Halfway through the 100 ms before the reset's count ticks, the spin click is refused
    // outright.
    game.wait(50);
    game.click(f.ImageCommand1);
    EXPECT_FALSE(f.Timer2.Enabled);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
    game.wait(50);
    game.click(f.ImageCommand1);
    // Once the count has handed the controls back, the spin starts, takes the bet and locks the
    // arrows.
    EXPECT_TRUE(f.Timer2.Enabled);
    EXPECT_EQ(f.LabelCredit.Caption.get(), "95");
    EXPECT_FALSE(f.LabelBetPlus.Enabled);
}

}  // namespace

}  // namespace yolkanto::testing
