// SPDX-License-Identifier: GPL-3.0-or-later
// How the build lays out the program's own pictures, ready to draw: the build writes it, the
// window reads it.
#pragma once

#include <cstdint>

namespace yolkanto::prepared {

// A prepared picture is the magic word, the number of looks, and the looks one after another:
// first the whole picture, then the same picture stretched to each size the window shows it at.
// Numbers are little-endian.
inline constexpr char Magic[4] = {'Y', 'K', 'P', 'X'};

// A look: its width and height in pixels, two bytes each, the length of its pixels in four
// bytes, then the pixels: its rows without gaps, four bytes of premultiplied ARGB to a pixel in
// the machine's order, as one zstd frame. Each look is opened on its own, the first time the
// window shows the picture at that size.
inline constexpr int LookHeaderBytes = 8;
inline constexpr int BytesPerPixel = 4;

}  // namespace yolkanto::prepared
