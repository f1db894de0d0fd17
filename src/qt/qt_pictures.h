// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures decoded by Qt: the ones built into the program and the reel-style files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "platform/services.h"
#include "qt/prepared_pictures.h"

namespace yolkanto {

// A picture's pixels. The program carries far more pictures than the window shows at first, so
// a built-in picture is opened the first time it is drawn; that keeps the start quick.
class QtPixels : public PicturePixels {
public:
    explicit QtPixels(QImage image) : image_(std::move(image)) {}
    // A built-in picture, as the build prepared it. `renderings`: the resource file with the
    // renderings for high-density screens.
    QtPixels(QString name, QByteArray prepared, QString renderings);

    // Ready to draw: premultiplied ARGB, or for a built-in picture of few colours an 8-bit image
    // with their palette; nullptr when the picture has no pixels.
    const QImage* image() const;
    QSize size() const;
    // The picture to cover `device` pixels of a screen of `density` (device pixels to a window
    // pixel, other than 1): above 1, a built-in picture from its rendering for that density, or
    // the next finer one; below, and a picture read from a file, which has one size only, scaled
    // smoothly. Premultiplied ARGB, as the painter draws it scaled. Nothing of this is read or
    // kept on an ordinary screen.
    const QImage* imageFor(QSize device, qreal density) const;
    // The picture stretched to `size`, kept for each size it is shown at: a built-in picture as
    // the build stretched it for the window, else scaled smoothly once. A large picture that is
    // only ever shown small is never held whole. A look asked for a second time is being drawn
    // again and again (a reel's frames and symbols, the banner, the portraits, the buttons): from
    // then on it is kept in the screen's own form, which Qt copies without converting a pixel.
    const QImage* imageAt(QSize size) const;

private:
    QImage whole() const;
    // The look of that size of a built-in picture, unpacked from the program's pages, which are
    // then let go.
    QImage unpacked(QSize size) const;
    QImage rendering(qreal density) const;
    QImage* lookAt(QSize size) const;

    QString name_;
    QByteArray bytes_;
    std::optional<PreparedPicture> prepared_;
    QString renderings_;
    mutable std::optional<QImage> image_;
    mutable std::deque<QImage> stretched_;  // a deque keeps the pictures handed out where they are
    // The looks handed out: false once, true from the second time on, when it was made ready.
    mutable std::map<const QImage*, bool> drawnAgain_;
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
    // Many elements start with the same picture: they share its pixels while any of them shows it.
    std::map<std::string, std::weak_ptr<const QtPixels>> builtIn_;
};

// A built-in picture at its own size, for Qt's own uses (the window's icon, the pointers); a null
// image when the program carries no such picture.
QImage builtInImage(const QString& name);

// The pixels of a picture, or nullptr for a picture without any.
const QImage* imageOf(const Picture& picture);

// The pixels of a picture stretched to `size`, or nullptr for a picture without any.
const QImage* imageOf(const Picture& picture, QSize size);

// The size of a picture, an empty size for a picture without pixels.
QSize sizeOf(const Picture& picture);

// The pixels of a picture covering `device` pixels at `density`, or nullptr (QtPixels::imageFor).
const QImage* imageOf(const Picture& picture, QSize device, qreal density);

}  // namespace yolkanto
