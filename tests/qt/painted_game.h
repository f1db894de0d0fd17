// A whole game with the program's own pictures and fonts, on the virtual clock, drawn by the
// window's painter.
#pragma once

#include <QColor>
#include <QImage>

#include <initializer_list>
#include <sstream>

#include "platform/picture_files.h"
#include "platform/random.h"
#include "qt/painter.h"
#include "qt/qt_pictures.h"
#include "qt_app.h"
#include "support/test_game.h"
#include "machine/game.h"

namespace yolkanto::testing {

class PaintedGame {
public:
    PaintedGame()
        : files_(BUILD_DIR, decoder_),
          platform_{boxes, random_, files_, decoder_, [] { return std::uint64_t(7); }, warnings_},
          game_(platform_) {
        game_.dispatcher.load();
    }

    Form1& f() { return game_.form; }
    void draw(std::initializer_list<int> digits) {
        for (int d : digits) random_.queueDigit(d);
    }
    void wait(std::int64_t ms) { game_.dispatcher.advanceTo(game_.dispatcher.now() + ms); }
    // A player's click at the centre of the element, through the hit test.
    void click(const Element& e) {
        Rect r = e.windowRect();
        game_.dispatcher.clickAt(r.left + r.width / 2, r.top + r.height / 2);
    }
    void type(const std::string& text) { game_.dispatcher.type(game_.form.TextPassword, text); }

    QImage render() const { return renderForm(game_.form); }

    RecordingBoxes boxes;

private:
    QApplication& app_ = qtApp();
    QtPictureDecoder decoder_;
    PictureFiles files_;
    Generator generator_{12345};
    ScriptedRandom random_{generator_};
    std::ostringstream warnings_;
    Platform platform_;
    Game game_;
};

// The element's rectangle in client pixels.
inline QRect pixelsOf(const Element& e) {
    Rect r = e.windowRect();
    return QRect(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
}

}  // namespace yolkanto::testing
