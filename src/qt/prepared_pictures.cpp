// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures as the build prepared them: decoded, premultiplied and packed, and
// stretched to the sizes the window shows them at, so that opening one is a quick unpacking.
#include "qt/prepared_pictures.h"

#include <zstd.h>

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
        look.length = qsizetype(number(data + at + 4, 4));
        at += prepared::LookHeaderBytes;
        if (look.size.isEmpty() || end - at < look.length) return;
        look.packed = data + at;
        at += look.length;
        looks.push_back(look);
    }
    if (at == end) looks_ = std::move(looks);
}

QSize PreparedPicture::size() const { return valid() ? looks_.front().size : QSize(); }

QImage PreparedPicture::at(QSize size) const {
    for (const Look& look : looks_) {
        if (look.size != size) continue;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return image;
        // Rows of four-byte pixels have no gaps between them, so the pixels unpack in one go.
        size_t wanted = size_t(image.sizeInBytes());
        size_t unpacked = ZSTD_decompress(image.bits(), wanted, look.packed, size_t(look.length));
        return unpacked == wanted ? image : QImage();
    }
    return QImage();
}

}  // namespace yolkanto
