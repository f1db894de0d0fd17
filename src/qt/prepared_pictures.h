// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures as the build prepared them: decoded, premultiplied and packed, and
// stretched to the sizes the window shows them at, so that opening one is a quick unpacking.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <vector>

namespace yolkanto {

class PreparedPicture {
public:
    // Reads the looks' sizes only; nothing when `bytes` are not a whole prepared picture. The bytes
    // must outlive the picture: they are the program's own, mapped with it.
    explicit PreparedPicture(QByteArrayView bytes);

    bool valid() const { return !looks_.empty(); }
    // The size of the whole picture.
    QSize size() const;
    // The picture at `size`, unpacked: the whole picture, or a look prepared at that size; a null
    // image when none was prepared at that size, or its pixels do not unpack. A look of few
    // colours is an 8-bit image with their palette, else premultiplied ARGB.
    QImage at(QSize size) const;

private:
    struct Look {
        QSize size;
        int colours = 0;  // of its palette; none for four-byte pixels
        const uchar* palette = nullptr;
        const uchar* packed = nullptr;
        qsizetype length = 0;
    };

    static QImage unpackedInto(QImage image, const Look& look);
    static QImage premultiplied(const Look& look);
    static QImage withPalette(const Look& look);

    std::vector<Look> looks_;
};

}  // namespace yolkanto
