// The picture buttons' looks: pressed for one release tick, then resting or unavailable.
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace yolkanto::testing {

namespace {

// Each test gets a fresh TestGame. Looks are compared by which PictureObject a button holds, so a
// match means the button shows the very picture of that holder image.
class Looks : public ::testing::Test {
protected:
    TestGame game;
    Form1& f = game.f();

    // Both helpers return the raw picture pointer. They differ only in the part the image plays
    // where they are called.
    const PictureObject* look(const Image& button) { return button.Picture.get().get(); }
    const PictureObject* of(const Image& holder) { return holder.Picture.get().get(); }

    // Digits 0, 1 and 2 score a 15-ring win and open the gamble panel.
    void win() { game.spinAndScore({0, 1, 2}); }
};

TEST_F(Looks, TheSpinButtonIsPressedForATenthOfASecondThenUnavailableWhileTheReelsTurn) {
    game.click(f.ImageCommand1);
    EXPECT_EQ(look(f.ImageCommand1), of(f.ImageC11));
    // 99 ms after the click the pressed look is still shown; the release comes on the 100th
    // millisecond.
    game.wait(99);
    EXPECT_EQ(look(f.ImageCommand1), of(f.ImageC11));
    game.wait(1);
    EXPECT_EQ(look(f.ImageCommand1), of(f.ImageC1na));
    // TimerAnimation is off once the release tick has left nothing pressed.
    EXPECT_FALSE(f.TimerAnimation.Enabled);
    // This is 1499 ms after the click, just before the third reel stops, and the button still
    // looks unavailable.
    game.wait(1399);
    EXPECT_EQ(look(f.ImageCommand1), of(f.ImageC1na));
}

TEST_F(Looks, TheCollectButtonStaysPressedWithThePanelOpenUntilTheReleaseTickPaysOut) {
    win();
    game.click(f.ImageCommand8);
    EXPECT_EQ(look(f.ImageCommand8), of(f.ImageC81));
    // The collect button keeps Enabled while it is pressed; its Tag carries the pressed state
    // instead.
    EXPECT_EQ(f.ImageCommand8.Tag.get(), "Pressed");
    EXPECT_TRUE(f.ImageCommand8.Enabled);
    game.wait(99);
    EXPECT_TRUE(f.Frame5.Visible);
    // The count does not start on the click, only on the release tick.
    EXPECT_FALSE(f.Timer4.Enabled);
    game.wait(1);
    EXPECT_EQ(look(f.ImageCommand8), of(f.ImageC80));
    EXPECT_EQ(f.ImageCommand8.Tag.get(), "Enabled");
    EXPECT_FALSE(f.Frame5.Visible);
    // At the release tick the count has started but has paid no ring yet, so the prize is still
    // the full 15.
    EXPECT_EQ(f.LabelPrize.Caption.get(), "15");
    EXPECT_TRUE(f.Timer4.Enabled);
}

TEST_F(Looks, TheGambleButtonIsPressedThenUnavailableAndTheCollectUnavailableAtOnce) {
    win();
    game.click(f.ImageCommand7);
    EXPECT_EQ(look(f.ImageCommand7), of(f.ImageC71));
    // The collect turns unavailable on the gamble's click itself, while the gamble button first
    // shows its pressed look for one tick.
    EXPECT_EQ(look(f.ImageCommand8), of(f.ImageC8na));
    EXPECT_FALSE(f.ImageCommand7.Enabled);
    EXPECT_FALSE(f.ImageCommand8.Enabled);
    game.wait(100);
    EXPECT_EQ(look(f.ImageCommand7), of(f.ImageC7na));
    EXPECT_EQ(look(f.ImageCommand8), of(f.ImageC8na));
    // This is 1499 ms after the gamble click, one short of its resolution, and the button still
    // looks unavailable.
    game.wait(1399);
    EXPECT_EQ(look(f.ImageCommand7), of(f.ImageC7na));
}

TEST_F(Looks, AShopClickDuringAGambleRenewsTheUnavailableLooksAndCollectsNothing) {
    win();
    game.click(f.ImageCommand7);
    // The clock is now half a second into the 1.5 s gamble.
    game.wait(500);
    game.click(f.ImageCommand3);
    EXPECT_EQ(look(f.ImageCommand3), of(f.ImageShop1));
    game.wait(100);
    // The shop's release tick redraws the gamble and collect as unavailable, not resting. The
    // gamble itself is untouched: no count runs, the panel stays open and the prize is unchanged.
    EXPECT_EQ(look(f.ImageCommand3), of(f.ImageShop0));
    EXPECT_EQ(look(f.ImageCommand7), of(f.ImageC7na));
    EXPECT_EQ(look(f.ImageCommand8), of(f.ImageC8na));
    EXPECT_FALSE(f.Timer4.Enabled);
    EXPECT_TRUE(f.Frame5.Visible);
    EXPECT_EQ(f.LabelPrize.Caption.get(), "15");
}

TEST_F(Looks, OnlyTheResettingClickPressesTheNewGameButton) {
    auto resting = look(f.ImageNewGame);
    // With Yes queued, this first click only arms the button: it shows no pressed look and starts
    // no release timer.
    game.answer(Answer::Yes);
    game.click(f.ImageNewGame);
    EXPECT_EQ(look(f.ImageNewGame), resting);
    EXPECT_FALSE(f.TimerAnimation.Enabled);
    game.click(f.ImageNewGame);
    EXPECT_EQ(look(f.ImageNewGame), of(f.ImageNG1));
    game.wait(100);
    EXPECT_EQ(look(f.ImageNewGame), of(f.ImageNG0));
}

TEST_F(Looks, PressesWithinOneTenthOfASecondShareOneReleaseTick) {
    game.click(f.ImageCommand1);
    game.wait(60);
    game.click(f.ImageCommand3);
    // The shop was pressed only 40 ms ago, yet it is released on the spin's tick at 100 ms.
    game.wait(40);
    EXPECT_EQ(look(f.ImageCommand3), of(f.ImageShop0));
    EXPECT_EQ(look(f.ImageCommand1), of(f.ImageC1na));
    EXPECT_FALSE(f.TimerAnimation.Enabled);
}

}  // namespace

}  // namespace yolkanto::testing
