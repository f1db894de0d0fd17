// Pictures decoded by Qt: the ones built into the program and the reel-style files.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

#include "platform/services.h"

namespace yolkanto {

// A picture's pixels. The program carries far more pictures than the window shows at first, so
// a built-in picture is decoded the first time it is drawn; that keeps the start quick.
class QtPixels : public PicturePixels {
public:
    explicit QtPixels(QImage image) : image_(std::move(image)) {}
    explicit QtPixels(QString path) : path_(std::move(path)) {}

    // Premultiplied ARGB, ready to draw; nullptr when the picture cannot be decoded.
    const QImage* image() const;
    // The size in pixels, read from the picture's header when it is not decoded yet.
    QSize size() const;

private:
    QString path_;
    mutable std::optional<QImage> image_;
    mutable QSize size_;
};

class QtPictureDecoder : public PictureDecoder {
public:
    // nullptr when the program carries no picture of that name.
    std::shared_ptr<const PicturePixels> decodeBuiltIn(const std::string& name) override;
    // Decoded at once: a file that cannot be read must be known as such right away.
    std::shared_ptr<const PicturePixels> decodeFileBytes(const std::string& bytes) override;
};

// The pixels of a picture, or nullptr for a picture without any.
const QImage* imageOf(const Picture& picture);

// The size of a picture, an empty size for a picture without pixels.
QSize sizeOf(const Picture& picture);

}  // namespace yolkanto
