// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game with the program's own pictures and fonts, on the virtual clock, drawn by the
// window's painter.
#pragma once

#include <QColor>
#include <QImage>

#include <initializer_list>
#include <sstream>

#include "host/headless_game.h"
#include "qt/painter.h"
#include "qt/qt_pictures.h"
#include "support/qt_app.h"
#include "support/test_game.h"

namespace yolkanto::testing {

class PaintedGame {
public:
    PaintedGame()
        : host_(boxes, decoder_, warnings_,
                {.programFolder = BUILD_DIR, .clockSeed = [] { return std::uint64_t(7); }}) {}

    Form1& f() { return host_.form(); }
    void draw(std::initializer_list<int> digits) {
        for (int d : digits) host_.queueDigit(d);
    }
    void wait(std::int64_t ms) { host_.wait(ms); }
    // A player's click at the centre of the element, through the hit test.
    void click(const Element& e) { host_.click(e); }
    void type(const std::string& text) { host_.type(text); }

    QImage render() const { return renderForm(host_.form()); }

    RecordingBoxes boxes;

private:
    QApplication& app_ = qtApp();
    QtPictureDecoder decoder_{BUILD_DIR};
    std::ostringstream warnings_;
    HeadlessGame host_;
};

// The element's rectangle in client pixels.
inline QRect pixelsOf(const Element& e) { return toPixels(e.windowRect()); }

}  // namespace yolkanto::testing
