// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as it opens: the state play starts from, the pointers, the pictures and the stacking
// the game relies on.
#include "machine/timer_table.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace yolkanto::testing {
namespace {

std::string show(Element& e, PropertyName name) { return propertyText(e, name).value_or("no such property"); }

class OpeningWindow : public ::testing::Test {
protected:
    Element& get(const char* name) {
        auto e = game.f().find(name);
        if (!e) throw std::runtime_error(std::string("no element ") + name);
        return *e;
    }

    // Position among the children of its container, front to back.
    int place(const char* name) {
        auto& e = get(name);
        auto& siblings = e.container()->children();
        return int(std::find(siblings.begin(), siblings.end(), &e) - siblings.begin());
    }

    TestGame game;
};

// What play needs from the opening window: the amounts, the counters and flags the logic reads
// in its Tags, and what can be clicked and what is hidden. The window's places are checked by
// rule in the layout's own tests.
TEST_F(OpeningWindow, AmountsTagsAndStatesThatPlayStartsFrom) {
    using P = PropertyName;
    const struct {
        const char* element;
        PropertyName property;
        const char* value;
    } spots[] = {
        {"LabelCredit", P::Caption, "100"},
        {"LabelBet", P::Caption, "5"},
        {"LabelPrize", P::Caption, "0"},
        {"Labelfinalprize", P::Caption, "0"},
        {"LabelMoney", P::Caption, "0"},
        {"LabelGenerator", P::Caption, "Ge ner."},
        {"ImageNumber1", P::Tag, "0"},
        {"ImageNumber2", P::Tag, "0"},
        {"ImageNumber3", P::Tag, "0"},
        {"ImageRotate2", P::Tag, "0"},
        {"ImageRotate22", P::Tag, "0"},
        {"ImageRotate32", P::Tag, "0"},
        {"ImageCommand1", P::Tag, "0"},
        {"ImageNewGame", P::Tag, "Locked"},
        {"ImageCommand8", P::Tag, "Enabled"},
        {"Imagechanging", P::Tag, "0"},
        {"ImageEmpty", P::Tag, "0"},
        {"Label1", P::Tag, "0"},
        {"LabelBetMinus", P::Enabled, "false"},
        {"LabelBetPlus", P::Enabled, "true"},
        {"ImageCommand1", P::Enabled, "true"},
        {"ImageCommand7", P::Enabled, "true"},
        {"ImageCommand8", P::Enabled, "true"},
        {"ImageNumber1", P::Visible, "true"},
        {"ImageNumber2", P::Visible, "true"},
        {"ImageNumber3", P::Visible, "true"},
        {"ImageRotate1", P::Visible, "false"},
        {"ImageRotate2", P::Visible, "false"},
        {"ImageRotate21", P::Visible, "false"},
        {"ImageRotate22", P::Visible, "false"},
        {"ImageRotate31", P::Visible, "false"},
        {"ImageRotate32", P::Visible, "false"},
        {"Label1", P::Visible, "true"},
        {"ImageEmpty", P::Visible, "false"},
        {"Frame5", P::Visible, "false"},
        {"FrameShop", P::Visible, "false"},
        {"FrameBought", P::Visible, "false"},
        {"LabelGenerator", P::Visible, "false"},
    };
    for (auto& s : spots) EXPECT_EQ(show(get(s.element), s.property), s.value) << s.element;
    for (auto& tag : {"LabelTheme1", "LabelTheme2", "LabelTheme3", "LabelTheme4", "LabelTheme5", "LabelBar1",
                      "LabelBar2", "LabelBlink2", "LabelBlink3"})
        EXPECT_NE(show(get(tag), PropertyName::Tag), "") << tag << " needs a password";
}

TEST_F(OpeningWindow, TimersTickAtTheirIntervals) {
    const struct {
        const char* timer;
        const char* interval;  // ms
    } timers[] = {
        {"Timer1", "125"}, {"Timer2", "500"},  {"Timer3", "1"}, {"Timer4", "100"},  {"Timer5", "500"},
        {"Timer6", "100"}, {"Timer7", "1500"}, {"Timer8", "1"}, {"Timer9", "1000"}, {"TimerAnimation", "100"},
    };
    for (auto& t : timers) EXPECT_EQ(show(get(t.timer), PropertyName::Interval), t.interval) << t.timer;
}

TEST_F(OpeningWindow, TheClientAreaIs680By550Pixels) {
    auto& f = game.f();
    EXPECT_EQ(std::tie(f.rect.width, f.rect.height), std::tie(ClientWidth, ClientHeight));
    EXPECT_EQ(ClientWidth, 680 * 15);
    EXPECT_EQ(ClientHeight, 550 * 15);
}

TEST_F(OpeningWindow, ButtonsShowTheButtonPointerAndTheWindowItsOwn) {
    auto& f = game.f();
    for (Element* e :
         std::initializer_list<Element*>{&f.spinButton, &f.newGameButton, &f.shopButton, &f.gambleButton,
                                         &f.collectButton, &f.buyButton, &f.exitButton})
        EXPECT_EQ(e->pointer, Pointer::Button) << e->name();
    for (Element* e :
         std::initializer_list<Element*>{&f, &f.leftBlock, &f.poster, &f.titlePicture, &f.credits, &f.winLine,
                                         &f.winRowMarker, &f.winBanner, &f.reel2Result})
        EXPECT_EQ(e->pointer, Pointer::Window) << e->name();
    for (Element* e :
         std::initializer_list<Element*>{&f.moneyLabel, &f.gambleMarks[0], &f.passwordBox, &f.prizeFrame,
                                         &f.zorvoOption, &f.traditionalThemeItem, &f.gamblePortrait})
        EXPECT_EQ(e->pointer, Pointer::Standard) << e->name();
}

TEST_F(OpeningWindow, EveryElementStartsWithAPictureObjectOfItsOwn) {
    auto& f = game.f();
    std::set<const PictureObject*> seen;
    for (auto e : f.elements()) {
        auto ref = e->property(PropertyName::Picture);
        auto picture = std::get_if<Property<Picture>*>(&ref);
        if (!picture || !(**picture).get()) continue;
        EXPECT_TRUE(seen.insert((**picture).get().get()).second) << e->name() << " shares its picture";
        EXPECT_EQ((**picture).get()->name, e->name());
    }
    EXPECT_GE(seen.size(), 78u);
    for (auto& holder : f.symbols) {
        EXPECT_NE(f.reel1Result.Picture.get(), holder.Picture.get());
        EXPECT_NE(f.reel3Result.Picture.get(), holder.Picture.get());
    }
}

TEST_F(OpeningWindow, TheReelWindowLayersLieStripBOverStripAOverResultOverBackground) {
    const char* reels[3][4] = {
        {"ImageRotate2", "ImageRotate1", "ImageNumber1", "Image14(0)"},
        {"ImageRotate22", "ImageRotate21", "ImageNumber2", "Image14(1)"},
        {"ImageRotate32", "ImageRotate31", "ImageNumber3", "Image14(2)"},
    };
    for (auto& layers : reels) {
        for (int i = 0; i < 3; ++i) EXPECT_LT(place(layers[i]), place(layers[i + 1])) << layers[i];
        for (auto line : {"Line30", "Line12", "Line11", "Line10", "Line9", "Line7", "Line8", "Image15",
                          "ShapeA1", "ImageEmpty"})
            EXPECT_LT(place(line), place(layers[0])) << line << " over " << layers[0];
    }
    EXPECT_LT(place("ImageCommand3"), place("Image15"));
    EXPECT_LT(place("Line13"), place("Image15"));
    EXPECT_LT(place("Image15"), place("ShapeA1"));
    EXPECT_LT(place("Label1"), place("Label3"));
    EXPECT_LT(place("Image10"), place("Label5"));
    EXPECT_LT(place("Label2"), place("Image10"));
    EXPECT_LT(place("Image11"), place("Label9"));
    EXPECT_LT(place("Label4"), place("Image16"));
    EXPECT_LT(place("Label7"), place("LabelPrize"));
}

TEST_F(OpeningWindow, TheColourBlocksAreTheRearmostElementsOfTheWindow) {
    std::vector<std::string> drawn;
    for (auto e : game.f().children())
        if (e->kind() != Kind::Timer) drawn.push_back(e->name());
    ASSERT_GE(drawn.size(), 3u);
    std::vector<std::string> last(drawn.end() - 3, drawn.end());
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<std::string>{"LabelDec1", "LabelDec2", "LabelDec3"}));
}

TEST_F(OpeningWindow, FramesButtonsAndTheTextBoxLieAboveTheLabelsAndImages) {
    for (auto container : game.f().elements()) {
        bool belowStarted = false;
        for (auto e : container->children()) {
            bool above = e->kind() == Kind::Frame || e->kind() == Kind::Option ||
                         e->kind() == Kind::Command || e->kind() == Kind::TextBox;
            if (e->kind() == Kind::Timer) continue;
            EXPECT_FALSE(above && belowStarted) << e->name() << " lies under a label or image";
            belowStarted = belowStarted || !above;
        }
    }
}

TEST_F(OpeningWindow, NothingRunsButTheFourTimersOfTheStart) {
    std::vector<std::string> running;
    for (auto& row : TimerTable)
        if ((game.f().*row.timer).Enabled) running.push_back((game.f().*row.timer).name());
    EXPECT_EQ(running, (std::vector<std::string>{"Timer5", "Timer6", "Timer8", "Timer9"}));
    EXPECT_EQ(game.dispatcher().now(), 0);
}

}  // namespace
}  // namespace yolkanto::testing
