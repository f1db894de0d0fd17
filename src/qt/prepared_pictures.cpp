// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures as the build prepared them: decoded, premultiplied and packed, and
// stretched to the sizes the window shows them at, so that opening one is a quick unpacking.
#include "qt/prepared_pictures.h"

#include <zstd.h>

#include <QList>

#include <cstdint>
#include <cstring>

#include "qt/prepared_format.h"

namespace yolkanto {

namespace {

// Little-endian numbers, read only after the caller has made sure they lie inside the bytes.
std::uint32_t number(const uchar* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes; i-- > 0;) value = value << 8 | at[i];
    return value;
}

}  // namespace

PreparedPicture::PreparedPicture(QByteArrayView bytes) {
    auto data = reinterpret_cast<const uchar*>(bytes.data());
    qsizetype end = bytes.size(), at = sizeof prepared::Magic + 4;
    if (end < at || std::memcmp(data, prepared::Magic, sizeof prepared::Magic) != 0) return;
    std::vector<Look> looks;
    for (auto count = number(data + 4, 4); count > 0; --count) {
        if (end - at < prepared::LookHeaderBytes) return;
        Look look;
        look.size = QSize(int(number(data + at, 2)), int(number(data + at + 2, 2)));
        look.colours = int(number(data + at + 4, 2));
        look.length = qsizetype(number(data + at + 6, 4));
        at += prepared::LookHeaderBytes;
        qsizetype palette = qsizetype(look.colours) * prepared::BytesPerColour;
        if (look.size.isEmpty() || look.colours > prepared::MostColours || end - at < palette) return;
        look.palette = data + at;
        at += palette;
        if (end - at < look.length) return;
        look.packed = data + at;
        at += look.length;
        looks.push_back(look);
    }
    if (at == end) looks_ = std::move(looks);
}

QSize PreparedPicture::size() const { return valid() ? looks_.front().size : QSize(); }

QImage PreparedPicture::at(QSize size) const {
    for (const Look& look : looks_)
        if (look.size == size) return look.colours ? withPalette(look) : premultiplied(look);
    return QImage();
}

// Rows of four-byte pixels have no gaps between them, and the rows of indices are padded as the
// build padded them: the pixels unpack in one go, straight into the image.
QImage PreparedPicture::unpackedInto(QImage image, const Look& look) {
    if (image.isNull()) return image;
    size_t wanted = size_t(image.sizeInBytes());
    size_t unpacked = ZSTD_decompress(image.bits(), wanted, look.packed, size_t(look.length));
    return unpacked == wanted ? image : QImage();
}

QImage PreparedPicture::premultiplied(const Look& look) {
    return unpackedInto(QImage(look.size, QImage::Format_ARGB32_Premultiplied), look);
}

QImage PreparedPicture::withPalette(const Look& look) {
    QImage image(look.size, QImage::Format_Indexed8);
    if (image.isNull() || image.bytesPerLine() != prepared::indexRowBytes(look.size.width())) return QImage();
    // Every byte names a colour: past the picture's own, transparent ones.
    QList<QRgb> palette(prepared::MostColours, 0);
    for (int i = 0; i < look.colours; ++i)
        palette[i] = number(look.palette + std::ptrdiff_t(i) * prepared::BytesPerColour, 4);
    image.setColorTable(palette);
    return unpackedInto(std::move(image), look);
}

}  // namespace yolkanto
