// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files the plugin carries: one for every sound the game names, each read whole by the
// plugin's own reader, which takes nothing but what the sound tool writes.
#include "sound/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "machine/sounds.h"
#include "sound/built_in_sounds.h"

namespace yolkanto::testing {
namespace {

std::vector<std::byte> bytes(const std::string& text) {
    std::vector<std::byte> out;
    for (char c : text) out.push_back(std::byte(c));
    return out;
}

void putLittle(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += char(value >> (8 * i) & 0xFF);
}

// A file as the sound tool writes it, with one field of the header changed where asked.
struct Header {
    std::uint32_t riffSize = 0;  // 0: the file's own size less 8
    std::uint32_t fmtSize = 16, format = 1, channels = 1, rate = 48000, byteRate = 96000, blockAlign = 2,
                  bits = 16;
    std::uint32_t dataSize = 0;  // 0: the samples' own size
    int samples = 4;
    int extraBytes = 0;  // bytes after the samples that the header does not count
};

std::string file(const Header& h) {
    std::string out = "RIFF";
    std::uint32_t data = h.dataSize ? h.dataSize : 2 * h.samples;
    putLittle(out, h.riffSize ? h.riffSize : 36 + 2 * h.samples + h.extraBytes, 4);
    out += "WAVEfmt ";
    putLittle(out, h.fmtSize, 4);
    putLittle(out, h.format, 2);
    putLittle(out, h.channels, 2);
    putLittle(out, h.rate, 4);
    putLittle(out, h.byteRate, 4);
    putLittle(out, h.blockAlign, 2);
    putLittle(out, h.bits, 2);
    out += "data";
    putLittle(out, data, 4);
    out += std::string(2 * h.samples + h.extraBytes, '\x01');
    return out;
}

TEST(WavFile, TakesOnlyWhatTheSoundToolWrites) {
    EXPECT_EQ(wavSamples(bytes(file({})))->size(), 8u);
    const struct {
        const char* why;
        Header header;
    } refused[] = {
        {"stereo", {.channels = 2, .byteRate = 192000, .blockAlign = 4}},
        {"44.1 kHz", {.rate = 44100, .byteRate = 88200}},
        {"8-bit", {.byteRate = 48000, .blockAlign = 1, .bits = 8}},
        {"floating point", {.format = 3}},
        {"a longer format chunk", {.fmtSize = 18}},
        {"samples cut short", {.dataSize = 100}},
        {"bytes after the samples", {.extraBytes = 2}},
        {"a RIFF size that is not the file's", {.riffSize = 1000}},
    };
    for (auto& r : refused) EXPECT_FALSE(wavSamples(bytes(file(r.header)))) << r.why;
    auto whole = file({});
    for (size_t size : {size_t(0), size_t(43), whole.size() - 1})
        EXPECT_FALSE(wavSamples(bytes(whole.substr(0, size)))) << size << " bytes";
}

TEST(BuiltInSounds, EverySoundTheGameNamesIsCarriedAndReadsWhole) {
    std::set<std::string> carried;
    for (auto& sound : builtInSounds()) {
        auto samples = wavSamples(sound.file);
        ASSERT_TRUE(samples) << sound.name;
        EXPECT_FALSE(samples->empty()) << sound.name;
        carried.insert(std::string(sound.name));
    }
    std::set<std::string> named(SoundNames.begin(), SoundNames.end());
    EXPECT_EQ(carried, named);
}

}  // namespace
}  // namespace yolkanto::testing
