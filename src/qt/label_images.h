// SPDX-License-Identifier: GPL-3.0-or-later
// Labels drawn from images of their looks: a label drawn again as it looked before is a copy of
// pixels, not a new fill and new text, as when the advertising strip blinks.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>

#include <compare>
#include <cstddef>
#include <map>
#include <string>

#include "platform/element.h"

namespace yolkanto {

class LabelImages {
public:
    // Draws `label` over the client pixels `r`, pixel for pixel as looks::drawLabel does. A look
    // drawn for the second time is kept as an image and copied from then on.
    void draw(QPainter& p, const Label& label, const QRect& r);

    // How many looks are kept as images.
    std::size_t kept() const;

private:
    // Everything that shapes the pixels of a label.
    struct Look {
        std::string caption;
        Face face;
        double points;
        bool bold;
        Align align;
        QRgb back, fore;
        int width, height;
        qreal density;
        QImage::Format format;
        auto operator<=>(const Look&) const = default;
    };
    // A look seen once has a null image: most amounts are drawn once and never again.
    using Looks = std::map<Look, QImage>;

    static Look lookOf(const Label& label, const QRect& r, qreal density, QImage::Format format);
    QImage* find(const Look& look);
    void forgetOlderLooks();

    Looks newer_, older_;
    qsizetype newerPixels_ = 0;  // window pixels of the newer images
};

// The images the window's painter draws its labels from.
LabelImages& labelImages();

}  // namespace yolkanto
