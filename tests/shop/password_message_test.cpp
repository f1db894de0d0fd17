// SPDX-License-Identifier: GPL-3.0-or-later
// What the window holds while a password message is open: the steps before it are done, the
// steps after it wait for the player to close it.
#include "platform/picture_files.h"
#include "platform/random.h"
#include "platform/stream_warnings.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace yolkanto::testing {

namespace {

// Message boxes that look at the window at the moment a message comes up.
class WatchingBoxes : public MessageBoxes {
public:
    // Called from inside tell(), so the callback sees the window while the message is up, before
    // the click that raised it has finished.
    std::function<void()> whileOpen;
    // Counts messages, so tests can check that each click told exactly once.
    int told = 0;
    // Every yes/no question is answered No.
    Answer askYesNo(const std::string&, const std::string&) override { return Answer::No; }
    void tell(const std::string&) override {
        ++told;
        if (whileOpen) whileOpen();
    }
};

// The fixed seed handed to the platform makes each watched game start the same way.
std::uint64_t fixedSeed() { return 7; }

// A game whose message boxes can be watched, with every bought decoration unlocked.
class WatchedGame {
public:
    // Loads the form first, then types each password into the box and presses the shop button.
    // This unlocks every bought item before a test begins.
    WatchedGame() {
        game.dispatcher.load();
        for (auto password : {"yolkin", "elektrika", "sumrak", "moroznyiles", "krasnyishar", "fejerverkbang",
                              "siyayushi", "nadpis", "zorvoadvance"}) {
            game.dispatcher.type(f().passwordBox, password);
            click(f().shopButton);
        }
    }

    Form1& f() { return game.form; }
    // Clicks the centre of the element's window rectangle, so the dispatcher's hit-testing decides
    // what receives the click.
    void click(Element& e) {
        Rect r = e.windowRect();
        game.dispatcher.clickAt(r.left + r.width / 2, r.top + r.height / 2);
    }

    // These members are declared before `platform` and `game`, so they are constructed first, as
    // the references passed to Platform require.
    WatchingBoxes boxes;
    FakeDecoder decoder;
    // Points at a folder that does not exist, so no picture file can load.
    PictureFiles files{"/nonexistent", decoder};
    Generator generator{1};
    std::ostringstream said;
    StreamWarnings warnings{said};
    Platform platform{boxes, generator, files, decoder, fixedSeed, warnings};
    Game game{platform};
};

}  // namespace

TEST(PasswordMessage, ABoughtReelStyleIsInPlaceButTheReelsShowTheirOldResultUntilTheMessageCloses) {
    WatchedGame w;
    auto& f = w.f();
    // Taken before the click, so the picture shown while the message is open can be compared with
    // it.
    auto before = f.reel1Result.Picture.get();
    bool looked = false;
    w.boxes.whileOpen = [&] {
        looked = true;
        // While the message is open, the inscription style is already in the holders and frames
        // and the row marker is up, but reel 1 still shows its old result. After the message
        // closes it shows inscriptionStyle[5].
        EXPECT_EQ(f.symbols[0].Picture, f.inscriptionStyle[0].Picture);
        EXPECT_EQ(f.reel3FrameB.Picture, f.inscriptionStyle[11].Picture);
        EXPECT_TRUE(f.winRowMarker.Visible);
        EXPECT_FALSE(f.winLine.Visible);
        EXPECT_EQ(f.reel1Result.Picture, before);
    };
    w.click(f.inscriptionsItem);
    EXPECT_TRUE(looked);
    EXPECT_EQ(f.reel1Result.Picture, f.inscriptionStyle[5].Picture);
}

TEST(PasswordMessage, TheBannerKeepsItsOldPictureUntilTheMessageCloses) {
    WatchedGame w;
    auto& f = w.f();
    for (auto [label, picture] :
         {std::pair{&f.superItem, &f.superBanner}, std::pair{&f.bangItem, &f.bangBanner}}) {
        auto before = f.winBanner.Picture.get();
        // The init-capture copies the label pointer into the callback, which the failure text uses
        // to name the label.
        w.boxes.whileOpen = [&, label = label] { EXPECT_EQ(f.winBanner.Picture, before) << label->name(); };
        w.click(*label);
        EXPECT_EQ(f.winBanner.Picture, picture->Picture);
    }
    EXPECT_EQ(w.boxes.told, 2);
}

TEST(PasswordMessage, AThemesColoursAreHeldBeforeTheMessageAndPaintedOnlyAtTheRefresh) {
    WatchedGame w;
    auto& f = w.f();
    w.boxes.whileOpen = [&] {
        // During the message, the theme's colours sit only in the three holder controls.
        EXPECT_EQ(f.background1Holder.BackColor, Colour::rgb(0xFFFF80));
        EXPECT_EQ(f.background2Holder.BackColor, Colour::rgb(0xFFFFC0));
        EXPECT_EQ(f.textColourHolder.BackColor, Colour::rgb(0x808000));
    };
    w.click(f.superZorvoItem);
    EXPECT_EQ(w.boxes.told, 1);
    // Right after the message closes, the form keeps its earlier back colour. Advancing to 1000 ms
    // reaches the refresh that paints the held colour.
    EXPECT_EQ(f.BackColor, Colour::rgb(0x8080FF));
    w.game.dispatcher.advanceTo(1000);
    EXPECT_EQ(f.BackColor, Colour::rgb(0xFFFF80));
}

}  // namespace yolkanto::testing
