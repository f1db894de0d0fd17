// SPDX-License-Identifier: GPL-3.0-or-later
// Which element a click on the window reaches: stacking, clipping, hidden panels, lines.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {
namespace {

// One probe of the hit test: a point, the element name expected at it, and a reason printed beside
// the point when the name differs.
struct Spot {
    int x, y;             // window twips
    const char* reaches;  // nullptr: nothing, the bare window
    const char* why;
};

// Asks the dispatcher for the element at the point and turns a null result into "nothing", so it
// compares equal to a Spot whose reaches is nullptr.
std::string nameAt(TestGame& game, int x, int y) {
    auto e = game.dispatcher().elementAt(x, y);
    return e ? e->name() : "nothing";
}

// Taking the array by reference lets N be deduced from each table, and EXPECT rather than ASSERT
// checks every spot even after one fails.
template <size_t N>
void expectSpots(TestGame& game, const Spot (&spots)[N]) {
    for (auto& s : spots)
        EXPECT_EQ(nameAt(game, s.x, s.y), s.reaches ? s.reaches : "nothing")
            << "at " << s.x << ", " << s.y << ": " << s.why;
}

// With nothing changed after opening, pairs of spots straddle each edge: 10199 and 10200 show the
// client area ends at x 10200, 8249 and 8250 show the window's last row, and 1570 and 1575 show
// where the logo stops covering reel 1.
TEST(HitTest, TheWindowAsItOpens) {
    TestGame game;
    const Spot opening[] = {
        {1387, 2647, "ImageNumber1", "the strip frames over the result are hidden"},
        {1387, 2640, "ImageNumber1", "the win line takes no clicks"},
        {2400, 2000, "ImageNumber2", "reel 2"},
        {3000, 3000, "ImageNumber2", "the separator line takes no clicks; reel 2 reaches under it"},
        {3100, 3000, "ImageNumber3", "reel 3"},
        {1387, 1570, "Image15", "the logo lies over the top row of the reels"},
        {1387, 1575, "ImageNumber1", "the logo ends at 1575"},
        {500, 850, "ImageCommand3", "the shop button lies on the logo"},
        {3300, 1000, "TextPassword", "the password box"},
        {50, 100, "LabelDec1", "the colour block left of the reels"},
        {700, 3000, nullptr, "the window's own background between the blocks and the reels"},
        {300, 4900, "LabelCredit", "the gamble panel is hidden"},
        {2740, 4180, "LabelBetMinus", "a disabled label is still on top: it swallows the click"},
        {2020, 4140, "Label7", "the unit label lies over the end of the prize"},
        {200, 3900, "Frame1", "a frame's own area"},
        {2525, 4000, "Frame10", "the bet frame lies in front of the prize frame"},
        {300, 6000, "Label6", "the rules"},
        {1245, 7687, "ImageCommand1", "the spin button"},
        {3765, 7687, "ImageNewGame", "the new-game button"},
        {1000, 2300, "ImageNumber1", "the win banner is hidden"},
        {6000, 3400, "Label1", "the grey cover over the advertising strip"},
        {5100, 2000, "Image10", "the illustration covers Label5"},
        {7000, 300, "Label2", "the greeting over the illustration"},
        {7000, 6000, "Image16", "the prize table"},
        {8300, 6000, nullptr, "the background between the prize table and the emblem"},
        {8170, 6700, "Label4", "the advertising text lies over the prize table's right edge"},
        {9000, 4900, "Image11", "the logo lies over the top of the credit line"},
        {9000, 5100, "Label9", "the credit line"},
        {4400, 2000, "LabelDec2", "the block behind the picture area, right of the reels"},
        {10199, 100, "LabelDec2", "the last twip of the client area"},
        {10200, 100, nullptr, "the window clips LabelDec2 at its right edge"},
        {10600, 100, nullptr, "the picture holders lie outside the client area"},
        {-1, 100, nullptr, "left of the window"},
        {1000, -1, nullptr, "the logo's top lies above the client area"},
        {4000, 8249, nullptr, "the bottom row of the window"},
        {4000, 8250, nullptr, "below the window"},
    };
    expectSpots(game, opening);
}

// Shows the banner, the win-row marker and strip frame B and hides the advertising cover; every
// other element keeps its opening state, so each change can be read off a spot used at opening.
TEST(HitTest, AShownElementTakesTheClickAndALineOrShapeNever) {
    TestGame game;
    auto& f = game.f();
    f.winBanner.Visible = true;
    f.winRowMarker.Visible = true;
    f.reel1FrameB.Visible = true;
    f.advertCover.Visible = false;
    const Spot shown[] = {
        {1000, 2300, "ImageEmpty", "the banner lies over the reels"},
        {1000, 2420, "ImageEmpty", "the shape in front of the banner takes no clicks"},
        {750, 2500, nullptr, "nor does the shape where it stands alone"},
        {1387, 1800, "ImageRotate2", "strip frame B lies over the result"},
        {6000, 3400, "Label3", "the advertising strip, its cover hidden"},
    };
    expectSpots(game, shown);
    // Frame B is hidden before frame A is shown so that the same spot 1387,1800 tests frame A on
    // its own.
    f.reel1FrameB.Visible = false;
    f.reel1FrameA.Visible = true;
    const Spot frameA[] = {{1387, 1800, "ImageRotate1", "strip frame A lies over the result"}};
    expectSpots(game, frameA);
}

// Only the gamble panel is shown, so the spots 300,4900 and 2740,4180 that reached LabelCredit and
// LabelBetMinus at opening now reach the panel's labels, proving the panel lies in front of the
// display frames.
TEST(HitTest, TheGamblePanelCoversTheDisplayFrames) {
    TestGame game;
    auto& f = game.f();
    f.gamblePanel.Visible = true;
    const Spot panel[] = {
        {300, 4900, "Label14", "the stake's caption where the credit was"},
        {2740, 4180, "Label12", "the gamble hint where the bet arrow was"},
        {500, 6000, "Label16(0)", "the left question mark where the rules were"},
        {420, 5240, "Frame5", "the hidden rival portrait lets the click through to the panel"},
        {2000, 5500, "Imagechanging", "the portrait"},
        {4000, 7000, "ImageCommand8", "the collect button"},
    };
    expectSpots(game, panel);
}

// Both the shop and the purchases panel are shown together, since only then can the spot 3970,3000
// show which of the two lies in front where they overlap.
TEST(HitTest, TheShopPanelsCoverTheReelsTheDisplayAndTheCommandRow) {
    TestGame game;
    auto& f = game.f();
    f.shopPanel.Visible = true;
    f.boughtPanel.Visible = true;
    const Spot shop[] = {
        {1387, 2647, "LabelText1", "the help text over reel 1"},
        {300, 4900, "OptionTheme5", "a price option where the credit was"},
        {1245, 7687, "Command9", "the buy button where the spin button was"},
        {2000, 8000, "Command10", "the exit button"},
        {3970, 3000, "FrameShop", "the shop lies in front of the purchases where they overlap"},
        {4300, 2020, "LabelTheme0", "the free theme label"},
        {4300, 2260, "Frame7", "a hidden theme label lets the click through to its frame"},
        {4400, 4540, "FrameBought", "the colour holders lie below their frame's bottom edge"},
        {3300, 1000, "TextPassword", "the password box stays usable"},
        {500, 850, "ImageCommand3", "the shop button stays usable"},
        {7000, 1000, "Image10", "the top of the picture area stays visible"},
        {7000, 2000, "LabelBlink1", "the free win-blink label"},
        {8100, 6000, "Image16", "the right end of the prize table"},
    };
    expectSpots(game, shop);
    // Showing the holder changes nothing at 4400,4540: the holder lies below its frame's bottom
    // edge, and the frame clips what sticks out.
    f.background1Holder.Visible = true;
    const Spot clipped[] = {{4400, 4540, "FrameBought", "clipped by its frame even when shown"}};
    expectSpots(game, clipped);
}

// At opening the bet is 5 and the lowering arrow is disabled; a click on it must neither change
// the bet nor fall through to the bet frame beneath, whose handler would then count it.
TEST(HitTest, AClickOnADisabledElementReachesNothingBeneathIt) {
    TestGame game;
    auto& f = game.f();
    int clicks = 0;
    game.dispatcher().onClick(f.betFrame, [&] { ++clicks; });
    game.click(f.betDownArrow);
    EXPECT_EQ(f.betLabel.Caption, "5");
    EXPECT_EQ(clicks, 0);
}

// The click is aimed at the arrow's place, so with the panel shown it lands on the panel and the
// bet stays 5; once the panel is hidden the same click raises the bet by one step of 5 to 10.
TEST(HitTest, ClickingAnElementUnderAnotherReachesTheOneOnTop) {
    TestGame game;
    auto& f = game.f();
    f.gamblePanel.Visible = true;
    game.click(f.betUpArrow);  // covered by the gamble panel
    EXPECT_EQ(f.betLabel.Caption, "5");
    f.gamblePanel.Visible = false;
    game.click(f.betUpArrow);
    EXPECT_EQ(f.betLabel.Caption, "10");
}

}  // namespace
}  // namespace yolkanto::testing
