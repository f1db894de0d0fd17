// Pictures decoded by Qt: the ones built into the program and the reel-style files.
#include "qt/qt_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <array>
#include <set>

namespace yolkanto {

namespace {

// The screen scales with renderings of their own under :/hidpi, as tools/art/build-art makes them.
// They come in a resource file of their own, opened the first time one of them is wanted.
constexpr std::array Densities{1.25, 1.5, 2.0};
const QString BuiltIn = QStringLiteral(":/pictures/");

// The rendering for `density` if there is one, else the next finer, else the finest.
double renderedDensity(qreal density) {
    for (double d : Densities)
        if (d >= density - 0.01) return d;
    return Densities.back();
}

// `Image10.jpg` at 1.5 is `:/hidpi/Image10@1.5x.jpg`; a picture with see-through pixels or
// without loss is a PNG there.
QString renderingPath(const QString& builtIn, double density) {
    QFileInfo file(builtIn);
    QString extension = file.suffix() == QLatin1String("jpg") ? QStringLiteral("jpg") : QStringLiteral("png");
    return QStringLiteral(":/hidpi/%1@%2x.%3")
        .arg(file.completeBaseName(), QString::number(density), extension);
}

bool opened(const QString& renderings) {
    static std::set<QString> registered;
    if (registered.count(renderings)) return true;
    if (!QResource::registerResource(renderings)) return false;
    registered.insert(renderings);
    return true;
}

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

const QImage* QtPixels::imageFor(QSize device, qreal density) const {
    auto key = std::make_pair(device.width(), device.height());
    if (auto found = fitted_.find(key); found != fitted_.end()) return &found->second;
    QImage source = rendering(density);
    if (source.isNull()) return nullptr;
    if (source.size() != device)
        source = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return &(fitted_[key] = std::move(source));
}

QImage QtPixels::rendering(qreal density) const {
    if (path_.startsWith(BuiltIn) && opened(renderings_)) {
        QImage dense = decode(renderingPath(path_, renderedDensity(density)));
        if (!dense.isNull()) return dense;
    }
    const QImage* plain = image();
    return plain ? *plain : QImage();
}

QtPictureDecoder::QtPictureDecoder(const QString& folder)
    : renderings_((folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) +
                  QStringLiteral("/hidpi.rcc")) {}

std::shared_ptr<const PicturePixels> QtPictureDecoder::decodeBuiltIn(const std::string& name) {
    QString path = BuiltIn + QString::fromStdString(name);
    if (!QFile::exists(path)) return nullptr;
    return std::make_shared<QtPixels>(path, renderings_);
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

const QImage* imageOf(const Picture& picture, QSize size) {
    auto pixels = pixelsOf(picture);
    return pixels ? pixels->imageAt(size) : nullptr;
}

QSize sizeOf(const Picture& picture) {
    auto pixels = pixelsOf(picture);
    return pixels ? pixels->size() : QSize();
}

const QImage* imageOf(const Picture& picture, QSize device, qreal density) {
    auto pixels = pixelsOf(picture);
    return pixels ? pixels->imageFor(device, density) : nullptr;
}

}  // namespace yolkanto
