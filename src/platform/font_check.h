// SPDX-License-Identifier: GPL-3.0-or-later
// What the head of a TrueType or OpenType font file says about the whole: a file cut short still
// opens, and its texts then come out blank, with no word from the font library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yolkanto {

// A font file's head is its table directory: 12 bytes, which say how many tables it lists, and
// 16 bytes for each of them.
constexpr std::size_t FontHeadStart = 12;
std::size_t fontHeadSize(std::string_view start);

// Why a font file of `fileSize` bytes whose head is `head` cannot be drawn with, if it cannot:
// every table its directory lists must lie within the file.
std::optional<std::string> fontProblem(std::string_view head, std::uint64_t fileSize);

}  // namespace yolkanto
