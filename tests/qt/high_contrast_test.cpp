// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look, measured from the painted pixels of every theme at 100 % and 200 %:
// each word reads at 4.5:1 against what is behind it, each control's edge at 3:1, and the colours
// are the theme's own wherever they read already.
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <map>

#include <gtest/gtest.h>

#include "form/themes.h"
#include "qt/element_looks.h"
#include "qt/fonts.h"
#include "qt/high_contrast.h"
#include "qt/system_colours.h"
#include "support/painted_game.h"

namespace yolkanto::testing {
namespace {

// Drawing in high contrast for one test, and no longer.
struct HighContrast {
    HighContrast() { contrast::setHigh(true); }
    ~HighContrast() { contrast::setHigh(false); }
};

QRect onDevice(const QRect& r, int density) { return QRect(r.topLeft() * density, r.size() * density); }

// The colour most of `r` is painted in.
QRgb commonest(const QImage& image, const QRect& r) {
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// The pixel of `r` that stands out most from `back`: the core of the letters drawn there.
double strongest(const QImage& image, const QRect& r, QRgb back) {
    double best = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, contrast::ratio(QColor(image.pixel(x, y)), QColor(back)));
    return best;
}

// The pixels a band `width` wide just outside `r`, and just inside it.
QRgb ringOutside(const QImage& image, const QRect& r, int width) {
    QRect out = r.adjusted(-width, -width, width, width);
    std::map<QRgb, int> counts;
    for (int y = out.top(); y <= out.bottom(); ++y)
        for (int x = out.left(); x <= out.right(); ++x)
            if (!r.contains(x, y) && image.rect().contains(x, y)) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// Under the open shop's panels, which hide what lies below them whatever its colours.
bool underTheShop(const Form1& f, const Element& e) {
    for (const Frame* panel : {&f.shopPanel, &f.boughtPanel}) {
        if (!panel->isShown() || !pixelsOf(*panel).intersects(pixelsOf(e))) continue;
        const Element* c = &e;
        while (c && c != panel) c = c->container();
        if (!c) return true;
    }
    return false;
}

void elementsOf(const Element& container, std::vector<const Element*>& all) {
    for (auto* e : container.children()) {
        all.push_back(e);
        elementsOf(*e, all);
    }
}

// Every caption in sight and every control's edge in `shot`, painted at `density`.
void expectReadable(const Form1& f, const QImage& shot, int density, const std::string& where) {
    std::vector<const Element*> all;
    elementsOf(f, all);
    int words = 0, edges = 0;
    for (const Element* e : all) {
        if (!e->isShown() || underTheShop(f, *e)) continue;
        QRect r = onDevice(pixelsOf(*e), density) & shot.rect();
        std::string what = where + " " + e->name();
        switch (e->kind()) {
        case Kind::Label: {
            auto& label = static_cast<const Label&>(*e);
            QRgb back = commonest(shot, r);
            // Covered by a panel or a picture: not what is seen there.
            if (label.Caption.get().empty() || back != looks::captionColours(label).back.rgb()) break;
            EXPECT_GE(strongest(shot, r, back), contrast::Words) << what;
            ++words;
            break;
        }
        case Kind::Frame: {
            auto& frame = static_cast<const Frame&>(*e);
            if (frame.Caption.get().empty()) break;
            QFontMetrics metrics(qtFont(Font{}));
            QRect caption(pixelsOf(*e).left() + 10, pixelsOf(*e).top(),
                          metrics.horizontalAdvance(QString::fromStdString(frame.Caption)), metrics.height());
            caption = onDevice(caption, density);
            QColor back = resolve(frame.BackColor);
            QRgb behind = commonest(shot, caption);
            // Covered by a panel: not what is seen there.
            if (behind != back.rgb() &&
                behind != contrast::drawn(resolve(frame.ForeColor), back, contrast::Words).back.rgb())
                break;
            EXPECT_GE(strongest(shot, caption, behind), contrast::Words) << what;
            ++words;
            break;
        }
        case Kind::Option: {
            QRect mark = onDevice(pixelsOf(*e).adjusted(1, 0, 0, 0), density);
            mark.setWidth(QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) * density);
            QRect text = onDevice(pixelsOf(*e).adjusted(20, 1, 0, -1), density);
            QRgb back = commonest(shot, text);
            EXPECT_GE(strongest(shot, text, back), contrast::Words) << what;
            EXPECT_GE(strongest(shot, mark, back), contrast::Edges) << what << "'s mark";
            ++words, ++edges;
            break;
        }
        case Kind::Command: {
            QRgb outside = ringOutside(shot, r, density), face = commonest(shot, r.adjusted(3, 3, -3, -3));
            QRgb edge = ringOutside(shot, r.adjusted(density, density, -density, -density), density);
            EXPECT_GE(strongest(shot, r.adjusted(3, 3, -3, -3), face), contrast::Words) << what;
            EXPECT_GE(std::max(contrast::ratio(QColor(face), QColor(outside)),
                               contrast::ratio(QColor(edge), QColor(outside))),
                      contrast::Edges)
                << what << "'s edge";
            ++words, ++edges;
            break;
        }
        default: break;
        }
    }
    EXPECT_GT(words, 5) << where;
}

// Each theme in force, with the shop open and after it is closed, at both densities.
TEST(HighContrast, EveryWordAndEveryControlsEdgeReadsInEveryTheme) {
    HighContrast high;
    for (const Theme& theme : Themes) {
        PaintedGame game;
        Form1& f = game.f();
        if (theme.password) game.type(theme.password);
        game.click(f.shopButton);
        game.click(f.*theme.item);
        game.wait(1000);
        for (int density : {1, 2})
            expectReadable(f, renderForm(f, density), density, theme.name + std::string(" shop"));
        game.click(f.exitButton);
        game.wait(1000);
        for (int density : {1, 2})
            expectReadable(f, renderForm(f, density), density, theme.name + std::string(" play"));
    }
}

// Where the theme's own colours read, high contrast leaves them as they are; where they do not,
// only the ink moves, in its own hue.
TEST(HighContrast, TheThemesKeepTheirColoursWhereTheyRead) {
    struct Case {
        QRgb ink, back, drawn, behind;
    };
    for (auto [ink, back, drawn, behind] : {
             Case{0x0000FF, 0xFFFFFF, 0x0000FF, 0xFFFFFF},  // words that read already
             Case{0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000},
         }) {
        auto legible = contrast::legible(QColor(ink), QColor(back), contrast::Words);
        EXPECT_EQ(legible.ink, QColor(drawn));
        EXPECT_EQ(legible.back, QColor(behind));
    }
    // Shadow's red on dark red stays red, only lighter; Super Zorvo's olive only darker.
    auto shadow = contrast::legible(QColor(0xFF0000), QColor(0x400000), contrast::Words);
    EXPECT_EQ(shadow.ink.red(), 255);
    EXPECT_EQ(shadow.ink.green(), shadow.ink.blue());
    EXPECT_EQ(shadow.back, QColor(0x400000));
    auto super = contrast::legible(QColor(0x808000), QColor(0xFFFFC0), contrast::Words);
    EXPECT_EQ(super.ink.red(), super.ink.green());
    EXPECT_EQ(super.ink.blue(), 0);
    EXPECT_LT(super.ink.red(), 0x80);
    // Mid grey reads neither under white nor under black at 4.5:1: the back gives way too.
    auto grey = contrast::legible(QColor(0x777777), QColor(0x777777), contrast::Words);
    EXPECT_GE(contrast::ratio(grey.ink, grey.back), contrast::Words);
}

// Without high contrast, nothing is moved, however badly it reads.
TEST(HighContrast, WithoutItEveryColourIsTheThemesOwn) {
    auto drawn = contrast::drawn(QColor(0xD4D0C8), QColor(0x308CC6), contrast::Words);
    EXPECT_EQ(drawn.ink, QColor(0xD4D0C8));
    EXPECT_EQ(drawn.back, QColor(0x308CC6));
}

}  // namespace
}  // namespace yolkanto::testing
