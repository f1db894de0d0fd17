// SPDX-License-Identifier: GPL-3.0-or-later
// Option groups: the option buttons of one container mark one at a time, as the player clicks.
#include "platform/dispatcher.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace yolkanto {
namespace {

// Two frames side by side, three options in the first and two in the second, one above the
// other 100 twips apart.
class OptionGroups : public ::testing::Test {
protected:
    // Each frame and option gets its rect before placeIn, the handler on the middle shop option is
    // registered next, and load is called last, after everything is placed.
    OptionGroups() {
        left.rect = {0, 0, 500, 500};
        right.rect = {500, 0, 500, 500};
        left.placeIn(window);
        right.placeIn(window);
        for (int i = 0; i < 3; ++i) place(shop[i], left, i);
        for (int i = 0; i < 2; ++i) place(colours[i], right, i);
        dispatcher.onClick(shop[1], [this] { valueSeenByHandler = shop[1].Value; });
        dispatcher.load();
    }

    void place(OptionButton& option, Frame& frame, int row) {
        // Rows start 100 twips apart at 50, 150 and 250 and are 90 high, leaving 10-twip gaps;
        // each option is 400 wide inside a 500-wide frame.
        option.rect = {50, 50 + 100 * row, 400, 90};
        option.placeIn(frame);
    }

    // Clicks at the centre of the option's window rect, so the dispatcher's own hit test decides
    // what the click reaches.
    void click(OptionButton& option) {
        Rect r = option.windowRect();
        dispatcher.clickAt(r.left + r.width / 2, r.top + r.height / 2);
    }

    // One character per option, 'x' marked and '.' not, shop group first, then a space, then the
    // colours; "x.. .x" means the first shop option and the second colour are marked.
    std::string marks() {
        std::string m;
        for (auto& o : shop) m += o.Value ? 'x' : '.';
        m += ' ';
        for (auto& o : colours) m += o.Value ? 'x' : '.';
        return m;
    }

    Model model;
    Window window{model, "Form"};
    Frame left{model, "Left"}, right{model, "Right"};
    std::array<OptionButton, 3> shop{{{model, "Shop0"}, {model, "Shop1"}, {model, "Shop2"}}};
    std::array<OptionButton, 2> colours{{{model, "Colour0"}, {model, "Colour1"}}};
    // The dispatcher's 1000 by 500 matches the two 500-wide frames side by side.
    Dispatcher dispatcher{model, window, 1000, 500};
    bool valueSeenByHandler = false;
};

TEST_F(OptionGroups, MarkingAnOptionClearsTheOthersOfItsContainerOnly) {
    EXPECT_EQ(marks(), "... ..");
    click(shop[0]);
    EXPECT_EQ(marks(), "x.. ..");
    click(colours[1]);
    EXPECT_EQ(marks(), "x.. .x");
    click(shop[2]);
    EXPECT_EQ(marks(), "..x .x");
    // A second click on the option already marked leaves it marked: clicking never toggles an
    // option off.
    click(shop[2]);
    EXPECT_EQ(marks(), "..x .x");
}

// The handler reads Value at the moment it runs, so true here means the mark is set before the
// click handler is called.
TEST_F(OptionGroups, TheClickHandlerFindsTheOptionAlreadyMarked) {
    click(shop[1]);
    EXPECT_TRUE(valueSeenByHandler);
}

TEST_F(OptionGroups, ADisabledOptionCannotBeMarkedAndTheMarkStaysWhereItWas) {
    click(shop[0]);
    shop[1].Enabled = false;
    click(shop[1]);
    EXPECT_EQ(marks(), "x.. ..");
    // The flag staying false also shows the handler never ran for the disabled option.
    EXPECT_FALSE(valueSeenByHandler);
}

TEST_F(OptionGroups, HidingOrDisablingAMarkedOptionKeepsItsMark) {
    click(shop[0]);
    shop[0].Enabled = false;
    EXPECT_EQ(marks(), "x.. ..");
    shop[0].Visible = false;
    EXPECT_EQ(marks(), "x.. ..");
    click(shop[2]);  // marking another clears it all the same
    EXPECT_EQ(marks(), "..x ..");
}

// Hiding the frame alone, with the option itself still visible and enabled, is enough to stop the
// mark.
TEST_F(OptionGroups, AnOptionInAHiddenFrameCannotBeMarked) {
    right.Visible = false;
    click(colours[0]);
    EXPECT_EQ(marks(), "... ..");
}

}  // namespace
}  // namespace yolkanto
