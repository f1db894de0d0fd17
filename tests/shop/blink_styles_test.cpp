// SPDX-License-Identifier: GPL-3.0-or-later
// Win-blink styles: the picture of the banner that blinks while a prize is counted.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace yolkanto::testing {

namespace {

// Builds the whole text the game shows when a bought blink label is clicked: the application
// title, the password and a fixed reminder. The expected-message lists below compare against it as
// one string.
std::string passwordMessage(const std::string& password) {
    return std::string(ApplicationTitle) + " | Пароль: " + password +
           ". Запомните пароль! Введите его при следующем запуске игры и нажмите кнопку ''Магазин''!";
}

// The shop button press is what checks the typed text, so each password is typed and then followed
// by a click. After both pairs, both bought blink items are unlocked and the shop is open.
void openShopWithBlinks(TestGame& game) {
    game.type("fejerverkbang");
    game.click(game.f().shopButton);
    game.type("siyayushi");
    game.click(game.f().shopButton);
}

using Moment = std::tuple<std::string, std::string, bool, std::string>;

// What the count shows: credit, prize, and the banner's visibility and phase.
Moment moment(Form1& f) {
    // Packing the four values into a tuple lets one EXPECT or ASSERT compare the whole state of
    // two games at once.
    return {f.moneyLabel.Caption, f.prizeLabel.Caption, f.winBanner.Visible, f.winBanner.Tag};
}

}  // namespace

TEST(BlinkStyles, TheWindowStartsWithCool) {
    TestGame game;
    auto& f = game.f();
    // Returns the source behind an image's fake pixels, which tells which built-in picture it came
    // from. The reference dynamic_cast throws std::bad_cast if the pixels are not FakePixels.
    auto builtIn = [](const Image& image) {
        return dynamic_cast<const FakePixels&>(*image.Picture.get()->pixels).source;
    };
    EXPECT_EQ(builtIn(f.winBanner), builtIn(f.coolBanner));
}

TEST(BlinkStyles, EachLabelGivesTheBannerItsTemplatesPictureAndTheBoughtOnesTellTheirPassword) {
    struct Case {
        Label Form1::*label;
        Image Form1::*picture;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {&Form1::bangItem, &Form1::bangBanner, {passwordMessage("fejerverkbang")}},
        {&Form1::superItem, &Form1::superBanner, {passwordMessage("siyayushi")}},
        {&Form1::coolItem, &Form1::coolBanner, {}},
    };
    TestGame game;
    auto& f = game.f();
    openShopWithBlinks(game);
    // Two rounds check that clicking a label again, after another label has changed the picture,
    // applies it again and repeats its message.
    for (int round = 0; round < 2; ++round) {
        for (auto& c : cases) {
            SCOPED_TRACE((f.*c.label).name());
            // The list is cleared before each click, so each case sees only its own messages; the
            // free cool label expects none.
            game.boxes.shown.clear();
            game.click(f.*c.label);
            EXPECT_EQ(f.winBanner.Picture, (f.*c.picture).Picture);
            EXPECT_EQ(game.boxes.shown, c.messages);
            EXPECT_FALSE(f.winBanner.Visible);
            // A choice always leaves the banner hidden with its phase tag reset to "0", whatever
            // it showed before.
            EXPECT_EQ(f.winBanner.Tag, "0");
        }
    }
}

TEST(BlinkStyles, ChoosingBangDuringACountChangesOnlyThePictureNotTheCountOrTheRhythm) {
    TestGame plain, styled;
    // Both games play the same forced spin and collect, so their counts run in lockstep. Only the
    // styled game visits the shop later.
    for (auto game : {&plain, &styled}) {
        game->draw({0, 0, 0});
        game->click(game->f().spinButton);
        game->wait(1501);
        game->click(game->f().collectButton);
        game->wait(333);
    }
    auto& f = styled.f();
    openShopWithBlinks(styled);
    styled.click(f.bangItem);
    // Choosing a style while the count runs must leave the credit, the prize and the banner's
    // visibility and phase equal to the untouched game.
    EXPECT_EQ(moment(f), moment(plain.f()));
    styled.wait(250);
    plain.wait(250);
    styled.click(f.exitButton);
    EXPECT_EQ(f.winBanner.Picture, f.bangBanner.Picture);
    bool shown = false;
    // 200 steps of 50 ms cover 10 seconds, comparing the games after every step. The ASSERT stops
    // at the first divergence and prints the styled game's clock.
    for (int step = 0; step < 200; ++step) {
        styled.wait(50);
        plain.wait(50);
        ASSERT_EQ(moment(f), moment(plain.f())) << "at " << styled.dispatcher().now();
        shown = shown || f.winBanner.isShown();
    }
    EXPECT_TRUE(shown) << "the banner blinked after the shop was closed";
    // 595 is the credit once the whole prize has been counted in. The banner then ends hidden but
    // keeps the bang picture.
    EXPECT_EQ(f.moneyLabel.Caption, "595");
    EXPECT_EQ(f.winBanner.Picture, f.bangBanner.Picture);
    EXPECT_FALSE(f.winBanner.Visible);
}

}  // namespace yolkanto::testing
