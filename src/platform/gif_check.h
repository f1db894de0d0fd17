// SPDX-License-Identifier: GPL-3.0-or-later
// What a GIF says about its first picture, checked before anything is decoded: its size and
// place on its screen, and whether its compressed data draws every one of its pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yolkanto {

// Why `bytes` cannot serve as a picture of at most `maxWidth` by `maxHeight` pixels ("is cut
// short", ...), or nothing when its first picture is whole and lies wholly on a screen within
// that size. The screen is what a decoder allocates, so a few bytes that place a picture far
// out on a screen of no declared size are refused like a huge picture.
std::optional<std::string> gifProblem(std::string_view bytes, int maxWidth, int maxHeight);

}  // namespace yolkanto
