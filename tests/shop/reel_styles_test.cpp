// SPDX-License-Identifier: GPL-3.0-or-later
// Reel styles: the symbol and strip pictures, the win-row markings, and the traditional files.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace yolkanto::testing {

namespace {

namespace fs = std::filesystem;

// Listed in the order styleHolders uses, so StyleFiles[i] is the file that should land in
// holders[i].
const std::array<const char*, 12> StyleFiles = {
    "Ring_Ok.gif",  "Bar_Ok.gif",   "Spin_Ok.gif", "Pompel_Ok.gif",  "Lirra_Ok.gif", "Grumbo_Ok.gif",
    "Velto_Ok.gif", "Zorvo_Ok.gif", "Team_Ok.gif", "Emerald_Ok.gif", "Blur_2.gif",   "Blur_3.gif",
};

// A program folder with the traditional style's twelve files, removed again at the end.
class ProgramFolder {
public:
    // The root name carries the process id and a per-instance counter, so parallel runs and
    // several folders in one test don't collide. The given name contains a space.
    explicit ProgramFolder(const std::string& name)
        : root_(fs::temp_directory_path() /
                (name + " " + std::to_string(::getpid()) + "-" + std::to_string(++made_))) {
        fs::create_directories(styleFolder());
        // Each file is written with tinyGif(file), which sourceOf later compares against to trace
        // a loaded picture to its file.
        for (auto file : StyleFiles) write(file, tinyGif(file));
    }
    ~ProgramFolder() {
        // Closes the pipe's open end before the tree is removed.
        if (pipeEnd_ >= 0) ::close(pipeEnd_);
        fs::remove_all(root_);
    }

    fs::path styleFolder() const { return root_ / "Data" / "Normal" / "00Path89"; }
    std::string path() const { return root_.string(); }
    void write(const std::string& file, const std::string& bytes) const {
        std::ofstream(styleFolder() / file, std::ios::binary) << bytes;
    }
    void remove(const std::string& file) const { fs::remove(styleFolder() / file); }
    // Replaces the file with a directory of the same name.
    void makeFolder(const std::string& file) const {
        remove(file);
        fs::create_directory(styleFolder() / file);
    }
    // A named pipe that already holds `bytes` and has a writer, so a reader would get them.
    void makePipe(const std::string& file, const std::string& bytes) {
        remove(file);
        auto path = styleFolder() / file;
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // Opening read-write and non-blocking keeps a writer attached without waiting for a
        // reader, so the written bytes stay in the pipe.
        pipeEnd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(pipeEnd_, 0);
        ASSERT_EQ(::write(pipeEnd_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

private:
    static inline int made_ = 0;
    fs::path root_;
    int pipeEnd_ = -1;
};

// Loaded files are named "file#n", where n counts loads; an empty picture gives "none".
std::string nameOf(const Picture& p) { return p ? p->name : "none"; }

std::string sourceOf(const Picture& p) {
    // Empty when there is no picture or its pixels are not FakePixels.
    auto pixels = p ? dynamic_cast<const FakePixels*>(p->pixels.get()) : nullptr;
    return pixels ? pixels->source : "";
}

std::array<Image*, 12> styleHolders(Form1& f) {
    std::array<Image*, 12> holders{};
    // Symbol holders fill from index 0, and the two style frames go at the StripFrameA and
    // StripFrameB indices.
    for (int k = 0; k < SymbolCount; ++k) holders[k] = &f.symbols[k];
    holders[StripFrameA] = &f.styleFrameA;
    holders[StripFrameB] = &f.styleFrameB;
    return holders;
}

// The holders, the strip frames and the result elements agree with each other.
void expectConsistent(Form1& f) {
    // Every reel's A and B frames must show the style frames, and results 1 to 3 must show symbols
    // 5, 6 and 7.
    for (auto a : {&f.reel1FrameA, &f.reel2FrameA, &f.reel3FrameA})
        EXPECT_EQ(a->Picture, f.styleFrameA.Picture) << a->name();
    for (auto b : {&f.reel1FrameB, &f.reel2FrameB, &f.reel3FrameB})
        EXPECT_EQ(b->Picture, f.styleFrameB.Picture) << b->name();
    EXPECT_EQ(f.reel1Result.Picture, f.symbols[5].Picture);
    EXPECT_EQ(f.reel2Result.Picture, f.symbols[6].Picture);
    EXPECT_EQ(f.reel3Result.Picture, f.symbols[7].Picture);
}

// `line` is the win line and `shape` is the row marker; the traditional style shows the line only.
void expectMarkings(Form1& f, bool line, bool shape) {
    EXPECT_EQ(f.winLine.Visible, line);
    EXPECT_EQ(f.winRowMarker.Visible, shape);
}

std::string passwordMessage(const std::string& password) {
    return std::string(ApplicationTitle) + " | Пароль: " + password +
           ". Запомните пароль! Введите его при следующем запуске игры и нажмите кнопку ''Магазин''!";
}

// Opens the shop with both bought reel styles unlocked.
void openShopWithStyles(TestGame& game) {
    // Two type-then-click pairs unlock both bought reel styles and leave the shop open.
    game.type("nadpis");
    game.click(game.f().shopButton);
    game.type("zorvoadvance");
    game.click(game.f().shopButton);
}

}  // namespace

TEST(ReelStyles, TheWindowStartsInTheTraditionalMarkingsWithItsOwnPictures) {
    TestGame game;
    auto& f = game.f();
    expectMarkings(f, true, false);
    // ownTraditionalPictures are the window's built-in pictures, which fill every holder at start.
    auto own = f.ownTraditionalPictures();
    auto holders = styleHolders(f);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(holders[i]->Picture, own[i]) << holders[i]->name();
}

TEST(ReelStyles, TheBoughtStylesTakeTheirTemplatesAndTellTheirPasswordAtEveryClick) {
    struct Case {
        Label Form1::*label;
        char templatePrefix;
        bool shape;
        const char* password;
    };
    // Inscriptions take templates ImageA1..ImageA12 and show the row marker. Advance takes
    // ImageB1..ImageB12 and shows neither marking.
    const Case cases[] = {{&Form1::inscriptionsItem, 'A', true, "nadpis"},
                          {&Form1::advanceItem, 'B', false, "zorvoadvance"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.password);
        TestGame game;
        auto& f = game.f();
        openShopWithStyles(game);
        // Two clicks check that the style is applied again and the password told each time.
        for (int click = 0; click < 2; ++click) {
            game.boxes.shown.clear();
            game.click(f.*c.label);
            auto holders = styleHolders(f);
            for (int i = 0; i < 12; ++i) {
                // Holder i is expected to hold template number i+1, looked up by name through
                // find().
                auto& source = static_cast<Image&>(
                    *f.find(std::string("Image") + c.templatePrefix + std::to_string(i + 1)));
                EXPECT_EQ(holders[i]->Picture, source.Picture) << holders[i]->name();
            }
            expectConsistent(f);
            expectMarkings(f, false, c.shape);
            EXPECT_EQ(game.boxes.shown, std::vector<std::string>{passwordMessage(c.password)});
        }
    }
}

TEST(ReelStyles, TraditionalLoadsTwelveFreshPicturesFromTheProgramFolderAtEveryClick) {
    ProgramFolder folder("yolkanto reels");
    TestGame game({.programFolder = folder.path()});
    auto& f = game.f();
    openShopWithStyles(game);
    // Switching to inscriptions first means each traditional click changes the style back.
    game.click(f.inscriptionsItem);
    for (int click = 1; click <= 2; ++click) {
        game.boxes.shown.clear();
        game.click(f.traditionalItem);
        auto holders = styleHolders(f);
        for (int i = 0; i < 12; ++i) {
            // Each click loads fresh pictures: names end in "#1" and then "#2", and each content
            // matches its own file.
            EXPECT_EQ(nameOf(holders[i]->Picture), StyleFiles[i] + std::string("#") + std::to_string(click));
            EXPECT_EQ(sourceOf(holders[i]->Picture), tinyGif(StyleFiles[i]));
        }
        expectConsistent(f);
        expectMarkings(f, true, false);
        EXPECT_TRUE(game.boxes.shown.empty());
    }
    // Twelve good files must produce no warning at all.
    EXPECT_EQ(game.warnings.str(), "");
}

TEST(ReelStyles, AnUnreadableTraditionalFileLeavesTheReelsInTheWindowsOwnTraditionalPictures) {
    using namespace std::string_literals;
    const std::string gif = tinyGif();
    const struct {
        const char* damage;
        std::function<void(ProgramFolder&, const std::string&)> apply;
        const char* says;
    } damages[] = {
        {"missing", [](auto& folder, auto& file) { folder.remove(file); }, "No such file"},
        {"not a GIF", [](auto& folder, auto& file) { folder.write(file, "PNG\r\n not a gif"); }, "not a GIF"},
        {"a folder", [](auto& folder, auto& file) { folder.makeFolder(file); }, "not a regular file"},
        {"a named pipe with a picture waiting in it",
         [](auto& folder, auto& file) { folder.makePipe(file, tinyGif()); }, "not a regular file"},
        {"huge", [&](auto& folder, auto& file) { folder.write(file, gif + std::string(1 << 20, '\0')); },
         "larger than 1048576 bytes"},
        {"declared 5700 by 5700 pixels",
         [&](auto& folder, auto& file) { folder.write(file, "GIF89a\x44\x16\x44\x16"s + gif.substr(10)); },
         "larger than 146 by 290 pixels"},
        {"cut short", [&](auto& folder, auto& file) { folder.write(file, gif.substr(0, gif.size() - 4)); },
         "cut short"},
        {"its pixel at 5700,5700 on a screen of no size",
         [](auto& folder, auto& file) { folder.write(file, placedGif(0, 0, 5700, 5700)); },
         "places its picture at 5700,5700, beyond 146 by 290 pixels"},
        {"its pixel off its screen",
         [](auto& folder, auto& file) { folder.write(file, placedGif(73, 145, 80, 0)); },
         "places its picture at 80,0, off its screen"},
    };
    // Every file is broken by every damage, each in a fresh folder and game: 12 × 9 = 108 cases.
    for (int broken = 0; broken < 12; ++broken) {
        for (auto& d : damages) {
            SCOPED_TRACE(std::string(StyleFiles[broken]) + " " + d.damage);
            ProgramFolder folder("yolkanto broken reels");
            d.apply(folder, StyleFiles[broken]);
            TestGame game({.programFolder = folder.path()});
            auto& f = game.f();
            openShopWithStyles(game);
            // Advance is chosen first, so the traditional click starts from a different style.
            game.click(f.advanceItem);
            game.boxes.shown.clear();
            game.click(f.traditionalItem);
            auto holders = styleHolders(f);
            auto own = f.ownTraditionalPictures();
            // One broken file makes all twelve holders fall back to the built-in pictures, not
            // just the broken one.
            for (int i = 0; i < 12; ++i) EXPECT_EQ(holders[i]->Picture, own[i]) << holders[i]->name();
            expectConsistent(f);
            expectMarkings(f, true, false);
            EXPECT_TRUE(game.boxes.shown.empty());
            auto warning = game.warnings.str();
            // rfind at position 0 checks that the warning begins with "yolkanto: ", the full path
            // of the broken file and a space.
            EXPECT_EQ(
                warning.rfind(
                    "yolkanto: " + folder.path() + "/Data/Normal/00Path89/" + StyleFiles[broken] + " ", 0),
                0u)
                << warning;
            EXPECT_NE(warning.find(d.says), std::string::npos) << warning;
            // Exactly one newline, and it is last: one warning line for the whole load.
            EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
            EXPECT_EQ(warning.back(), '\n');
        }
    }
}

// A terminal takes a newline or an escape sequence in the folder's name as its own: the name could
// forge a line of its own or recolour what follows.
TEST(ReelStyles, TheWarningWritesTheFoldersControlCharactersAsEscapes) {
    // Control bytes such as newline, ESC, CR, tab, DEL and the two-byte C1 sequence must appear as
    // \xNN, and a backslash is doubled. Cyrillic letters and a lone high byte pass through
    // unchanged.
    const struct {
        const char* folder;
        const char* shown;
    } names[] = {
        {"/nonexistent/two\nlines", "/nonexistent/two\\x0alines"},
        {"/nonexistent/\x1b[2J\x1b[31mred\r", "/nonexistent/\\x1b[2J\\x1b[31mred\\x0d"},
        {"/nonexistent/c1 \xc2\x9b"
         "31m",
         "/nonexistent/c1 \\xc2\\x9b31m"},
        {"/nonexistent/back\\slash\ttab\x7f", "/nonexistent/back\\\\slash\\x09tab\\x7f"},
        {"/nonexistent/ёлка caf\xe9", "/nonexistent/ёлка caf\xe9"},
    };
    for (auto& n : names) {
        TestGame game({.programFolder = n.folder});
        openShopWithStyles(game);
        game.click(game.f().traditionalItem);
        auto warning = game.warnings.str();
        EXPECT_EQ(
            warning.rfind("yolkanto: " + std::string(n.shown) + "/Data/Normal/00Path89/Ring_Ok.gif ", 0), 0u)
            << warning;
        // The only newline is the final character, so no folder name splits the warning.
        EXPECT_EQ(warning.find('\n'), warning.size() - 1) << warning;
    }
}

// No folder is given, so the program folder is one that does not exist.
TEST(ReelStyles, AProgramFolderThatDoesNotExistFallsBackAndTheGameGoesOn) {
    TestGame game;
    auto& f = game.f();
    openShopWithStyles(game);
    game.click(f.traditionalItem);
    EXPECT_EQ(f.symbols[0].Picture, f.ownTraditionalPictures()[0]);
    // The warning names Ring_Ok.gif, the first file in StyleFiles.
    EXPECT_NE(game.warnings.str().find("/nonexistent/Data/Normal/00Path89/Ring_Ok.gif"), std::string::npos);
    game.click(f.exitButton);
    // Play continues after the fallback: the forced 7,7,7 still pays 5000.
    game.spinAndScore({7, 7, 7});
    EXPECT_EQ(f.prizeLabel.Caption, "5000");
}

TEST(ReelStyles, ASpinAfterAStyleChangeIsScoredByTheSameSymbolNumbers) {
    struct Case {
        std::initializer_list<int> reels;
        const char* prize;
    };
    // Prizes depend only on symbol numbers, whatever the style: 7,7,7 pays 5000, 9,9,9 pays 10000,
    // 0,0,2 pays 30, 7,1,7 pays 25, and the others pay 0.
    const Case spins[] = {{{7, 7, 7}, "5000"}, {{0, 0, 2}, "30"},    {{7, 1, 7}, "25"},
                          {{1, 7, 7}, "0"},    {{9, 9, 9}, "10000"}, {{5, 6, 7}, "0"}};
    ProgramFolder folder("yolkanto spins");
    for (auto style : {&Form1::traditionalItem, &Form1::inscriptionsItem, &Form1::advanceItem}) {
        for (auto& spin : spins) {
            TestGame game({.programFolder = folder.path()});
            auto& f = game.f();
            SCOPED_TRACE((f.*style).name() + " " + std::to_string(*spin.reels.begin()));
            openShopWithStyles(game);
            game.click(f.*style);
            game.click(f.exitButton);
            game.draw(spin.reels);
            game.click(f.spinButton);
            game.wait(1501);
            EXPECT_EQ(f.prizeLabel.Caption, spin.prize);
            auto& holders = f.symbols;
            auto digit = spin.reels.begin();
            // Each reel's result must show the holder at its drawn number.
            for (auto result : {&f.reel1Result, &f.reel2Result, &f.reel3Result})
                EXPECT_EQ(result->Picture, holders[*digit++].Picture) << result->name();
        }
    }
}

TEST(ReelStyles, AStyleChosenWhileASpinIsStillToBeJudgedKeepsTheStoppedReelsSymbols) {
    struct Case {
        const char* when;
        std::int64_t at;  // after the spin's click
        Label Form1::*style;
    };
    // The shop is visited at 700, 1200 or 1500 ms after the spin's click, each with a different
    // style.
    const Case cases[] = {
        {"reel 1 stopped", 700, &Form1::inscriptionsItem},
        {"reels 1 and 2 stopped", 1200, &Form1::advanceItem},
        {"all stopped, not yet judged", 1500, &Form1::traditionalItem},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.when);
        TestGame game;
        auto& f = game.f();
        openShopWithStyles(game);
        game.click(f.exitButton);
        game.draw({7, 7, 7});
        game.click(f.spinButton);
        game.wait(c.at);
        game.click(f.shopButton);
        game.click(f.*c.style);
        game.click(f.exitButton);
        // Waits out the rest of the 1501 ms, so the spin is judged at the same time as in the
        // other tests.
        game.wait(1501 - c.at);
        EXPECT_EQ(f.prizeLabel.Caption, "5000");
        for (auto result : {&f.reel1Result, &f.reel2Result, &f.reel3Result})
            EXPECT_EQ(result->Picture, f.symbols[7].Picture) << result->name();
    }
}

TEST(ReelStyles, AStyleChosenAfterAJudgedSpinShowsSymbolsFiveSixAndSeven) {
    TestGame game;
    auto& f = game.f();
    game.draw({1, 2, 3});
    game.click(f.spinButton);
    // After the judged 1,2,3 spin, a style change makes the results show symbols 5, 6 and 7, and
    // the prize stays "0".
    game.wait(1600);
    openShopWithStyles(game);
    game.click(f.inscriptionsItem);
    expectConsistent(f);
    game.click(f.exitButton);
    game.wait(100);
    EXPECT_EQ(f.prizeLabel.Caption, "0");
}

TEST(ReelStyles, TheStripRollsInTheNewStylesFrames) {
    TestGame game;
    auto& f = game.f();
    openShopWithStyles(game);
    game.click(f.advanceItem);
    game.click(f.exitButton);
    game.draw({1, 2, 3});
    game.click(f.spinButton);
    // Twelve samples at 40 ms while the strip rolls. Only frames that are shown are checked, and
    // each must hold one of advance's two strip pictures.
    for (int t = 0; t < 12; ++t) {
        game.wait(40);
        for (auto frame : {&f.reel1FrameA, &f.reel1FrameB, &f.reel3FrameA, &f.reel3FrameB}) {
            if (frame->isShown()) {
                EXPECT_TRUE(frame->Picture == f.advanceStyle[10].Picture ||
                            frame->Picture == f.advanceStyle[11].Picture)
                    << frame->name();
            }
        }
    }
}

TEST(ReelStyles, BackToTraditionalBringsBackTheFilesAndTheLine) {
    ProgramFolder folder("yolkanto back");
    TestGame game({.programFolder = folder.path()});
    auto& f = game.f();
    openShopWithStyles(game);
    game.click(f.inscriptionsItem);
    expectMarkings(f, false, true);
    game.click(f.traditionalItem);
    expectMarkings(f, true, false);
    // Each traditional click loads every file once, hence "#1". Holder 9 is Emerald, and reel 3's
    // result is symbol 7, the Zorvo file.
    EXPECT_EQ(nameOf(f.symbols[9].Picture), "Emerald_Ok.gif#1");
    EXPECT_EQ(nameOf(f.reel3Result.Picture), "Zorvo_Ok.gif#1");
}

}  // namespace yolkanto::testing
