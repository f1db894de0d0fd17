// SPDX-License-Identifier: GPL-3.0-or-later
// The window on high-density screens and at half its size: the same layout, only finer or
// coarser, with the pictures drawn from renderings of their own and every line of the layout whole.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/device_pixels.h"
#include "qt/qt_pictures.h"
#include "qt/system_colours.h"
#include "support/painted_game.h"

namespace yolkanto::testing {
namespace {

double luminance(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

// How sharp a part of a picture is: the mean squared difference between neighbouring pixels.
// A smooth enlargement spreads each edge over several weaker steps and scores far lower than a
// drawing made at that size.
double edgeStrength(const QImage& image, const QRect& r) {
    double sum = 0;
    int count = 0;
    for (int y = r.top(); y < r.bottom(); ++y)
        for (int x = r.left(); x < r.right(); ++x) {
            double here = luminance(image.pixel(x, y));
            double dx = luminance(image.pixel(x + 1, y)) - here, dy = luminance(image.pixel(x, y + 1)) - here;
            sum += dx * dx + dy * dy;
            ++count;
        }
    return count ? sum / count : 0;
}

// The device pixels that window pixels `r` cover.
QRect scaled(const QRect& r, qreal density) {
    QRectF logical = onDevicePixels(r, density);
    return QRectF(logical.topLeft() * density, logical.size() * density).toAlignedRect();
}

TEST(PainterDensity, AtTwiceAndAtHalfTheSizeTheWindowHasTheSameLayout) {
    PaintedGame game;
    QImage plain = game.render();
    // (density, the part of the pixels that may differ much). Shrunk to the smaller of the two
    // sizes, the two agree nearly everywhere: nothing moved, only the details differ, the text's
    // and the pictures' edges. At half size those edges fall on half as many pixels, each sharp
    // where the smooth shrink of the whole window blurs them.
    struct Case {
        qreal density;
        int differingAtMost;  // one pixel in this many
    };
    for (Case c : {Case{2.0, 50}, Case{0.5, 10}}) {
        QImage dense = renderForm(game.f(), c.density);
        ASSERT_EQ(dense.size(), (QSizeF(plain.size()) * c.density).toSize()) << c.density;
        QSize smaller = c.density < 1 ? dense.size() : plain.size();
        QImage a = dense.scaled(smaller, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
               b = plain.scaled(smaller, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        long far = 0;
        for (int y = 0; y < smaller.height(); ++y)
            for (int x = 0; x < smaller.width(); ++x)
                far += std::abs(luminance(a.pixel(x, y)) - luminance(b.pixel(x, y))) > 48;
        EXPECT_LT(far, smaller.width() * smaller.height() / c.differingAtMost) << c.density;
        // Plain colours lie exactly where they lay: the colour blocks, the labels, the background.
        for (QPoint p : {QPoint(10, 200), QPoint(48, 200), QPoint(670, 540), QPoint(100, 280)})
            EXPECT_EQ(dense.pixel(p * c.density), plain.pixel(p))
                << p.x() << "," << p.y() << " at " << c.density;
    }
}

TEST(PainterDensity, At200PercentPicturesAreSharperThanThe100PercentWindowEnlarged) {
    PaintedGame game;
    auto& f = game.f();
    QImage enlarged =
        game.render().scaled(QSize(1360, 1100), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage dense = renderForm(f, 2);
    // (what, where in window pixels)
    struct Case {
        const char* what;
        QRect pixels;
    };
    for (const Case& c :
         {Case{"the title logo", pixelsOf(f.titlePicture) & QRect(0, 0, 680, 550)},
          Case{"a symbol", pixelsOf(f.reel2Result)}, Case{"a button", pixelsOf(f.spinButton)},
          Case{"the prize table", QRect(pixelsOf(f.prizeTable).topLeft(), QSize(209, 273))}}) {
        QRect r = scaled(c.pixels, 2);
        double sharp = edgeStrength(dense, r), soft = edgeStrength(enlarged, r);
        EXPECT_GE(sharp, 1.5 * soft) << c.what << ": " << sharp << " against " << soft;
    }
}

// Where a line of the layout shows on the screen: of the window pixels it covers, how many show
// its colour. Lines pass under the title logo and the picture frame in places.
double shownPart(const QImage& image, const Line& line, qreal density) {
    QRect ends =
        QRect(QPoint(toPixels(line.x1), toPixels(line.y1)), QPoint(toPixels(line.x2), toPixels(line.y2)))
            .normalized();
    QRgb colour = resolve(line.BorderColor).rgb();
    int shown = 0, all = 0;
    for (int y = ends.top(); y <= ends.bottom(); ++y)
        for (int x = ends.left(); x <= ends.right(); ++x) {
            QRect device = scaled(QRect(x, y, 1, 1), density) & image.rect();
            bool seen = false;
            for (int dy = device.top(); dy <= device.bottom(); ++dy)
                for (int dx = device.left(); dx <= device.right(); ++dx)
                    seen |= image.pixel(dx, dy) == colour;
            shown += seen;
            ++all;
        }
    return all ? double(shown) / all : 0;
}

TEST(PainterDensity, EveryLineOfTheLayoutStaysWholeAtEveryScale) {
    PaintedGame game;
    QImage plain = game.render();
    int lines = 0;
    for (double density : {1.25, 1.5, 2.0}) {
        QImage dense = renderForm(game.f(), density);
        for (Element* e : game.f().elements()) {
            if (e->kind() != Kind::Line || !e->isShown() || e->container() != &game.f()) continue;
            auto& line = static_cast<const Line&>(*e);
            double before = shownPart(plain, line, 1);
            if (before == 0) continue;
            ++lines;
            EXPECT_GE(shownPart(dense, line, density), before - 0.02) << line.name() << " at " << density;
        }
    }
    EXPECT_GE(lines, 3 * 15) << "the window's lines were looked at";
}

TEST(PainterDensity, TheEtchedFrameLinesStayTwoLinesAt150Percent) {
    PaintedGame game;
    auto& f = game.f();
    QImage dense = renderForm(f, 1.5);
    QColor back = resolve(f.rulesFrame.BackColor);
    // Down through the middle of the rules frame's bottom edge.
    QRect frame = pixelsOf(f.rulesFrame);
    int x = scaled(QRect(frame.center().x(), 0, 1, 1), 1.5).left();
    std::vector<QRgb> column;
    for (int y = scaled(QRect(0, frame.bottom() - 4, 1, 1), 1.5).top(); y < dense.height(); ++y)
        column.push_back(dense.pixel(x, y));
    auto has = [&](const QColor& c) { return std::count(column.begin(), column.end(), c.rgb()) > 0; };
    EXPECT_TRUE(has(back.darker(150))) << "the dark line";
    EXPECT_TRUE(has(back.lighter(150))) << "the light line";
}

TEST(PainterDensity, ABuiltInPictureComesFromItsRenderingAndAFilePictureIsScaledSmoothly) {
    qtApp();
    QtPictureDecoder decoder(BUILD_DIR);
    auto builtIn = std::dynamic_pointer_cast<const QtPixels>(decoder.decodeBuiltIn("Image1.gif"));
    ASSERT_TRUE(builtIn);
    // (density, device pixels of a 73 by 145 reel window, the rendering drawn for that density)
    struct Case {
        qreal density;
        QSize device;
        const char* rendering;
    };
    for (const Case& c : {Case{1.25, {91, 181}, "Image1@1.25x.png"}, Case{1.5, {110, 218}, "Image1@1.5x.png"},
                          Case{2, {146, 290}, "Image1@2x.png"}, Case{3, {292, 580}, nullptr}}) {
        const QImage* image = builtIn->imageFor(c.device, c.density);
        ASSERT_TRUE(image) << c.density;
        EXPECT_EQ(image->size(), c.device) << c.density;
        if (c.rendering) {
            QImage drawn(QStringLiteral(SOURCE_DIR "/assets/hidpi/") + c.rendering);
            EXPECT_EQ(*image, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << c.density;
        }
    }

    QImage checks(2, 1, QImage::Format_ARGB32_Premultiplied);
    checks.setPixel(0, 0, qRgb(0, 0, 0));
    checks.setPixel(1, 0, qRgb(255, 255, 255));
    QtPixels file(checks);
    const QImage* doubled = file.imageFor({8, 4}, 2);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->size(), QSize(8, 4));
    // Copied pixel by pixel, the left half would be black to its last pixel.
    int nextToTheEdge = qGray(doubled->pixel(3, 2));
    EXPECT_GT(nextToTheEdge, 20) << "blended across the edge";
    EXPECT_LT(nextToTheEdge, 235) << "blended across the edge";
}

}  // namespace
}  // namespace yolkanto::testing
