// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the real window look for on the screen, the program's own pictures, and the
// new game they start when they need the credit back.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <stdexcept>
#include <string>

#include "support/qt_app.h"
#include "x_display.h"

namespace yolkanto::testing {

// One of the pictures the program carries, as its file holds it.
inline QImage picture(const char* file) {
    qtApp();
    return QImage(QString(SOURCE_DIR "/assets/pictures/") + file).convertToFormat(QImage::Format_ARGB32);
}

// Whether the screen shows `picture` with its top-left corner at `at`: nearly all its opaque
// pixels are on the screen exactly, the few others covered by lines or the title logo.
inline bool shows(const QImage& screen, const QImage& picture, QPoint at) {
    if (screen.isNull() || picture.isNull()) return false;
    int opaque = 0, same = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            QRgb p = picture.pixel(x, y);
            if (qAlpha(p) != 255) continue;
            ++opaque;
            QPoint s = at + QPoint(x, y);
            same += screen.rect().contains(s) && (screen.pixel(s) & 0xFFFFFF) == (p & 0xFFFFFF);
        }
    return opaque > 0 && same >= opaque * 9 / 10;
}

// Top-left corners of the buttons, where their pictures lie.
constexpr QPoint SpinButton{0, 496}, NewGameButton{168, 496}, GambleButton{16, 448};
const QRect CreditLabel{16, 320, 273, 17};

// The end of a spin as the screen shows it: the gamble panel open, which keeps the spin button
// unavailable, or the spin button at rest. A win gives the button its resting look for the one
// millisecond between the last reel's stop and the judgement, so the rest counts once a later
// change of the window still shows it; the advertising strip blinks every half second.
class SpinEnd {
public:
    bool seenIn(const QImage& shot) {
        static const QImage resting = picture("ImageC10.gif"), gamble = picture("ImageC70.gif");
        won_ = shows(shot, gamble, GambleButton);
        restingShots_ = shows(shot, resting, SpinButton) ? restingShots_ + 1 : 0;
        return won_ || restingShots_ >= 2;
    }
    bool won() const { return won_; }

private:
    bool won_ = false;
    int restingShots_ = 0;
};

// Answers Yes to the new-game question with Enter. Qt gives the box the keyboard a moment after
// it shows it, and an Enter that came sooner would go to the game's window, which the box blocks;
// the keyboard goes back to the game's window afterwards, as a window manager gives it back.
inline void answerYes(const RunningGame& game) {
    std::string box;
    if (!pollUntil([&] { return !(box = game.windowTitled("Новая игра?")).empty(); }, Patience))
        throw std::runtime_error("the new-game question never came");
    if (!pollUntil([&] { return game.hasKeyboard(box); }, Patience))
        throw std::runtime_error("the new-game question never took the keyboard");
    game.keys("Return");
    if (!pollUntil([&] { return game.windowTitled("Новая игра?").empty(); }, Patience))
        throw std::runtime_error("Enter left the new-game question open");
    game.focus(game.window());
}

// Waits until a new game has begun, after the confirmed button was pressed once more: the credit
// shows what it showed in `start`, and the new-game button has its resting look again. The count
// that a new game starts keeps the spin button from taking a click for its first tenth of a second
// while the button looks available; the new-game button comes to rest in that same moment.
inline bool newGameBegun(ScreenWatch& screen, const QImage& start) {
    static const QImage atRest = picture("ImageNG0.gif");
    return screen.waitFor([&](const QImage& shot) {
        return shot.copy(CreditLabel) == start.copy(CreditLabel) && shows(shot, atRest, NewGameButton);
    });
}

}  // namespace yolkanto::testing
