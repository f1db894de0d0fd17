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

    // An unavailable element keeps its ring: the player sees where the keys are.
    game.draw({3, 4, 5});
    keys.press(Key::Space);
    EXPECT_FALSE(f.spinButton.Enabled);
    EXPECT_EQ(focusRingRect(keys), paintedRect(f.spinButton));
    game.wait(1600);

    keys.pointerClicked(nullptr);
    EXPECT_TRUE(focusRingRect(keys).isEmpty()) << "a mouse click hides the ring";
    EXPECT_EQ(keys.focus(), &f.spinButton) << "a click on no control leaves the focus";

    // Under the open shop the spin button is out of sight, and so is its ring.
    game.click(f.shopButton);
    keys.press(Key::Left);
    EXPECT_TRUE(focusRingRect(keys).isEmpty());
}

}  // namespace
}  // namespace yolkanto::testing
