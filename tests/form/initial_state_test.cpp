// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as it opens: places, looks, states, pointers and stacking, checked at the spots a
// player or a designer would look at first.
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

TEST_F(OpeningWindow, AmountsTagsAndStates) {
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
        {"LabelGenerator", P::Visible, "false"},
        {"LabelBetMinus", P::Enabled, "false"},
        {"LabelBetMinus", P::Caption, "<"},
        {"LabelBetPlus", P::Enabled, "true"},
        {"LabelBetPlus", P::Caption, ">"},
        {"ImageCommand1", P::Enabled, "true"},
        {"ImageCommand1", P::Tag, "0"},
        {"ImageNewGame", P::Tag, "Locked"},
        {"ImageCommand8", P::Tag, "Enabled"},
        {"ImageCommand7", P::Tag, "Enabled"},
        {"ImageCommand7", P::Enabled, "true"},
        {"ImageCommand8", P::Enabled, "true"},
        {"Imagechanging", P::Tag, "0"},
        {"ImageEmpty", P::Tag, "0"},
        {"ImageEmpty", P::Visible, "false"},
        {"Label1", P::Tag, "0"},
        {"Label1", P::Visible, "true"},
        {"ImageNumber1", P::Tag, "0"},
        {"ImageNumber3", P::Visible, "true"},
        {"ImageRotate2", P::Tag, "0"},
        {"ImageRotate32", P::Tag, "0"},
        {"ImageRotate32", P::Visible, "false"},
        {"ImageRotate21", P::Visible, "false"},
        {"Frame5", P::Visible, "false"},
        {"FrameShop", P::Visible, "false"},
        {"FrameBought", P::Visible, "false"},
        {"ShapeA1", P::Visible, "false"},
        {"Line30", P::Visible, "true"},
        {"ImageS", P::Visible, "false"},
        {"ImageR", P::Visible, "false"},
        {"Image6", P::Visible, "true"},
        {"ImageA10", P::Visible, "true"},
        {"Image5", P::Visible, "false"},
        {"ImageC10", P::Visible, "false"},
        {"Label8", P::Caption, "    $"},
        {"Label7", P::Caption, "колец"},
        {"Label14", P::Caption, "Сумма колец:"},
        {"Label16(0)", P::Caption, "?"},
        {"Label16(1)", P::Caption, "?"},
        {"TextPassword", P::Text, "Для пароля"},
        {"OptionTheme3", P::Tag, "2500"},
        {"OptionTheme3", P::Value, "false"},
        {"OptionTheme1", P::Tag, "1000"},
        {"OptionTheme5", P::Tag, "10000"},
        {"OptionBar2", P::Tag, "100000"},
        {"OptionBar1", P::Tag, "50000"},
        {"OptionBlink3", P::Tag, "5000"},
        {"OptionBlink2", P::Tag, "2500"},
        {"OptionBar1", P::Visible, "true"},
        {"LabelTheme0", P::Visible, "true"},
        {"LabelTheme0", P::Tag, ""},
        {"LabelTheme4", P::Visible, "false"},
        {"LabelBar0", P::Visible, "true"},
        {"LabelBar2", P::Visible, "false"},
        {"LabelBlink1", P::Visible, "true"},
        {"LabelBlink3", P::Visible, "false"},
        {"LabelFonColor", P::Visible, "false"},
        {"Line1", P::Visible, "false"},
        {"Timer1", P::Interval, "125"},
        {"Timer1", P::Enabled, "false"},
        {"Timer2", P::Interval, "500"},
        {"Timer2", P::Enabled, "false"},
        {"Timer3", P::Interval, "1"},
        {"Timer3", P::Enabled, "false"},
        {"Timer4", P::Interval, "100"},
        {"Timer4", P::Enabled, "false"},
        {"Timer5", P::Interval, "500"},
        {"Timer5", P::Enabled, "true"},
        {"Timer6", P::Interval, "100"},
        {"Timer6", P::Enabled, "true"},
        {"Timer7", P::Interval, "1500"},
        {"Timer7", P::Enabled, "false"},
        {"Timer8", P::Interval, "1"},
        {"Timer8", P::Enabled, "true"},
        {"Timer9", P::Interval, "1000"},
        {"Timer9", P::Enabled, "true"},
        {"TimerAnimation", P::Interval, "100"},
        {"TimerAnimation", P::Enabled, "false"},
    };
    for (auto& s : spots) EXPECT_EQ(show(get(s.element), s.property), s.value) << s.element;
    for (auto& tag : {"LabelTheme1", "LabelTheme2", "LabelTheme3", "LabelTheme4", "LabelTheme5", "LabelBar1",
                      "LabelBar2", "LabelBlink2", "LabelBlink3"})
        EXPECT_NE(show(get(tag), PropertyName::Tag), "") << tag << " needs a password";
}

TEST_F(OpeningWindow, Colours) {
    using P = PropertyName;
    const struct {
        const char* element;
        PropertyName property;
        const char* colour;
    } spots[] = {
        {"Form1", P::BackColor, "#8080FF"},          {"Frame1", P::BackColor, "#8080FF"},
        {"Frame1", P::ForeColor, "system:18"},       {"Frame5", P::BackColor, "#8080FF"},
        {"FrameShop", P::BackColor, "#8080FF"},      {"Frame7", P::BackColor, "#8080FF"},
        {"LabelCredit", P::BackColor, "#C0C0FF"},    {"LabelCredit", P::ForeColor, "#0000FF"},
        {"Label16(1)", P::BackColor, "#C0C0FF"},     {"Label13", P::BackColor, "#C0C0FF"},
        {"LabelText1", P::ForeColor, "#0000FF"},     {"LabelDec1", P::BackColor, "#C0C0FF"},
        {"LabelDec1", P::ForeColor, "#000000"},      {"LabelDec2", P::BackColor, "#C0C0FF"},
        {"Label5", P::BackColor, "#8080FF"},         {"Label5", P::ForeColor, "#0000FF"},
        {"Label1", P::BackColor, "#E0E0E0"},         {"Label1", P::ForeColor, "#000000"},
        {"Label3", P::BackColor, "#FFFFFF"},         {"Label3", P::ForeColor, "#C00000"},
        {"Label2", P::BackColor, "#FFFFFF"},         {"Label2", P::ForeColor, "system:18"},
        {"Label10", P::BackColor, "#8080FF"},        {"Label10", P::ForeColor, "#FFC080"},
        {"Label4", P::ForeColor, "#FFC080"},         {"Label9", P::ForeColor, "#FFC080"},
        {"Line24", P::BorderColor, "#FFFFFF"},       {"Line23", P::BorderColor, "#FFFFFF"},
        {"Line30", P::BorderColor, "system:2"},      {"Line16", P::BorderColor, "system:8"},
        {"ShapeA1", P::BorderColor, "system:8"},     {"Line17", P::BorderColor, "#8080FF"},
        {"Line36", P::BorderColor, "#8080FF"},       {"Line31", P::BorderColor, "#8080FF"},
        {"TextPassword", P::BackColor, "system:5"},  {"TextPassword", P::ForeColor, "system:8"},
        {"OptionTheme1", P::BackColor, "#0000C0"},   {"OptionTheme1", P::ForeColor, "#C0C0FF"},
        {"OptionTheme2", P::BackColor, "#800080"},   {"OptionTheme2", P::ForeColor, "#FFFF00"},
        {"OptionTheme3", P::BackColor, "#400000"},   {"OptionTheme3", P::ForeColor, "#FF0000"},
        {"OptionTheme4", P::BackColor, "system:13"}, {"OptionTheme4", P::ForeColor, "system:19"},
        {"OptionTheme5", P::BackColor, "#FFFFC0"},   {"OptionTheme5", P::ForeColor, "#808000"},
        {"OptionBar1", P::BackColor, "#400040"},     {"OptionBlink2", P::ForeColor, "#FFC0FF"},
        {"LabelTheme0", P::BackColor, "#C0C0FF"},    {"LabelTheme0", P::ForeColor, "#0000FF"},
        {"LabelTheme1", P::BackColor, "#0000C0"},    {"LabelTheme1", P::ForeColor, "#C0C0FF"},
        {"LabelTheme2", P::BackColor, "#800080"},    {"LabelTheme2", P::ForeColor, "#FFFF00"},
        {"LabelTheme3", P::BackColor, "#400000"},    {"LabelTheme3", P::ForeColor, "#FF0000"},
        {"LabelTheme4", P::BackColor, "system:13"},  {"LabelTheme4", P::ForeColor, "system:19"},
        {"LabelTheme5", P::BackColor, "#FFFFC0"},    {"LabelTheme5", P::ForeColor, "#808000"},
        {"LabelBar1", P::BackColor, "#400040"},      {"LabelBlink3", P::ForeColor, "#FFC0FF"},
        {"LabelFonColor", P::BackColor, "#8080FF"},  {"LabelFon2Color", P::BackColor, "#C0C0FF"},
        {"LabelTextColor", P::BackColor, "#0000FF"},
    };
    for (auto& s : spots) EXPECT_EQ(show(get(s.element), s.property), s.colour) << s.element;
}

TEST_F(OpeningWindow, RectanglesInTheirContainers) {
    const struct {
        const char* element;
        const char* container;
        Rect rect;
    } spots[] = {
        {"TextPassword", "Form1", {3240, 960, 1215, 285}},
        {"ImageCommand3", "Form1", {480, 840, 1215, 495}},
        {"Image15", "Form1", {120, -480, 4695, 2055}},
        {"ShapeA1", "Form1", {720, 2400, 3495, 495}},
        {"ImageEmpty", "Form1", {840, 2280, 3285, 750}},
        {"ImageRotate2", "Form1", {840, 1560, 1095, 2175}},
        {"ImageRotate21", "Form1", {1920, 1560, 1095, 2175}},
        {"ImageNumber3", "Form1", {3000, 1560, 1095, 2175}},
        {"Image14(1)", "Form1", {1920, 1560, 1095, 2175}},
        {"LabelDec1", "Form1", {0, 0, 615, 3735}},
        {"LabelDec2", "Form1", {4320, 0, 6015, 3735}},
        {"LabelDec3", "Form1", {600, 0, 3735, 495}},
        {"Frame5", "Form1", {120, 3840, 4815, 3495}},
        {"Frame10", "Form1", {2520, 3840, 2415, 615}},
        {"Frame3", "Form1", {120, 5280, 4815, 2055}},
        {"Frame2", "Form1", {120, 4560, 4815, 615}},
        {"Frame1", "Form1", {120, 3840, 2415, 615}},
        {"Label7", "Frame1", {1800, 240, 495, 255}},
        {"LabelPrize", "Frame1", {120, 240, 2175, 255}},
        {"LabelBetPlus", "Frame10", {2040, 240, 255, 255}},
        {"LabelBet", "Frame10", {480, 240, 1455, 255}},
        {"Label8", "Frame2", {4200, 240, 495, 255}},
        {"LabelCredit", "Frame2", {120, 240, 4095, 255}},
        {"Label6", "Frame3", {120, 240, 4575, 1695}},
        {"ImageCommand8", "Frame5", {3480, 2880, 1215, 495}},
        {"ImageCommand7", "Frame5", {120, 2880, 1215, 495}},
        {"Imagechanging", "Frame5", {1560, 1320, 1695, 1575}},
        {"Label16(1)", "Frame5", {3600, 1560, 975, 975}},
        {"Label16(0)", "Frame5", {240, 1560, 975, 975}},
        {"Labelfinalprize", "Frame5", {1200, 960, 3495, 255}},
        {"Label13", "Frame5", {960, 3000, 2895, 255}},
        {"Label12", "Frame5", {120, 240, 4575, 615}},
        {"ImageNewGame", "Form1", {2520, 7440, 2490, 495}},
        {"ImageCommand1", "Form1", {0, 7440, 2490, 495}},
        {"Label1", "Form1", {5160, 3360, 4815, 255}},
        {"Label3", "Form1", {5160, 3360, 4815, 255}},
        {"Label2", "Form1", {5160, 240, 4815, 255}},
        {"Image10", "Form1", {5040, 120, 5025, 3540}},
        {"Label5", "Form1", {5040, 1680, 735, 1455}},
        {"Label10", "Form1", {8280, 7440, 1695, 375}},
        {"Label4", "Form1", {8160, 6600, 2055, 615}},
        {"Image13", "Form1", {8400, 5280, 1530, 1425}},
        {"Image11", "Form1", {8040, 3840, 2175, 1095}},
        {"Image16", "Form1", {5040, 3840, 3135, 4095}},
        {"Label9", "Form1", {8400, 4800, 1815, 495}},
        {"LabelGenerator", "Form1", {7920, 3960, 255, 375}},
        {"FrameShop", "Form1", {0, 1440, 3975, 6735}},
        {"FrameBought", "Form1", {3960, 1440, 3975, 6735}},
        {"OptionBlink3", "FrameShop", {240, 5160, 3495, 255}},
        {"Command10", "FrameShop", {120, 6360, 3735, 300}},
        {"OptionBar2", "FrameShop", {240, 4200, 3495, 255}},
        {"OptionTheme1", "FrameShop", {240, 2280, 3495, 255}},
        {"Command9", "FrameShop", {120, 6000, 3735, 300}},
        {"ImageBang", "FrameShop", {2400, 5520, 735, 255}},
        {"LabelText1", "FrameShop", {120, 240, 3735, 1575}},
        {"LabelMoney", "FrameShop", {120, 5520, 3735, 375}},
        {"Label17", "FrameShop", {120, 1920, 3735, 255}},
        {"Frame11", "FrameBought", {2040, 240, 1815, 1095}},
        {"Frame8", "FrameBought", {2040, 1440, 1815, 1095}},
        {"Frame7", "FrameBought", {120, 240, 1815, 2295}},
        {"LabelBlink3", "Frame11", {120, 720, 1575, 255}},
        {"LabelBar1", "Frame8", {120, 480, 1575, 255}},
        {"LabelTheme5", "Frame7", {120, 1440, 1575, 255}},
        {"LabelTheme0", "Frame7", {120, 240, 1575, 255}},
        {"LabelTextColor", "Frame7", {720, 2760, 255, 255}},
        {"LabelFonColor", "Frame7", {240, 2760, 255, 255}},
    };
    for (auto& s : spots) {
        auto& e = get(s.element);
        EXPECT_EQ(e.container()->name(), s.container) << s.element;
        EXPECT_EQ(std::tie(e.rect.left, e.rect.top, e.rect.width, e.rect.height),
                  std::tie(s.rect.left, s.rect.top, s.rect.width, s.rect.height))
            << s.element;
    }
    auto& f = game.f();
    EXPECT_EQ(std::tie(f.rect.width, f.rect.height), std::tie(ClientWidth, ClientHeight));
    EXPECT_EQ(ClientWidth, 680 * 15);
    EXPECT_EQ(ClientHeight, 550 * 15);
}

TEST_F(OpeningWindow, LinesShapesAndTimersWhereTheyBelong) {
    auto& f = game.f();
    const struct {
        Line& line;
        int x1, y1, x2, y2, width;
    } lines[] = {
        {static_cast<Line&>(*f.find("Line16")), 4320, 3720, 10200, 3720, 1},
        {static_cast<Line&>(*f.find("Line15")), 600, 3720, 0, 3720, 1},
        {f.winLine, 840, 2640, 4080, 2640, 2},
        {static_cast<Line&>(*f.find("Line11")), 4080, 3720, 4080, 1560, 1},
        {static_cast<Line&>(*f.find("Line8")), 3000, 3720, 3000, 1560, 1},
        {static_cast<Line&>(*f.find("Line25")), 5160, 3360, 9960, 3360, 1},
        {static_cast<Line&>(*f.find("Line24")), 8400, 7320, 9840, 7320, 1},
        {f.themesRule, 120, 1920, 3960, 1920, 1},
        {f.blinksRule2, 120, 720, 1800, 720, 1},
        {f.reelsRule2, 120, 720, 1680, 720, 1},
    };
    for (auto& l : lines) {
        EXPECT_EQ(std::tie(l.line.x1, l.line.y1, l.line.x2, l.line.y2, l.line.widthPixels),
                  std::tie(l.x1, l.y1, l.x2, l.y2, l.width))
            << l.line.name();
    }
    EXPECT_EQ(f.winRowMarker.widthPixels, 3);
    EXPECT_EQ(f.themesRule.container(), &f.shopPanel);
    EXPECT_EQ(f.blinksRule1.container(), &f.boughtBlinks);
    EXPECT_EQ(f.find("Line1")->container(), &f.boughtThemes);
    EXPECT_EQ(f.portraitTimer.container(), &f.gamblePanel);
    EXPECT_EQ(f.gambleTimer.container(), &f.gamblePanel);
    EXPECT_EQ(f.sweepTimer.container(), &f.shopPanel);
    EXPECT_EQ(f.themeTimer.container(), &f.shopPanel);
    EXPECT_EQ(f.rollTimer.container(), static_cast<Element*>(&f));
}

TEST_F(OpeningWindow, FontsAlignmentAndStretching) {
    auto& f = game.f();
    const Font window{}, bold{Face::MsSansSerif, 8.25, true};
    const struct {
        Label& label;
        Font font;
        Align align;
    } labels[] = {
        {f.moneyLabel, bold, Align::Left},
        {f.prizeLabel, bold, Align::Left},
        {f.betLabel, bold, Align::Centre},
        {f.betDownArrow, bold, Align::Centre},
        {f.betUpArrow, bold, Align::Centre},
        {f.stakeLabel, bold, Align::Left},
        {f.gambleMarks[0], {Face::Arial, 48, true}, Align::Centre},
        {f.gambleMarks[1], {Face::Arial, 48, true}, Align::Centre},
        {f.greeting, {Face::Arial, 8.25, true}, Align::Centre},
        {f.advertStrip, {Face::Arial, 8.25, true}, Align::Centre},
        {f.shopMoneyLabel, {Face::MsSansSerif, 18, true}, Align::Left},
        {f.rulesText, window, Align::Left},
        {f.prizeUnit, window, Align::Left},
        {f.versionLabel, window, Align::Centre},
        {f.advertColumn, window, Align::Centre},
        {f.credits, window, Align::Left},
        {f.shopHelp, window, Align::Left},
    };
    for (auto& l : labels) {
        EXPECT_EQ(l.label.font, l.font) << l.label.name();
        EXPECT_EQ(l.label.align, l.align) << l.label.name();
    }
    EXPECT_EQ(f.buyButton.font, (Font{Face::Arial, 12, true}));
    EXPECT_EQ(f.exitButton.font, (Font{Face::Arial, 12, true}));
    EXPECT_EQ(f.font, window);

    for (auto image : {&f.titlePicture, &f.reel1Result, &f.reel3Result, &f.reelCovers[2], &f.poster,
                       &f.logoPicture, &f.gamblePortrait, &f.heroPortrait, &f.coolBanner})
        EXPECT_TRUE(image->stretch) << image->name();
    for (auto image : {&f.shopButton, &f.winBanner, &f.reel1FrameB, &f.reel3FrameA, &f.spinButton,
                       &f.collectButton, &f.sidePicture, &f.prizeTable})
        EXPECT_FALSE(image->stretch) << image->name();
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

TEST_F(OpeningWindow, FramesLieAboveTheLabelsAndImagesInTheirOrder) {
    auto framesOf = [](Element& container) {
        std::vector<std::string> frames;
        bool belowStarted = false;
        for (auto e : container.children()) {
            bool above = e->kind() == Kind::Frame || e->kind() == Kind::Option ||
                         e->kind() == Kind::Command || e->kind() == Kind::TextBox;
            if (e->kind() == Kind::Timer) continue;
            EXPECT_FALSE(above && belowStarted) << e->name() << " lies under a label or image";
            belowStarted = belowStarted || !above;
            if (e->kind() == Kind::Frame) frames.push_back(e->name());
        }
        return frames;
    };
    auto& f = game.f();
    EXPECT_EQ(framesOf(f), (std::vector<std::string>{"FrameShop", "FrameBought", "Frame5", "Frame10",
                                                     "Frame3", "Frame2", "Frame1"}));
    EXPECT_EQ(framesOf(f.boughtPanel), (std::vector<std::string>{"Frame11", "Frame8", "Frame7"}));
    framesOf(f.shopPanel);
    std::vector<std::string> shopFront;
    for (auto e : f.shopPanel.children())
        if (e->kind() == Kind::Option || e->kind() == Kind::Command) shopFront.push_back(e->name());
    EXPECT_EQ(shopFront,
              (std::vector<std::string>{"OptionBlink3", "OptionBlink2", "Command10", "OptionBar2",
                                        "OptionBar1", "OptionTheme5", "OptionTheme4", "OptionTheme3",
                                        "OptionTheme2", "OptionTheme1", "Command9"}));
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
