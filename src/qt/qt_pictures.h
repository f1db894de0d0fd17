// Pictures decoded by Qt: the ones built into the program and the reel-style files.
#pragma once

#include <QImage>

#include "platform/services.h"

namespace yolkanto {

class QtPixels : public PicturePixels {
public:
    explicit QtPixels(QImage image) : image(std::move(image)) {}
    const QImage image;
};

class QtPictureDecoder : public PictureDecoder {
public:
    std::shared_ptr<const PicturePixels> decodeBuiltIn(const std::string& name) override;
    std::shared_ptr<const PicturePixels> decodeFile(const std::string& path) override;
};

// The pixels of a picture, or nullptr for a picture without any.
const QImage* imageOf(const Picture& picture);

}  // namespace yolkanto
