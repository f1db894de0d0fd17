// SPDX-License-Identifier: GPL-3.0-or-later
// Buying in the shop: the catalogue, the affordability sweep and "Купить!".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace yolkanto::testing {

namespace {

// One catalogue row: the option with its caption and price tag, the owned label with its caption,
// and the frame the label sits in.
struct Item {
    OptionButton Form1::*option;
    const char* optionCaption;
    const char* price;
    Label Form1::*label;
    const char* labelCaption;
    Frame Form1::*group;
};

// Nine rows in shop order. AffordabilitySweep lists enabled prices in this same order, so its
// expected lists follow it.
const std::vector<Item> Catalogue = {
    {&Form1::zorvoOption, "Zorvo (1000$)", "1000", &Form1::zorvoItem, "Zorvo (New Year)",
     &Form1::boughtThemes},
    {&Form1::electricOption, "Электрическая (1500$)", "1500", &Form1::electricItem, "Электрическая",
     &Form1::boughtThemes},
    {&Form1::shadowOption, "Shadow (2500$)", "2500", &Form1::shadowItem, "Shadow", &Form1::boughtThemes},
    {&Form1::icyOption, "Ледяная (5000$)", "5000", &Form1::icyItem, "Ледяная", &Form1::boughtThemes},
    {&Form1::superZorvoOption, "Super Zorvo (10000$)", "10000", &Form1::superZorvoItem, "Super Zorvo",
     &Form1::boughtThemes},
    {&Form1::inscriptionsOption, "Надписи (50000$)", "50000", &Form1::inscriptionsItem, "Надписи",
     &Form1::boughtReels},
    {&Form1::advanceOption, "Zorvo Advance 2 (100000$)", "100000", &Form1::advanceItem, "Zorvo Advance 2",
     &Form1::boughtReels},
    {&Form1::bangOption, "Bang! (2500$)", "2500", &Form1::bangItem, "Bang!", &Form1::boughtBlinks},
    {&Form1::superOption, "Super! (5000$)", "5000", &Form1::superItem, "Super!", &Form1::boughtBlinks},
};

// The credit a test starts from, put straight into the window as a fixture.
void openShopWithCredit(TestGame& game, const std::string& credit) {
    // Sets the credit directly and then opens the shop, which copies the credit into the shop and
    // runs the affordability sweep.
    game.f().moneyLabel.Caption = credit;
    game.click(game.f().shopButton);
}

// Everything the look of the game depends on besides the shop itself.
std::vector<Picture> gameLook(Form1& f) {
    // Pictures a purchase must leave alone: the banner, the first symbol holder, reel 1's result,
    // one of its strip frames and the B style frame.
    return {f.winBanner.Picture, f.symbols[0].Picture, f.reel1Result.Picture, f.reel1FrameA.Picture,
            f.styleFrameB.Picture};
}

}  // namespace

TEST(Catalogue, EveryItemIsOnSaleAtItsPriceWithItsLabelHiddenInItsGroup) {
    TestGame game;
    auto& f = game.f();
    for (auto& item : Catalogue) {
        auto& option = f.*item.option;
        auto& label = f.*item.label;
        SCOPED_TRACE(option.name());
        EXPECT_EQ(option.Caption, item.optionCaption);
        // The option's Tag holds the price text that the sweep compares against the credit.
        EXPECT_EQ(option.Tag, item.price);
        EXPECT_TRUE(option.Visible);
        EXPECT_FALSE(option.Value);
        // Options sit on the shop panel, and labels sit in their group frame for themes, reels or
        // blinks.
        EXPECT_EQ(option.container(), &f.shopPanel);
        EXPECT_EQ(label.Caption, item.labelCaption);
        EXPECT_FALSE(label.Visible);
        EXPECT_EQ(label.container(), &(f.*item.group));
    }
    // The free labels are visible from the start and carry no Tag text.
    for (auto free : {&f.traditionalThemeItem, &f.traditionalItem, &f.coolItem}) {
        EXPECT_TRUE(free->Visible) << free->name();
        EXPECT_EQ(free->Tag, "") << free->name();
    }
}

TEST(AffordabilitySweep, BeforeTheShopIsFirstOpenedEveryOptionIsDisabledWhateverTheCredit) {
    TestGame game;
    auto& f = game.f();
    f.moneyLabel.Caption = "1000000";
    // Even with a million in credit and 5 ms of ticks, no option is enabled until the shop has
    // been opened once.
    game.wait(5);
    for (auto& item : Catalogue) EXPECT_FALSE((f.*item.option).Enabled) << item.price;
}

TEST(AffordabilitySweep, EnablesExactlyTheOptionsWhosePriceTheMoneyCovers) {
    struct Case {
        const char* credit;
        std::vector<const char*> enabledPrices;
    };
    // The credits sit at edges: 999 is below the cheapest item, 1000 buys exactly one, 2499 is one
    // short of 2500, and 99999 is one short of 100000. The expected prices follow Catalogue order,
    // which is why 2500 and 5000 repeat at the end for the blink items.
    const Case cases[] = {
        {"999", {}},
        {"1000", {"1000"}},
        {"2499", {"1000", "1500"}},
        {"2500", {"1000", "1500", "2500", "2500"}},
        {"99999", {"1000", "1500", "2500", "5000", "10000", "50000", "2500", "5000"}},
        {"100000", {"1000", "1500", "2500", "5000", "10000", "50000", "100000", "2500", "5000"}},
        {"Игра закончена!", {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.credit);
        TestGame game;
        auto& f = game.f();
        openShopWithCredit(game, c.credit);
        // The shop copies the credit text unchanged, even the game-over text, which enables
        // nothing.
        EXPECT_EQ(f.shopMoneyLabel.Caption, c.credit);
        std::vector<const char*> enabled;
        for (auto& item : Catalogue)
            if ((f.*item.option).Enabled) enabled.push_back(item.price);
        // Converted to strings, so the lists are compared by text and not by char pointer.
        EXPECT_EQ(std::vector<std::string>(enabled.begin(), enabled.end()),
                  std::vector<std::string>(c.enabledPrices.begin(), c.enabledPrices.end()));
    }
}

TEST(AffordabilitySweep, AnOptionOneDollarAboveTheMoneyCannotBeMarked) {
    TestGame game;
    auto& f = game.f();
    // 1499 is one under the 1500 price. The disabled option ignores the click, Buy finds nothing
    // marked, and the option stays on sale.
    openShopWithCredit(game, "1499");
    game.click(f.electricOption);
    EXPECT_FALSE(f.electricOption.Value);
    game.click(f.buyButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "1499");
    EXPECT_TRUE(f.electricOption.Visible);
}

TEST(Purchase, AtExactlyThePriceLeavesNoMoneyAndMovesTheItemToThePurchases) {
    for (auto& item : Catalogue) {
        SCOPED_TRACE(item.price);
        TestGame game;
        auto& f = game.f();
        // With the credit equal to the price, the shop credit becomes "0", but the main credit
        // keeps the price until exit.
        openShopWithCredit(game, item.price);
        auto look = gameLook(f);
        auto holders = std::vector<Colour>{f.background1Holder.BackColor, f.background2Holder.BackColor,
                                           f.textColourHolder.BackColor};
        game.click(f.*item.option);
        game.click(f.buyButton);
        EXPECT_EQ(f.shopMoneyLabel.Caption, "0");
        EXPECT_FALSE((f.*item.option).Visible);
        EXPECT_TRUE((f.*item.label).Visible);
        EXPECT_TRUE((f.*item.label).isShown());
        EXPECT_EQ(f.moneyLabel.Caption, item.price) << "the credit waits for the exit";
        // Two seconds let any timer run. The look and the colour holders must still be unchanged,
        // so buying only moves the item to owned.
        game.wait(2000);
        EXPECT_EQ(gameLook(f), look) << "buying applies nothing";
        EXPECT_EQ(holders, (std::vector<Colour>{f.background1Holder.BackColor, f.background2Holder.BackColor,
                                                f.textColourHolder.BackColor}));
        EXPECT_TRUE(game.boxes.shown.empty());
    }
}

TEST(Purchase, ASecondPressWithoutANewMarkChargesNothing) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "5000");
    game.click(f.shadowOption);
    game.click(f.buyButton);
    // The later presses find the marked option hidden and charge nothing, though the mark stays on
    // it.
    game.click(f.buyButton);
    game.wait(10);
    game.click(f.buyButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "2500");
    EXPECT_TRUE(f.shadowOption.Value) << "the mark stays on the hidden option";
}

TEST(Purchase, PressingBuyWithNothingMarkedDoesNothing) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "100000");
    // An unchanged revision() means the click changed nothing on the form.
    auto revision = f.revision();
    game.click(f.buyButton);
    EXPECT_EQ(f.revision(), revision);
}

TEST(Purchase, TwoPurchasesAtTheSameInstantNeverSpendMoreThanThereIs) {
    TestGame game;
    auto& f = game.f();
    // Electric costs 1500, leaving 1000 of the 2500. With no tick in between, the sweep has
    // already disabled shadow, so the second click cannot mark it and Buy charges nothing.
    openShopWithCredit(game, "2500");
    game.click(f.electricOption);
    game.click(f.buyButton);
    // No tick of the clock between the two purchases.
    game.click(f.shadowOption);
    game.click(f.buyButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "1000");
    EXPECT_TRUE(f.shadowOption.Visible);
    EXPECT_FALSE(f.shadowItem.Visible);
    // With 1000 left, zorvo at 1000 stays enabled and bang at 2500 does not.
    EXPECT_TRUE(f.zorvoOption.Enabled);
    EXPECT_FALSE(f.bangOption.Enabled);
}

TEST(Purchase, AnOptionIsUsableTheMomentTheShopOpens) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "12345");
    // There is no wait after opening. The sweep has already run, so 10000 is charged at once:
    // 12345 - 10000 = 2345.
    game.click(f.superZorvoOption);
    game.click(f.buyButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "2345");
}

TEST(Purchase, AMarkThatOutlivesAClosingBuysNothingOnceTheCreditNoLongerCoversIt) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "3000");
    // The mark is made with 3000 and survives exit. Reopened with 2499, the option is disabled but
    // still marked, and Buy must ignore it.
    game.click(f.bangOption);
    game.click(f.exitButton);
    EXPECT_TRUE(f.bangOption.Value);
    openShopWithCredit(game, "2499");
    EXPECT_TRUE(f.bangOption.Value);
    EXPECT_FALSE(f.bangOption.Enabled);
    game.click(f.buyButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "2499");
    EXPECT_TRUE(f.bangOption.Visible);
    game.click(f.exitButton);
    openShopWithCredit(game, "2500");
    // At 2500 the old mark buys without a new click.
    game.click(f.buyButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "0") << "the old mark buys once the money covers it again";
    EXPECT_TRUE(f.bangItem.Visible);
}

TEST(Purchase, MarkingOneOptionClearsTheOthers) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "100000");
    // Marking advance clears zorvo, so Buy charges only the 100000 and only advance becomes owned.
    game.click(f.zorvoOption);
    game.click(f.advanceOption);
    int marked = 0;
    for (auto& item : Catalogue) marked += (f.*item.option).Value ? 1 : 0;
    EXPECT_EQ(marked, 1);
    game.click(f.buyButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "0");
    EXPECT_TRUE(f.advanceItem.Visible);
    EXPECT_FALSE(f.zorvoItem.Visible);
}

TEST(Purchase, BoughtItemsStayOwnedAfterANewGame) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "1000");
    game.click(f.zorvoOption);
    game.click(f.buyButton);
    game.click(f.exitButton);
    // The queued Yes answers the new-game question. The credit returns to 100, but zorvo stays
    // owned and off sale.
    game.answer(Answer::Yes);
    game.click(f.newGameButton);
    game.click(f.newGameButton);
    game.wait(200);
    EXPECT_EQ(f.moneyLabel.Caption, "100");
    EXPECT_FALSE(f.zorvoOption.Visible);
    EXPECT_TRUE(f.zorvoItem.Visible);
}

}  // namespace yolkanto::testing
