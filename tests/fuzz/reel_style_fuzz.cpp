// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the reel-style files, through reading, checking, decoding, the
// fallback and drawing. The reels must end up consistent and the money untouched.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QRect>

#include "host/headless_game.h"
#include "offscreen_app.h"
#include "platform/picture_files.h"
#include "qt/painter.h"
#include "qt/qt_pictures.h"
#include "shop/handlers.h"
#include "shop/traditional_style.h"

namespace {

namespace fs = std::filesystem;
using namespace yolkanto;

class NoBoxes : public MessageBoxes {
public:
    Answer askYesNo(const std::string&, const std::string&) override { return Answer::No; }
    void tell(const std::string&) override {}
};

std::uint64_t fixedSeed() { return 1; }

// A program folder of our own for the whole run, removed when the process ends.
const fs::path& programFolder() {
    static struct Folder {
        fs::path path = fs::temp_directory_path() / ("yolkanto-fuzz-" + std::to_string(::getpid()));
        Folder() { fs::create_directories(path / "Data" / "Normal" / "00Path89"); }
        ~Folder() { fs::remove_all(path); }
    } folder;
    return folder.path;
}

// The bytes of a GIF with every colour of its tables made white and none see-through, and the
// place of its first picture. Qt leaves a pixel that the data never draws opaque black, so a
// black pixel in that place is one the picture lacks.
struct WhiteGif {
    QByteArray bytes;
    QRect picture;
    bool coloured = false;  // whether it has a colour table at all: without one Qt draws black
};

WhiteGif whitened(const std::uint8_t* data, std::size_t size) {
    WhiteGif gif{QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), {}};
    auto at = [&](std::size_t i) {
        return i < size ? std::uint8_t(gif.bytes[qsizetype(i)]) : std::uint8_t(0);
    };
    auto word = [&](std::size_t i) { return at(i) | at(i + 1) << 8; };
    // Whitens the colour table that `flags` announces at `pos`, and gives the position after it.
    auto whiten = [&](std::uint8_t flags, std::size_t pos) {
        if (!(flags & 0x80)) return pos;
        gif.coloured = true;
        std::size_t end = pos + (3u << ((flags & 7) + 1));
        for (std::size_t i = pos; i < end && i < size; ++i) gif.bytes[qsizetype(i)] = char(0xFF);
        return end;
    };
    std::size_t pos = whiten(at(10), 13);
    while (pos < size) {
        if (at(pos) == 0x2C) {
            gif.picture = QRect(word(pos + 1), word(pos + 3), word(pos + 5), word(pos + 7));
            whiten(at(pos + 9), pos + 10);
            break;
        }
        // A graphic control extension's flags: the lowest says that a colour is see-through.
        if (at(pos + 1) == 0xF9 && pos + 3 < size) gif.bytes[qsizetype(pos) + 3] = char(at(pos + 3) & ~1);
        for (pos += 2; pos < size && at(pos) != 0;) pos += at(pos) + 1u;
        ++pos;
    }
    return gif;
}

// Whether Qt draws every pixel of the picture of a GIF the check let through.
bool decodesWhole(const std::uint8_t* data, std::size_t size) {
    auto gif = whitened(data, size);
    QImage image = QImage::fromData(gif.bytes, "GIF").convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return false;
    if (!gif.coloured) return true;
    QRect drawn = gif.picture.intersected(image.rect());
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

QSize pixelSize(const Element& e) {
    Rect r = e.windowRect();
    return QSize(toPixels(r.width), toPixels(r.height));
}

// One game for the whole run, as the window keeps one: choosing the style again and again is
// what the player does, and it spares building the window's elements for every input.
struct GameOverTheFiles {
    NoBoxes boxes;
    QtPictureDecoder decoder;
    std::ostringstream warnings;
    HeadlessGame host{
        boxes, decoder, warnings, {.programFolder = programFolder().string(), .clockSeed = fixedSeed}};
};

GameOverTheFiles& gameOverTheFiles() {
    static GameOverTheFiles game;
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    yolkanto::fuzzing::paintOffScreen();
    // Every file gets the same bytes: a picture that is read at all is read twelve times, and
    // one that is refused is refused at the first file.
    for (auto file : TraditionalStyleFiles)
        std::ofstream(programFolder().string() + TraditionalStyleFolder + file.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    auto& game = gameOverTheFiles();
    auto& f = game.host.form();
    game.warnings.str("");
    traditionalStyleChosen(f);
    bool consistent =
        f.reel1Result.Picture == f.symbols[5].Picture && f.reel3Result.Picture == f.symbols[7].Picture &&
        f.reel3FrameA.Picture == f.styleFrameA.Picture && f.reel3FrameB.Picture == f.styleFrameB.Picture;
    bool loaded = game.warnings.str().empty();
    if (!consistent || f.moneyLabel.Caption != "100" ||
        loaded == (f.symbols[0].Picture == f.ownTraditionalPictures()[0]))
        __builtin_trap();
    if (!loaded) return 0;
    // Whatever the checks let through decodes within the size they allow, wherever the file
    // places its picture and however large it says its screen is.
    if (!decodesWhole(data, size)) __builtin_trap();
    auto decoded = sizeOf(f.symbols[0].Picture);
    if (decoded.width() > LargestPictureWidth || decoded.height() > LargestPictureHeight) __builtin_trap();
    // Drawn as a reel draws it: stretched to the reel's size. A whole window per input would
    // cost ten times the rest.
    if (imageOf(f.reel1Result.Picture)->scaled(pixelSize(f.reel1Result)).isNull()) __builtin_trap();
    return 0;
}
