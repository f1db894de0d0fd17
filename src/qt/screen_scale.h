// SPDX-License-Identifier: GPL-3.0-or-later
// The scales the window is drawn at: device pixels to one of the game's pixels, as the desktop,
// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS ask for them.
#pragma once

#include <QtGlobal>

#include <optional>
#include <string>

namespace yolkanto {

// From a quarter, where the bet arrows, the smallest things to click, are still four pixels
// square, to four times, the largest scale a desktop offers (400 %): the window is then 2720 by
// 2200 pixels, whole on an 8K screen. Its pictures take memory by the square of the scale: at
// forty times they would ask for gigabytes.
inline constexpr qreal SmallestScale = 0.25;
inline constexpr qreal LargestScale = 4;

// Why nothing can be drawn at `scale`, or nothing when it can.
std::optional<std::string> scaleProblem(qreal scale);

// Call before the application object is made. Qt's widgets draw no smaller than one device pixel
// to a window pixel, so a QT_SCALE_FACTOR below 1 is taken away from Qt and returned: the game's
// window draws itself at that scale, while message boxes and menus keep the screen's. Returns 1
// for any other factor. A factor the game cannot draw at ends the program with one line and
// status 1.
qreal takeScaleBelowOne();

// Call once the application object is made. A screen scale beyond the largest, or one below 1
// (QT_SCREEN_SCALE_FACTORS can ask for it; Qt's widgets cannot draw it), is said in one line, and
// the answer is false: the program ends with status 1.
bool screenScaleWithinReach();

// The scale of the screen the window opens on, as a screenshot takes it.
qreal screenScale();

}  // namespace yolkanto
