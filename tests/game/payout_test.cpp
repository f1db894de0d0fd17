// SPDX-License-Identifier: GPL-3.0-or-later
// The count: a collected prize reaches the credit one ring every 100 ms at the bet's rate.
#include "game/handlers.h"
#include "platform/number_text.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace yolkanto::testing {

namespace {

// Fixture holding one fresh game; f is bound to that game's form, so game must be declared before
// f, as members are initialised in declaration order.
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
    // Tick k pays one bet of 5 and takes one ring, so the credit is 95 + 5k and the prize 100 - k;
    // the banner shows on odd ticks and the controls stay locked.
    for (int tick = 1; tick <= 100; ++tick) {
        game.wait(100);
        ASSERT_EQ(f.moneyLabel.Caption.get(), std::to_string(95 + 5 * tick)) << tick;
        ASSERT_EQ(f.prizeLabel.Caption.get(), std::to_string(100 - tick)) << tick;
        ASSERT_FALSE(f.spinButton.Enabled) << tick;
        ASSERT_FALSE(f.betUpArrow.Enabled) << tick;
        ASSERT_EQ(f.winBanner.Visible.get(), tick % 2 == 1) << tick;
    }
    // After the 100th ring the timer still runs; a 101st tick, with the prize at 0, closes the
    // count and hands the controls back, so a count of N rings takes N + 1 ticks.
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
    game.wait(2600);           // 26 ticks
    // The spin took 20 from 100, leaving 80; 25 rings at 20 each add 500, making 580.
    EXPECT_EQ(f.moneyLabel.Caption.get(), std::to_string(80 + 25 * 20));
    EXPECT_EQ(f.betLabel.Caption.get(), "20");
}

// A 15-ring count takes 16 ticks, and the banner counter is left at 1 instead of starting over, so
// the next count shows the banner on even ticks.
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
    // Each spin takes 5 and each 15-ring count adds 15 × 5 = 75: 100 - 5 + 75 - 5 + 75 = 240.
    EXPECT_EQ(f.moneyLabel.Caption.get(), std::to_string(100 - 5 + 75 - 5 + 75));
}

TEST_F(Count, ANewGameCutsTheCountShort) {
    winAndCollect({0, 0, 0});
    // Ten ticks pay 10 × 5 onto 95, giving 145.
    game.wait(1000);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "145");
    game.answer(Answer::Yes);
    // The Yes arms the button on the first click; the second resets, dropping the 90 rings still
    // owed.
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

// Every property of every element, as the runner prints them.
std::vector<std::string> windowOf(Form1& f) {
    // Only properties for which propertyText yields a value are listed, each as element name,
    // property word and value, so two windows compare line by line.
    std::vector<std::string> window;
    for (auto e : f.elements())
        for (auto [word, property] : PropertyNames)
            if (auto value = propertyText(*e, property))
                window.push_back(e->name() + "." + word + " " + *value);
    return window;
}

// Spins a win, collects it, and waits for the count's first tick.
void collectAWin(TestGame& g, std::initializer_list<int> digits) {
    g.spinAndScore(digits);
    g.click(g.f().collectButton);
    g.wait(100);
}

// A player who takes the rest at once, by a click on the prize or by its key, ends where one who
// waited does once the count is over: the same money, the banner's phase, the controls given back.
TEST(TakingTheRest, LeavesTheWindowAsWaitingForTheCountWould) {
    const struct Case {
        const char* story;
        std::function<void(TestGame&)> before;  // brings a count to its first tick
        // Ticks the taking game lets its count run before taking the rest; the waiting game never
        // takes it.
        int ticksWaited;
        std::function<void(TestGame&)> take;
    } cases[] = {
        {"100 rings taken before their first tick",
         [](TestGame& g) {
             collectAWin(g, {0, 0, 0});
         },
         0, [](TestGame& g) { g.click(g.f().prizeLabel); }},
        {"100 rings taken after three, the banner shown",
         [](TestGame& g) {
             collectAWin(g, {0, 0, 0});
         },
         3, [](TestGame& g) { g.click(g.f().prizeLabel); }},
        {"25 rings at a bet of 20, by the key on a Russian layout",
         [](TestGame& g) {
             // Three raises bring the bet to 20, the bet PaysAtTheBetOfTheSpin also uses.
             for (int raise = 0; raise < 3; ++raise) g.click(g.f().betUpArrow);
             collectAWin(g, {7, 1, 2});
         },
         10, [](TestGame& g) { g.game().character("в"); }},
        {"the second count of 15 after an odd first one, by the key on a Latin layout",
         [](TestGame& g) {
             collectAWin(g, {0, 1, 2});
             // 1600 ms closes the first 15-ring count in 16 ticks and leaves the banner counter
             // odd for the second.
             g.wait(1600);
             collectAWin(g, {0, 1, 2});
         },
         4, [](TestGame& g) { g.game().character("D"); }},
        {"a count cut short by a new game",
         [](TestGame& g) {
             // The reset starts its own count with a prize of 0, which the take must close just as
             // that count's first tick would.
             collectAWin(g, {0, 0, 0});
             g.wait(500);
             g.answer(Answer::Yes);
             g.click(g.f().newGameButton);
             g.click(g.f().newGameButton);
         },
         0, [](TestGame& g) { g.click(g.f().prizeLabel); }},
    };
    for (auto& c : cases) {
        TestGame waiting, taking;
        c.before(waiting);
        c.before(taking);
        // The taking game lets the chosen ticks pass first, so the rest is taken mid-count with
        // the banner in whatever phase those ticks left.
        taking.wait(100LL * c.ticksWaited);
        ASSERT_TRUE(taking.f().payoutTimer.Enabled) << c.story;
        c.take(taking);
        EXPECT_FALSE(taking.f().payoutTimer.Enabled) << c.story;
        // The waiting game's remaining prize plus one closing tick sets when its count ends: 100
        // rings at the first tick give 101 × 100 = 10100 ms on. Both games then run to that same
        // moment before their windows are compared.
        auto countOver =
            waiting.dispatcher().now() + 100 * (std::int64_t(readNumber(waiting.f().prizeLabel.Caption)) + 1);
        waiting.wait(countOver - waiting.dispatcher().now());
        taking.wait(countOver - taking.dispatcher().now());
        ASSERT_FALSE(waiting.f().payoutTimer.Enabled) << c.story;
        EXPECT_EQ(windowOf(taking.f()), windowOf(waiting.f())) << c.story;
    }
}

// Outside a count the prize and its key do nothing; in the password box the key is a letter.
TEST(TakingTheRest, IsNothingWhileNoCountRuns) {
    const struct Case {
        const char* moment;
        std::function<void(TestGame&)> reach;
    } cases[] = {
        {"at the start", [](TestGame&) {}},
        {"while the reels roll",
         [](TestGame& g) {
             g.draw({0, 0, 0});
             g.click(g.f().spinButton);
             g.wait(600);
         }},
        {"after a count",
         [](TestGame& g) {
             collectAWin(g, {0, 1, 2});
             g.wait(1600);
         }},
    };
    for (auto& c : cases) {
        TestGame game;
        c.reach(game);
        auto before = windowOf(game.f());
        // Comparing the form's revision as well as the printed window also catches writes that
        // leave every property as it was.
        auto revision = game.f().revision();
        game.click(game.f().prizeLabel);
        game.game().character("В");
        EXPECT_EQ(game.f().revision(), revision) << c.moment;
        EXPECT_EQ(windowOf(game.f()), before) << c.moment;
    }
    TestGame game;
    collectAWin(game, {0, 0, 0});
    // Once the password box holds the keyboard, the same key types a letter into it and leaves the
    // running count alone.
    game.keyboard().pointerClicked(&game.f().passwordBox);
    game.type("");
    game.game().character("в");
    EXPECT_EQ(game.f().passwordBox.Text.get(), "в");
    EXPECT_TRUE(game.f().payoutTimer.Enabled);
}

// payoutTick is called directly with no spin made, so the credit is still the opening 100; each
// caption that is not a positive number must be set to 0 and close the count.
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
