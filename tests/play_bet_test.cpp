// The bet arrows: steps of 5, the minimum of 5, the credit as the cap.
#include "form/texts.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {

namespace {

// One run of the bet arrows: the starting credit and bet captions, the presses in order, the bet
// caption expected after them and whether each arrow is enabled then.
struct Case {
    std::string credit;
    std::string bet;
    std::string presses;  // "<" and ">" in the order pressed
    std::string betAfter;
    bool plusAfter;
    bool minusAfter;
};

// Worked rows: credit 12, bet 10, ">" caps the bet at the credit, 12; "<" gives 12 - 5 = 7; a
// further "<" would give 2, below the minimum, so the bet becomes 5 and the lowering arrow goes
// off. From 5, nineteen raises reach 5 + 19 * 5 = 100 and disable the raise, while eighteen stop
// at 95.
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

TEST(BetArrows, StepByFiveBetweenTheMinimumAndTheCredit) {
    for (auto& c : Cases) {
        TestGame game;
        auto& f = game.f();
        f.LabelCredit.Caption = c.credit;
        f.LabelBet.Caption = c.bet;
        // Both arrows start enabled so that every expected state comes from the presses, not from
        // the opening state, where the lowering arrow is off at bet 5.
        f.LabelBetPlus.Enabled = true;
        f.LabelBetMinus.Enabled = true;
        for (char press : c.presses) game.click(press == '<' ? f.LabelBetMinus : f.LabelBetPlus);
        auto name = c.credit + " " + c.bet + " " + c.presses;
        EXPECT_EQ(f.LabelBet.Caption.get(), c.betAfter) << name;
        EXPECT_EQ(f.LabelBetPlus.Enabled.get(), c.plusAfter) << name;
        EXPECT_EQ(f.LabelBetMinus.Enabled.get(), c.minusAfter) << name;
        EXPECT_EQ(f.LabelCredit.Caption.get(), c.credit) << name;  // the arrows never charge
    }
}

// At opening the lowering arrow is off, so clicking it leaves the bet at 5; the timers are then
// checked by name, listing which run from the start and which wait.
TEST(BetArrows, TheWindowOpensWithBetFiveAndOnlyTheRaiseAvailable) {
    TestGame game;
    auto& f = game.f();
    EXPECT_EQ(f.LabelCredit.Caption.get(), "100");
    EXPECT_EQ(f.LabelBet.Caption.get(), "5");
    EXPECT_EQ(f.LabelPrize.Caption.get(), "0");
    EXPECT_TRUE(f.LabelBetPlus.Enabled);
    EXPECT_FALSE(f.LabelBetMinus.Enabled);
    game.click(f.LabelBetMinus);
    EXPECT_EQ(f.LabelBet.Caption.get(), "5");
    EXPECT_TRUE(f.ImageCommand1.Enabled);
    for (auto timer : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer4, &f.Timer7, &f.TimerAnimation})
        EXPECT_FALSE(timer->Enabled) << timer->name();
    for (auto timer : {&f.Timer5, &f.Timer6, &f.Timer8, &f.Timer9})
        EXPECT_TRUE(timer->Enabled) << timer->name();
}

// With the bet raised to 100 and the draw {1, 2, 3} scored, the credit caption reads the game-over
// text, and the next raise, capped by the credit as in the 40 and 60 row above, copies that text
// into the bet.
TEST(BetArrows, ABetRaisedToTheGameOverTextKeepsTheSpinButtonPaused) {
    TestGame game;
    auto& f = game.f();
    while (f.LabelBet.Caption != "100") game.click(f.LabelBetPlus);
    game.spinAndScore({1, 2, 3});
    game.click(f.LabelBetPlus);
    EXPECT_EQ(f.LabelBet.Caption.get(), texts::GameOver);
    game.wait(500);
    EXPECT_FALSE(f.ImageCommand1.Enabled);
    EXPECT_EQ(f.ImageCommand1.Picture.get(), f.ImageC1na.Picture.get());
    EXPECT_EQ(f.ImageCommand1.Tag.get(), "Paused By Timer 8");
}

// A lost gamble on the last credit leaves nothing that re-locks the button but the guard: a
// bet reading 0 must not count as affordable from a credit reading 0.
TEST(BetArrows, ABetOfNothingCannotSpinFromNothing) {
    // The bet is raised to 100, the draw {0, 1, 2} is scored, and ImageCommand7 is clicked once
    // Imagechanging shows ImageR's picture, leaving the credit reading the game-over text.
    TestGame game;
    auto& f = game.f();
    while (f.LabelBet.Caption != "100") game.click(f.LabelBetPlus);
    game.spinAndScore({0, 1, 2});
    while (f.Imagechanging.Picture != f.ImageR.Picture) game.wait(1);
    game.click(f.ImageCommand7);
    game.wait(3100);
    EXPECT_EQ(f.LabelCredit.Caption.get(), texts::GameOver);
    game.click(f.LabelBetPlus);
    game.wait(1000);
    EXPECT_FALSE(f.ImageCommand1.Enabled);
    // Forcing the button on checks the guard inside the spin itself: the click must start no
    // Timer2 and must leave the credit unchanged.
    f.ImageCommand1.Enabled = true;  // even a button the guard has not caught up with yet
    game.click(f.ImageCommand1);
    EXPECT_FALSE(f.Timer2.Enabled);
    EXPECT_EQ(f.LabelCredit.Caption.get(), texts::GameOver);
    game.wait(1);
    game.click(f.LabelBetMinus);
    EXPECT_EQ(f.LabelBet.Caption.get(), "5");
    game.wait(1000);
    EXPECT_FALSE(f.ImageCommand1.Enabled);
    // The answer is set before the clicks so that the new-game question gets Yes; only then do the
    // spin button's picture and tag come back to their opening values.
    game.answer(Answer::Yes);
    game.click(f.ImageNewGame);
    game.click(f.ImageNewGame);
    game.wait(100);
    EXPECT_TRUE(f.ImageCommand1.Enabled);
    EXPECT_EQ(f.ImageCommand1.Picture.get(), f.ImageC10.Picture.get());
    game.wait(1);
    EXPECT_EQ(f.ImageCommand1.Tag.get(), "0");
}

}  // namespace

}  // namespace yolkanto::testing
