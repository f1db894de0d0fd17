// Pictures decoded by Qt: the ones built into the program and the reel-style files.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "platform/services.h"

namespace yolkanto {

// A picture's pixels. The program carries far more pictures than the window shows at first, so
// a built-in picture is decoded the first time it is drawn; that keeps the start quick.
class QtPixels : public PicturePixels {
public:
    explicit QtPixels(QImage image) : image_(std::move(image)) {}
    // `renderings`: the resource file with the renderings for high-density screens.
    QtPixels(QString path, QString renderings) : path_(std::move(path)), renderings_(std::move(renderings)) {}

    // Premultiplied ARGB, ready to draw; nullptr when the picture cannot be decoded.
    const QImage* image() const;
    // The size in pixels, read from the picture's header when it is not decoded yet.
    QSize size() const;
    // The picture to cover `device` pixels of a screen of `density` (device pixels to a window
    // pixel, above 1): a built-in picture from its rendering for that density, or the next finer
    // one; a picture read from a file, which has one size only, scaled smoothly. Nothing of this
    // is read or kept on an ordinary screen.
    const QImage* imageFor(QSize device, qreal density) const;
    // The picture stretched to `size`, scaled once for each size it is shown at. A built-in
    // picture shown only stretched is then kept at those sizes alone: a large picture shown
    // small would otherwise be held twice.
    const QImage* imageAt(QSize size) const;

private:
    QImage rendering(qreal density) const;

    QString path_;
    QString renderings_;
    mutable std::optional<QImage> image_;
    mutable QSize size_;
    mutable std::deque<QImage> stretched_;  // a deque keeps the pictures handed out where they are
    mutable bool decodedBefore_ = false;
    mutable std::map<std::pair<int, int>, QImage> fitted_;
};

class QtPictureDecoder : public PictureDecoder {
public:
    // The renderings for high-density screens lie in `folder`/hidpi.rcc: beside the program,
    // unless told otherwise.
    explicit QtPictureDecoder(const QString& folder = {});

    // nullptr when the program carries no picture of that name.
    std::shared_ptr<const PicturePixels> decodeBuiltIn(const std::string& name) override;
    // Decoded at once: a file that cannot be read must be known as such right away.
    std::shared_ptr<const PicturePixels> decodeFileBytes(const std::string& bytes) override;

private:
    QString renderings_;
};

// The pixels of a picture, or nullptr for a picture without any.
const QImage* imageOf(const Picture& picture);

// The pixels of a picture stretched to `size`, or nullptr for a picture without any.
const QImage* imageOf(const Picture& picture, QSize size);

// The size of a picture, an empty size for a picture without pixels.
QSize sizeOf(const Picture& picture);

// The pixels of a picture covering `device` pixels at `density`, or nullptr (QtPixels::imageFor).
const QImage* imageOf(const Picture& picture, QSize device, qreal density);

}  // namespace yolkanto
