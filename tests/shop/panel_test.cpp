// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and leaving the shop, the credit carried in and out, and the password box.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace yolkanto::testing {

namespace {

// One password and the item it unlocks: the label that appears among owned items, the option that
// leaves the shop, and the expected password length.
struct Unlock {
    const char* password;
    Label Form1::*label;
    OptionButton Form1::*option;
    size_t length;
};

// One entry per bought item. owned() reports names in this order, which the multi-item
// expectations depend on.
const std::vector<Unlock> Unlocks = {
    {"yolkin", &Form1::zorvoItem, &Form1::zorvoOption, 6},
    {"elektrika", &Form1::electricItem, &Form1::electricOption, 9},
    {"sumrak", &Form1::shadowItem, &Form1::shadowOption, 6},
    {"moroznyiles", &Form1::icyItem, &Form1::icyOption, 11},
    {"krasnyishar", &Form1::superZorvoItem, &Form1::superZorvoOption, 11},
    {"fejerverkbang", &Form1::bangItem, &Form1::bangOption, 13},
    {"siyayushi", &Form1::superItem, &Form1::superOption, 9},
    {"nadpis", &Form1::inscriptionsItem, &Form1::inscriptionsOption, 6},
    {"zorvoadvance", &Form1::advanceItem, &Form1::advanceOption, 12},
};

// Which items are owned: their labels shown and their options off sale.
std::vector<std::string> owned(Form1& f) {
    // For each item, label shown and option shown must differ, so a half-owned state fails. Shown
    // labels are collected in Unlocks order.
    std::vector<std::string> names;
    for (auto& u : Unlocks) {
        bool label = (f.*u.label).Visible, onSale = (f.*u.option).Visible;
        EXPECT_NE(label, onSale) << (f.*u.label).name() << " is half owned";
        if (label) names.push_back((f.*u.label).name());
    }
    return names;
}

// A win of `rings` rings at a bet of 5, collected, so that the count has just begun.
void winAndCollect(TestGame& game, std::initializer_list<int> reels) {
    // spinAndScore forces and judges the given reels. The collect click and 100 ms then start the
    // count. The ASSERT fails the test if the payout timer has not started, though it returns only
    // from this helper.
    auto& f = game.f();
    game.spinAndScore(reels);
    game.click(f.collectButton);
    game.wait(100);
    ASSERT_TRUE(f.payoutTimer.Enabled);
}

}  // namespace

TEST(ShopPanel, OpeningShowsBothPanelsCarriesTheCreditInAndPressesTheButton) {
    TestGame game;
    auto& f = game.f();
    // Opening copies the main credit into the shop credit; the main credit keeps "100" while the
    // shop is open.
    game.click(f.shopButton);
    EXPECT_TRUE(f.shopPanel.Visible);
    EXPECT_TRUE(f.boughtPanel.Visible);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "100");
    EXPECT_EQ(f.moneyLabel.Caption, "100");
    EXPECT_EQ(f.shopButton.Picture, f.shopLookPressed.Picture);
    // The pressed picture lasts exactly 100 ms: it is still pressed at 99 ms and normal at 100 ms.
    game.wait(99);
    EXPECT_EQ(f.shopButton.Picture, f.shopLookPressed.Picture);
    game.wait(1);
    EXPECT_EQ(f.shopButton.Picture, f.shopLook.Picture);
    EXPECT_TRUE(game.boxes.shown.empty());
    game.click(f.exitButton);
    EXPECT_FALSE(f.shopPanel.Visible);
    EXPECT_FALSE(f.boughtPanel.Visible);
    EXPECT_EQ(f.moneyLabel.Caption, "100");
}

TEST(ShopPanel, TheOpenShopCoversTheSpinAndNewGameButtonsButNotThePasswordBox) {
    TestGame game;
    auto& f = game.f();
    game.click(f.shopButton);
    game.wait(200);
    // The shop panel covers these buttons, so the clicks start no spin, ask no new-game question
    // and show no message.
    game.click(f.spinButton);
    game.click(f.newGameButton);
    EXPECT_EQ(f.moneyLabel.Caption, "100");
    EXPECT_FALSE(f.stopTimer.Enabled);
    EXPECT_TRUE(game.boxes.shown.empty());
    // Hit-testing the centres shows that the password box and the shop button stay above the open
    // shop panel.
    Rect box = f.passwordBox.windowRect();
    EXPECT_EQ(game.dispatcher().elementAt(box.left + box.width / 2, box.top + box.height / 2),
              &f.passwordBox);
    Rect shop = f.shopButton.windowRect();
    EXPECT_EQ(game.dispatcher().elementAt(shop.left + shop.width / 2, shop.top + shop.height / 2),
              &f.shopButton);
}

TEST(ShopPanel, BuyingFor2500WithACreditOf12345LeavesACreditOf9845) {
    TestGame game;
    auto& f = game.f();
    // The starting credit is set directly. 12345 - 2500 = 9845 shows in the shop at once but
    // reaches the main credit only at exit.
    f.moneyLabel.Caption = "12345";
    game.click(f.shopButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "12345");
    game.click(f.shadowOption);
    game.click(f.buyButton);
    game.click(f.exitButton);
    EXPECT_EQ(f.moneyLabel.Caption, "9845");
}

TEST(ShopPanel, PressingTheShopButtonAgainKeepsThePurchasesCharged) {
    TestGame game;
    auto& f = game.f();
    f.moneyLabel.Caption = "12345";
    game.click(f.shopButton);
    game.click(f.shadowOption);
    game.click(f.buyButton);
    game.wait(150);
    // Pressing the shop button again while it is open keeps the shop credit at 9845; it does not
    // reload 12345 from the main credit.
    game.click(f.shopButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "9845");
    EXPECT_EQ(f.shopButton.Picture, f.shopLookPressed.Picture) << "the press still shows";
    game.click(f.superZorvoOption);
    // With 9845 left, the 10000 option is disabled, so clicking it leaves it unmarked.
    EXPECT_FALSE(f.superZorvoOption.Value) << "10000 is more than is left";
    game.click(f.exitButton);
    EXPECT_EQ(f.moneyLabel.Caption, "9845");
}

TEST(ShopPanel, PressingTheShopButtonAgainStillChecksThePassword) {
    TestGame game;
    auto& f = game.f();
    game.click(f.shopButton);
    // The typed password is checked only at the next shop button press. That press moves the
    // shadow item to owned without charging.
    game.type("sumrak");
    EXPECT_FALSE(f.shadowItem.Visible) << "typing alone unlocks nothing";
    game.click(f.shopButton);
    EXPECT_TRUE(f.shadowItem.Visible);
    EXPECT_FALSE(f.shadowOption.Visible);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "100");
}

TEST(ShopPanel, LeavingKeepsTheRingsCountedInWhileTheShopWasOpen) {
    TestGame game;
    auto& f = game.f();
    f.moneyLabel.Caption = "2600";
    // Credit is read after the count has begun, so later changes come only from the count and the
    // purchase.
    winAndCollect(game, {7, 7, 7});  // 5000 rings at 5 dollars
    std::string credit = f.moneyLabel.Caption;
    game.click(f.shopButton);
    game.click(f.shadowOption);
    game.click(f.buyButton);
    game.wait(1000);  // ten more rings
    game.click(f.exitButton);
    // Per the inline comments, the extra 1000 ms adds ten rings at 5 dollars, 50 in all, and the
    // 2500 purchase comes from the shop credit. Exit must keep both in the main credit.
    EXPECT_EQ(f.moneyLabel.Caption, std::to_string(std::stoi(credit) + 50 - 2500));
}

TEST(ShopPanel, LeavingWithoutBuyingLeavesTheCreditAsTheCountLeftIt) {
    TestGame game;
    auto& f = game.f();
    winAndCollect(game, {0, 0, 0});
    game.click(f.shopButton);
    // The credit as counted during the visit is what exit must leave untouched. The next 100 ticks
    // finish the count at 595.
    game.wait(1000);
    std::string credit = f.moneyLabel.Caption;
    game.click(f.exitButton);
    EXPECT_EQ(f.moneyLabel.Caption, credit);
    game.wait(10000);  // 100 ticks
    EXPECT_EQ(f.moneyLabel.Caption, "595");
}

TEST(ShopPanel, AGameOverTextInTheCreditOutlivesAVisit) {
    TestGame game;
    auto& f = game.f();
    f.moneyLabel.Caption = "5";
    // With a credit of 5, the forced 1,2,3 spin loses the bet, and after 1600 ms the credit
    // caption holds the game-over text.
    game.draw({1, 2, 3});
    game.click(f.spinButton);
    game.wait(1600);
    ASSERT_EQ(f.moneyLabel.Caption, "Игра закончена!");
    game.click(f.shopButton);
    // The shop copies the text unchanged, and since it reads as no money, no option is enabled.
    EXPECT_EQ(f.shopMoneyLabel.Caption, "Игра закончена!");
    for (auto option : {&f.zorvoOption, &f.bangOption}) EXPECT_FALSE(option->Enabled);
    game.click(f.exitButton);
    EXPECT_EQ(f.moneyLabel.Caption, "Игра закончена!");
    // The spin button stays disabled after the visit, so the game stays over.
    EXPECT_FALSE(f.spinButton.Enabled);
}

TEST(Passwords, EachPasswordIsALowercaseLatinWordOfItsLengthAndNoTwoAreAlike) {
    TestGame game;
    auto& f = game.f();
    std::vector<std::string> seen;
    for (auto& u : Unlocks) {
        // Each password is held in its label's Tag. The test checks it against the table, its
        // length, that it has only letters a to z, and that no earlier tag repeats it.
        const std::string& tag = (f.*u.label).Tag;
        SCOPED_TRACE((f.*u.label).name());
        EXPECT_EQ(tag, u.password);
        EXPECT_EQ(tag.size(), u.length);
        for (char c : tag) EXPECT_TRUE(c >= 'a' && c <= 'z') << tag;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), tag), 0);
        seen.push_back(tag);
    }
}

TEST(Passwords, EachPasswordUnlocksItsOwnItemAndNothingElseForFree) {
    for (auto& u : Unlocks) {
        SCOPED_TRACE(u.password);
        // A fresh game per password, so unlocks cannot pile up across cases.
        TestGame game;
        auto& f = game.f();
        game.type(u.password);
        game.click(f.shopButton);
        // Exactly one item is owned, the credit is untouched and no message is shown, so unlocking
        // is free and silent.
        EXPECT_EQ(owned(f), std::vector<std::string>{(f.*u.label).name()});
        EXPECT_EQ(f.shopMoneyLabel.Caption, "100");
        EXPECT_EQ(f.passwordBox.Text, u.password);
        EXPECT_TRUE(game.boxes.shown.empty());
        game.click(f.exitButton);
        EXPECT_EQ(f.moneyLabel.Caption, "100");
    }
}

TEST(Passwords, NearMissesAndOtherTextsUnlockNothing) {
    // Changed case, stray spaces and whitespace, truncations and extensions, concatenations,
    // Cyrillic spelling, an embedded NUL, control bytes, a 100000-character text, an emoji and raw
    // high bytes. The NUL case uses the length constructor so the byte is kept.
    const std::string texts[] = {
        "Для пароля",
        "",
        "NADPIS",
        "Nadpis",
        "nadpis ",
        " nadpis",
        "nadpi",
        "nadpiss",
        "nadpis\n",
        "nadpis\tsumrak",
        "yolkinsumrak",
        "надпись",
        std::string("nadpis\0", 7),
        "\x01\x02\x7f",
        std::string(100000, 'a'),
        "🎄 sumrak",
        "\xff\xfe not text",
    };
    for (auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        TestGame game;
        auto& f = game.f();
        game.type(text);
        // The first press opens the shop and the second is a re-press, so the text is checked on
        // both paths.
        game.click(f.shopButton);
        game.click(f.shopButton);
        EXPECT_TRUE(owned(f).empty());
        // The box must hold the text exactly, including the NUL byte and all 100000 characters.
        EXPECT_EQ(f.passwordBox.Text, text) << "the box keeps what was typed";
        EXPECT_TRUE(game.boxes.shown.empty());
    }
}

TEST(Passwords, APasswordLeftInTheBoxUnlocksAgainAtEveryOpeningWithoutAnotherChange) {
    TestGame game;
    auto& f = game.f();
    // The password stays in the box, so every later opening unlocks the item again without any new
    // typing.
    game.type("zorvoadvance");
    game.click(f.shopButton);
    game.click(f.exitButton);
    game.click(f.shopButton);
    EXPECT_EQ(owned(f), std::vector<std::string>{"LabelBar2"});
    game.type("sumrak");
    game.click(f.exitButton);
    game.click(f.shopButton);
    // After "sumrak" is typed, the shadow item is owned as well. owned() lists it first because it
    // comes before the advance item in Unlocks.
    EXPECT_EQ(owned(f), (std::vector<std::string>{"LabelTheme3", "LabelBar2"}));
    EXPECT_EQ(f.shopMoneyLabel.Caption, "100");
}

TEST(Passwords, AnUnlockedItemThatWasMarkedStaysMarkedButCannotBeBought) {
    TestGame game;
    auto& f = game.f();
    f.moneyLabel.Caption = "3000";
    game.click(f.shopButton);
    // The shadow option is marked before the item is unlocked. Buy then charges nothing, because
    // the option is hidden although its mark remains.
    game.click(f.shadowOption);
    game.type("sumrak");
    game.click(f.shopButton);
    EXPECT_TRUE(f.shadowOption.Value);
    EXPECT_FALSE(f.shadowOption.Visible);
    game.click(f.buyButton);
    EXPECT_EQ(f.shopMoneyLabel.Caption, "3000");
    game.click(f.exitButton);
    EXPECT_EQ(f.moneyLabel.Caption, "3000");
}

TEST(Passwords, EveryBoughtLabelTellsItsPasswordInTheMessage) {
    TestGame game;
    auto& f = game.f();
    for (auto& u : Unlocks) {
        // Each password is typed and then the shop button is clicked, so all nine items end up
        // owned in one game.
        game.type(u.password);
        game.click(f.shopButton);
    }
    for (auto& u : Unlocks) {
        SCOPED_TRACE(u.password);
        game.boxes.shown.clear();
        game.click(f.*u.label);
        // Each owned label click must raise exactly one message, naming its own password.
        ASSERT_EQ(game.boxes.shown.size(), 1u);
        EXPECT_EQ(game.boxes.shown[0], std::string(ApplicationTitle) + " | Пароль: " + u.password +
                                           ". Запомните пароль! Введите его при следующем запуске игры и "
                                           "нажмите кнопку ''Магазин''!");
    }
    game.boxes.shown.clear();
    // Clicking the three free labels must raise no message.
    for (auto free : {&f.traditionalThemeItem, &f.traditionalItem, &f.coolItem}) game.click(*free);
    EXPECT_TRUE(game.boxes.shown.empty()) << "free decorations have no password";
}

}  // namespace yolkanto::testing
