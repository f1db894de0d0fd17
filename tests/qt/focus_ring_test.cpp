// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus ring is drawn: only after a key, around what a click would land on, gone after
// a click of the mouse.
#include <gtest/gtest.h>

#include "qt/focus_ring.h"
#include "qt/painter.h"
#include "support/test_game.h"

namespace yolkanto::testing {
namespace {

TEST(FocusRing, FollowsTheKeysAndHidesForTheMouseAndUnderTheShop) {
    TestGame game;
    auto& f = game.f();
    auto& keys = game.keyboard();
    EXPECT_TRUE(focusRingRect(keys).isEmpty()) << "no key pressed yet";

    while (keys.focus() != &f.spinButton) keys.press(Key::Tab);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.spinButton));

    // A locked element hands the focus on at once, and the ring goes with it.
    game.draw({3, 4, 5});
    keys.press(Key::Space);
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.shopButton));
    game.wait(1600);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.spinButton)) << "and it comes back with the button";

    keys.pointerClicked(nullptr);
    EXPECT_TRUE(focusRingRect(keys).isEmpty()) << "a mouse click hides the ring";
    EXPECT_EQ(keys.focus(), &f.spinButton) << "a click on no control leaves the focus";

    // Under the open shop the spin button is out of sight: the focus goes to the shop's button.
    game.click(f.shopButton);
    keys.press(Key::Left);
    EXPECT_EQ(keys.focus(), &f.shopButton);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.shopButton));
}

}  // namespace
}  // namespace yolkanto::testing
