// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look for low vision: the theme's colours, moved apart only where they would
// not read.
#include "qt/high_contrast.h"

#include <algorithm>
#include <cmath>

namespace yolkanto::contrast {

namespace {

bool drawingHigh = false;

// Aimed this far above what is asked: the cores of the smoothed strokes of 8-point letters come
// out paler than the ink itself, by up to a tenth of the contrast on an ordinary screen.
constexpr double Spare = 1.2;

double luminance(const QColor& colour) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// `from` a part `t` of the way to `to`, channel by channel.
QColor mix(const QColor& from, const QColor& to, double t) {
    auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// `colour` moved toward `extreme` (white or black) just far enough to read at `target` against
// `other`, which lies on the far side. Luminance changes monotonically along the way.
QColor movedToward(const QColor& colour, const QColor& extreme, const QColor& other, double target) {
    bool lighter = luminance(extreme) > luminance(other);
    auto reads = [&](const QColor& c) {
        return (lighter ? luminance(c) > luminance(other) : luminance(c) < luminance(other)) &&
               ratio(c, other) >= target;
    };
    if (reads(colour)) return colour;
    double low = 0, high = 1;
    for (int step = 0; step < 12; ++step) {
        double middle = (low + high) / 2;
        (reads(mix(colour, extreme, middle)) ? high : low) = middle;
    }
    return mix(colour, extreme, high);
}

}  // namespace

double ratio(const QColor& a, const QColor& b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isHigh() { return drawingHigh; }
void setHigh(bool on) { drawingHigh = on; }

Colours legible(const QColor& ink, const QColor& back, double wanted) {
    double target = wanted * Spare;
    if (ratio(ink, back) >= target) return {ink, back};
    const QColor white(Qt::white), black(Qt::black);
    bool lighter = luminance(ink) >= luminance(back);
    const QColor& near = lighter ? white : black;
    const QColor& far = lighter ? black : white;
    if (ratio(near, back) >= target) return {movedToward(ink, near, back, target), back};
    if (ratio(far, back) >= target) return {movedToward(ink, far, back, target), back};
    return {near, movedToward(back, far, near, target)};
}

Colours drawn(const QColor& ink, const QColor& back, double wanted) {
    return drawingHigh ? legible(ink, back, wanted) : Colours{ink, back};
}

}  // namespace yolkanto::contrast
