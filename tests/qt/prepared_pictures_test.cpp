// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures as the build prepares them: the same pixels Qt decodes from the files,
// stretched as the painter stretches them, and broken bytes read as no picture at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "form/layout_row.h"
#include "qt/painter.h"
#include "qt/prepared_pictures.h"
#include "qt/qt_pictures.h"
#include "support/qt_app.h"

namespace yolkanto::testing {
namespace {

QImage premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage decodedFromFile(const QString& name) {
    QImageReader reader(QStringLiteral(SOURCE_DIR "/assets/pictures/") + name);
    return premultiplied(reader.read());
}

// `image` drawn over a background that shows through wherever it is see-through.
QImage drawnOverBackground(const QImage& image) {
    QImage drawn(image.size(), QImage::Format_RGB32);
    drawn.fill(QColor(90, 140, 60));
    QPainter(&drawn).drawImage(0, 0, image);
    return drawn;
}

TEST(PreparedPictures, EveryBuiltInPictureHasThePixelsQtDecodesFromItsFile) {
    qtApp();
    QtPictureDecoder decoder(BUILD_DIR);
    QStringList names =
        QDir(SOURCE_DIR "/assets/pictures").entryList({"*.gif", "*.jpg", "*.bmp", "*.ico", "*.cur"});
    ASSERT_FALSE(names.isEmpty()) << "the pictures' folder";
    for (const QString& name : names) {
        auto pixels = std::dynamic_pointer_cast<const QtPixels>(decoder.decodeBuiltIn(name.toStdString()));
        ASSERT_TRUE(pixels) << name.toStdString();
        QImage expected = decodedFromFile(name);
        EXPECT_EQ(pixels->size(), expected.size()) << name.toStdString();
        const QImage* image = pixels->image();
        ASSERT_TRUE(image) << name.toStdString();
        EXPECT_EQ(premultiplied(*image), expected) << name.toStdString();
        // A GIF picture has few colours: it is kept a byte to a pixel and draws the same pixels.
        if (!name.endsWith(".gif")) continue;
        EXPECT_EQ(image->format(), QImage::Format_Indexed8) << name.toStdString();
        EXPECT_EQ(drawnOverBackground(*image), drawnOverBackground(expected)) << name.toStdString();
    }
}

// The window opens with these pictures stretched: the build has them ready at that size, with the
// very pixels that stretching the decoded file gives.
TEST(PreparedPictures, PicturesShownStretchedArePreparedAtTheirShownSize) {
    qtApp();
    QtPictureDecoder decoder(BUILD_DIR);
    int stretched = 0;
    for (auto& table : layout::tables())
        for (auto& row : table.rows) {
            if (!row.picture || !row.stretch) continue;
            QSize shown(toPixels(row.rect.width), toPixels(row.rect.height));
            QImage whole = decodedFromFile(row.picture);
            QImage expected = whole.size() == shown
                                  ? whole
                                  : whole.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            auto pixels = std::dynamic_pointer_cast<const QtPixels>(decoder.decodeBuiltIn(row.picture));
            ASSERT_TRUE(pixels) << row.name;
            const QImage* image = pixels->imageAt(shown);
            ASSERT_TRUE(image) << row.name;
            EXPECT_EQ(premultiplied(*image), expected) << row.name;
            // Asked for again, as a picture drawn again and again is, it is made ready for the
            // screen in its place, with the same pixels.
            const QImage* again = pixels->imageAt(shown);
            EXPECT_EQ(again, image) << row.name;
            EXPECT_TRUE(again->format() == QImage::Format_RGB32 ||
                        again->format() == QImage::Format_ARGB32_Premultiplied)
                << row.name;
            EXPECT_EQ(premultiplied(*again), expected) << row.name;
            stretched += whole.size() != shown;
        }
    EXPECT_GE(stretched, 2) << "the maker's logo and the background picture are shown smaller";
}

// High-density screens draw from renderings of their own, prepared by the build the same way:
// each covers its own size on the screen with the pixels Qt decodes from its file.
TEST(PreparedPictures, EveryRenderingForHighDensityScreensHasThePixelsQtDecodesFromItsFile) {
    qtApp();
    QtPictureDecoder decoder(BUILD_DIR);
    QDir pictures(SOURCE_DIR "/assets/pictures"), renderings(SOURCE_DIR "/assets/hidpi");
    static const QRegularExpression named(QStringLiteral("^(.+)@([0-9.]+)x\\.[a-z]+$"));
    int checked = 0;
    for (const QString& file : renderings.entryList({"*.png", "*.jpg"})) {
        auto match = named.match(file);
        ASSERT_TRUE(match.hasMatch()) << file.toStdString();
        QStringList picture = pictures.entryList({match.captured(1) + ".*"});
        ASSERT_EQ(picture.size(), 1) << file.toStdString();
        auto pixels =
            std::dynamic_pointer_cast<const QtPixels>(decoder.decodeBuiltIn(picture[0].toStdString()));
        ASSERT_TRUE(pixels) << file.toStdString();
        QImage expected = QImageReader(renderings.filePath(file))
                              .read()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage* image = pixels->imageFor(expected.size(), match.captured(2).toDouble());
        ASSERT_TRUE(image) << file.toStdString();
        // Opaque ones come as the window's RGB, which Qt draws fastest: the same pixels.
        EXPECT_EQ(image->convertToFormat(QImage::Format_ARGB32_Premultiplied), expected)
            << file.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 3 * 50) << "the renderings' folder";
}

// What lies in place of the renderings' file is read only if it is a regular file: a pipe without a
// writer would hold the window before its first frame. Without the renderings a picture is its
// own pixels stretched, and the player is told once.
TEST(PreparedPictures, RenderingsThatCannotBeReadGiveTheStretchedPicturesAndOneWarning) {
    qtApp();
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* says;
    } cases[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "is not a regular file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "is not a regular file"},
        {"a damaged file", [](const std::string& path) { std::ofstream(path) << "no resource file at all"; },
         "is damaged"},
    };
    for (auto& c : cases) {
        auto folder =
            std::filesystem::path(::testing::TempDir()) /
            ("yolkanto-renderings-" + std::to_string(::getpid()) + "-" + std::to_string(&c - cases));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        auto renderings = (folder / "hidpi.rcc").string();
        c.make(renderings);
        QtPictureDecoder decoder(QString::fromStdString(folder.string()));
        auto pixels = std::dynamic_pointer_cast<const QtPixels>(decoder.decodeBuiltIn("Image1.gif"));
        ASSERT_TRUE(pixels) << c.what;
        ::testing::internal::CaptureStderr();
        const QImage* first = pixels->imageFor({110, 218}, 1.5);
        const QImage* second = pixels->imageFor({146, 290}, 2);
        auto said = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(first && second) << c.what;
        EXPECT_EQ(*first, premultiplied(decodedFromFile("Image1.gif"))
                              .scaled(110, 218, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            << c.what;
        EXPECT_EQ(said, "yolkanto: " + renderings + " " + c.says +
                            "; the pictures are drawn at 100 % and stretched\n")
            << c.what;
        std::filesystem::remove_all(folder);
    }
}

TEST(PreparedPictures, ElementsStartingWithTheSamePictureShareItsPixels) {
    qtApp();
    QtPictureDecoder decoder(BUILD_DIR);
    auto first = decoder.decodeBuiltIn("Image14.jpg");
    EXPECT_EQ(first, decoder.decodeBuiltIn("Image14.jpg"));
    EXPECT_NE(first, decoder.decodeBuiltIn("Image1.gif"));
    EXPECT_EQ(decoder.decodeBuiltIn("NoSuchPicture.gif"), nullptr);
}

const QByteArray Red("\x11\x22\x33\xFF", 4);  // opaque, red 0x33

// A picture of one look of 1 by 1 pixels, packed from `pixel` (which may be too short or too
// long) after a palette of `colours` (four bytes each) that says it has `count` of them, followed
// by whatever `tail` adds.
QByteArray onePixel(const QByteArray& pixel, const QByteArray& tail = {}, const QByteArray& colours = {},
                    int count = -1) {
    if (count < 0) count = int(colours.size() / 4);
    QByteArray packed(qsizetype(ZSTD_compressBound(size_t(pixel.size()))), '\0');
    packed.truncate(qsizetype(
        ZSTD_compress(packed.data(), size_t(packed.size()), pixel.data(), size_t(pixel.size()), 1)));
    QByteArray bytes("YKPX\x01\x00\x00\x00\x01\x00\x01\x00", 12);
    bytes += char(count & 0xFF);
    bytes += char(count >> 8);
    for (int i = 0; i < 4; ++i) bytes += char((packed.size() >> (8 * i)) & 0xFF);
    return bytes + colours + packed + tail;
}

// The index of a 1 by 1 picture of few colours: one byte, padded to a row of four.
QByteArray indexRow(char colour) { return QByteArray(1, colour) + QByteArray(3, '\0'); }

TEST(PreparedPictures, BrokenBytesAreNoPictureAndPixelsThatDoNotUnpackAreNone) {
    QByteArray whole = onePixel(Red);  // a prepared picture reads its bytes where they lie
    PreparedPicture good(whole);
    ASSERT_TRUE(good.valid());
    EXPECT_EQ(good.size(), QSize(1, 1));
    EXPECT_EQ(good.at({1, 1}).pixel(0, 0), 0xFF332211u);
    EXPECT_TRUE(good.at({2, 2}).isNull()) << "a size that was not prepared";

    // A palette of one colour, and a byte that names a colour past it: see-through.
    for (auto [pixel, colour] : {std::pair{indexRow(0), 0xFF332211u}, std::pair{indexRow('\x07'), 0u}}) {
        QByteArray palette = onePixel(pixel, {}, Red);
        PreparedPicture few(palette);
        ASSERT_TRUE(few.valid());
        QImage image = few.at({1, 1});
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_EQ(premultiplied(image).pixel(0, 0), colour);
    }

    QByteArray noPixels = whole;
    noPixels[8] = 0;
    QByteArray twoLooks = whole;
    twoLooks[4] = 2;
    for (auto [bytes, what] :
         {std::pair{QByteArray(), "nothing"}, std::pair{QByteArray("GIF89a"), "another format"},
          std::pair{whole.left(10), "a cut header"}, std::pair{whole.chopped(1), "cut pixels"},
          std::pair{onePixel(Red, "more"), "bytes after the last look"},
          std::pair{noPixels, "a look without pixels"}, std::pair{twoLooks, "fewer looks than it says"},
          std::pair{onePixel(indexRow(0), {}, Red, 2), "fewer colours than it says"},
          std::pair{onePixel(indexRow(0), {}, QByteArray(qsizetype(257) * 4, '\x11')),
                    "more colours than a byte names"}}) {
        PreparedPicture broken(bytes);
        EXPECT_FALSE(broken.valid()) << what;
        EXPECT_TRUE(broken.size().isEmpty()) << what;
        EXPECT_TRUE(broken.at({1, 1}).isNull()) << what;
    }
    // Whole in their frame, but not the pixels of the size the look claims.
    struct Case {
        QByteArray pixel, colours;
        const char* what;
    };
    for (const Case& c :
         {Case{QByteArray("\x11\x22", 2), {}, "too few"}, Case{QByteArray(8, '\x11'), {}, "too many"},
          Case{{}, {}, "none"}, Case{QByteArray(1, '\0'), Red, "an index without its row's padding"}}) {
        QByteArray picture = onePixel(c.pixel, {}, c.colours);
        PreparedPicture prepared(picture);
        EXPECT_TRUE(prepared.valid()) << c.what;
        EXPECT_TRUE(prepared.at({1, 1}).isNull()) << c.what;
    }
}

}  // namespace
}  // namespace yolkanto::testing
