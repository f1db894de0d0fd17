// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts fit the labels they are written in, in the fonts the window draws them with.
#include <gtest/gtest.h>

#include <vector>

#include "qt/element_looks.h"
#include "support/painted_game.h"

namespace yolkanto::testing {
namespace {

struct Fit {
    const char* label;
    int lines;  // at most
};

std::ostream& operator<<(std::ostream& out, const Fit& fit) {
    return out << fit.label << " in at most " << fit.lines << " lines";
}

class PainterText : public ::testing::TestWithParam<Fit> {};

TEST_P(PainterText, TheCaptionFitsItsLabel) {
    PaintedGame game;
    auto& label = dynamic_cast<Label&>(*game.f().find(GetParam().label));
    QSize text = looks::captionSize(label);
    QSize room = pixelsOf(label).size();
    int lineHeight = looks::captionSize(game.f().stakeCaption).height();
    EXPECT_LE(text.width(), room.width());
    EXPECT_LE(text.height(), room.height());
    EXPECT_LE(text.height(), GetParam().lines * lineHeight);
}

INSTANTIATE_TEST_SUITE_P(HelpTextsAndCaptions, PainterText,
                         ::testing::Values(Fit{"Label6", 8}, Fit{"LabelText1", 7}, Fit{"Label14", 1},
                                           Fit{"Label2", 1}, Fit{"Label3", 1}, Fit{"Label10", 1},
                                           Fit{"Label9", 2}, Fit{"Label7", 1}),
                         [](const auto& test) { return std::string(test.param.label); });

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
