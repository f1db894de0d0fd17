// Pictures decoded by Qt: the ones built into the program and the reel-style files.
#include "qt/qt_pictures.h"

#include <QImageReader>
#include <QString>

namespace yolkanto {

namespace {

std::shared_ptr<const PicturePixels> decode(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();  // a GIF's first frame
    if (image.isNull()) return nullptr;
    return std::make_shared<QtPixels>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

std::shared_ptr<const PicturePixels> QtPictureDecoder::decodeBuiltIn(const std::string& name) {
    return decode(":/pictures/" + QString::fromStdString(name));
}

std::shared_ptr<const PicturePixels> QtPictureDecoder::decodeFile(const std::string& path) {
    return decode(QString::fromStdString(path));
}

const QImage* imageOf(const Picture& picture) {
    if (!picture) return nullptr;
    auto pixels = dynamic_cast<const QtPixels*>(picture->pixels.get());
    return pixels ? &pixels->image : nullptr;
}

}  // namespace yolkanto
