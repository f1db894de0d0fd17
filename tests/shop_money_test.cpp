// Shop clicks in any order, while a prize counts or a gamble waits, never make or lose money.
#include "platform/number_text.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace yolkanto::testing {

namespace {

// A saleable item: the option that marks it for purchase, the label that shows once it is owned,
// and its price.
struct Item {
    OptionButton Form1::*option;
    Label Form1::*label;
    double price;
};

// Only priced items are listed. LabelTheme0, LabelBar0 and LabelBlink1 have no option and no price
// here.
const std::vector<Item> Items = {
    {&Form1::OptionTheme1, &Form1::LabelTheme1, 1000},  {&Form1::OptionTheme2, &Form1::LabelTheme2, 1500},
    {&Form1::OptionTheme3, &Form1::LabelTheme3, 2500},  {&Form1::OptionTheme4, &Form1::LabelTheme4, 5000},
    {&Form1::OptionTheme5, &Form1::LabelTheme5, 10000}, {&Form1::OptionBar1, &Form1::LabelBar1, 50000},
    {&Form1::OptionBar2, &Form1::LabelBar2, 100000},    {&Form1::OptionBlink2, &Form1::LabelBlink2, 2500},
    {&Form1::OptionBlink3, &Form1::LabelBlink3, 5000},
};

// All twelve item labels, the free ones included, are targets for random clicks.
const std::vector<Label Form1::*> ItemLabels = {
    &Form1::LabelTheme0, &Form1::LabelTheme1, &Form1::LabelTheme2, &Form1::LabelTheme3,
    &Form1::LabelTheme4, &Form1::LabelTheme5, &Form1::LabelBar0,   &Form1::LabelBar1,
    &Form1::LabelBar2,   &Form1::LabelBlink1, &Form1::LabelBlink2, &Form1::LabelBlink3,
};

// The typed texts mix real passwords with a capitalised one, an empty one and a Cyrillic one.
const std::vector<std::string> Typed = {"yolkin", "sumrak", "nadpis",    "siyayushi",
                                        "Sumrak", "",       "Для пароля"};

double value(const Property<std::string>& caption) { return readNumber(caption); }

// The player's wealth outside the shop: the credit and the prize still to be counted in.
double wealth(Form1& f) {
    // Each unit of prize still to count is worth one bet, so a prize of 10 at a bet of 5 adds 50.
    return value(f.LabelCredit.Caption) + value(f.LabelPrize.Caption) * value(f.LabelBet.Caption);
}

enum class Moment { PrizeCounting, GambleWaiting };

// Plays one random session of shop clicks and returns what it spent.
double playSession(unsigned seed, Moment moment) {
    // The seed fixes the whole session, so a failing seed, reported in the trace, replays the same
    // clicks.
    std::mt19937 pick(seed);
    TestGame game;
    auto& f = game.f();
    // A credit of 60000 cannot buy all 177500 worth of items, so some purchases are refused.
    f.LabelCredit.Caption = "60000";
    game.spinAndScore({0, 0, 0});
    // For PrizeCounting the prize is collected and the count has been running for 150 ms. For
    // GambleWaiting it stays uncollected until the end.
    if (moment == Moment::PrizeCounting) {
        game.click(f.ImageCommand8);
        game.wait(150);
    }
    // The baseline is taken after the win, so it already includes the prize still to be counted.
    const double start = wealth(f);
    double spent = 0;
    // The shop's own elements are under the player's pointer only while the shop is open.
    auto clickInShop = [&](Element& e) {
        if (f.FrameShop.Visible) game.click(e);
    };
    // Each of 120 steps picks one of seven actions: case 6 and any other remainder wait between 0
    // and 299 ms.
    for (int step = 0; step < 120; ++step) {
        switch (pick() % 7) {
        case 0: game.click(f.ImageCommand3); break;
        case 1: clickInShop(f.Command10); break;
        case 2: {
            // Ownership is recorded before Command9, so only labels that become visible by that
            // click are charged, each at its price.
            std::vector<bool> owned;
            for (auto& item : Items) owned.push_back((f.*item.label).Visible);
            clickInShop(f.Command9);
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
        // After every step the money shown is never negative, and no enabled option costs more
        // than that money.
        EXPECT_GE(value(f.LabelMoney.Caption), 0);
        for (auto& item : Items) {
            if ((f.*item.option).Enabled) {
                EXPECT_LE(item.price, value(f.LabelMoney.Caption));
            }
        }
        // Wealth is checked only with the shop closed, because it reads LabelCredit, and while the
        // shop is open the credit is carried in LabelMoney.
        if (!f.FrameShop.Visible) {
            EXPECT_EQ(wealth(f), start - spent);
        }
    }
    // The session is ended by leaving the shop and, for GambleWaiting, by collecting the prize.
    // The wait of 100 × 110 ms then lets the count finish before the final checks.
    if (f.FrameShop.Visible) game.click(f.Command10);
    if (moment == Moment::GambleWaiting) game.click(f.ImageCommand8);
    game.wait(100 * 110);
    EXPECT_EQ(f.LabelPrize.Caption, "0");
    EXPECT_FALSE(f.Timer4.Enabled);
    EXPECT_EQ(value(f.LabelCredit.Caption), start - spent) << "seed " << seed;
    return spent;
}

}  // namespace

TEST(ShopMoney, ClicksWhileAPrizeIsCountedChargeExactlyThePurchases) {
    double spent = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) spent += playSession(seed, Moment::PrizeCounting);
    // A positive total shows that the sessions really bought something, so the money checks did
    // not pass without any purchases.
    EXPECT_GT(spent, 0) << "the sessions bought something";
}

TEST(ShopMoney, ClicksWhileAGambleWaitsChargeExactlyThePurchases) {
    double spent = 0;
    for (unsigned seed = 101; seed <= 140; ++seed) spent += playSession(seed, Moment::GambleWaiting);
    EXPECT_GT(spent, 0) << "the sessions bought something";
}

}  // namespace yolkanto::testing
