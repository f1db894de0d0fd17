// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures ready to draw: the ones built into the program and the reel-style files.
#include "qt/qt_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "platform/regular_file.h"
#include "qt/built_in_pixels.h"
#include "qt/resource_bytes.h"

namespace yolkanto {

namespace {

// The screen scales with renderings of their own under :/hidpi, as tools/art/build-art makes them.
// They come in a resource file of their own, opened the first time one of them is wanted.
constexpr std::array Densities{1.25, 1.5, 2.0};

// The rendering for `density` if there is one, else the next finer, else the finest.
double renderedDensity(qreal density) {
    for (double d : Densities)
        if (d >= density - 0.01) return d;
    return Densities.back();
}

// `Image10.jpg` at 1.5 is `:/hidpi/1.5/Image10`, prepared as the pictures built into the program
// are.
QString renderingPath(const QString& name, double density) {
    return QStringLiteral(":/hidpi/%1/%2").arg(QString::number(density), QFileInfo(name).completeBaseName());
}

// The renderings' file is read as the reel-style files are, a regular file of a bounded size,
// so that a pipe in its place cannot hold the window before its first frame. One that cannot be
// read is told of once, and the pictures are drawn from their own pixels, stretched.
constexpr std::size_t LargestRenderings = std::size_t(64) << 20;

void drawnWithoutRenderings(const QString& renderings, const std::string& problem) {
    std::fprintf(stderr, "yolkanto: %s %s; the pictures are drawn at 100 %% and stretched\n",
                 renderings.toLocal8Bit().constData(), problem.c_str());
}

bool opened(const QString& renderings) {
    // Qt reads the resource from the mapped file for as long as the program runs; a screen shows
    // few of the renderings, and only their pages are ever read in.
    static std::map<QString, bool> tried;
    auto [file, first] = tried.try_emplace(renderings, false);
    if (!first) return file->second;
    auto mapped = mapRegularFile(renderings.toStdString(), LargestRenderings);
    if (!mapped.problem.empty()) {
        drawnWithoutRenderings(renderings, mapped.problem);
        return false;
    }
    // Qt reads the header's 20 bytes before it looks at any of them.
    if (mapped.size < 20 || !QResource::registerResource(mapped.bytes)) {
        drawnWithoutRenderings(renderings, "is damaged");
        return false;
    }
    return file->second = true;
}

QImage premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage readyToDraw(QImageReader& reader) {
    QImage image = reader.read();  // a GIF's first frame
    if (image.isNull()) return image;
    return premultiplied(image);
}

// Stretched smoothly from premultiplied pixels, whatever form the picture is kept in.
QImage stretched(const QImage& image, QSize size) {
    return premultiplied(image).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// What Qt draws fastest onto the window, to the same pixels: premultiplied ARGB for a picture
// with see-through pixels, else the window's own 32-bit RGB, which is copied row by row.
QImage screenReady(QImage image) {
    if (image.hasAlphaChannel() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = premultiplied(image);
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return image;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

const QtPixels* pixelsOf(const Picture& picture) {
    return picture ? dynamic_cast<const QtPixels*>(picture->pixels.get()) : nullptr;
}

}  // namespace

QtPixels::QtPixels(QString name, QByteArray prepared, QString renderings)
    : name_(std::move(name)),
      bytes_(std::move(prepared)),
      prepared_(bytes_),
      renderings_(std::move(renderings)) {}

QImage QtPixels::whole() const {
    if (image_) return *image_;
    return prepared_ ? unpacked(prepared_->size()) : QImage();
}

QImage QtPixels::unpacked(QSize size) const {
    QImage image = prepared_->at(size);
    releaseBuiltInPixels();
    return image;
}

const QImage* QtPixels::image() const {
    if (!image_) image_ = whole();
    return image_->isNull() ? nullptr : &*image_;
}

QSize QtPixels::size() const {
    if (prepared_) return prepared_->size();
    return image_ ? image_->size() : QSize();
}

const QImage* QtPixels::imageAt(QSize size) const {
    QImage* look = lookAt(size);
    if (!look) return nullptr;
    auto [drawn, first] = drawnAgain_.try_emplace(look, false);
    if (!first && !std::exchange(drawn->second, true)) *look = screenReady(std::move(*look));
    return look;
}

QImage* QtPixels::lookAt(QSize size) const {
    for (auto& stretched : stretched_)
        if (stretched.size() == size) return &stretched;
    if (size == this->size()) return image() ? &*image_ : nullptr;
    QImage look = prepared_ ? unpacked(size) : QImage();
    if (look.isNull()) {
        QImage source = whole();
        if (source.isNull()) return nullptr;
        look = stretched(source, size);
    }
    stretched_.push_back(std::move(look));
    return &stretched_.back();
}

const QImage* QtPixels::imageFor(QSize device, qreal density) const {
    auto key = std::make_pair(device.width(), device.height());
    if (auto found = fitted_.find(key); found != fitted_.end()) return &found->second;
    QImage source = rendering(density);
    if (source.isNull()) return nullptr;
    source = source.size() != device ? stretched(source, device) : premultiplied(source);
    return &(fitted_[key] = screenReady(std::move(source)));
}

QImage QtPixels::rendering(qreal density) const {
    if (density > 1 && prepared_ && opened(renderings_)) {
        QByteArray bytes = resourceBytes(renderingPath(name_, renderedDensity(density)));
        PreparedPicture dense(bytes);
        if (QImage image = dense.at(dense.size()); !image.isNull()) return image;
    }
    return whole();
}

QtPictureDecoder::QtPictureDecoder(const QString& folder)
    : renderings_((folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) +
                  QStringLiteral("/hidpi.rcc")) {}

std::shared_ptr<const PicturePixels> QtPictureDecoder::decodeBuiltIn(const std::string& name) {
    auto& shared = builtIn_[name];
    if (auto pixels = shared.lock()) return pixels;
    QString picture = QString::fromStdString(name);
    QByteArray bytes = builtInPixels(picture);
    if (bytes.isEmpty()) return nullptr;
    auto pixels = std::make_shared<const QtPixels>(picture, std::move(bytes), renderings_);
    shared = pixels;
    return pixels;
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

QImage builtInImage(const QString& name) {
    QtPixels pixels(name, builtInPixels(name), {});
    const QImage* image = pixels.image();
    return image ? *image : QImage();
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
