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
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <zstd.h>

#include "form/layout_row.h"
#include "qt/prepared_format.h"

namespace {

using Size = std::pair<int, int>;

// Pixels as the painter counts them: twips to the nearest pixel.
int pixels(int twips) { return int(std::lround(double(twips) / yolkanto::TwipsPerPixel)); }

// Every size each built-in picture is shown stretched at when the window opens.
std::map<std::string, std::set<Size>> stretchedSizes() {
    std::map<std::string, std::set<Size>> sizes;
    for (auto& table : yolkanto::layout::tables())
        for (auto& row : table.rows)
            if (row.picture && row.stretch)
                sizes[row.picture].insert({pixels(row.rect.width), pixels(row.rect.height)});
    return sizes;
}

void append(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

// Pictures are mostly flat colours and see-through borders: packed tightly, they take little
// more room than the files they come from and open in a fraction of their decoding time.
constexpr int Packing = 19;

bool appendLook(QByteArray& out, const QImage& image) {
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        auto line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        pixels.insert(pixels.end(), line, line + image.width());
    }
    size_t bytes = pixels.size() * sizeof(QRgb);
    QByteArray packed(qsizetype(ZSTD_compressBound(bytes)), Qt::Uninitialized);
    size_t length = ZSTD_compress(packed.data(), size_t(packed.size()), pixels.data(), bytes, Packing);
    if (ZSTD_isError(length)) return false;
    append(out, std::uint32_t(image.width()), 2);
    append(out, std::uint32_t(image.height()), 2);
    append(out, std::uint32_t(length), 4);
    out.append(packed.left(qsizetype(length)));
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
