// Pictures decoded by Qt: the ones built into the program and the reel-style files.
#include "qt/qt_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

namespace yolkanto {

namespace {

QImage readyToDraw(QImageReader& reader) {
    QImage image = reader.read();  // a GIF's first frame
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage decode(const QString& path) {
    QImageReader reader(path);
    return readyToDraw(reader);
}

const QtPixels* pixelsOf(const Picture& picture) {
    return picture ? dynamic_cast<const QtPixels*>(picture->pixels.get()) : nullptr;
}

}  // namespace

const QImage* QtPixels::image() const {
    if (!image_) image_ = decode(path_);
    return image_->isNull() ? nullptr : &*image_;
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

std::shared_ptr<const PicturePixels> QtPictureDecoder::decodeFileBytes(const std::string& bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = readyToDraw(reader);
    if (image.isNull()) return nullptr;
    return std::make_shared<QtPixels>(std::move(image));
}

const QImage* imageOf(const Picture& picture) {
    auto pixels = pixelsOf(picture);
    return pixels ? pixels->image() : nullptr;
}

QSize sizeOf(const Picture& picture) {
    auto pixels = pixelsOf(picture);
    return pixels ? pixels->size() : QSize();
}

}  // namespace yolkanto
