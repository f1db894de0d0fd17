// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that the layout overlaps with their neighbours leave the overlapped part empty: the
// credit line, the prize table's border and the emblem's lettering are seen whole.
#include <gtest/gtest.h>

#include <initializer_list>

#include "qt/qt_pictures.h"
#include "support/painted_game.h"

namespace yolkanto::testing {
namespace {

TEST(PainterOverlaps, APictureDrawsNothingWhereItsNeighbourLies) {
    PaintedGame game;
    auto& f = game.f();
    // (what must be seen whole, the picture, the neighbour's pixels, what else is taken away to
    // see the picture there)
    struct Case {
        const char* what;
        Image& picture;
        QRect region;
        std::initializer_list<Element*> aside;
    };
    QRect tableBorder = paintedRect(f.prizeTable) & paintedRect(f.logoPicture);
    for (const Case& c : {
             Case{"the credit line under the maker's logo", f.logoPicture, paintedRect(f.credits), {}},
             Case{"the prize table's border beside the maker's logo", f.logoPicture, tableBorder, {}},
             Case{"the emblem above the advertising text",
                  f.sidePicture,
                  paintedRect(f.advertColumn),
                  {&f.advertColumn}},
             Case{"the emblem under the separator line",
                  f.sidePicture,
                  paintedRect(*f.find("Line23")),
                  {f.find("Line23")}},
         }) {
        ASSERT_FALSE(c.region.isEmpty()) << c.what;
        for (Element* e : c.aside) e->Visible = false;
        QImage with = game.render().copy(c.region);
        c.picture.Visible = false;
        QImage without = game.render().copy(c.region);
        c.picture.Visible = true;
        for (Element* e : c.aside) e->Visible = true;
        EXPECT_EQ(with, without) << c.what;
    }
}

TEST(PainterOverlaps, TheTitleLogoDrawsNothingAboveTheWindowsTopEdge) {
    PaintedGame game;
    const Image& logo = game.f().titlePicture;
    QRect shown = pixelsOf(logo);
    ASSERT_LT(shown.top(), 0);
    const QImage* picture = imageOf(logo.Picture);
    ASSERT_TRUE(picture);
    QImage stretched = picture->scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < -shown.top(); ++y)
        for (int x = 0; x < stretched.width(); ++x)
            ASSERT_EQ(qAlpha(stretched.pixel(x, y)), 0) << "the rainbow is cut at " << x << "," << y;
}

}  // namespace
}  // namespace yolkanto::testing
