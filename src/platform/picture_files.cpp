// Picture files on disk: each successful load makes a new picture object named after its file.
#include "platform/picture_files.h"

namespace yolkanto {

Picture PictureFiles::loadPicture(const std::string& path) {
    auto pixels = decoder_.decodeFile(path);
    if (!pixels) return nullptr;
    auto fileName = path.substr(path.find_last_of('/') + 1);
    return makePicture(fileName + "#" + std::to_string(++loads_[fileName]), std::move(pixels));
}

}  // namespace yolkanto
