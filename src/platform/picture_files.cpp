// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files on disk: each successful load makes a new picture object named after its file.
// The only files the game reads are the reel style's GIFs, and they are checked before they are
// decoded, so that no file, whatever it holds, can stall the window or fill its memory.
#include "platform/picture_files.h"

#include "platform/gif_check.h"
#include "platform/regular_file.h"

namespace yolkanto {

LoadedPicture PictureFiles::loadPicture(const std::string& path) {
    auto file = readRegularFile(path, LargestPictureFile);
    if (!file.problem.empty()) return {nullptr, file.problem};
    if (auto problem = gifProblem(file.bytes, LargestPictureWidth, LargestPictureHeight))
        return {nullptr, *problem};
    auto pixels = decoder_.decodeFileBytes(file.bytes);
    if (!pixels) return {nullptr, "cannot be decoded"};
    auto fileName = path.substr(path.find_last_of('/') + 1);
    return {makePicture(fileName + "#" + std::to_string(++loads_[fileName]), std::move(pixels)), {}};
}

}  // namespace yolkanto
