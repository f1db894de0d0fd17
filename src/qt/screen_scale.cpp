// SPDX-License-Identifier: GPL-3.0-or-later
// The scales the window is drawn at: device pixels to one of the game's pixels, as the desktop,
// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS ask for them.
#include "qt/screen_scale.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace yolkanto {

namespace {

constexpr const char* ScaleFactor = "QT_SCALE_FACTOR";

// A number as the message shows it: the value read, never the text of the variable itself, with
// as many digits as tell it apart from every other (4.0000001 is not 4).
std::string shown(qreal scale) {
    return QString::number(scale, 'g', QLocale::FloatingPointShortest).toStdString();
}

void say(const std::string& line) { std::fputs(("yolkanto: " + line + "\n").c_str(), stderr); }

}  // namespace

std::optional<std::string> scaleProblem(qreal scale) {
    // Written so that a scale that is not a number fails too.
    if (scale >= SmallestScale && scale <= LargestScale) return std::nullopt;
    return "the game draws at scales from " + shown(SmallestScale) + " to " + shown(LargestScale) +
           ", not at " + shown(scale);
}

qreal takeScaleBelowOne() {
    if (!qEnvironmentVariableIsSet(ScaleFactor)) return 1;
    // Read as Qt reads it; what Qt cannot read as a number it leaves alone, and so does the game.
    bool number = false;
    qreal factor = qEnvironmentVariable(ScaleFactor).toDouble(&number);
    if (!number) return 1;
    if (auto problem = scaleProblem(factor)) {
        say(std::string("cannot draw the window as ") + ScaleFactor + " asks: " + *problem);
        std::exit(1);
    }
    if (factor >= 1) return 1;
    qunsetenv(ScaleFactor);
    return factor;
}

bool screenScaleWithinReach() {
    // The window may be moved to any of the screens.
    for (QScreen* screen : QGuiApplication::screens()) {
        qreal scale = screen->devicePixelRatio();
        std::optional<std::string> problem = scaleProblem(scale);
        if (!problem && scale < 1)
            problem = "Qt draws windows at scales from 1 up, not at " + shown(scale) +
                      "; QT_SCALE_FACTOR below 1 draws the game smaller";
        if (problem) {
            say("cannot draw the window at the screen's scale: " + *problem);
            return false;
        }
    }
    return true;
}

qreal screenScale() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

}  // namespace yolkanto
