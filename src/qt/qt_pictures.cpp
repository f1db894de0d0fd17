// Pictures decoded by Qt: the ones built into the program and the reel-style files.
#include "qt/qt_pictures.h"

#include <QFile>
#include <QImageReader>

namespace yolkanto {

namespace {

QImage decode(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();  // a GIF's first frame
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const QtPixels* pixelsOf(const Picture& picture) {
    return picture ? dynamic_cast<const QtPixels*>(picture->pixels.get()) : nullptr;
}

}  // namespace

const QImage* QtPixels::image() const {
    if (!image_) {
        image_ = decode(path_);
        decodedBefore_ = true;
    }
    return image_->isNull() ? nullptr : &*image_;
}

const QImage* QtPixels::imageAt(QSize size) const {
    for (auto& stretched : stretched_)
        if (stretched.size() == size) return &stretched;
    bool wantedWholeAgain = decodedBefore_ && !image_;
    const QImage* whole = image();
    if (!whole || whole->size() == size) return whole;
    stretched_.push_back(whole->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Decoded again if it is ever wanted whole or at another size; then it stays.
    if (!path_.isEmpty() && !wantedWholeAgain) image_.reset();
    return &stretched_.back();
}

QSize QtPixels::size() const {
    if (image_) return image_->size();
    if (!size_.isValid()) size_ = QImageReader(path_).size();
    if (!size_.isValid()) return image() ? image()->size() : QSize();
    return size_;
}

std::shared_ptr<const PicturePixels> QtPictureDecoder::decodeBuiltIn(const std::string& name) {
    QString path = ":/pictures/" + QString::fromStdString(name);
    if (!QFile::exists(path)) return nullptr;
    return std::make_shared<QtPixels>(path);
}

std::shared_ptr<const PicturePixels> QtPictureDecoder::decodeFile(const std::string& path) {
    QImage image = decode(QString::fromStdString(path));
    if (image.isNull()) return nullptr;
    return std::make_shared<QtPixels>(std::move(image));
}

const QImage* imageOf(const Picture& picture) {
    auto pixels = pixelsOf(picture);
    return pixels ? pixels->image() : nullptr;
}

const QImage* imageOf(const Picture& picture, QSize size) {
    auto pixels = pixelsOf(picture);
    return pixels ? pixels->imageAt(size) : nullptr;
}

QSize sizeOf(const Picture& picture) {
    auto pixels = pixelsOf(picture);
    return pixels ? pixels->size() : QSize();
}

}  // namespace yolkanto
