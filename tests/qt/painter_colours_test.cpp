// SPDX-License-Identifier: GPL-3.0-or-later
// The painter's colours: the traditional theme at start, the blinking cover, bought themes,
// greyed captions and system colours that follow the desktop.
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "qt/system_colours.h"
#include "support/painted_game.h"

namespace yolkanto::testing {
namespace {

struct Spot {
    const char* what;
    QPoint at;
    QRgb colour;
};

void expectSpots(const QImage& image, std::initializer_list<Spot> spots) {
    for (auto& spot : spots)
        EXPECT_EQ(QColor(image.pixel(spot.at)).name(), QColor(spot.colour).name()) << spot.what;
}

// Pixels of `r` in `image` that are `colour`, give or take `tolerance` in each channel.
int countOf(const QImage& image, const QRect& r, QRgb colour, int tolerance = 0) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                 std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                 std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
        }
    return n;
}

// The strip without the frame lines that lie on its edges.
QRect stripInside(const Form1& f) { return pixelsOf(f.advertCover).adjusted(1, 1, -1, -1); }

TEST(PainterColours, TheWindowOpensInTheTraditionalColours) {
    PaintedGame game;
    expectSpots(game.render(), {
                                   {"window background between the colour blocks", {48, 200}, 0x8080FF},
                                   {"LabelDec1 left of the reels", {10, 200}, 0xC0C0FF},
                                   {"LabelDec2 behind the picture area", {300, 200}, 0xC0C0FF},
                                   {"LabelCredit right of its caption", {200, 326}, 0xC0C0FF},
                                   {"grey cover over the advertising strip", {500, 232}, 0xE0E0E0},
                                   {"the greeting's white label, left of its text", {347, 20}, 0xFFFFFF},
                               });
}

TEST(PainterColours, TheAdvertisingStripShowsOnlyWhileItsCoverIsAway) {
    PaintedGame game;
    QRect strip = stripInside(game.f());
    EXPECT_EQ(countOf(game.render(), strip, 0xE0E0E0), strip.width() * strip.height());

    game.wait(500);
    QImage uncovered = game.render();
    EXPECT_EQ(countOf(uncovered, strip, 0xE0E0E0), 0);
    EXPECT_GT(countOf(uncovered, strip, 0xFFFFFF), strip.width() * strip.height() / 2);

    game.wait(500);
    EXPECT_EQ(countOf(game.render(), strip, 0xE0E0E0), strip.width() * strip.height());
}

TEST(PainterColours, ABoughtThemeRecoloursTheWindowAtTheNextRefresh) {
    PaintedGame game;
    game.type("sumrak");
    game.click(game.f().shopButton);
    game.click(game.f().shadowItem);
    game.click(game.f().exitButton);
    ASSERT_EQ(game.boxes.shown.size(), 1u);
    game.wait(1000);
    QImage shot = game.render();
    expectSpots(shot, {
                          {"window background", {48, 200}, 0xC00000},
                          {"LabelDec1", {10, 200}, 0x400000},
                          {"LabelCredit", {200, 326}, 0x400000},
                          {"grey cover, which keeps its colour", {500, 232}, 0xE0E0E0},
                      });
    QRect credit = pixelsOf(game.f().moneyLabel);
    EXPECT_GT(countOf(shot, credit, 0xFF0000), 0) << "the credit is written in the theme's red";
}

TEST(PainterColours, AnUnavailableLabelDrawsItsCaptionGreyed) {
    PaintedGame game;
    QImage shot = game.render();
    ASSERT_FALSE(game.f().betDownArrow.Enabled);
    // Text is smoothed at its edges; its core has the text colour.
    EXPECT_EQ(countOf(shot, pixelsOf(game.f().betDownArrow), 0x0000FF, 60), 0);
    EXPECT_GT(countOf(shot, pixelsOf(game.f().betUpArrow), 0x0000FF, 60), 3);
}

// Contrast as the readability guidelines reckon it, from 1:1 to 21:1.
double contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        auto linear = [](int channel) {
            double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The shop's wares that the money does not reach are greyed, not drawn in their own colour, and
// read at 3:1 at least against their background, whatever that is, at the smoothed letters' core.
TEST(PainterColours, UnaffordableWaresAreGreyedYetReadAtThreeToOneAtLeast) {
    PaintedGame game;
    game.click(game.f().shopButton);
    game.wait(200);
    QImage shot = game.render();
    Form1& f = game.f();
    for (const OptionButton* ware :
         {&f.zorvoOption, &f.electricOption, &f.shadowOption, &f.icyOption, &f.superZorvoOption,
          &f.inscriptionsOption, &f.advanceOption, &f.bangOption, &f.superOption}) {
        ASSERT_FALSE(ware->Enabled) << ware->name();
        QRect words = pixelsOf(*ware).adjusted(20, 1, 0, -1);  // clear of the wares above and below
        QRgb background = shot.pixel(words.topRight());
        QRgb ink = background;
        for (int y = words.top(); y <= words.bottom(); ++y)
            for (int x = words.left(); x <= words.right(); ++x)
                if (contrast(shot.pixel(x, y), background) > contrast(ink, background))
                    ink = shot.pixel(x, y);
        EXPECT_GE(contrast(ink, background), 3.0) << ware->name() << ": " << QColor(ink).name().toStdString()
                                                  << " on " << QColor(background).name().toStdString();
        EXPECT_EQ(countOf(shot, words, resolve(ware->ForeColor).rgb(), 60), 0)
            << ware->name() << " is drawn in the colour of an available ware";
    }
}

// The "Ледяная" theme is drawn in the desktop's colours, whatever they are when it is painted.
TEST(PainterColours, SystemColoursFollowTheDesktopsScheme) {
    PaintedGame game;
    game.click(game.f().shopButton);
    QPoint option = pixelsOf(game.f().icyOption).bottomRight() - QPoint(3, 3);
    EXPECT_EQ(QColor(game.render().pixel(option)), QGuiApplication::palette().color(QPalette::Highlight));

    QPalette original = QGuiApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0x56));
    QGuiApplication::setPalette(changed);
    QRgb shown = game.render().pixel(option);
    QGuiApplication::setPalette(original);
    EXPECT_EQ(QColor(shown).name(), "#123456");
}

TEST(PainterColours, TheWinLineHasTheActiveTitleBarColour) {
    PaintedGame game;
    EXPECT_EQ(QColor(game.render().pixel(150, 176)), resolve(SystemColour::ActiveTitle));
}

}  // namespace
}  // namespace yolkanto::testing
