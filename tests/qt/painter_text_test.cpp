// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts fit the elements they are written in, in the fonts the window draws them with.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "qt/element_looks.h"
#include "qt/fonts.h"
#include "qt/wrapped_text.h"
#include "support/painted_game.h"

namespace yolkanto::testing {
namespace {

// How far down the label's caption puts ink, in pixels, laid out as the painter lays it out: a
// line's empty space under the letters may be cut off by the label's bottom edge, its letters not.
int inkDepth(const Label& label) {
    QSize laidOut = looks::captionSize(label);
    QImage image(pixelsOf(label).width(), laidOut.height(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    drawWrapped(p, image.rect(), QString::fromStdString(label.Caption.get()), qtFont(label.font),
                Qt::AlignTop | (label.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    p.end();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return y + 1;
    return 0;
}

// Every caption of the window as it opens fits its element in the font the painter draws it
// with: a label's words wrap inside its rectangle, a frame's, an option's and a button's stand
// on one line beside the frame's edge, the option's mark or the button's margins.
TEST(PainterText, EveryCaptionFitsItsElement) {
    PaintedGame game;
    QStyle& style = *QApplication::style();
    for (auto e : game.f().elements()) {
        auto caption = propertyText(*e, PropertyName::Caption);
        // The window's title is the desktop's to draw; the scratch label is never shown.
        if (e->kind() == Kind::Window || e == &game.f().drawnDigit || !caption || caption->empty()) continue;
        QSize room = pixelsOf(*e).size();
        QString text = QString::fromStdString(*caption);
        auto oneLine = [&](const Font& font, int besides) {
            EXPECT_LE(QFontMetrics(qtFont(font)).horizontalAdvance(text) + besides, room.width())
                << e->name() << " cannot show \"" << *caption << "\" on one line";
        };
        switch (e->kind()) {
        case Kind::Label: {
            auto& label = static_cast<Label&>(*e);
            EXPECT_LE(looks::captionSize(label).width(), room.width())
                << e->name() << " is too narrow for \"" << *caption << "\"";
            EXPECT_LE(inkDepth(label), room.height())
                << e->name() << " is too low for \"" << *caption << "\"";
            break;
        }
        case Kind::Frame: oneLine(Font{}, 8 + 4); break;  // in the window's font, 8 pixels in
        case Kind::Option:
            oneLine(static_cast<OptionButton&>(*e).font,
                    style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 5);
            break;
        case Kind::Command:
            oneLine(static_cast<CommandButton&>(*e).font, 2 * style.pixelMetric(QStyle::PM_ButtonMargin));
            break;
        default: ADD_FAILURE() << e->name() << " has a caption the painter does not draw";
        }
    }
}

// The rows of `area` in which anything but the colour of its top left pixel is drawn.
std::vector<int> inkedRows(const QImage& image, const QRect& area) {
    QRgb background = image.pixel(area.topLeft());
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(PainterTextBox, TheTextBoxShowsOneLineHoweverManyWordsItHolds) {
    PaintedGame oneWord, manyWords;
    oneWord.type("xx");
    manyWords.type("xx xx xx xx xx xx xx xx xx xx xx xx");
    QRect inside = pixelsOf(oneWord.f().passwordBox).adjusted(3, 3, -3, -3);
    auto rows = inkedRows(oneWord.render(), inside);
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(inkedRows(manyWords.render(), inside), rows);
}

}  // namespace
}  // namespace yolkanto::testing
