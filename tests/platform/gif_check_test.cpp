// SPDX-License-Identifier: GPL-3.0-or-later
// The GIF check: every GIF the game carries passes whole, and none passes cut short or too large.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/gif_check.h"
#include "support/test_game.h"

namespace yolkanto::testing {

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr int Roomy = 4096;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<fs::path> ourGifs() {
    std::vector<fs::path> gifs;
    for (auto& file : fs::directory_iterator(fs::path(SOURCE_DIR) / "assets" / "pictures"))
        if (file.path().extension() == ".gif") gifs.push_back(file.path());
    return gifs;
}

}  // namespace

TEST(GifCheck, EveryGifTheGameCarriesIsWhole) {
    auto gifs = ourGifs();
    ASSERT_GT(gifs.size(), 40u);
    for (auto& gif : gifs) EXPECT_EQ(gifProblem(contents(gif), Roomy, Roomy), std::nullopt) << gif;
    EXPECT_EQ(gifProblem(tinyGif("a comment"), 1, 1), std::nullopt);
}

TEST(GifCheck, AGifCutAnywhereBeforeItsLastPixelIsCutShort) {
    for (auto& gif : ourGifs()) {
        auto bytes = contents(gif);
        // The last few bytes may hold only codes that draw nothing (a clear, the end), so the
        // cuts stay clear of them.
        for (size_t cut : {size_t(13), bytes.size() / 3, bytes.size() / 2, bytes.size() * 9 / 10})
            EXPECT_EQ(gifProblem(bytes.substr(0, cut), Roomy, Roomy), "is cut short") << gif << " at " << cut;
    }
}

TEST(GifCheck, WhatIsNotAWholeGifOfAllowedSizeIsNamed) {
    const auto gif = tinyGif();
    const auto image = gif.find('\x2c');
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"empty", "", "is not a GIF picture"},
        {"a PNG", "\x89PNG\r\n\x1a\n", "is not a GIF picture"},
        {"header only", "GIF89a", "is cut short"},
        {"no picture", gif.substr(0, image) + "\x3b", "holds no picture"},
        {"an unknown block", gif.substr(0, image) + "\x99", "is damaged"},
        {"a screen too wide", "GIF89a\x25\x01\x01\x00"s + gif.substr(10), "is larger than 292 by 580 pixels"},
        {"a screen too high", "GIF89a\x01\x00\x45\x02"s + gif.substr(10), "is larger than 292 by 580 pixels"},
        {"a frame too large", gif.substr(0, image + 5) + "\x44\x16\x44\x16" + gif.substr(image + 9),
         "is larger than 292 by 580 pixels"},
        {"an empty frame", gif.substr(0, image + 5) + "\x00\x00\x01\x00"s + gif.substr(image + 9),
         "holds an empty picture"},
        // The clear code, the one pixel and the end code, in codes of 2 bits.
        {"a code size of 1", gif.substr(0, image + 10) + "\x01\x01\x32\x00\x3b"s, "is damaged"},
        {"a code size of 12", gif.substr(0, image + 10) + "\x0c" + gif.substr(image + 11), "is damaged"},
        {"a code before it is known", gif.substr(0, image + 10) + "\x02\x02\x4e\x01\x00\x3b"s, "is damaged"},
        {"the end code first", gif.substr(0, image + 10) + "\x02\x01\x05\x00\x3b"s, "is cut short"},
        {"two pixels wide, one drawn", placedGif(2, 1, 0, 0, 2, 1), "is cut short"},
    };
    for (auto& c : cases) EXPECT_EQ(gifProblem(c.bytes, 292, 580), c.problem) << c.what;
    EXPECT_EQ(gifProblem("GIF89a\x24\x01\x44\x02"s + gif.substr(10), 292, 580), std::nullopt);
}

// A decoder draws the picture on a canvas of its screen's size, and a screen of no declared size
// reaches as far as the picture's place: a few bytes could otherwise ask for gigabytes.
TEST(GifCheck, APictureMustLieWhollyOnAScreenOfAllowedSize) {
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::string> problem;
    } cases[] = {
        {"no screen, the pixel at 5700,5700", placedGif(0, 0, 5700, 5700),
         "places its picture at 5700,5700, beyond 292 by 580 pixels"},
        {"no screen, the pixel one beyond the width", placedGif(0, 0, 292, 0),
         "places its picture at 292,0, beyond 292 by 580 pixels"},
        {"no screen, the pixel at the farthest corner allowed", placedGif(0, 0, 291, 579), std::nullopt},
        {"no screen width, the pixel within the height", placedGif(0, 580, 100, 579), std::nullopt},
        {"the pixel inside a larger screen", placedGif(73, 145, 72, 144), std::nullopt},
        {"the pixel just right of its screen", placedGif(73, 145, 73, 0),
         "places its picture at 73,0, off its screen"},
        {"the pixel far off its screen", placedGif(292, 580, 5000, 5000),
         "places its picture at 5000,5000, off its screen"},
        {"a picture over its screen's corner", placedGif(73, 145, 72, 144, 2, 2),
         "places its picture at 72,144, partly off its screen"},
        {"a screen smaller than its picture", placedGif(1, 1, 0, 0, 2, 1),
         "places its picture at 0,0, partly off its screen"},
    };
    for (auto& c : cases) EXPECT_EQ(gifProblem(c.bytes, 292, 580), c.problem) << c.what;
}

}  // namespace yolkanto::testing
