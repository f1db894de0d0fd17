// SPDX-License-Identifier: GPL-3.0-or-later
// The rules a designer keeps by eye, checked over every element of the window as it opens:
// each lies inside its container, none covers a neighbour by accident, and the screen reader
// names everything a player reads or clicks. The few places where the window breaks a rule on
// purpose are listed below, each with its reason.
#include "form/spoken.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace yolkanto::testing {
namespace {

struct Exception {
    const char* element;
    const char* reason;
};

// Elements no player sees: hidden holders that lend their pictures or colours, the holders
// right of the client area, and the scratch label.
const std::set<std::string>& neverShown() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n{
            "LabelGenerator",    "ImageS",        "ImageR",         "ImageCool",      "ImageBang",
            "ImageSuper",        "LabelFonColor", "LabelFon2Color", "LabelTextColor", "ImageRotateStyle1",
            "ImageRotateStyle2", "ImageC10",      "ImageC11",       "ImageC1na",      "ImageNG0",
            "ImageNG1",          "ImageC70",      "ImageC71",       "ImageC7na",      "ImageC80",
            "ImageC81",          "ImageC8na",     "ImageShop0",     "ImageShop1"};
        for (int i = 1; i <= 6; ++i) n.insert("Line" + std::to_string(i));  // the box round the colours
        for (int i = 0; i <= 9; ++i) n.insert("Image" + std::to_string(i));
        for (int i = 1; i <= 12; ++i) n.insert({"ImageA" + std::to_string(i), "ImageB" + std::to_string(i)});
        return n;
    }();
    return names;
}

// Elements that reach out of their container on purpose.
constexpr Exception ReachOut[] = {
    {"Image15", "the title picture rises above the window; what lies there is transparent"},
    {"LabelDec2", "a colour block that runs on past the window's right edge, which cuts it"},
    {"Image11", "one pixel past the window's right edge, which cuts it"},
    {"Label9", "one pixel past the window's right edge, which cuts it"},
    {"Label4", "one pixel past the window's right edge, which cuts it"},
};

// Elements shown over whatever they meet, in front of it.
constexpr Exception Covers[] = {
    {"FrameShop", "the shop lies over the play area while it is open"},
    {"FrameBought", "the bought decorations lie over the play area while the shop is open"},
    {"Frame5", "the gamble panel lies over the amounts while a prize is offered"},
    {"ImageEmpty", "the win banner blinks over the reels' middle row"},
    {"ShapeA1", "the marker of the winning row"},
    {"Label1", "blinks over the advertising strip"},
};

// Elements that lie behind whatever they meet.
constexpr Exception Backdrops[] = {
    {"LabelDec1", "colour block behind the title and the reels"},
    {"LabelDec2", "colour block behind the title and the poster"},
    {"LabelDec3", "colour block above the reels"},
    {"Image15", "the title picture behind the password box and the shop button"},
    {"Image10", "the poster behind the greeting and the advertising strip"},
    {"Label5", "colour block behind the poster's left edge"},
    {"Label13", "colour strip behind the gamble buttons"},
};

// Each reel's result, strip frames and background share one rectangle.
const std::vector<std::set<std::string>> ReelWindows = {
    {"ImageRotate2", "ImageRotate1", "ImageNumber1", "Image14(0)"},
    {"ImageRotate22", "ImageRotate21", "ImageNumber2", "Image14(1)"},
    {"ImageRotate32", "ImageRotate31", "ImageNumber3", "Image14(2)"},
};

struct Pair {
    const char* a;
    const char* b;
    const char* reason;
};
constexpr Pair Overlapping[] = {
    {"Image11", "Label9", "the logo's empty lower part lies over the credit line"},
    {"Image11", "Image16", "the logo's empty left edge lies over the prize table's border"},
    {"Image13", "Label4", "the emblem's empty foot lies over the advertising text"},
    {"Label7", "LabelPrize", "the unit stands at the amount's right end"},
};

// Rows on the form's grid lie 240 twips apart and are 255 high: neighbours share one pixel.
constexpr int SharedEdge = TwipsPerPixel;

template <class Table>
bool listed(const Table& table, const std::string& name) {
    return std::ranges::any_of(table, [&](auto& row) { return name == row.element; });
}

bool drawnAsRectangle(const Element* e) {
    return e->kind() != Kind::Line && e->kind() != Kind::Timer && e->kind() != Kind::Window &&
           !neverShown().contains(e->name());
}

// Left, top, right, bottom in the container's twips: a rectangle, or the span of a line.
struct Extent {
    int left, top, right, bottom;
};

Extent extentOf(const Element& e) {
    if (e.kind() == Kind::Line) {
        auto& l = static_cast<const Line&>(e);
        return {std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2), std::max(l.y1, l.y2)};
    }
    return {e.rect.left, e.rect.top, e.rect.left + e.rect.width, e.rect.top + e.rect.height};
}

std::string describe(const Extent& x) {
    return "(" + std::to_string(x.left) + "," + std::to_string(x.top) + ")-(" + std::to_string(x.right) +
           "," + std::to_string(x.bottom) + ")";
}

// More than the shared edge of two rows on the form's grid.
bool overlap(const Element& one, const Element& other) {
    Extent a = extentOf(one), b = extentOf(other);
    int across = std::min(a.right, b.right) - std::max(a.left, b.left);
    int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return across > SharedEdge && down > SharedEdge;
}

class Layout : public ::testing::Test {
protected:
    std::vector<Element*> laidOut() {
        std::vector<Element*> all;
        for (auto e : game.f().elements())
            if (e->container() && e->kind() != Kind::Timer && !neverShown().contains(e->name()))
                all.push_back(e);
        return all;
    }
    TestGame game;
};

TEST_F(Layout, EveryElementLiesInsideItsContainer) {
    for (auto e : laidOut()) {
        if (listed(ReachOut, e->name())) continue;
        Extent room{0, 0, e->container()->rect.width, e->container()->rect.height};
        Extent x = extentOf(*e);
        EXPECT_TRUE(x.left >= room.left && x.top >= room.top && x.right <= room.right &&
                    x.bottom <= room.bottom)
            << e->name() << " at " << describe(x) << " reaches out of " << e->container()->name() << " "
            << describe(room);
    }
}

TEST_F(Layout, NoTwoElementsOfOneContainerOverlapUnlessTheyAreMeantTo) {
    auto sameReel = [](const std::string& a, const std::string& b) {
        return std::ranges::any_of(ReelWindows, [&](auto& w) { return w.contains(a) && w.contains(b); });
    };
    auto pairListed = [](const std::string& a, const std::string& b) {
        return std::ranges::any_of(Overlapping,
                                   [&](auto& p) { return (a == p.a && b == p.b) || (a == p.b && b == p.a); });
    };
    for (auto container : game.f().elements()) {
        std::vector<Element*> drawn;
        std::ranges::copy_if(container->children(), std::back_inserter(drawn), drawnAsRectangle);
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                // i lies in front of j
                const Element &front = *drawn[i], &back = *drawn[j];
                if (!overlap(front, back)) continue;
                const std::string &f = front.name(), &k = back.name();
                if (sameReel(f, k) || pairListed(f, k)) continue;
                if (listed(Covers, f) || listed(Backdrops, k)) continue;  // meant, and in front or behind
                if (listed(Covers, k))
                    ADD_FAILURE() << k << " should cover " << f << " but lies behind it";
                else if (listed(Backdrops, f))
                    ADD_FAILURE() << f << " should lie behind " << k << " but lies in front of it";
                else
                    ADD_FAILURE() << f << " at " << describe(extentOf(front)) << " overlaps " << k << " at "
                                  << describe(extentOf(back)) << " in " << container->name();
            }
    }
}

TEST_F(Layout, EveryExceptionNamesAnElementThatStillNeedsIt) {
    auto& f = game.f();
    for (auto& name : neverShown()) {
        auto e = f.find(name);
        ASSERT_NE(e, nullptr) << name;
        Extent x = extentOf(*e);
        EXPECT_TRUE(!e->Visible || x.left >= ClientWidth)
            << name << " is said never to be seen, yet it shows";
    }
    for (auto& out : ReachOut) {
        auto e = f.find(out.element);
        ASSERT_NE(e, nullptr) << out.element;
        Extent x = extentOf(*e);
        EXPECT_TRUE(x.left < 0 || x.top < 0 || x.right > e->container()->rect.width ||
                    x.bottom > e->container()->rect.height)
            << out.element << " lies inside now: " << out.reason << " no longer holds";
    }
    for (auto& table : {std::span<const Exception>(Covers), std::span<const Exception>(Backdrops)})
        for (auto& row : table) EXPECT_NE(f.find(row.element), nullptr) << row.element;
    for (auto& pair : Overlapping) {
        auto a = f.find(pair.a), b = f.find(pair.b);
        ASSERT_TRUE(a && b) << pair.a << ", " << pair.b;
        EXPECT_TRUE(overlap(*a, *b)) << pair.a << " and " << pair.b << " no longer overlap: " << pair.reason;
    }
}

// The amounts' units and the marks beside the portrait are said with what they stand beside.
constexpr Exception SaidWithTheirNeighbour[] = {
    {"Label7", "\"колец\" is said after the prize"},
    {"Label8", "the dollar sign is said after the credit, in words"},
    {"Label14", "\"Сумма колец\" is said with the stake"},
    {"Label16(0)", "a question mark beside the portrait"},
    {"Label16(1)", "a question mark beside the portrait"},
};

TEST_F(Layout, TheScreenReaderNamesEverythingAPlayerReadsOrClicks) {
    std::set<std::string> named;
    for (auto& row : spoken::readingOrder()) named.insert(row.element);
    for (auto e : laidOut()) {
        bool takesKeys =
            e->kind() == Kind::Option || e->kind() == Kind::Command || e->kind() == Kind::TextBox;
        bool grouping = e->kind() == Kind::Frame;
        bool clicked = e->pointer == Pointer::Button;
        bool words =
            e->kind() == Kind::Label && !propertyText(*e, PropertyName::Caption).value_or("").empty();
        if (!(takesKeys || grouping || clicked || words) || listed(SaidWithTheirNeighbour, e->name()))
            continue;
        EXPECT_TRUE(named.contains(e->name()))
            << e->name() << " is seen but the screen reader never names it";
    }
    for (auto& quiet : SaidWithTheirNeighbour) EXPECT_FALSE(named.contains(quiet.element)) << quiet.element;
}

}  // namespace
}  // namespace yolkanto::testing
