// SPDX-License-Identifier: GPL-3.0-or-later
// What the head of a TrueType or OpenType font file says about the whole: a file cut short still
// opens, and its texts then come out blank, with no word from the font library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yolkanto {

// How many bytes of a font file's head fontProblem needs at most: its table directory.
constexpr std::size_t FontHeadBytes = 12 + 16 * 0xFFFF;

// Why a font file of `fileSize` bytes whose head is `head` cannot be drawn with, if it cannot:
// every table its directory lists must lie within the file.
std::optional<std::string> fontProblem(std::string_view head, std::uint64_t fileSize);

}  // namespace yolkanto
