// SPDX-License-Identifier: GPL-3.0-or-later
// Shop clicks in any order, while a prize counts or a gamble waits, never make or lose money.
#include "platform/number_text.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace yolkanto::testing {

namespace {

// One purchasable entry: its option in the shop, its label among the owned items, and the price
// that is added to `spent` when Buy makes the label visible.
struct Item {
    OptionButton Form1::*option;
    Label Form1::*label;
    double price;
};

const std::vector<Item> Items = {
    {&Form1::zorvoOption, &Form1::zorvoItem, 1000},
    {&Form1::electricOption, &Form1::electricItem, 1500},
    {&Form1::shadowOption, &Form1::shadowItem, 2500},
    {&Form1::icyOption, &Form1::icyItem, 5000},
    {&Form1::superZorvoOption, &Form1::superZorvoItem, 10000},
    {&Form1::inscriptionsOption, &Form1::inscriptionsItem, 50000},
    {&Form1::advanceOption, &Form1::advanceItem, 100000},
    {&Form1::bangOption, &Form1::bangItem, 2500},
    {&Form1::superOption, &Form1::superItem, 5000},
};

// Every clickable item label, including the traditional and cool ones that have no entry in Items
// and so are never charged.
const std::vector<Label Form1::*> ItemLabels = {
    &Form1::traditionalThemeItem,
    &Form1::zorvoItem,
    &Form1::electricItem,
    &Form1::shadowItem,
    &Form1::icyItem,
    &Form1::superZorvoItem,
    &Form1::traditionalItem,
    &Form1::inscriptionsItem,
    &Form1::advanceItem,
    &Form1::coolItem,
    &Form1::bangItem,
    &Form1::superItem,
};

// Correct passwords mixed with a capitalised one, an empty text and a non-password. Random typing
// can therefore unlock items for free, which must not change wealth.
const std::vector<std::string> Typed = {"yolkin", "sumrak", "nadpis",    "siyayushi",
                                        "Sumrak", "",       "Для пароля"};

// readNumber parses a caption; wealth uses it for the credit, the prize and the bet.
double value(const Property<std::string>& caption) { return readNumber(caption); }

// The player's wealth outside the shop: the credit and the prize still to be counted in.
double wealth(Form1& f) {
    // The prize caption is multiplied by the bet to get its money value. For example, a prize of
    // "30" at a bet of "5" adds 150 to the credit.
    return value(f.moneyLabel.Caption) + value(f.prizeLabel.Caption) * value(f.betLabel.Caption);
}

enum class Moment { PrizeCounting, GambleWaiting };

// Plays one random session of shop clicks and returns what it spent.
double playSession(unsigned seed, Moment moment) {
    // Seeding from `seed` makes each session reproducible, and the seed is printed in the trace on
    // failure.
    std::mt19937 pick(seed);
    TestGame game;
    auto& f = game.f();
    // A large credit makes most items affordable, so random Buy clicks actually purchase things.
    f.moneyLabel.Caption = "60000";
    // The forced all-zero spin gives a prize. For PrizeCounting, the collect click and 150 ms
    // start the count. For GambleWaiting, the prize is left uncollected until the end.
    game.spinAndScore({0, 0, 0});
    if (moment == Moment::PrizeCounting) {
        game.click(f.collectButton);
        game.wait(150);
    }
    // `start` is taken after the spin, so the bet and the prize are already in it. From here on,
    // wealth may fall only by what is bought.
    const double start = wealth(f);
    double spent = 0;
    // The shop's own elements are under the player's pointer only while the shop is open.
    auto clickInShop = [&](Element& e) {
        if (f.shopPanel.Visible) game.click(e);
    };
    for (int step = 0; step < 120; ++step) {
        // Seven equally likely actions. The default branch waits 0 to 299 ms so the count and the
        // timers run between clicks.
        switch (pick() % 7) {
        case 0: game.click(f.shopButton); break;
        case 1: clickInShop(f.exitButton); break;
        case 2: {
            // Ownership is snapshotted before Buy, so only labels this click turns visible are
            // charged. Items unlocked by a password appear on a shop button click instead and are
            // never counted as spent.
            std::vector<bool> owned;
            for (auto& item : Items) owned.push_back((f.*item.label).Visible);
            clickInShop(f.buyButton);
            for (size_t i = 0; i < Items.size(); ++i)
                if (!owned[i] && (f.*Items[i].label).Visible) spent += Items[i].price;
            break;
        }
        case 3: clickInShop(f.*Items[pick() % Items.size()].option); break;
        case 4: clickInShop(f.*ItemLabels[pick() % ItemLabels.size()]); break;
        case 5: game.type(Typed[pick() % Typed.size()]); break;
        default: game.wait(pick() % 300); break;
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
        // Checked after every step: the shop credit is never negative, and no option is enabled
        // above it.
        EXPECT_GE(value(f.shopMoneyLabel.Caption), 0);
        for (auto& item : Items) {
            if ((f.*item.option).Enabled) {
                EXPECT_LE(item.price, value(f.shopMoneyLabel.Caption));
            }
        }
        // Wealth is compared only with the shop closed. While it is open, purchases sit in the
        // shop credit and the main credit waits for the exit.
        if (!f.shopPanel.Visible) {
            EXPECT_EQ(wealth(f), start - spent);
        }
    }
    // Closing the shop, and collecting a waiting gamble, lets the count run to its end. After
    // 11000 ms the prize must be "0" and the payout timer stopped.
    if (f.shopPanel.Visible) game.click(f.exitButton);
    if (moment == Moment::GambleWaiting) game.click(f.collectButton);
    game.wait(11000);  // 110 ticks
    EXPECT_EQ(f.prizeLabel.Caption, "0");
    EXPECT_FALSE(f.payoutTimer.Enabled);
    // Exact equality holds because every price and prize used here is a whole number held in a
    // double.
    EXPECT_EQ(value(f.moneyLabel.Caption), start - spent) << "seed " << seed;
    return spent;
}

}  // namespace

TEST(ShopMoney, ClicksWhileAPrizeIsCountedChargeExactlyThePurchases) {
    double spent = 0;
    // Summing over 40 seeds makes the test fail if no session bought anything, which would leave
    // the money checks with nothing to check.
    for (unsigned seed = 1; seed <= 40; ++seed) spent += playSession(seed, Moment::PrizeCounting);
    EXPECT_GT(spent, 0) << "the sessions bought something";
}

TEST(ShopMoney, ClicksWhileAGambleWaitsChargeExactlyThePurchases) {
    double spent = 0;
    // A different seed range lets the gamble-waiting sessions follow other click sequences.
    for (unsigned seed = 101; seed <= 140; ++seed) spent += playSession(seed, Moment::GambleWaiting);
    EXPECT_GT(spent, 0) << "the sessions bought something";
}

}  // namespace yolkanto::testing
