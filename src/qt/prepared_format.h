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

// A look: its width and height in pixels, two bytes each, the number of colours of its palette in
// two bytes and the length of its packed pixels in four bytes. A look of at most 256 colours, as
// every GIF picture shown at its own size is, then lists its palette, four bytes of ARGB to a
// colour as Qt's 8-bit images hold them (not premultiplied: Qt premultiplies them as it draws),
// and packs one byte to a pixel, each row padded to a multiple of four bytes as Qt lays out an
// 8-bit image: a quarter of the memory, drawn to the same pixels. A look of more colours has no
// palette and packs four bytes of premultiplied ARGB to a pixel, its rows without gaps. The
// pixels are one zstd frame. Each look is opened on its own, the first time the window shows the
// picture at that size.
inline constexpr int LookHeaderBytes = 10;
inline constexpr int BytesPerPixel = 4;
inline constexpr int BytesPerColour = 4;
inline constexpr int MostColours = 256;

// The bytes of a row of `width` palette indices, padded as Qt pads them.
constexpr int indexRowBytes(int width) { return (width + 3) / 4 * 4; }

}  // namespace yolkanto::prepared
