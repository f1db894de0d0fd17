// SPDX-License-Identifier: GPL-3.0-or-later
// A spin played with the real pointer in the real window: the bet is charged, the reels roll,
// and the spin button goes through its looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_support.h"
#include "x_display.h"

namespace yolkanto::testing {
namespace {

constexpr QPoint Reels[] = {{56, 104}, {128, 104}, {200, 104}};
constexpr QPoint MiddleOfTheSpinButton = SpinButton + QPoint(83, 16);
constexpr QPoint MiddleOfTheNewGameButton = NewGameButton + QPoint(83, 16);

// What one spin showed, shot after shot.
struct Spin {
    std::vector<std::string> looks;  // of the spin button, each once, in the order a spin shows them
    bool charged = false, rolled = false, over = false;
    SpinEnd end;

    // The spin button's looks in the order a spin shows them.
    static int stage(const std::string& look) {
        return look == "pressed" ? 1 : look == "unavailable" ? 2 : 3;
    }

    void add(const QImage& shot, const QImage& before) {
        static const QImage normal = picture("ImageC10.gif"), pressed = picture("ImageC11.gif"),
                            unavailable = picture("ImageC1na.gif"), stripA = picture("Blur_A.gif"),
                            stripB = picture("Blur_B.gif");
        charged = charged || shot.copy(CreditLabel) != before.copy(CreditLabel);
        for (QPoint reel : Reels) rolled = rolled || shows(shot, stripA, reel) || shows(shot, stripB, reel);
        std::string look = shows(shot, pressed, SpinButton)       ? "pressed"
                           : shows(shot, unavailable, SpinButton) ? "unavailable"
                           : shows(shot, normal, SpinButton)      ? (looks.empty() ? "" : "normal")
                                                                  : "";
        if (!look.empty() && stage(look) > (looks.empty() ? 0 : stage(looks.back()))) looks.push_back(look);
        // The resting look before the click is no end.
        over = end.seenIn(shot) && (end.won() || !looks.empty());
    }
    // The looks the spin must show. A win keeps the spin button unavailable while the gamble panel
    // is open; the resting look it shows for the millisecond before the judgement may be seen or
    // not, and is left out.
    std::vector<std::string> shown() const {
        if (end.won() && !looks.empty() && looks.back() == "normal") return {looks.begin(), looks.end() - 1};
        return looks;
    }
    std::vector<std::string> expected() const {
        if (end.won()) return {"pressed", "unavailable"};
        return {"pressed", "unavailable", "normal"};
    }
    bool allSeen() const { return charged && rolled && shown() == expected(); }
    std::string seen() const {
        std::string all;
        for (auto& look : looks) all += look + " ";
        return all;
    }
};

TEST(WindowPlay, ASpinClickedWithThePointerChargesTheBetRollsTheReelsAndGivesTheButtonBack) {
    XServer x;
    RunningGame game(x, BUILD_DIR "/yolkanto");
    ScreenWatch screen(game);
    const QImage normal = picture("ImageC10.gif");
    // The pressed look lasts a tenth of a second, and the test may not get its turn that soon on
    // a machine busy elsewhere: a spin whose looks were not all seen is played again, up to three
    // times, after a new game when it won; the last must show them.
    QImage start;
    for (int spin = 1;; ++spin) {
        QImage before;
        ASSERT_TRUE(screen.waitFor([&](const QImage& shot) {
            before = shot;
            return shows(shot, normal, SpinButton);
        }));
        if (spin == 1) start = before;
        Spin seen;
        ASSERT_TRUE(screen.clickAndWatch(MiddleOfTheSpinButton,
                                         [&](const QImage& shot) {
                                             seen.add(shot, before);
                                             return seen.over;
                                         }))
            << "looks seen: " << seen.seen();
        if (seen.allSeen() || spin == 3) {
            EXPECT_TRUE(seen.charged) << "the credit label never changed";
            EXPECT_TRUE(seen.rolled) << "the reels never showed their strip frames";
            EXPECT_EQ(seen.shown(), seen.expected()) << "looks seen: " << seen.seen();
            return;
        }
        if (seen.end.won()) {
            // The prize in play keeps the spin button unavailable; a new game gives it back.
            game.click(MiddleOfTheNewGameButton.x(), MiddleOfTheNewGameButton.y());
            answerYes(game);
            game.click(MiddleOfTheNewGameButton.x(), MiddleOfTheNewGameButton.y());
            ASSERT_TRUE(newGameBegun(screen, start));
        }
    }
}

}  // namespace
}  // namespace yolkanto::testing
