// Buying in the shop: the catalogue, the affordability sweep and "Купить!".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace yolkanto::testing {

namespace {

struct Item {
    OptionButton Form1::*option;
    const char* optionCaption;
    const char* price;
    Label Form1::*label;
    const char* labelCaption;
    Frame Form1::*group;
};

const std::vector<Item> Catalogue = {
    {&Form1::OptionTheme1, "Zorvo (1000$)", "1000", &Form1::LabelTheme1, "Zorvo (New Year)", &Form1::Frame7},
    {&Form1::OptionTheme2, "Электрическая (1500$)", "1500", &Form1::LabelTheme2, "Электрическая",
     &Form1::Frame7},
    {&Form1::OptionTheme3, "Shadow (2500$)", "2500", &Form1::LabelTheme3, "Shadow", &Form1::Frame7},
    {&Form1::OptionTheme4, "Ледяная (5000$)", "5000", &Form1::LabelTheme4, "Ледяная", &Form1::Frame7},
    {&Form1::OptionTheme5, "Super Zorvo (10000$)", "10000", &Form1::LabelTheme5, "Super Zorvo",
     &Form1::Frame7},
    {&Form1::OptionBar1, "Надписи (50000$)", "50000", &Form1::LabelBar1, "Надписи", &Form1::Frame8},
    {&Form1::OptionBar2, "Zorvo Advance 2 (100000$)", "100000", &Form1::LabelBar2, "Zorvo Advance 2",
     &Form1::Frame8},
    {&Form1::OptionBlink2, "Bang! (2500$)", "2500", &Form1::LabelBlink2, "Bang!", &Form1::Frame11},
    {&Form1::OptionBlink3, "Super! (5000$)", "5000", &Form1::LabelBlink3, "Super!", &Form1::Frame11},
};

// The credit a test starts from, put straight into the window as a fixture.
void openShopWithCredit(TestGame& game, const std::string& credit) {
    game.f().LabelCredit.Caption = credit;
    game.click(game.f().ImageCommand3);
}

// Everything the look of the game depends on besides the shop itself.
std::vector<Picture> gameLook(Form1& f) {
    return {f.ImageEmpty.Picture, f.Image0.Picture, f.ImageNumber1.Picture, f.ImageRotate1.Picture,
            f.ImageRotateStyle2.Picture};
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
        EXPECT_EQ(option.Tag, item.price);
        EXPECT_TRUE(option.Visible);
        EXPECT_FALSE(option.Value);
        EXPECT_EQ(option.container(), &f.FrameShop);
        EXPECT_EQ(label.Caption, item.labelCaption);
        EXPECT_FALSE(label.Visible);
        EXPECT_EQ(label.container(), &(f.*item.group));
    }
    for (auto free : {&f.LabelTheme0, &f.LabelBar0, &f.LabelBlink1}) {
        EXPECT_TRUE(free->Visible) << free->name();
        EXPECT_EQ(free->Tag, "") << free->name();
    }
}

TEST(AffordabilitySweep, BeforeTheShopIsFirstOpenedEveryOptionIsDisabledWhateverTheCredit) {
    TestGame game;
    auto& f = game.f();
    f.LabelCredit.Caption = "1000000";
    game.wait(5);
    for (auto& item : Catalogue) EXPECT_FALSE((f.*item.option).Enabled) << item.price;
}

TEST(AffordabilitySweep, EnablesExactlyTheOptionsWhosePriceTheMoneyCovers) {
    struct Case {
        const char* credit;
        std::vector<const char*> enabledPrices;
    };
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
        EXPECT_EQ(f.LabelMoney.Caption, c.credit);
        std::vector<const char*> enabled;
        for (auto& item : Catalogue)
            if ((f.*item.option).Enabled) enabled.push_back(item.price);
        EXPECT_EQ(std::vector<std::string>(enabled.begin(), enabled.end()),
                  std::vector<std::string>(c.enabledPrices.begin(), c.enabledPrices.end()));
    }
}

TEST(AffordabilitySweep, AnOptionOneDollarAboveTheMoneyCannotBeMarked) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "1499");
    game.click(f.OptionTheme2);
    EXPECT_FALSE(f.OptionTheme2.Value);
    game.click(f.Command9);
    EXPECT_EQ(f.LabelMoney.Caption, "1499");
    EXPECT_TRUE(f.OptionTheme2.Visible);
}

TEST(Purchase, AtExactlyThePriceLeavesNoMoneyAndMovesTheItemToThePurchases) {
    for (auto& item : Catalogue) {
        SCOPED_TRACE(item.price);
        TestGame game;
        auto& f = game.f();
        openShopWithCredit(game, item.price);
        auto look = gameLook(f);
        auto holders = std::vector<Colour>{f.LabelFonColor.BackColor, f.LabelFon2Color.BackColor,
                                           f.LabelTextColor.BackColor};
        game.click(f.*item.option);
        game.click(f.Command9);
        EXPECT_EQ(f.LabelMoney.Caption, "0");
        EXPECT_FALSE((f.*item.option).Visible);
        EXPECT_TRUE((f.*item.label).Visible);
        EXPECT_TRUE((f.*item.label).isShown());
        EXPECT_EQ(f.LabelCredit.Caption, item.price) << "the credit waits for the exit";
        game.wait(2000);
        EXPECT_EQ(gameLook(f), look) << "buying applies nothing";
        EXPECT_EQ(holders, (std::vector<Colour>{f.LabelFonColor.BackColor, f.LabelFon2Color.BackColor,
                                                f.LabelTextColor.BackColor}));
        EXPECT_TRUE(game.boxes.shown.empty());
    }
}

TEST(Purchase, ASecondPressWithoutANewMarkChargesNothing) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "5000");
    game.click(f.OptionTheme3);
    game.click(f.Command9);
    game.click(f.Command9);
    game.wait(10);
    game.click(f.Command9);
    EXPECT_EQ(f.LabelMoney.Caption, "2500");
    EXPECT_TRUE(f.OptionTheme3.Value) << "the mark stays on the hidden option";
}

TEST(Purchase, PressingBuyWithNothingMarkedDoesNothing) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "100000");
    auto revision = f.revision();
    game.click(f.Command9);
    EXPECT_EQ(f.revision(), revision);
}

TEST(Purchase, TwoPurchasesAtTheSameInstantNeverSpendMoreThanThereIs) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "2500");
    game.click(f.OptionTheme2);
    game.click(f.Command9);
    // No tick of the clock between the two purchases.
    game.click(f.OptionTheme3);
    game.click(f.Command9);
    EXPECT_EQ(f.LabelMoney.Caption, "1000");
    EXPECT_TRUE(f.OptionTheme3.Visible);
    EXPECT_FALSE(f.LabelTheme3.Visible);
    EXPECT_TRUE(f.OptionTheme1.Enabled);
    EXPECT_FALSE(f.OptionBlink2.Enabled);
}

TEST(Purchase, AnOptionIsUsableTheMomentTheShopOpens) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "12345");
    game.click(f.OptionTheme5);
    game.click(f.Command9);
    EXPECT_EQ(f.LabelMoney.Caption, "2345");
}

TEST(Purchase, AMarkThatOutlivesAClosingBuysNothingOnceTheCreditNoLongerCoversIt) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "3000");
    game.click(f.OptionBlink2);
    game.click(f.Command10);
    EXPECT_TRUE(f.OptionBlink2.Value);
    openShopWithCredit(game, "2499");
    EXPECT_TRUE(f.OptionBlink2.Value);
    EXPECT_FALSE(f.OptionBlink2.Enabled);
    game.click(f.Command9);
    EXPECT_EQ(f.LabelMoney.Caption, "2499");
    EXPECT_TRUE(f.OptionBlink2.Visible);
    game.click(f.Command10);
    openShopWithCredit(game, "2500");
    game.click(f.Command9);
    EXPECT_EQ(f.LabelMoney.Caption, "0") << "the old mark buys once the money covers it again";
    EXPECT_TRUE(f.LabelBlink2.Visible);
}

TEST(Purchase, MarkingOneOptionClearsTheOthers) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "100000");
    game.click(f.OptionTheme1);
    game.click(f.OptionBar2);
    int marked = 0;
    for (auto& item : Catalogue) marked += (f.*item.option).Value ? 1 : 0;
    EXPECT_EQ(marked, 1);
    game.click(f.Command9);
    EXPECT_EQ(f.LabelMoney.Caption, "0");
    EXPECT_TRUE(f.LabelBar2.Visible);
    EXPECT_FALSE(f.LabelTheme1.Visible);
}

TEST(Purchase, BoughtItemsStayOwnedAfterANewGame) {
    TestGame game;
    auto& f = game.f();
    openShopWithCredit(game, "1000");
    game.click(f.OptionTheme1);
    game.click(f.Command9);
    game.click(f.Command10);
    game.answer(Answer::Yes);
    game.click(f.ImageNewGame);
    game.click(f.ImageNewGame);
    game.wait(200);
    EXPECT_EQ(f.LabelCredit.Caption, "100");
    EXPECT_FALSE(f.OptionTheme1.Visible);
    EXPECT_TRUE(f.LabelTheme1.Visible);
}

}  // namespace yolkanto::testing
