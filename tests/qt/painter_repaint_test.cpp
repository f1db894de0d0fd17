// SPDX-License-Identifier: GPL-3.0-or-later
// The window repaints only what changed; over a whole session that must give, pixel for pixel,
// what a full repaint gives.
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qt/changed_area.h"
#include "support/painted_game.h"

namespace yolkanto::testing {
namespace {

struct Step {
    std::string what;
    std::function<void(PaintedGame&)> act;
};

void expectSameImages(const QImage& partial, const QImage& full, const std::string& after) {
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (partial.pixel(x, y) != full.pixel(x, y)) {
                ADD_FAILURE() << "after " << after << ": pixel " << x << ", " << y << " is "
                              << QColor(partial.pixel(x, y)).name().toStdString() << " instead of "
                              << QColor(full.pixel(x, y)).name().toStdString();
                return;
            }
}

TEST(PainterRepaint, RepaintingOnlyTheChangedAreaKeepsTheScreenExact) {
    PaintedGame game;
    auto& f = game.f();
    std::vector<Step> steps;
    auto waitIn = [&](int total, int step, const std::string& what) {
        for (int t = step; t <= total; t += step)
            steps.push_back(
                {what + " " + std::to_string(t) + " ms", [step](PaintedGame& g) { g.wait(step); }});
    };
    auto click = [&](Element& e) {
        steps.push_back({"a click on " + e.name(), [&e](PaintedGame& g) { g.click(e); }});
    };

    steps.push_back({"three rings drawn", [](PaintedGame& g) { g.draw({0, 0, 0}); }});
    click(f.spinButton);
    waitIn(1600, 25, "spinning");
    click(f.collectButton);
    waitIn(1500, 50, "paying out");
    click(f.betUpArrow);
    click(f.shopButton);
    steps.push_back({"a password typed", [](PaintedGame& g) { g.type("nadpis"); }});
    click(f.shopButton);
    click(f.zorvoOption);
    click(f.buyButton);
    click(f.inscriptionsItem);
    click(f.zorvoItem);
    waitIn(1000, 100, "the theme coming");
    click(f.exitButton);
    steps.push_back({"a symbol lent to a result",
                     [](PaintedGame& g) { g.f().reel2Result.Picture = g.f().symbols[3].Picture; }});
    waitIn(300, 100, "after the shop");

    ChangedArea changed(f);
    QImage screen = game.render();
    for (auto& step : steps) {
        step.act(game);
        QPainter painter(&screen);
        for (const QRect& area : changed.take()) paintForm(painter, f, area);
        painter.end();
        expectSameImages(screen, game.render(), step.what);
        if (HasFailure()) return;
    }
}

// A payout's tick changes the banner, the prize and the money: three places, not the rectangle
// around them. Pieces that touch, however the region cut them, stay one place.
TEST(PainterRepaint, ChangedPlacesApartGoOnTheirOwnAndTouchingPiecesTogether) {
    const QRect banner(56, 152, 219, 50), prize(16, 272, 145, 17), money(16, 320, 273, 17);
    const struct {
        const char* what;
        std::vector<QRect> changed;
        size_t places;
    } cases[] = {
        {"a payout's tick", {banner, prize, money}, 3},
        {"a reel and the label beside it, side by side", {QRect(0, 0, 10, 40), QRect(10, 20, 30, 5)}, 1},
        {"overlapping, cut into bands", {QRect(0, 0, 20, 20), QRect(10, 10, 20, 20)}, 1},
        {"meeting at a corner", {QRect(0, 0, 10, 10), QRect(10, 10, 10, 10)}, 1},
        {"a pixel apart", {QRect(0, 0, 10, 10), QRect(11, 0, 10, 10)}, 2},
        {"nothing", {}, 0},
    };
    for (auto& c : cases) {
        QRegion changed;
        for (auto& r : c.changed) changed += r;
        auto places = placesApart(changed);
        EXPECT_EQ(places.size(), c.places) << c.what;
        QRegion together;
        for (auto& place : places) {
            EXPECT_TRUE((together & place).isEmpty()) << c.what << ": places overlap";
            together += place;
        }
        EXPECT_EQ(together, changed) << c.what;
    }
}

}  // namespace
}  // namespace yolkanto::testing
