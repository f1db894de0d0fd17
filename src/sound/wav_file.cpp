// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound files as its sound tool writes them: a plain 44-byte WAVE header, then 16-bit
// little-endian mono samples at 48 kHz.
#include "sound/wav_file.h"

#include <cstdint>
#include <string_view>

namespace yolkanto {

namespace {

constexpr size_t HeaderSize = 44;

std::uint32_t little(std::span<const std::byte> bytes, size_t at, size_t size) {
    std::uint32_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | std::to_integer<std::uint32_t>(bytes[at + i]);
    return value;
}

bool saysAt(std::span<const std::byte> bytes, size_t at, std::string_view word) {
    for (size_t i = 0; i < word.size(); ++i)
        if (bytes[at + i] != std::byte(word[i])) return false;
    return true;
}

}  // namespace

std::optional<std::span<const std::byte>> wavSamples(std::span<const std::byte> file) {
    if (file.size() < HeaderSize) return std::nullopt;
    bool ours = saysAt(file, 0, "RIFF") && little(file, 4, 4) == file.size() - 8 && saysAt(file, 8, "WAVE") &&
                saysAt(file, 12, "fmt ") && little(file, 16, 4) == 16 && little(file, 20, 2) == 1 &&
                little(file, 22, 2) == 1 && little(file, 24, 4) == SoundRate &&
                little(file, 28, 4) == SoundRate * 2 && little(file, 32, 2) == 2 &&
                little(file, 34, 2) == 16 && saysAt(file, 36, "data") &&
                little(file, 40, 4) == file.size() - HeaderSize;
    if (!ours || file.size() % 2 != 0) return std::nullopt;
    return file.subspan(HeaderSize);
}

}  // namespace yolkanto
