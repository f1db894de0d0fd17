// SPDX-License-Identifier: GPL-3.0-or-later
// The game and the runner asked for a scale they cannot draw at: one line that says why, and a
// calm end. Asked for half the size, the runner's screenshot is the whole window at half its size.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "started_program.h"

namespace yolkanto::testing {
namespace {

namespace fs = std::filesystem;

const std::string OutOfReach = "the game draws at scales from 0.25 to 4, not at ";

TEST(ScreenScale, TheGameAskedForAScaleItCannotDrawAtSaysWhyInOneLineAndEndsWithStatus1) {
    // Forty times crashed after gigabytes; nothing or less left no window, or a giant one.
    const std::string AsQtScaleFactorAsks = "yolkanto: cannot draw the window as QT_SCALE_FACTOR asks: ";
    const std::string AtTheScreensScale = "yolkanto: cannot draw the window at the screen's scale: ";
    struct Case {
        const char* environment;
        std::string said;
    } cases[] = {
        {"QT_SCALE_FACTOR=40", AsQtScaleFactorAsks + OutOfReach + "40\n"},
        {"QT_SCALE_FACTOR=0", AsQtScaleFactorAsks + OutOfReach + "0\n"},
        {"QT_SCALE_FACTOR=-1", AsQtScaleFactorAsks + OutOfReach + "-1\n"},
        {"QT_SCALE_FACTOR=nan", AsQtScaleFactorAsks + OutOfReach + "nan\n"},
        {"QT_SCALE_FACTOR=0.1", AsQtScaleFactorAsks + OutOfReach + "0.1\n"},
        {"QT_SCALE_FACTOR=4.0000001", AsQtScaleFactorAsks + OutOfReach + "4.0000001\n"},
        {"QT_SCALE_FACTOR=0.2499999999", AsQtScaleFactorAsks + OutOfReach + "0.2499999999\n"},
        {"QT_SCREEN_SCALE_FACTORS=40", AtTheScreensScale + OutOfReach + "40\n"},
        {"QT_SCREEN_SCALE_FACTORS=2 QT_SCALE_FACTOR=3", AtTheScreensScale + OutOfReach + "6\n"},
        {"QT_SCREEN_SCALE_FACTORS=0.5",
         AtTheScreensScale + "Qt draws windows at scales from 1 up, not at 0.5; QT_SCALE_FACTOR "
                             "below 1 draws the game smaller\n"},
    };
    for (auto& c : cases) {
        auto ended = startGame(std::string("QT_QPA_PLATFORM=offscreen ") + c.environment);
        EXPECT_EQ(ended.status, 1) << c.environment;
        // Qt may have said something of its own before.
        EXPECT_TRUE(endsWith(ended.err, c.said)) << c.environment << ": " << ended.err;
    }
}

TEST(ScreenScale, TheRunnersScreenshotIsTheWholeWindowAtHalfTheSizeAndNoneBeyondReach) {
    auto name = std::string("yolkanto-screen-scale-") + std::to_string(::getpid());
    auto script = fs::path(::testing::TempDir()) / (name + ".ys"),
         shot = fs::path(::testing::TempDir()) / (name + ".png");
    std::ofstream(script) << "screenshot \"" << shot.string() << "\"\n";
    auto screenshot = [&](const std::string& environment) {
        fs::remove(shot);
        return startProgram(BUILD_DIR "/yolkanto-script", environment, script.string());
    };

    auto half = screenshot("QT_SCALE_FACTOR=0.5");
    EXPECT_EQ(half.status, 0) << half.err;
    QImage image(QString::fromStdString(shot.string()));
    ASSERT_EQ(image.size(), QSize(340, 275));
    // The window's own background beside the left colour block and in the bottom right corner.
    for (QPoint p : {QPoint(24, 100), QPoint(335, 270)})
        EXPECT_EQ(image.pixel(p) & 0xFFFFFF, 0x8080FFu) << p.x() << "," << p.y();

    // Forty times crashed after two gigabytes and most of a minute.
    auto beyond = screenshot("QT_SCALE_FACTOR=40");
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.err, "line 1: cannot draw the screenshot: " + OutOfReach + "40\n");
    EXPECT_FALSE(fs::exists(shot));
    fs::remove(script);
}

}  // namespace
}  // namespace yolkanto::testing
