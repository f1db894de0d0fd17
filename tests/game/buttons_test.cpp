// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons' looks: pressed for one release tick, then resting or unavailable.
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace yolkanto::testing {

namespace {

// Both helpers return the raw picture pointer, so the tests compare which shared picture object a
// button shows, not the pixels.
class Looks : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    const PictureObject* look(const Image& button) { return button.Picture.get().get(); }
    const PictureObject* of(const Image& holder) { return holder.Picture.get().get(); }

    // The digits 0, 1, 2 win a stake of 15 and open the gamble panel.
    void win() { game.spinAndScore({0, 1, 2}); }
};

// The pressed look lasts exactly until the release tick at 100 ms. Because the reels are turning
// by then, it gives way to the unavailable look, and the release timer stops once it has fired.
TEST_F(Looks, TheSpinButtonIsPressedForATenthOfASecondThenUnavailableWhileTheReelsTurn) {
    game.click(f.spinButton);
    EXPECT_EQ(look(f.spinButton), of(f.spinLookPressed));
    game.wait(99);
    EXPECT_EQ(look(f.spinButton), of(f.spinLookPressed));
    game.wait(1);
    EXPECT_EQ(look(f.spinButton), of(f.spinLookUnavailable));
    EXPECT_FALSE(f.releaseTimer.Enabled);
    game.wait(1399);
    EXPECT_EQ(look(f.spinButton), of(f.spinLookUnavailable));
}

// The collect waits for the release tick before it pays. At 99 ms the panel is still open and no
// count runs. At 100 ms the panel closes, the prize reads 15 and the payout count begins.
TEST_F(Looks, TheCollectButtonStaysPressedWithThePanelOpenUntilTheReleaseTickPaysOut) {
    win();
    game.click(f.collectButton);
    EXPECT_EQ(look(f.collectButton), of(f.collectLookPressed));
    EXPECT_EQ(f.collectButton.Tag.get(), "Pressed");
    EXPECT_TRUE(f.collectButton.Enabled);
    game.wait(99);
    EXPECT_TRUE(f.gamblePanel.Visible);
    EXPECT_FALSE(f.payoutTimer.Enabled);
    game.wait(1);
    EXPECT_EQ(look(f.collectButton), of(f.collectLook));
    EXPECT_EQ(f.collectButton.Tag.get(), "Enabled");
    EXPECT_FALSE(f.gamblePanel.Visible);
    EXPECT_EQ(f.prizeLabel.Caption.get(), "15");
    EXPECT_TRUE(f.payoutTimer.Enabled);
}

// Unlike collect, the gamble disables its partner button at the moment of the click rather than at
// the release tick.
TEST_F(Looks, TheGambleButtonIsPressedThenUnavailableAndTheCollectUnavailableAtOnce) {
    win();
    game.click(f.gambleButton);
    EXPECT_EQ(look(f.gambleButton), of(f.gambleLookPressed));
    EXPECT_EQ(look(f.collectButton), of(f.collectLookUnavailable));
    EXPECT_FALSE(f.gambleButton.Enabled);
    EXPECT_FALSE(f.collectButton.Enabled);
    game.wait(100);
    EXPECT_EQ(look(f.gambleButton), of(f.gambleLookUnavailable));
    EXPECT_EQ(look(f.collectButton), of(f.collectLookUnavailable));
    game.wait(1399);
    EXPECT_EQ(look(f.gambleButton), of(f.gambleLookUnavailable));
}

// The shop button's own press clears on its release tick. The gamble and collect keep their
// unavailable looks, the panel stays open and no payout starts.
TEST_F(Looks, AShopClickDuringAGambleRenewsTheUnavailableLooksAndCollectsNothing) {
    win();
    game.click(f.gambleButton);
    game.wait(500);
    game.click(f.shopButton);
    EXPECT_EQ(look(f.shopButton), of(f.shopLookPressed));
    game.wait(100);
    EXPECT_EQ(look(f.shopButton), of(f.shopLook));
    EXPECT_EQ(look(f.gambleButton), of(f.gambleLookUnavailable));
    EXPECT_EQ(look(f.collectButton), of(f.collectLookUnavailable));
    EXPECT_FALSE(f.payoutTimer.Enabled);
    EXPECT_TRUE(f.gamblePanel.Visible);
    EXPECT_EQ(f.prizeLabel.Caption.get(), "15");
}

// With the answer Yes, the first click only unlocks the button: its look is unchanged and no
// release tick is scheduled. The second click presses it.
TEST_F(Looks, OnlyTheResettingClickPressesTheNewGameButton) {
    auto resting = look(f.newGameButton);
    game.answer(Answer::Yes);
    game.click(f.newGameButton);
    EXPECT_EQ(look(f.newGameButton), resting);
    EXPECT_FALSE(f.releaseTimer.Enabled);
    game.click(f.newGameButton);
    EXPECT_EQ(look(f.newGameButton), of(f.newGameLookPressed));
    game.wait(100);
    EXPECT_EQ(look(f.newGameButton), of(f.newGameLook));
}

// The spin at 0 ms schedules the release for 100 ms. The shop click at 60 ms shares that same
// release, so its pressed look is gone 40 ms later, not 100.
TEST_F(Looks, PressesWithinOneTenthOfASecondShareOneReleaseTick) {
    game.click(f.spinButton);
    game.wait(60);
    game.click(f.shopButton);
    game.wait(40);
    EXPECT_EQ(look(f.shopButton), of(f.shopLook));
    EXPECT_EQ(look(f.spinButton), of(f.spinLookUnavailable));
    EXPECT_FALSE(f.releaseTimer.Enabled);
}

}  // namespace

}  // namespace yolkanto::testing
