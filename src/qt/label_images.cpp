// SPDX-License-Identifier: GPL-3.0-or-later
// Labels drawn from images of their looks: a label drawn again as it looked before is a copy of
// pixels, not a new fill and new text, as when the advertising strip blinks.
#include "qt/label_images.h"

#include <QPaintEngine>

#include <cmath>
#include <utility>

#include "qt/device_pixels.h"
#include "qt/element_looks.h"

namespace yolkanto {

namespace {

// Only small labels are kept (window pixels; the strip has 5457): the long help texts are seldom
// drawn twice, and their images would hold a lot of memory.
constexpr qsizetype LargestKept = qsizetype{16} * 1024;
// Amounts come and go, so the looks live in two generations: when the newer one is full, the
// older one is dropped, and whatever was drawn since then stays kept.
constexpr qsizetype GenerationPixels = qsizetype{16} * 1024;
constexpr std::size_t GenerationLooks = 64;

qsizetype pixelsOf(QSize size) { return qsizetype(size.width()) * size.height(); }

// The image that the painter's pixels go to: the window's backing store, or an image of its own.
const QImage* targetOf(QPainter& p) {
    QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
}

// A copy lands on the device pixels that drawing would cover only from a whole device pixel on.
bool onWholeDevicePixel(QPoint corner, qreal density) {
    auto whole = [density](int pixel) { return std::floor(pixel * density) == pixel * density; };
    return whole(corner.x()) && whole(corner.y());
}

// A label without a caption is a fill, which costs less than a copy. An unavailable caption is
// engraved with a light copy one pixel down and to the right, which may reach beyond the label,
// where its image does not.
bool canKeep(const Label& label, const QRect& r, qreal density) {
    return !label.Caption.get().empty() && label.Enabled && onWholeDevicePixel(r.topLeft(), density) &&
           pixelsOf(r.size()) <= LargestKept;
}

QImage imageOf(const Label& label, QSize size, qreal density, QImage::Format format) {
    QRect inside(QPoint(0, 0), size);
    QImage image(deviceSize(inside, density), format);
    image.setDevicePixelRatio(density);
    QPainter painter(&image);
    scaleBelowOne(painter);
    looks::drawLabel(painter, label, inside);
    return image;
}

}  // namespace

void LabelImages::draw(QPainter& p, const Label& label, const QRect& r) {
    const QImage* target = targetOf(p);
    qreal density = densityOf(p);
    if (!target || !canKeep(label, r, density)) return looks::drawLabel(p, label, r);
    Look look = lookOf(label, r, density, target->format());
    QImage* image = find(look);
    if (!image) {
        newer_.emplace(std::move(look), QImage());
        return looks::drawLabel(p, label, r);
    }
    if (image->isNull()) {
        *image = imageOf(label, r.size(), density, target->format());
        newerPixels_ += pixelsOf(r.size());
    }
    p.drawImage(r.topLeft(), *image);
}

LabelImages::Look LabelImages::lookOf(const Label& label, const QRect& r, qreal density,
                                      QImage::Format format) {
    auto [ink, back] = looks::captionColours(label);
    return {label.Caption, label.font.face, label.font.points, label.font.bold, label.align, back.rgba(),
            ink.rgba(),    r.width(),       r.height(),        density,         format};
}

std::size_t LabelImages::kept() const {
    std::size_t count = 0;
    for (auto* looks : {&newer_, &older_})
        for (auto& [look, image] : *looks) count += !image.isNull();
    return count;
}

// A look found among the older ones moves to the newer, so that what is drawn lately stays.
QImage* LabelImages::find(const Look& look) {
    if (auto found = newer_.find(look); found != newer_.end()) return &found->second;
    forgetOlderLooks();
    auto found = older_.find(look);
    if (found == older_.end()) return nullptr;
    if (!found->second.isNull()) newerPixels_ += pixelsOf(QSize(look.width, look.height));
    auto moved = newer_.insert(older_.extract(found)).position;
    return &moved->second;
}

void LabelImages::forgetOlderLooks() {
    if (newer_.size() < GenerationLooks && newerPixels_ < GenerationPixels) return;
    older_ = std::exchange(newer_, {});
    newerPixels_ = 0;
}

LabelImages& labelImages() {
    static LabelImages images;
    return images;
}

}  // namespace yolkanto
