// SPDX-License-Identifier: GPL-3.0-or-later
// Elements and their properties: changes, revisions, colours and shared pictures.
#include "platform/model.h"

#include <gtest/gtest.h>

namespace yolkanto {
namespace {

// Five elements, which `FindsEveryElementByItsExactName` counts.
struct Board {
    Model model;
    Window window{model, "W"};
    Label label{model, "L"};
    Image image{model, "I"}, other{model, "J"};
    Timer timer{model, "T"};
};

// Each changing write raises the revision by one, but the dirty list names the label only once.
// Taking the list empties it.
TEST(Property, AWriteThatChangesTheValueRaisesTheRevisionAndMarksTheElementOnce) {
    Board b;
    auto start = b.model.revision();
    b.label.Caption = "100";
    b.label.Caption = "95";
    EXPECT_EQ(b.model.revision(), start + 2);
    auto dirty = b.model.takeDirty();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty[0], &b.label);
    EXPECT_TRUE(b.model.takeDirty().empty());
}

// The first `takeDirty` clears the marks left by the setup writes.
TEST(Property, WritingTheValueItAlreadyHasChangesNothing) {
    Board b;
    b.label.Caption = "5";
    b.label.Visible = true;
    b.model.takeDirty();
    auto start = b.model.revision();
    b.label.Caption = "5";
    b.label.Visible = true;
    b.label.BackColor = b.label.BackColor.get();
    EXPECT_EQ(b.model.revision(), start);
    EXPECT_TRUE(b.model.takeDirty().empty());
}

// Tag and timer properties count toward the revision but mark nothing dirty.
TEST(Property, ATagOrATimerChangesTheRevisionButNotTheLook) {
    Board b;
    auto start = b.model.revision();
    b.label.Tag = "Locked";
    b.timer.Enabled = false;
    b.timer.Interval = 100;
    EXPECT_EQ(b.model.revision(), start + 3);
    EXPECT_TRUE(b.model.takeDirty().empty());
}

// Only off-to-on transitions are counted: two here.
TEST(Property, SwitchingATimerOnIsCountedEveryTime) {
    Board b;
    b.timer.Enabled = false;
    auto ons = b.timer.switchOns();
    b.timer.Enabled = true;
    b.timer.Enabled = true;  // already on: not a new switch-on
    b.timer.Enabled = false;
    b.timer.Enabled = true;
    EXPECT_EQ(b.timer.switchOns(), ons + 2);
}

TEST(Property, SettingTheInitialValueIsNoChangeOfTheGame) {
    Board b;
    auto start = b.model.revision();
    b.label.Caption.setInitial("100");
    EXPECT_EQ(b.label.Caption, "100");
    EXPECT_EQ(b.model.revision(), start);
}

// Assignment shares one picture object. Reassigning the same object is no change.
TEST(Picture, LendingAPictureSharesTheObjectAndIdenticalLooksAreStillTwoPictures) {
    Board b;
    b.image.Picture.setInitial(makePicture("I", nullptr));
    b.other.Picture.setInitial(makePicture("I", nullptr));  // the same look, a picture of its own
    EXPECT_NE(b.image.Picture.get(), b.other.Picture.get());
    auto start = b.model.revision();
    b.other.Picture = b.image.Picture;
    EXPECT_EQ(b.other.Picture.get(), b.image.Picture.get());
    EXPECT_EQ(b.model.revision(), start + 1);
    b.other.Picture = b.image.Picture;
    EXPECT_EQ(b.model.revision(), start + 1);
}

// The lookup is case-sensitive, and an empty name finds nothing.
TEST(Model, FindsEveryElementByItsExactName) {
    Board b;
    EXPECT_EQ(b.model.find("L"), &b.label);
    EXPECT_EQ(b.model.find("T"), &b.timer);
    EXPECT_EQ(b.model.find("l"), nullptr);
    EXPECT_EQ(b.model.find(""), nullptr);
    EXPECT_EQ(b.model.elements().size(), 5u);
}

// An RGB value given as 0xRRGGBB is stored as 0xBBGGRR, so 0x8080FF becomes 0xFF8080. A system
// colour n is stored as 0x80000000 plus n, so index 19 becomes 0x80000013.
TEST(Colour, KeepsRedInTheLowByteAndMarksSystemColoursWithTheHighBit) {
    const struct {
        Colour colour;
        std::uint32_t value;
        const char* text;
    } cases[] = {
        {Colour::rgb(0x8080FF), 0xFF8080, "#8080FF"},
        {Colour::rgb(0xC00000), 0x0000C0, "#C00000"},
        {Colour::rgb(0x000000), 0x000000, "#000000"},
        {Colour::rgb(0xFFC080), 0x80C0FF, "#FFC080"},
        {Colour::system(1), 0x80000001, "system:1"},
        {Colour::system(13), 0x8000000D, "system:13"},
        {SystemColour::InactiveTitleText, 0x80000013, "system:19"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.colour.value(), c.value) << c.text;
        EXPECT_EQ(c.colour.text(), c.text);
        // `fromValue` must give back the same colour for every stored value.
        EXPECT_EQ(Colour::fromValue(c.value), c.colour) << c.text;
    }
    EXPECT_FALSE(Colour::rgb(0xFFFFFF).isSystem());
    EXPECT_TRUE(Colour::system(1).isSystem());
    EXPECT_EQ(Colour::system(13).systemIndex(), 13);
}

}  // namespace
}  // namespace yolkanto
