// A first spin from start to payout, as the player sees it.
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace yolkanto::testing {

TEST(FirstSpin, ThreeHeroesPayFiveThousandRingsAtTheBetsRate) {
    TestGame game;
    auto& f = game.f();
    game.draw({7, 7, 7});
    game.click(f.ImageCommand1);
    EXPECT_EQ(f.LabelCredit.Caption, "95");
    game.wait(1501);
    EXPECT_EQ(f.LabelPrize.Caption, "5000");
    EXPECT_TRUE(f.Frame5.Visible);
    game.click(f.ImageCommand8);
    game.wait(100 + 5001 * 100);
    EXPECT_EQ(f.LabelCredit.Caption, "25095");
    EXPECT_TRUE(f.ImageCommand1.Enabled);
}

}  // namespace yolkanto::testing
