// SPDX-License-Identifier: GPL-3.0-or-later
// The traditional reel style read by the real program from the folder it runs in.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The runner copied beside a copy of the built style files, in a folder whose name has a space.
class InstalledRunner : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("yolkanto shop " + std::to_string(::getpid()));
        install(root_ / "Program Files" / "Yolkanto Game");
    }
    void TearDown() override { fs::remove_all(root_); }

    void install(const fs::path& folder) {
        folder_ = folder;
        fs::create_directories(styleFolder());
        fs::copy_file(fs::path(BUILD_DIR) / "yolkanto-script", folder_ / "yolkanto-script");
        for (auto& file : fs::directory_iterator(fs::path(BUILD_DIR) / "Data" / "Normal" / "00Path89"))
            fs::copy_file(file.path(), styleFolder() / file.path().filename());
    }

    fs::path styleFolder() const { return folder_ / "Data" / "Normal" / "00Path89"; }

    // Runs a scenario; returns its exit status and leaves its output in out_ and err_.
    int run(const std::string& script) {
        std::ofstream(root_ / "story.ys") << script;
        auto quoted = [](const fs::path& p) {
            std::string text = "'";
            return text.append(p.string()).append("'");
        };
        std::string command = quoted(folder_ / "yolkanto-script") + " < " + quoted(root_ / "story.ys") +
                              " > " + quoted(root_ / "out.txt") + " 2> " + quoted(root_ / "err.txt");
        int status = std::system(command.c_str());
        out_ = contents(root_ / "out.txt");
        err_ = contents(root_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root_, folder_;
    std::string out_, err_;
};

const char* const Story =
    "type TextPassword \"nadpis\"\n"
    "click ImageCommand3\n"
    "click LabelBar1\n"
    "click LabelBar0\n"
    "print Image0.Picture\n"
    "print ImageRotateStyle2.Picture\n"
    "expect same(ImageNumber1, Image5) true\n"
    "expect same(ImageRotate32, ImageRotateStyle2) true\n"
    "expect Line30.Visible true\n"
    "expect ShapeA1.Visible false\n"
    "click Command10\n"
    "draw 7 7 7\n"
    "click ImageCommand1\n"
    "wait 1501\n"
    "expect LabelPrize.Caption \"5000\"\n";

}  // namespace

TEST_F(InstalledRunner, ReadsTheTwelveStyleFilesBesideItselfEvenUnderAFolderWithSpaces) {
    EXPECT_EQ(run(Story), 0) << out_ << err_;
    EXPECT_NE(out_.find("Image0.Picture = Ring_Ok.gif#1\n"), std::string::npos) << out_;
    EXPECT_NE(out_.find("ImageRotateStyle2.Picture = Blur_3.gif#1\n"), std::string::npos) << out_;
    EXPECT_EQ(err_, "");
}

TEST_F(InstalledRunner, AMissingStyleFileLeavesTheBuiltInPicturesAndWarnsOnce) {
    fs::remove(styleFolder() / "Velto_Ok.gif");
    EXPECT_EQ(run(Story), 0) << out_ << err_;
    EXPECT_NE(out_.find("Image0.Picture = Image0\n"), std::string::npos) << out_;
    EXPECT_NE(out_.find("ImageRotateStyle2.Picture = ImageRotateStyle2\n"), std::string::npos) << out_;
    EXPECT_NE(err_.find((styleFolder() / "Velto_Ok.gif").string()), std::string::npos) << err_;
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
}

TEST_F(InstalledRunner, FindsItsFilesUnderAFolderNameThatIsNotUtf8) {
    install(root_ / "caf\xe9");  // "café" as Latin-1 writes it
    EXPECT_EQ(run(Story), 0) << out_ << err_;
    EXPECT_NE(out_.find("Image0.Picture = Ring_Ok.gif#1\n"), std::string::npos) << out_;
    EXPECT_EQ(err_, "");
}

TEST_F(InstalledRunner, AStyleFileCutShortOrOfAHugeSizeIsNotShownButWarnedOf) {
    auto velto = contents(styleFolder() / "Velto_Ok.gif");
    // A GIF's picture lies on a logical screen, here declared 5700 by 5700 pixels.
    auto huge = velto;
    huge.replace(6, 4, "\x44\x16\x44\x16");
    const struct {
        const char* damage;
        std::string bytes;
        const char* says;
    } damages[] = {
        {"cut in half", velto.substr(0, velto.size() / 2), "is cut short"},
        {"5700 by 5700 pixels", huge, "is larger than 146 by 290 pixels"},
    };
    for (auto& d : damages) {
        SCOPED_TRACE(d.damage);
        std::ofstream(styleFolder() / "Velto_Ok.gif", std::ios::binary) << d.bytes;
        EXPECT_EQ(run(Story), 0) << out_ << err_;
        EXPECT_NE(out_.find("Image0.Picture = Image0\n"), std::string::npos) << out_;
        EXPECT_EQ(err_, "yolkanto: " + (styleFolder() / "Velto_Ok.gif").string() + " " + d.says +
                            "; the reels show their built-in traditional pictures\n");
    }
}

// Each file a pixel placed at 5700,5700 on a screen of no size, which a decoder would draw on a
// canvas of 5701 by 5701: the first file is refused at once, without a decoder ever seeing it.
TEST_F(InstalledRunner, TwelveFilesThatPlaceTheirPixelFarOutAreRefusedAtTheFirst) {
    for (auto& file : fs::directory_iterator(styleFolder()))
        std::ofstream(file.path(), std::ios::binary) << yolkanto::testing::placedGif(0, 0, 5700, 5700);
    EXPECT_EQ(run(Story), 0) << out_ << err_;
    EXPECT_NE(out_.find("Image0.Picture = Image0\n"), std::string::npos) << out_;
    EXPECT_EQ(err_, "yolkanto: " + (styleFolder() / "Ring_Ok.gif").string() +
                        " places its picture at 5700,5700, beyond 146 by 290 pixels"
                        "; the reels show their built-in traditional pictures\n");
}
