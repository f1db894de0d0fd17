// SPDX-License-Identifier: GPL-3.0-or-later
// A spin played with the real pointer in the real window: the bet is charged, the reels roll,
// and the spin button goes through its looks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "window_support.h"
#include "x_display.h"

namespace yolkanto::testing {
namespace {

using namespace std::chrono_literals;

constexpr QPoint SpinButton{0, 496}, Reel1{56, 104}, GambleButton{16, 448};
const QRect Credit{16, 320, 273, 17};

// The spin button's looks in the order a spin shows them.
int stage(const std::string& look) { return look == "pressed" ? 1 : look == "unavailable" ? 2 : 3; }

TEST(WindowPlay, ASpinClickedWithThePointerChargesTheBetRollsTheReelsAndGivesTheButtonBack) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");
    const QImage normal = picture("ImageC10.gif"), pressed = picture("ImageC11.gif"),
                 unavailable = picture("ImageC1na.gif"), stripA = picture("Blur_A.gif"),
                 stripB = picture("Blur_B.gif"), gamble = picture("ImageC70.gif");
    // A machine busy elsewhere may paint past a look that lasts a tenth of a second, so a spin
    // whose looks were not all seen is played again, up to three times; the last must show them.
    for (int spin = 1;; ++spin) {
        QImage before;
        ASSERT_TRUE(pollUntil([&] { return shows(before = game.screenshot(), normal, SpinButton); }, 5s));

        std::vector<std::string> looks;
        bool rolled = false, charged = false, won = false;
        std::atomic<bool> settled = false;
        Filmstrip film(game, [&](const QImage& shot) {
            charged = charged || shot.copy(Credit) != before.copy(Credit);
            rolled = rolled || shows(shot, stripA, Reel1) || shows(shot, stripB, Reel1);
            won = shows(shot, gamble, GambleButton);
            std::string look = shows(shot, pressed, SpinButton)       ? "pressed"
                               : shows(shot, unavailable, SpinButton) ? "unavailable"
                               : shows(shot, normal, SpinButton)      ? (looks.empty() ? "" : "normal")
                                                                      : "";
            // Each look once, in the order the story shows them.
            if (!look.empty() && stage(look) > (looks.empty() ? 0 : stage(looks.back())))
                looks.push_back(look);
            settled = won || (!looks.empty() && looks.back() == "normal");
        });
        game.click(83, 512);  // the middle of ImageCommand1
        pollUntil([&] { return settled.load(); }, 6s);
        film.stop();

        std::string seen;
        for (auto& look : looks) seen += look + " ";
        ASSERT_TRUE(settled) << "looks seen: " << seen;
        EXPECT_TRUE(charged) << "the credit label never changed";
        EXPECT_TRUE(rolled) << "the reels never showed their strip frames";
        // A win keeps the spin button unavailable while the gamble panel is open.
        std::vector<std::string> expected = {"pressed", "unavailable"};
        if (!won) expected.push_back("normal");
        if (looks == expected || won || spin == 3) {
            EXPECT_EQ(looks, expected) << "looks seen: " << seen;
            return;
        }
    }
}

}  // namespace
}  // namespace yolkanto::testing
