// Fuzz target: any bytes as the reel-style files, through reading, checking, decoding, the
// fallback and painting. The reels must end up consistent and the money untouched.
#include <QApplication>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/picture_files.h"
#include "platform/random.h"
#include "qt/painter.h"
#include "qt/qt_pictures.h"
#include "shop/handlers.h"
#include "window/game.h"

namespace {

namespace fs = std::filesystem;
using namespace yolkanto;

constexpr const char* StyleFiles[] = {
    "Ring_Ok.gif",  "Bar_Ok.gif",   "Spin_Ok.gif", "Pompel_Ok.gif",  "Lirra_Ok.gif", "Grumbo_Ok.gif",
    "Velto_Ok.gif", "Zorvo_Ok.gif", "Team_Ok.gif", "Emerald_Ok.gif", "Blur_2.gif",   "Blur_3.gif",
};

class NoBoxes : public MessageBoxes {
public:
    Answer askYesNo(const std::string&, const std::string&) override { return Answer::No; }
    void tell(const std::string&) override {}
};

std::uint64_t fixedSeed() { return 1; }

void paintOffScreen() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "reel_style_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// A program folder of our own for the whole run, removed when the process ends.
const fs::path& programFolder() {
    static struct Folder {
        fs::path path = fs::temp_directory_path() / ("yolkanto-fuzz-" + std::to_string(::getpid()));
        Folder() { fs::create_directories(path / "Data" / "Normal" / "00Path89"); }
        ~Folder() { fs::remove_all(path); }
    } folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    paintOffScreen();
    // Every file gets the same bytes: a picture that is read at all is read twelve times, and
    // one that is refused is refused at the first file.
    auto styleFolder = programFolder() / "Data" / "Normal" / "00Path89";
    for (auto file : StyleFiles)
        std::ofstream(styleFolder / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    NoBoxes boxes;
    Generator random(1);
    QtPictureDecoder decoder;
    PictureFiles files(programFolder().string(), decoder);
    std::ostringstream warnings;
    Platform platform{boxes, random, files, decoder, fixedSeed, warnings};
    Game game(platform);
    game.dispatcher.load();
    auto& f = game.form;
    LabelBar0_Click(f);
    bool consistent = f.ImageNumber1.Picture == f.Image5.Picture &&
                      f.ImageNumber3.Picture == f.Image7.Picture &&
                      f.ImageRotate31.Picture == f.ImageRotateStyle1.Picture &&
                      f.ImageRotate32.Picture == f.ImageRotateStyle2.Picture;
    bool loaded = warnings.str().empty();
    if (!consistent || f.LabelCredit.Caption != "100" ||
        loaded == (f.Image0.Picture == f.ownTraditionalPictures()[0]))
        __builtin_trap();
    if (loaded) renderForm(f);
    return 0;
}
