// SPDX-License-Identifier: GPL-3.0-or-later
// How many symbols a reel carries, and the pictures of a reel style.
#pragma once

#include <array>

#include "platform/picture.h"

namespace yolkanto {

inline constexpr int SymbolCount = 10;

// A reel style's pictures: symbols 0 to 9, then the strip frames A and B.
inline constexpr int PictureSetSlots = SymbolCount + 2;
inline constexpr int StripFrameA = SymbolCount;
inline constexpr int StripFrameB = SymbolCount + 1;
using PictureSet = std::array<Picture, PictureSetSlots>;

}  // namespace yolkanto
