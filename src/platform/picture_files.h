// Picture files on disk: each successful load makes a new picture object named after its file.
#pragma once

#include <map>
#include <string>

#include "platform/services.h"

namespace yolkanto {

class PictureFiles : public Files {
public:
    PictureFiles(std::string programFolder, PictureDecoder& decoder)
        : folder_(std::move(programFolder)), decoder_(decoder) {}

    std::string programFolder() override { return folder_; }
    // Named "<file name>#<n>" for the n-th picture made from that file name.
    Picture loadPicture(const std::string& path) override;

private:
    std::string folder_;
    PictureDecoder& decoder_;
    std::map<std::string, int> loads_;
};

}  // namespace yolkanto
