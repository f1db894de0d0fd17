// SPDX-License-Identifier: GPL-3.0-or-later
// Colour themes: a theme click sets the three colour holders, Timer9 paints them once a second.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace yolkanto::testing {

namespace {

// Every colour of every element, by "element.property".
std::map<std::string, Colour> colours(Form1& f) {
    // Keys take the form "element.property", so an indexed control appears as, for example,
    // "Label16(0).BackColor".
    std::map<std::string, Colour> all;
    // Only these three colour properties are collected from each element.
    const std::pair<const char*, PropertyName> names[] = {
        {"BackColor", PropertyName::BackColor},
        {"ForeColor", PropertyName::ForeColor},
        {"BorderColor", PropertyName::BorderColor},
    };
    for (auto e : f.elements())
        for (auto [word, name] : names) {
            // The property comes back as a variant. Only a Property<Colour>* alternative is read,
            // so an element that lacks the property, or holds it with another type, adds no key.
            auto ref = e->property(name);
            if (auto p = std::get_if<Property<Colour>*>(&ref)) all[e->name() + "." + word] = **p;
        }
    return all;
}

std::map<std::string, Colour> changes(const std::map<std::string, Colour>& before,
                                      const std::map<std::string, Colour>& after) {
    // Only keys of `after` whose colour differs are returned, and keys present only in `before`
    // are ignored. `before.at` throws if `after` has a key that `before` lacks, so both maps must
    // come from the same window.
    std::map<std::string, Colour> changed;
    for (auto& [key, colour] : after)
        if (before.at(key) != colour) changed[key] = colour;
    return changed;
}

// Properties that take the first background colour, the one the background1 holder shows. Line
// border colours are included.
const std::vector<std::string> Background1 = {
    "Form1.BackColor",       "Frame1.BackColor",   "Frame2.BackColor",   "Frame3.BackColor",
    "Frame5.BackColor",      "Frame7.BackColor",   "Frame8.BackColor",   "FrameShop.BackColor",
    "FrameBought.BackColor", "Frame10.BackColor",  "Frame11.BackColor",  "Label5.BackColor",
    "Label9.BackColor",      "Label4.BackColor",   "Label10.BackColor",  "Line31.BorderColor",
    "Line32.BorderColor",    "Line35.BorderColor", "Line36.BorderColor", "Line17.BorderColor",
};

// Properties that take the second background colour, the one the background2 holder shows.
const std::vector<std::string> Background2 = {
    "Label6.BackColor",          "Label7.BackColor",     "Label8.BackColor",      "Label12.BackColor",
    "Label13.BackColor",         "Label14.BackColor",    "Label16(0).BackColor",  "Label16(1).BackColor",
    "Label17.BackColor",         "Label18.BackColor",    "LabelCredit.BackColor", "LabelMoney.BackColor",
    "Labelfinalprize.BackColor", "LabelPrize.BackColor", "LabelBet.BackColor",    "LabelBetPlus.BackColor",
    "LabelBetMinus.BackColor",   "Label21.BackColor",    "LabelDec1.BackColor",   "LabelDec2.BackColor",
    "LabelDec3.BackColor",       "LabelText1.BackColor",
};

// Fore colours that take the text colour. Label4, Label9 and Label10 are absent here even though
// their BackColor is in Background1, and a later test checks that their ForeColor never changes.
const std::vector<std::string> TextColour = {
    "Label5.ForeColor",       "Label6.ForeColor",          "Label7.ForeColor",     "Label8.ForeColor",
    "Label12.ForeColor",      "Label13.ForeColor",         "Label14.ForeColor",    "Label16(0).ForeColor",
    "Label16(1).ForeColor",   "Label17.ForeColor",         "Label18.ForeColor",    "LabelCredit.ForeColor",
    "LabelMoney.ForeColor",   "Labelfinalprize.ForeColor", "LabelPrize.ForeColor", "LabelBet.ForeColor",
    "LabelBetPlus.ForeColor", "LabelBetMinus.ForeColor",   "Label21.ForeColor",    "LabelText1.ForeColor",
};

// The window in a theme: the followers of the table in its colours, everything else as it was.
std::map<std::string, Colour> inTheme(std::map<std::string, Colour> start, Colour b1, Colour b2, Colour t) {
    // `at` throws on a name that `colours` did not produce, so a misspelt entry fails the test
    // instead of quietly adding a key.
    for (auto& key : Background1) start.at(key) = b1;
    for (auto& key : Background2) start.at(key) = b2;
    for (auto& key : TextColour) start.at(key) = t;
    return start;
}

// The colours the player can see: the text colour of a label without a caption shows nowhere.
std::map<std::string, Colour> seen(Form1& f, std::map<std::string, Colour> all) {
    // The static_cast relies on kind() having just reported a label. The test drops only
    // ForeColor, and only for labels whose caption is empty.
    for (auto e : f.elements())
        if (e->kind() == Kind::Label && static_cast<Label*>(e)->Caption.get().empty())
            all.erase(e->name() + ".ForeColor");
    return all;
}

void unlockAllThemes(TestGame& game) {
    // The shop button is clicked after each password, because a click on it is what checks the
    // typed text. The traditional theme needs no password, so it is not in this list.
    for (auto password : {"yolkin", "elektrika", "sumrak", "moroznyiles", "krasnyishar"}) {
        game.type(password);
        game.click(game.f().shopButton);
    }
}

std::string passwordMessage(const std::string& password) {
    // This is the message box text expected when the label of a paid theme is clicked.
    return std::string(ApplicationTitle) + " | Пароль: " + password +
           ". Запомните пароль! Введите его при следующем запуске игры и нажмите кнопку ''Магазин''!";
}

// A theme row: the label that selects it, the colours its three holders should get (b1, b2, t),
// and its password, or nullptr when it is free.
struct Theme {
    Label Form1::*label;
    Colour b1, b2, t;
    const char* password;
};

// The first row is the traditional theme, with no password. Its colours are the ones the window
// starts in, and the first test repeats them.
const Theme Themes[] = {
    {&Form1::traditionalThemeItem, Colour::rgb(0x8080FF), Colour::rgb(0xC0C0FF), Colour::rgb(0x0000FF),
     nullptr},
    {&Form1::zorvoItem, Colour::rgb(0x0000FF), Colour::rgb(0x0000C0), Colour::rgb(0xC0C0FF), "yolkin"},
    {&Form1::electricItem, Colour::rgb(0xC000C0), Colour::rgb(0x800080), Colour::rgb(0xFFFF00), "elektrika"},
    {&Form1::shadowItem, Colour::rgb(0xC00000), Colour::rgb(0x400000), Colour::rgb(0xFF0000), "sumrak"},
    {&Form1::icyItem, Colour::system(1), Colour::system(13), Colour::system(19), "moroznyiles"},
    {&Form1::superZorvoItem, Colour::rgb(0xFFFF80), Colour::rgb(0xFFFFC0), Colour::rgb(0x808000),
     "krasnyishar"},
};

}  // namespace

TEST(Themes, TheWindowStartsInTraditionalAndTheFirstRefreshChangesNothingVisible) {
    TestGame game;
    auto& f = game.f();
    auto start = colours(f);
    // Both sides go through `seen`, so the ForeColor of captionless labels is ignored on both
    // sides.
    EXPECT_EQ(seen(f, start),
              seen(f, inTheme(start, Colour::rgb(0x8080FF), Colour::rgb(0xC0C0FF), Colour::rgb(0x0000FF))));
    EXPECT_EQ(f.background1Holder.BackColor, Colour::rgb(0x8080FF));
    EXPECT_EQ(f.background2Holder.BackColor, Colour::rgb(0xC0C0FF));
    EXPECT_EQ(f.textColourHolder.BackColor, Colour::rgb(0x0000FF));
    // At 1000 ms the first refresh paints the holders' colours. Because they already match the
    // start, nothing visible changes.
    game.wait(1000);
    EXPECT_EQ(seen(f, colours(f)), seen(f, start));
}

TEST(Themes, EachThemeRecoloursExactlyTheFollowersAtTheNextRefresh) {
    for (auto& theme : Themes) {
        TestGame game;
        auto& f = game.f();
        SCOPED_TRACE((f.*theme.label).name());
        unlockAllThemes(game);
        // The start colours are taken after the first refresh at 1000 ms, so any later change
        // comes only from the theme click.
        game.wait(1100);  // just after the first refresh
        auto start = colours(f);
        // The shown messages are cleared, so only the message from the theme click is counted.
        game.boxes.shown.clear();
        game.click(f.*theme.label);
        EXPECT_EQ(f.background1Holder.BackColor, theme.b1);
        EXPECT_EQ(f.background2Holder.BackColor, theme.b2);
        EXPECT_EQ(f.textColourHolder.BackColor, theme.t);
        auto holders = std::set<std::string>{"LabelFonColor.BackColor", "LabelFon2Color.BackColor",
                                             "LabelTextColor.BackColor"};
        // Right after the click, only the three holders may differ from the start.
        for (auto& [key, colour] : changes(start, colours(f))) EXPECT_TRUE(holders.count(key)) << key;
        // The clock reads 1999 ms here, one short of the next refresh, so the followers must still
        // be unchanged.
        game.wait(899);
        for (auto& [key, colour] : changes(start, colours(f))) EXPECT_TRUE(holders.count(key)) << key;
        // At 2000 ms the refresh copies the holder colours onto every follower.
        game.wait(1);
        auto expected = inTheme(start, theme.b1, theme.b2, theme.t);
        // The holders themselves have also changed, so the expected map takes their new colours as
        // well.
        expected.at("LabelFonColor.BackColor") = theme.b1;
        expected.at("LabelFon2Color.BackColor") = theme.b2;
        expected.at("LabelTextColor.BackColor") = theme.t;
        EXPECT_EQ(colours(f), expected);
        // A paid theme shows exactly one password message, and the traditional theme shows none.
        EXPECT_EQ(game.boxes.shown, theme.password ? std::vector<std::string>{passwordMessage(theme.password)}
                                                   : std::vector<std::string>{});
    }
}

TEST(Themes, ShadowPaintsFramesDarkRedAndTextLabelsRedOnMaroon) {
    TestGame game;
    auto& f = game.f();
    unlockAllThemes(game);
    game.click(f.shadowItem);
    // The shop is closed before the refresh at 1000 ms. Its panels are then hidden, but they must
    // follow the theme anyway.
    game.click(f.exitButton);
    game.wait(1000);
    EXPECT_EQ(f.BackColor, Colour::rgb(0xC00000));
    EXPECT_EQ(f.boughtPanel.BackColor, Colour::rgb(0xC00000)) << "hidden panels follow as well";
    EXPECT_EQ(f.gamblePanel.BackColor, Colour::rgb(0xC00000));
    EXPECT_EQ(f.moneyLabel.BackColor, Colour::rgb(0x400000));
    EXPECT_EQ(f.moneyLabel.ForeColor, Colour::rgb(0xFF0000));
    EXPECT_EQ(f.blinksRule1.BorderColor, Colour::rgb(0xC00000));
    // The theme change must leave the money, prize and bet captions as they were.
    EXPECT_EQ(f.moneyLabel.Caption, "100");
    EXPECT_EQ(f.prizeLabel.Caption, "0");
    EXPECT_EQ(f.betLabel.Caption, "5");
}

TEST(Themes, IcyKeepsTheSystemColoursThemselvesSoTheyFollowTheDesktop) {
    TestGame game;
    auto& f = game.f();
    unlockAllThemes(game);
    game.click(f.icyItem);
    game.wait(1000);
    // The form is compared with named system colours rather than plain RGB values, so a system
    // colour stays a system colour after painting.
    EXPECT_EQ(f.BackColor, SystemColour::Desktop);
    EXPECT_EQ(f.shopMoneyLabel.BackColor, SystemColour::Highlight);
    EXPECT_EQ(f.shopMoneyLabel.ForeColor, SystemColour::InactiveTitleText);
    EXPECT_EQ(f.themesRule.BorderColor, SystemColour::Desktop);
}

TEST(Themes, ThemeLabelsKeepTheirOwnColoursWhateverThemeIsInForce) {
    TestGame game;
    auto& f = game.f();
    auto start = colours(f);
    unlockAllThemes(game);
    for (auto& theme : Themes) {
        // Each theme is put in force and given a refresh before the theme labels are checked.
        game.click(f.*theme.label);
        game.wait(1000);
        for (auto& other : Themes) {
            auto& label = f.*other.label;
            // In every theme, each theme label shows its own second background and its own text
            // colour, not the colours in force.
            EXPECT_EQ(label.BackColor, other.b2) << label.name();
            EXPECT_EQ(label.ForeColor, other.t) << label.name();
        }
    }
    // None of these properties is in any follower list, so after all six themes they still hold
    // their start colours.
    for (auto key :
         {"OptionTheme3.BackColor", "TextPassword.BackColor", "Label2.ForeColor", "Label3.BackColor",
          "Label1.BackColor", "Label4.ForeColor", "Label9.ForeColor", "Label10.ForeColor",
          "LabelBar0.BackColor", "LabelBlink1.ForeColor", "Line30.BorderColor", "Line1.BorderColor"})
        EXPECT_EQ(colours(f).at(key), start.at(key)) << key;
    EXPECT_EQ(f.advertColumn.ForeColor, Colour::rgb(0xFFC080));
}

TEST(Themes, AThemeChosenBeforeClosingTheShopStaysInForce) {
    TestGame game;
    auto& f = game.f();
    unlockAllThemes(game);
    game.click(f.electricItem);
    game.click(f.exitButton);
    // Five seconds cover five refreshes, and the colours chosen in the shop must still hold after
    // all of them.
    game.wait(5000);
    EXPECT_EQ(f.BackColor, Colour::rgb(0xC000C0));
    EXPECT_EQ(f.betLabel.ForeColor, Colour::rgb(0xFFFF00));
}

}  // namespace yolkanto::testing
