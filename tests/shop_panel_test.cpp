// Opening and leaving the shop, the credit carried in and out, and the password box.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace yolkanto::testing {

namespace {

// A password, the item it unlocks (its label and option), and the password's expected length in
// characters.
struct Unlock {
    const char* password;
    Label Form1::*label;
    OptionButton Form1::*option;
    size_t length;
};

// These are the same nine priced items as in the shop money test, each with the password that
// unlocks it.
const std::vector<Unlock> Unlocks = {
    {"yolkin", &Form1::LabelTheme1, &Form1::OptionTheme1, 6},
    {"elektrika", &Form1::LabelTheme2, &Form1::OptionTheme2, 9},
    {"sumrak", &Form1::LabelTheme3, &Form1::OptionTheme3, 6},
    {"moroznyiles", &Form1::LabelTheme4, &Form1::OptionTheme4, 11},
    {"krasnyishar", &Form1::LabelTheme5, &Form1::OptionTheme5, 11},
    {"fejerverkbang", &Form1::LabelBlink2, &Form1::OptionBlink2, 13},
    {"siyayushi", &Form1::LabelBlink3, &Form1::OptionBlink3, 9},
    {"nadpis", &Form1::LabelBar1, &Form1::OptionBar1, 6},
    {"zorvoadvance", &Form1::LabelBar2, &Form1::OptionBar2, 12},
};

// Which items are owned: their labels shown and their options off sale.
std::vector<std::string> owned(Form1& f) {
    std::vector<std::string> names;
    for (auto& u : Unlocks) {
        // An item must be either owned (label shown) or on sale (option shown), never both and
        // never neither.
        bool label = (f.*u.label).Visible, onSale = (f.*u.option).Visible;
        EXPECT_NE(label, onSale) << (f.*u.label).name() << " is half owned";
        // Names come out in the order of Unlocks, which later expectations rely on.
        if (label) names.push_back((f.*u.label).name());
    }
    return names;
}

// A win of `rings` rings at a bet of 5, collected, so that the count has just begun.
void winAndCollect(TestGame& game, std::initializer_list<int> reels) {
    auto& f = game.f();
    // `reels` gives the three reel positions for the win. The prize is collected, and after 100 ms
    // Timer4 must already be counting.
    game.spinAndScore(reels);
    game.click(f.ImageCommand8);
    game.wait(100);
    ASSERT_TRUE(f.Timer4.Enabled);
}

}  // namespace

TEST(ShopPanel, OpeningShowsBothPanelsCarriesTheCreditInAndPressesTheButton) {
    TestGame game;
    auto& f = game.f();
    game.click(f.ImageCommand3);
    EXPECT_TRUE(f.FrameShop.Visible);
    EXPECT_TRUE(f.FrameBought.Visible);
    EXPECT_EQ(f.LabelMoney.Caption, "100");
    EXPECT_EQ(f.LabelCredit.Caption, "100");
    // Opening the shop shows the pressed picture for 100 ms. At 99 ms it still shows, and at 100
    // ms the released picture returns.
    EXPECT_EQ(f.ImageCommand3.Picture, f.ImageShop1.Picture);
    game.wait(99);
    EXPECT_EQ(f.ImageCommand3.Picture, f.ImageShop1.Picture);
    game.wait(1);
    EXPECT_EQ(f.ImageCommand3.Picture, f.ImageShop0.Picture);
    EXPECT_TRUE(game.boxes.shown.empty());
    game.click(f.Command10);
    EXPECT_FALSE(f.FrameShop.Visible);
    EXPECT_FALSE(f.FrameBought.Visible);
    EXPECT_EQ(f.LabelCredit.Caption, "100");
}

TEST(ShopPanel, TheOpenShopCoversTheSpinAndNewGameButtonsButNotThePasswordBox) {
    TestGame game;
    auto& f = game.f();
    game.click(f.ImageCommand3);
    game.wait(200);
    game.click(f.ImageCommand1);
    game.click(f.ImageNewGame);
    EXPECT_EQ(f.LabelCredit.Caption, "100");
    // Clicks on the covered spin and new game buttons start no spin and change no credit.
    EXPECT_FALSE(f.Timer2.Enabled);
    EXPECT_TRUE(game.boxes.shown.empty());
    Rect box = f.TextPassword.windowRect();
    // Hit-testing the centre of the password box must find the box itself, not the shop panel over
    // it.
    EXPECT_EQ(game.dispatcher().elementAt(box.left + box.width / 2, box.top + box.height / 2),
              &f.TextPassword);
    Rect shop = f.ImageCommand3.windowRect();
    EXPECT_EQ(game.dispatcher().elementAt(shop.left + shop.width / 2, shop.top + shop.height / 2),
              &f.ImageCommand3);
}

TEST(ShopPanel, BuyingFor2500WithACreditOf12345LeavesACreditOf9845) {
    TestGame game;
    auto& f = game.f();
    f.LabelCredit.Caption = "12345";
    game.click(f.ImageCommand3);
    // The credit is carried into the shop's money, and a 2500 purchase then leaves 12345 − 2500 =
    // 9845.
    EXPECT_EQ(f.LabelMoney.Caption, "12345");
    game.click(f.OptionTheme3);
    game.click(f.Command9);
    game.click(f.Command10);
    EXPECT_EQ(f.LabelCredit.Caption, "9845");
}

TEST(ShopPanel, PressingTheShopButtonAgainKeepsThePurchasesCharged) {
    TestGame game;
    auto& f = game.f();
    f.LabelCredit.Caption = "12345";
    game.click(f.ImageCommand3);
    game.click(f.OptionTheme3);
    game.click(f.Command9);
    game.wait(150);
    game.click(f.ImageCommand3);
    // Reopening keeps the 9845 left in the shop instead of copying the credit of 12345 in again.
    EXPECT_EQ(f.LabelMoney.Caption, "9845");
    EXPECT_EQ(f.ImageCommand3.Picture, f.ImageShop1.Picture) << "the press still shows";
    game.click(f.OptionTheme5);
    // The 10000 option stays unmarked because only 9845 is left.
    EXPECT_FALSE(f.OptionTheme5.Value) << "10000 is more than is left";
    game.click(f.Command10);
    EXPECT_EQ(f.LabelCredit.Caption, "9845");
}

TEST(ShopPanel, PressingTheShopButtonAgainStillChecksThePassword) {
    TestGame game;
    auto& f = game.f();
    game.click(f.ImageCommand3);
    game.type("sumrak");
    // The typed password is only checked at the next shop button press.
    EXPECT_FALSE(f.LabelTheme3.Visible) << "typing alone unlocks nothing";
    game.click(f.ImageCommand3);
    EXPECT_TRUE(f.LabelTheme3.Visible);
    EXPECT_FALSE(f.OptionTheme3.Visible);
    EXPECT_EQ(f.LabelMoney.Caption, "100");
}

TEST(ShopPanel, LeavingKeepsTheRingsCountedInWhileTheShopWasOpen) {
    TestGame game;
    auto& f = game.f();
    // A credit of 2600 covers the 2500 item even before the count adds anything.
    f.LabelCredit.Caption = "2600";
    winAndCollect(game, {7, 7, 7});  // 5000 rings at 5 dollars
    std::string credit = f.LabelCredit.Caption;
    game.click(f.ImageCommand3);
    game.click(f.OptionTheme3);
    game.click(f.Command9);
    game.wait(1000);  // ten more rings
    game.click(f.Command10);
    // In the 1000 ms with the shop open the count adds ten rings, 10 × 5 = 50, and leaving keeps
    // them: credit + 50 − 2500.
    EXPECT_EQ(f.LabelCredit.Caption, std::to_string(std::stoi(credit) + 50 - 2500));
}

TEST(ShopPanel, LeavingWithoutBuyingLeavesTheCreditAsTheCountLeftIt) {
    TestGame game;
    auto& f = game.f();
    winAndCollect(game, {0, 0, 0});
    game.click(f.ImageCommand3);
    game.wait(1000);
    std::string credit = f.LabelCredit.Caption;
    game.click(f.Command10);
    EXPECT_EQ(f.LabelCredit.Caption, credit);
    // Ten more seconds let the count finish, and from a credit of 100 this win ends at 595.
    game.wait(100 * 100);
    EXPECT_EQ(f.LabelCredit.Caption, "595");
}

TEST(ShopPanel, AGameOverTextInTheCreditOutlivesAVisit) {
    TestGame game;
    auto& f = game.f();
    f.LabelCredit.Caption = "5";
    // A spin of {1, 2, 3} with a credit of 5 ends in the game-over text within 1600 ms.
    game.draw({1, 2, 3});
    game.click(f.ImageCommand1);
    game.wait(1600);
    ASSERT_EQ(f.LabelCredit.Caption, "Игра закончена!");
    game.click(f.ImageCommand3);
    // The game-over text is carried into the shop as it is, and options such as OptionTheme1 and
    // OptionBlink2 cannot be marked with it.
    EXPECT_EQ(f.LabelMoney.Caption, "Игра закончена!");
    for (auto option : {&f.OptionTheme1, &f.OptionBlink2}) EXPECT_FALSE(option->Enabled);
    game.click(f.Command10);
    EXPECT_EQ(f.LabelCredit.Caption, "Игра закончена!");
    // After leaving, the credit still holds the game-over text and the spin button stays disabled.
    EXPECT_FALSE(f.ImageCommand1.Enabled);
}

TEST(Passwords, EachPasswordIsALowercaseLatinWordOfItsLengthAndNoTwoAreAlike) {
    TestGame game;
    auto& f = game.f();
    std::vector<std::string> seen;
    for (auto& u : Unlocks) {
        // The label's Tag must hold the same password as the table, with the expected length, in
        // lowercase a–z only, and unique among the nine.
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
        TestGame game;
        auto& f = game.f();
        game.type(u.password);
        game.click(f.ImageCommand3);
        // With only its password typed, opening the shop makes exactly that item owned, charges
        // nothing and shows no message.
        EXPECT_EQ(owned(f), std::vector<std::string>{(f.*u.label).name()});
        EXPECT_EQ(f.LabelMoney.Caption, "100");
        EXPECT_EQ(f.TextPassword.Text, u.password);
        EXPECT_TRUE(game.boxes.shown.empty());
        game.click(f.Command10);
        EXPECT_EQ(f.LabelCredit.Caption, "100");
    }
}

TEST(Passwords, NearMissesAndOtherTextsUnlockNothing) {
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
    // The texts cover case, surrounding whitespace, one character short or over, joined passwords,
    // control bytes, 100000 characters, non-ASCII text and bytes that are not valid UTF-8.
    for (auto& text : texts) {
        // Only the first 40 bytes go into the trace, so the 100000-character text stays readable.
        SCOPED_TRACE(text.substr(0, 40));
        TestGame game;
        auto& f = game.f();
        game.type(text);
        game.click(f.ImageCommand3);
        // The shop button is pressed twice, so the reopening press is checked as well.
        game.click(f.ImageCommand3);
        EXPECT_TRUE(owned(f).empty());
        EXPECT_EQ(f.TextPassword.Text, text) << "the box keeps what was typed";
        EXPECT_TRUE(game.boxes.shown.empty());
    }
}

TEST(Passwords, APasswordLeftInTheBoxUnlocksAgainAtEveryOpeningWithoutAnotherChange) {
    TestGame game;
    auto& f = game.f();
    game.type("zorvoadvance");
    game.click(f.ImageCommand3);
    game.click(f.Command10);
    game.click(f.ImageCommand3);
    // The password typed before the first opening still unlocks its item at the second opening.
    EXPECT_EQ(owned(f), std::vector<std::string>{"LabelBar2"});
    game.type("sumrak");
    game.click(f.Command10);
    game.click(f.ImageCommand3);
    // "sumrak" is typed while the shop is closed, and the next opening unlocks it alongside the
    // earlier item. The order follows Unlocks.
    EXPECT_EQ(owned(f), (std::vector<std::string>{"LabelTheme3", "LabelBar2"}));
    EXPECT_EQ(f.LabelMoney.Caption, "100");
}

TEST(Passwords, AnUnlockedItemThatWasMarkedStaysMarkedButCannotBeBought) {
    TestGame game;
    auto& f = game.f();
    f.LabelCredit.Caption = "3000";
    game.click(f.ImageCommand3);
    game.click(f.OptionTheme3);
    game.type("sumrak");
    game.click(f.ImageCommand3);
    // An option marked before its unlock stays marked but is hidden, so Command9 charges nothing
    // for it.
    EXPECT_TRUE(f.OptionTheme3.Value);
    EXPECT_FALSE(f.OptionTheme3.Visible);
    game.click(f.Command9);
    EXPECT_EQ(f.LabelMoney.Caption, "3000");
    game.click(f.Command10);
    EXPECT_EQ(f.LabelCredit.Caption, "3000");
}

TEST(Passwords, EveryBoughtLabelTellsItsPasswordInTheMessage) {
    TestGame game;
    auto& f = game.f();
    for (auto& u : Unlocks) {
        game.type(u.password);
        // All nine passwords are typed and checked one after another, so every item ends up owned.
        game.click(f.ImageCommand3);
    }
    for (auto& u : Unlocks) {
        SCOPED_TRACE(u.password);
        game.boxes.shown.clear();
        game.click(f.*u.label);
        // Clicking an owned label shows exactly one message, and that message gives its own
        // password.
        ASSERT_EQ(game.boxes.shown.size(), 1u);
        EXPECT_EQ(game.boxes.shown[0], std::string(ApplicationTitle) + " | Пароль: " + u.password +
                                           ". Запомните пароль! Введите его при следующем запуске игры и "
                                           "нажмите кнопку ''Магазин''!");
    }
    game.boxes.shown.clear();
    // The three free labels have no password, so clicking them shows no message.
    for (auto free : {&f.LabelTheme0, &f.LabelBar0, &f.LabelBlink1}) game.click(*free);
    EXPECT_TRUE(game.boxes.shown.empty()) << "free decorations have no password";
}

}  // namespace yolkanto::testing
