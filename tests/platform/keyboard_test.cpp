// SPDX-License-Identifier: GPL-3.0-or-later
// Keys while a message box is open, and what the keys reach: the same as clicks at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "form/spoken.h"
#include "support/test_game.h"

namespace yolkanto::testing {
namespace {

class KeysWhileABoxIsOpen : public ::testing::Test {
protected:
    // Tabs to `target` and presses Space there.
    void pressOn(Element& target) {
        for (size_t i = 0; i < game.keyboard().order().size() && game.keyboard().focus() != &target; ++i)
            game.keyboard().press(Key::Tab);
        ASSERT_EQ(game.keyboard().focus(), &target);
        game.keyboard().press(Key::Space);
    }

    TestGame game;
};

TEST_F(KeysWhileABoxIsOpen, TheNewGameQuestionTakesNoKeysOfTheWindow) {
    Element* focusInside = nullptr;
    auto bet = game.f().betLabel.Caption.get();
    game.boxes.whileOpen = [&] {
        for (Key key : {Key::Tab, Key::Space, Key::Return, Key::Escape, Key::Down})
            game.keyboard().press(key);
        game.keyboard().character("x");
        focusInside = game.keyboard().focus();
    };
    game.answer(Answer::No);
    pressOn(game.f().newGameButton);
    EXPECT_EQ(game.boxes.shown.size(), 1u);
    EXPECT_EQ(focusInside, &game.f().newGameButton);
    EXPECT_EQ(game.f().betLabel.Caption.get(), bet);
    EXPECT_EQ(game.f().newGameButton.Tag.get(), "Locked");
}

TEST_F(KeysWhileABoxIsOpen, ThePasswordMessageTakesNoKeysOfTheWindow) {
    auto& f = game.f();
    game.type("sumrak");
    game.click(f.shopButton);
    game.wait(100);
    game.boxes.whileOpen = [&] {
        game.keyboard().press(Key::Escape);
        game.keyboard().press(Key::Space);
    };
    pressOn(f.shadowItem);
    EXPECT_EQ(game.boxes.shown.size(), 1u);
    EXPECT_TRUE(f.shopPanel.Visible);
}

// A key clicks exactly where a click at the element's centre would land.
TEST(KeysReach, OnlyWhatAClickAtTheCentreWouldReach) {
    TestGame game;
    auto& f = game.f();
    auto& keys = game.keyboard();
    struct Case {
        const char* what;
        Element* element;
        bool reachable;
    };
    game.click(f.shopButton);
    const Case cases[] = {
        {"the spin button under the open shop", &f.spinButton, false},
        {"the bet arrow under the open shop", &f.betUpArrow, false},
        {"an item not bought yet", &f.electricItem, false},
        {"an item that is bought", &f.traditionalThemeItem, true},
        {"the shop's exit", &f.exitButton, true},
        {"the password box above the shop", &f.passwordBox, true},
        {"an unaffordable option", &f.zorvoOption, false},
    };
    for (auto& c : cases) EXPECT_EQ(keys.reachable(*c.element), c.reachable) << c.what;
    EXPECT_FALSE(keys.activate(f.spinButton));
    EXPECT_EQ(f.moneyLabel.Caption.get(), "100");
}

TEST(ReadingOrder, NamesEveryElementOnceAndTakesEveryButtonOptionAndTextBoxIntoTheKeys) {
    TestGame game;
    std::set<std::string> named;
    for (auto& row : spoken::readingOrder()) {
        EXPECT_NE(game.f().find(row.element), nullptr) << row.element;
        EXPECT_TRUE(named.insert(row.element).second) << row.element << " twice";
    }
    auto& order = game.keyboard().order();
    for (auto e : game.f().elements()) {
        bool takesKeys = e->kind() == Kind::Option || e->kind() == Kind::Command ||
                         e->kind() == Kind::TextBox || (e->pointer == Pointer::Button && e->Visible);
        if (takesKeys) {
            EXPECT_NE(std::ranges::find(order, e), order.end()) << e->name();
        }
    }
}

// No key is a shortcut while the password box has the focus: every printable one is typed.
TEST(KeysInThePasswordBox, EveryPrintableCharacterIsTyped) {
    TestGame game;
    auto& keys = game.keyboard();
    game.type("");
    while (keys.focus() != &game.f().passwordBox) keys.press(Key::Tab);
    std::string typed;
    for (char c = ' '; c <= '~'; ++c) {
        keys.character(std::string(1, c));
        typed += c;
    }
    for (const char* c : {"ё", "Ж", "№", "€"}) {
        keys.character(c);
        typed += c;
    }
    keys.press(Key::Space);
    EXPECT_EQ(game.f().passwordBox.Text.get(), typed + " ");
    EXPECT_FALSE(game.f().shopPanel.Visible);
}

// The focus leaves a control the moment it is hidden or covered, for the one a player would turn
// to next, and comes back to the player's own choice as soon as that is in sight again. A locked
// control keeps it: a key pressed there does nothing.
class FocusFollows : public ::testing::Test {
protected:
    void tabTo(Element& target) {
        for (size_t i = 0; i < keys.order().size() && keys.focus() != &target; ++i) keys.press(Key::Tab);
        ASSERT_EQ(keys.focus(), &target);
    }

    TestGame game;
    Form1& f = game.f();
    Keyboard& keys = game.keyboard();
};

// Space pressed again, or held, while the reels turn, while a won prize waits and while the count
// runs: the keys stay on the spin button, where a click is not taken, and nothing else is pressed.
TEST_F(FocusFollows, ASpinAWinAndItsPayoutKeepTheFocusOnTheSpinButton) {
    tabTo(f.spinButton);
    game.draw({0, 0, 2});
    game.game().press(Key::Space);
    int into = 0;
    for (int ms : {50, 150, 400, 800}) {
        game.wait(ms);
        into += ms;
        game.game().press(Key::Space);
        game.game().press(Key::Return);
        EXPECT_EQ(keys.focus(), &f.spinButton) << into << " ms into the spin";
    }
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95") << "one spin paid for";
    game.wait(1501 - into);
    ASSERT_TRUE(f.gamblePanel.Visible);
    for (int i = 0; i < 3; ++i) game.game().press(Key::Space);
    EXPECT_EQ(keys.focus(), &f.spinButton) << "the won prize waits";
    EXPECT_TRUE(f.gamblePanel.Visible) << "neither collected nor gambled";
    keys.press(Key::BackTab);
    ASSERT_EQ(keys.focus(), &f.collectButton);
    keys.press(Key::Space);
    game.wait(100);
    EXPECT_EQ(keys.focus(), &f.spinButton) << "the collect hides its panel";
    for (int i = 0; i < 5; ++i) game.game().press(Key::Space);
    EXPECT_TRUE(f.payoutTimer.Enabled) << "the count goes on";
    game.wait(3100);
    EXPECT_EQ(keys.focus(), &f.spinButton) << "the payout is over";
    EXPECT_TRUE(f.spinButton.Enabled);
    EXPECT_FALSE(f.shopPanel.Visible);
}

// A bet the money no longer covers locks the spin button until it comes down: the button stays
// where the keys are, and among them.
TEST_F(FocusFollows, TheSpinButtonStaysAmongTheKeysWhileTheBetIsAboveTheMoney) {
    for (int i = 0; i < 10; ++i) game.click(f.betUpArrow);
    ASSERT_EQ(f.betLabel.Caption.get(), "55");
    tabTo(f.spinButton);
    game.draw({3, 4, 5});
    keys.press(Key::Space);
    game.wait(1510);
    ASSERT_EQ(f.moneyLabel.Caption.get(), "45");
    ASSERT_FALSE(f.spinButton.Enabled) << "the bet is above the money";
    EXPECT_EQ(keys.focus(), &f.spinButton);
    keys.press(Key::Space);
    EXPECT_FALSE(f.shopPanel.Visible);
    keys.press(Key::BackTab);
    keys.press(Key::BackTab);
    EXPECT_EQ(keys.focus(), &f.betDownArrow);
    keys.press(Key::Tab);
    keys.press(Key::Tab);
    EXPECT_EQ(keys.focus(), &f.spinButton) << "Tab goes through the spin button both ways";
}

TEST_F(FocusFollows, LeavingTheShopGivesTheFocusToItsButton) {
    game.click(f.shopButton);
    tabTo(f.electricOption);
    keys.press(Key::Escape);
    EXPECT_FALSE(f.shopPanel.Visible);
    EXPECT_EQ(keys.focus(), &f.shopButton);
}

TEST_F(FocusFollows, TheShopsWaresOutOfReachAreReadButNotMarked) {
    game.click(f.shopButton);
    tabTo(f.zorvoOption);
    EXPECT_FALSE(f.zorvoOption.Enabled);
    keys.press(Key::Down);
    EXPECT_EQ(keys.focus(), &f.electricOption);
    keys.press(Key::Space);
    EXPECT_FALSE(f.electricOption.Value);
    keys.press(Key::Up);
    keys.press(Key::Up);
    EXPECT_EQ(keys.focus(), &f.superOption) << "the arrows go round every ware";
}

TEST_F(FocusFollows, AtTheWindowsOpeningTheSpinButtonTakesItQuietlySoThatSpaceSpins) {
    keys.enterWindow();
    EXPECT_EQ(keys.focus(), &f.spinButton);
    EXPECT_FALSE(keys.ringShown());
    keys.press(Key::Space);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "95");
}

}  // namespace
}  // namespace yolkanto::testing
