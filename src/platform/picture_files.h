// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files on disk: each successful load makes a new picture object named after its file.
// The only files the game reads are the reel style's GIFs, and they are checked before they are
// decoded, so that no file, whatever it holds, can stall the window or fill its memory.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/services.h"

namespace yolkanto {

// The reels draw their pictures at 73 by 145 pixels. Twice that each way serves a high-density
// screen of two device pixels to a window pixel, and even twelve pictures of noise that size
// decode in a few milliseconds and take 2 MB; a larger picture would only be shrunk into the
// reel. A GIF of that size needs at most about 70 kB, so a file of a megabyte is no picture for
// the reels however it is made.
inline constexpr int LargestPictureWidth = 2 * 73, LargestPictureHeight = 2 * 145;
inline constexpr std::size_t LargestPictureFile = 1 << 20;

class PictureFiles : public Files {
public:
    PictureFiles(std::string programFolder, PictureDecoder& decoder)
        : folder_(std::move(programFolder)), decoder_(decoder) {}

    std::string programFolder() override { return folder_; }
    // Named "<file name>#<n>" for the n-th picture made from that file name.
    LoadedPicture loadPicture(const std::string& path) override;

private:
    std::string folder_;
    PictureDecoder& decoder_;
    std::map<std::string, int> loads_;
};

}  // namespace yolkanto
