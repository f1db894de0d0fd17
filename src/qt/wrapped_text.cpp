// SPDX-License-Identifier: GPL-3.0-or-later
// Captions broken into lines as the window shows them: at word boundaries inside the width, one
// font height apart, the way the desktop lays out the text of a label.
#include "qt/wrapped_text.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace yolkanto {

namespace {

struct Laid {
    QTextLayout layout;
    QSize size;
};

// Laying out a long help text costs more than drawing it, and the same captions are drawn over
// and over. Amounts come and go, so the layouts live in two generations: when the newer one is
// full, the older one is dropped, and whatever was drawn since then (the help texts, the two
// looks of the blinking strip) stays laid out.
const Laid& laidOut(const QString& text, const QFont& font, int width, Qt::Alignment horizontal) {
    // The face, size and weight tell the game's fonts apart; a font's full key is costly to build.
    using Key = std::tuple<QString, QString, int, bool, int, int>;
    using Layouts = std::map<Key, std::unique_ptr<Laid>>;
    // Never destroyed: at exit Qt's own statics are gone before ours, and a layout whose face was
    // read from a font file would release it into Qt's freed font data.
    static Layouts& newer = *new Layouts;
    static Layouts& older = *new Layouts;
    Key key{text, font.family(), font.pixelSize(), font.bold(), width, int(horizontal)};
    if (auto found = newer.find(key); found != newer.end()) return *found->second;
    if (newer.size() >= 128) older = std::exchange(newer, {});
    if (auto found = older.find(key); found != older.end()) {
        auto& kept = newer[key] = std::move(found->second);
        older.erase(found);
        return *kept;
    }

    auto laid = std::make_unique<Laid>();
    laid->layout.setCacheEnabled(true);  // keep the shaped glyphs for the next drawing
    laid->layout.setText(text);
    laid->layout.setFont(font);
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WordWrap);
    laid->layout.setTextOption(option);
    // Lines one whole font height apart, as on the desktop: rounding each line's fractional
    // height up would add a pixel a line and push the last lines of a help text out of sight.
    int lineHeight = QFontMetrics(font).height();
    int y = 0, widest = 0;
    laid->layout.beginLayout();
    for (QTextLine line = laid->layout.createLine(); line.isValid(); line = laid->layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += lineHeight;
        widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
    }
    laid->layout.endLayout();
    laid->size = QSize(widest, y);
    return *(newer[key] = std::move(laid));
}

}  // namespace

QSize wrappedSize(const QString& text, const QFont& font, int width) {
    return laidOut(text, font, width, Qt::AlignLeft).size;
}

void drawWrapped(QPainter& p, const QRect& r, const QString& text, const QFont& font,
                 Qt::Alignment alignment) {
    const Laid& laid = laidOut(text, font, r.width(), alignment & Qt::AlignHorizontal_Mask);
    int top = r.top();
    if (alignment & Qt::AlignVCenter) top += (r.height() - laid.size.height()) / 2;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    laid.layout.draw(&p, QPointF(r.left(), top));
    p.restore();
}

}  // namespace yolkanto
