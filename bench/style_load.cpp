// SPDX-License-Identifier: GPL-3.0-or-later
// What choosing the traditional reel style costs: time and memory of loading its twelve files,
// for the game's own files, for twelve of the largest pictures it accepts, and for twelve it
// refuses because they declare 5700 by 5700 pixels or place a pixel at 5700,5700.
#include "platform/picture_files.h"
#include "qt/qt_pictures.h"
#include "shop/traditional_style.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace yolkanto;

// The costliest GIF of its size to decode: 256 colours of noise, stored without compression
// (a clear code before the table would grow, so every code is one pixel of nine bits).
std::string noiseGif(int width, int height) {
    std::string gif = "GIF89a";
    auto word = [&](int v) { gif += char(v & 0xFF), gif += char(v >> 8); };
    word(width), word(height);
    gif += "\xF7";
    gif += std::string(2, '\0');
    for (int c = 0; c < 256; ++c) gif += char(c), gif += char(c * 7), gif += char(c * 13);
    gif += "\x2C";
    word(0), word(0), word(width), word(height);
    gif += '\0';
    gif += '\x08';
    std::string data;
    std::uint32_t bits = 0, random = 12345;
    int count = 0;
    auto code = [&](int c) {
        bits |= std::uint32_t(c) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8) data += char(bits & 0xFF);
    };
    for (long pixel = 0; pixel < long(width) * height; ++pixel) {
        if (pixel % 254 == 0) code(256);
        random = random * 1103515245 + 12345;
        code(int(random >> 24));
    }
    code(257);
    if (count > 0) data += char(bits & 0xFF);
    for (size_t at = 0; at < data.size(); at += 255) {
        auto block = data.substr(at, 255);
        gif += char(block.size());
        gif += block;
    }
    return gif + '\0' + '\x3B';
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each round reads the twelve files as choosing the style does, up to the first refusal.
void measure(const char* what, const fs::path& folder) {
    QtPictureDecoder decoder;
    PictureFiles files(folder.string(), decoder);
    long before = peakKilobytes();
    constexpr int Rounds = 20;
    std::string problem;
    auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round) {
        std::vector<LoadedPicture> style;
        for (auto file : TraditionalStyleFiles) {
            style.push_back(files.loadPicture(folder.string() + TraditionalStyleFolder + file.name));
            problem = style.back().problem;
            if (!problem.empty()) break;
        }
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    std::printf("%-44s %7.2f ms a load, peak memory +%ld kB, %s\n", what, spent.count() / Rounds,
                peakKilobytes() - before, problem.empty() ? "shown" : ("refused: " + problem).c_str());
}

void fill(const fs::path& folder, const std::string& bytes) {
    fs::create_directories(folder / "Data" / "Normal" / "00Path89");
    for (auto file : TraditionalStyleFiles)
        std::ofstream(folder.string() + TraditionalStyleFolder + file.name, std::ios::binary) << bytes;
}

}  // namespace

int main(int, char** argv) {
    auto root = fs::temp_directory_path() / ("yolkanto-bench-" + std::to_string(::getpid()));
    fs::path built = fs::absolute(argv[0]).parent_path().parent_path();
    measure("the game's own twelve files", built);
    auto largest = noiseGif(LargestPictureWidth, LargestPictureHeight);
    auto huge = largest;
    huge.replace(6, 4, "\x44\x16\x44\x16");
    fill(root / "huge", huge);
    measure("twelve GIFs declaring 5700 by 5700 pixels", root / "huge");
    // A screen of no size and one pixel at 5700,5700: a decoder would draw it on 5701 by 5701.
    const std::string farOut("GIF89a\0\0\0\0\0\0\0\x2c\x44\x16\x44\x16\1\0\1\0\0\2\2\x44\1\0\x3b", 29);
    fill(root / "far out", farOut);
    measure("twelve 29-byte GIFs placing a pixel far out", root / "far out");
    fill(root / "largest", largest);
    measure("twelve noise GIFs of 146 by 290 pixels", root / "largest");
    fs::remove_all(root);
}
