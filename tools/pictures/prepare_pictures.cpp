// SPDX-License-Identifier: GPL-3.0-or-later
// Prepares the program's own pictures at build time in the form the window draws them: decoded,
// premultiplied and packed, and stretched as well to every size the window's layout shows them
// at, so that opening one at run time is an unpacking instead of a decoding and a scaling. The
// renderings for high-density screens are prepared the same way, each at its one size.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <zstd.h>

#include "form/layout_row.h"
#include "platform/twips.h"
#include "qt/prepared_format.h"

namespace {

using Size = std::pair<int, int>;

// Every size each built-in picture is shown stretched at when the window opens.
std::map<std::string, std::set<Size>> stretchedSizes() {
    std::map<std::string, std::set<Size>> sizes;
    for (auto& table : yolkanto::layout::tables())
        for (auto& row : table.rows)
            if (row.picture && row.stretch)
                sizes[row.picture].insert(
                    {yolkanto::toPixels(row.rect.width), yolkanto::toPixels(row.rect.height)});
    return sizes;
}

void append(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

// Pictures are mostly flat colours and see-through borders: packed tightly, they take little
// more room than the files they come from and open in a fraction of their decoding time.
constexpr int Packing = 19;

// `bytes` as one zstd frame, or nothing when they do not pack.
QByteArray packed(const void* bytes, size_t length) {
    QByteArray frame(qsizetype(ZSTD_compressBound(length)), Qt::Uninitialized);
    size_t packedLength = ZSTD_compress(frame.data(), size_t(frame.size()), bytes, length, Packing);
    return ZSTD_isError(packedLength) ? QByteArray() : frame.left(qsizetype(packedLength));
}

// The look with a palette of its colours, when it has few enough of them and Qt's 8-bit image of
// it draws exactly its pixels; else a null image.
QImage withPalette(const QImage& look) {
    QImage indexed(look.size(), QImage::Format_Indexed8);
    // The padding of its rows too, which fill() leaves alone: every build writes the same bytes.
    std::memset(indexed.bits(), 0, size_t(indexed.sizeInBytes()));
    std::map<QRgb, int> index;
    QList<QRgb> palette;
    for (int y = 0; y < look.height(); ++y) {
        auto line = reinterpret_cast<const QRgb*>(look.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < look.width(); ++x) {
            auto [at, added] = index.try_emplace(line[x], int(palette.size()));
            if (added) {
                if (palette.size() == yolkanto::prepared::MostColours) return {};
                // Qt's 8-bit images hold their colours unpremultiplied and premultiply them as
                // they draw.
                palette.append(qUnpremultiply(line[x]));
            }
            to[x] = uchar(at->second);
        }
    }
    indexed.setColorTable(palette);
    if (indexed.convertToFormat(QImage::Format_ARGB32_Premultiplied) != look) return {};
    return indexed;
}

bool appendLook(QByteArray& out, const QImage& image) {
    QImage indexed = withPalette(image);
    QList<QRgb> palette = indexed.colorTable();
    // An index row keeps its padding; four-byte rows are packed without gaps.
    const QImage& kept = indexed.isNull() ? image : indexed;
    int row = indexed.isNull() ? image.width() * yolkanto::prepared::BytesPerPixel
                               : yolkanto::prepared::indexRowBytes(image.width());
    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(kept.constScanLine(y)), row);
    QByteArray frame = packed(pixels.constData(), size_t(pixels.size()));
    if (frame.isEmpty()) return false;
    append(out, std::uint32_t(image.width()), 2);
    append(out, std::uint32_t(image.height()), 2);
    append(out, std::uint32_t(palette.size()), 2);
    append(out, std::uint32_t(frame.size()), 4);
    for (QRgb colour : palette) append(out, colour, yolkanto::prepared::BytesPerColour);
    out.append(frame);
    return true;
}

// Writes `source` prepared, as `target`: the whole picture, then each of `sizes` it differs from.
bool prepare(const QString& source, const QString& target, const std::set<Size>& sizes) {
    QImageReader reader(source);
    // Decoded as the program decodes a picture: the first frame, premultiplied; stretched as the
    // painter stretches one.
    QImage whole = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (whole.isNull()) {
        std::fprintf(stderr, "prepare-pictures: cannot read %s: %s\n", qPrintable(source),
                     qPrintable(reader.errorString()));
        return false;
    }
    std::vector<QImage> looks{whole};
    for (auto [width, height] : sizes)
        if (QSize(width, height) != whole.size())
            looks.push_back(whole.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    QByteArray out(yolkanto::prepared::Magic, sizeof yolkanto::prepared::Magic);
    append(out, std::uint32_t(looks.size()), 4);
    for (auto& look : looks)
        if (!appendLook(out, look)) {
            std::fprintf(stderr, "prepare-pictures: cannot pack %s\n", qPrintable(source));
            return false;
        }
    QFile file(target);
    if (file.open(QIODevice::WriteOnly) && file.write(out) == out.size()) return true;
    std::fprintf(stderr, "prepare-pictures: cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

// The pictures, each as FOLDER/its own name, with the sizes the layout stretches it to.
bool preparePictures(const QDir& folder, const QStringList& pictures) {
    auto sizes = stretchedSizes();
    for (const QString& source : pictures) {
        QString name = QFileInfo(source).fileName();
        if (!prepare(source, folder.filePath(name), sizes[name.toStdString()])) return false;
    }
    return true;
}

// The renderings for high-density screens: `Image10@1.5x.jpg` as FOLDER/1.5/Image10.
bool prepareRenderings(const QDir& folder, const QStringList& renderings) {
    static const QRegularExpression named(QStringLiteral("^(.+)@([0-9.]+)x\\.[a-z]+$"));
    for (const QString& source : renderings) {
        auto match = named.match(QFileInfo(source).fileName());
        if (!match.hasMatch()) {
            std::fprintf(stderr, "prepare-pictures: %s is not named NAME@SCALEx.EXT\n", qPrintable(source));
            return false;
        }
        QString density = match.captured(2), name = match.captured(1);
        if (!folder.mkpath(density) || !prepare(source, folder.filePath(density + "/" + name), {}))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList words = app.arguments().mid(1);
    bool renderings = !words.isEmpty() && words.front() == QLatin1String("--renderings");
    if (renderings) words.pop_front();
    if (words.size() < 2) {
        std::fprintf(stderr, "usage: prepare-pictures [--renderings] FOLDER PICTURE...\n");
        return 2;
    }
    QDir folder(words.takeFirst());
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    return (renderings ? prepareRenderings(folder, words) : preparePictures(folder, words)) ? 0 : 1;
}
