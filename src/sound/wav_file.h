// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound files as its sound tool writes them: a plain 44-byte WAVE header, then 16-bit
// little-endian mono samples at 48 kHz.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace yolkanto {

inline constexpr unsigned SoundRate = 48000;

// The samples of such a file; nothing for any other file, or one whose header promises more or
// fewer bytes than it has.
std::optional<std::span<const std::byte>> wavSamples(std::span<const std::byte> file);

}  // namespace yolkanto
