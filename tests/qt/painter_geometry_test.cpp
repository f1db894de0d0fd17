// SPDX-License-Identifier: GPL-3.0-or-later
// Where the painter puts things: twips rounded to the nearest pixel, and straight lines filled,
// not stroked, covering exactly the pixels that a pen of their width covers on an ordinary screen.
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/model.h"
#include "qt/element_looks.h"
#include "qt/painter.h"
#include "qt/system_colours.h"
#include "support/qt_app.h"

namespace yolkanto::testing {
namespace {

TEST(PainterGeometry, TwipsGoToTheNearestPixelWithHalvesAwayFromZero) {
    for (int twips = -100000; twips <= 100000; ++twips)
        ASSERT_EQ(toPixels(twips), std::lround(twips / double(TwipsPerPixel))) << twips << " twips";
}

struct Drawn {
    const char* what;
    int x1, y1, x2, y2;  // twips
    int width;           // pixels
};

class PainterLine : public ::testing::TestWithParam<Drawn> {};

TEST_P(PainterLine, CoversThePixelsOfAPenOfItsWidth) {
    qtApp();
    auto [what, x1, y1, x2, y2, width] = GetParam();
    Model model;
    Line line(model, "Line1");
    line.x1 = x1, line.y1 = y1, line.x2 = x2, line.y2 = y2;
    line.widthPixels = width;
    line.BorderColor = Colour::rgb(0x0A246A);
    const QPoint origin(7, 5);

    QImage filled(120, 80, QImage::Format_RGB32);
    filled.fill(Qt::white);
    QImage stroked = filled;
    QPainter fill(&filled);
    looks::drawLine(fill, line, origin);
    fill.end();
    QPainter pen(&stroked);
    pen.setPen(QPen(resolve(line.BorderColor), width));
    pen.drawLine(origin + QPoint(toPixels(x1), toPixels(y1)), origin + QPoint(toPixels(x2), toPixels(y2)));
    pen.end();
    EXPECT_EQ(filled, stroked);
}

INSTANTIATE_TEST_SUITE_P(
    Straight, PainterLine,
    ::testing::Values(Drawn{"across", 240, 600, 1440, 600, 1},
                      Drawn{"acrossLeftwards", 1440, 600, 240, 600, 1}, Drawn{"down", 600, 240, 600, 960, 1},
                      Drawn{"upwards", 600, 960, 600, 240, 1}, Drawn{"acrossTwoWide", 240, 600, 1440, 600, 2},
                      Drawn{"downTwoWide", 600, 240, 600, 960, 2},
                      Drawn{"acrossThreeWide", 240, 600, 1440, 600, 3},
                      Drawn{"downFourWide", 600, 240, 600, 960, 4}, Drawn{"aDot", 600, 600, 600, 600, 1}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace yolkanto::testing
