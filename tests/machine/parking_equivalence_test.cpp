// SPDX-License-Identifier: GPL-3.0-or-later
// Parking idle timers and deferring ticks that change only hidden elements must not change the
// game: a long random session played with each of them on and off, and ticking every timer on
// every due millisecond, gives the same window after every step.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace yolkanto::testing {
namespace {

// A program folder with the traditional reel style's twelve files, so that style can be chosen.
std::string folderWithReelStyle() {
    auto folder = std::filesystem::path(::testing::TempDir()) / "parking-equivalence";
    auto style = folder / "Data/Normal/00Path89";
    std::filesystem::create_directories(style);
    for (auto name :
         {"Ring_Ok.gif", "Bar_Ok.gif", "Spin_Ok.gif", "Pompel_Ok.gif", "Lirra_Ok.gif", "Grumbo_Ok.gif",
          "Velto_Ok.gif", "Zorvo_Ok.gif", "Team_Ok.gif", "Emerald_Ok.gif", "Blur_2.gif", "Blur_3.gif"})
        std::ofstream(style / name) << "GIF89a";
    return folder.string();
}

// Everything a player can do, drawn at random; both games get the very same steps.
class Player {
public:
    Player(std::uint32_t seed, std::vector<TestGame*> games) : random_(seed), games_(std::move(games)) {}

    // Returns a description of the step for the failure message.
    std::string step() {
        if (!pending_.empty()) {
            auto ms = pending_.front();
            pending_.pop_front();
            all([ms](TestGame& g) { g.wait(ms); });
            return "  wait " + std::to_string(ms);
        }
        // A Yes/No box always finds an answer, so no box goes unanswered in either game.
        if (a().boxes.answers.empty())
            all([answer = pick(2) ? Answer::Yes : Answer::No](TestGame& g) { g.answer(answer); });
        switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: return wait();
        case 6:
        case 7:
        case 8:
        case 9: return clickElement(pick(a().f().elements().size()));
        case 10:
        case 11: return clickPoint();
        case 12:
        case 13:
        case 14: return clickCommand();
        case 15:
        case 16: return draw();
        case 17: return type();
        case 18: return buy();
        default: {
            auto answer = pick(3) ? Answer::Yes : Answer::No;
            all([answer](TestGame& g) { g.answer(answer); });
            return answer == Answer::Yes ? "answer yes" : "answer no";
        }
        }
    }

private:
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    // The first game, whose state chooses the steps.
    TestGame& a() { return *games_.front(); }

    template <class F>
    void all(F&& act) {
        for (auto game : games_) act(*game);
    }

    template <class F>
    void clickAll(F&& act) {
        lastClick_ = a().dispatcher().now();
        all(act);
    }

    // Waits end right at, just before or just after the moments timers fall due: counted from
    // the last click or on the clock's own grid. Some are walked in single milliseconds, since a
    // 1 ms timer shows a late or early tick for one millisecond only.
    std::string wait() {
        static const std::int64_t sinceClick[] = {0,    1,    2,    3,    99,   100, 101,  124,
                                                  125,  126,  499,  500,  501,  999, 1000, 1001,
                                                  1499, 1500, 1501, 1502, 1503, 3000};
        static const std::int64_t grids[] = {100, 125, 500, 1000};
        static const std::int64_t ranges[][2] = {{2, 20}, {20, 150}, {100, 600}, {500, 3100}, {3000, 60000}};
        auto now = a().dispatcher().now();
        std::int64_t ms;
        switch (pick(4)) {
        case 0:
            ms = std::max<std::int64_t>(0, lastClick_ + sinceClick[pick(std::size(sinceClick))] - now);
            break;
        case 1: {
            auto grid = grids[pick(std::size(grids))];
            ms = (now / grid + 1) * grid - now + std::int64_t(pick(3)) - 1;
            break;
        }
        default: {
            auto& r = ranges[pick(20) < 19 ? pick(4) : 4];
            ms = std::uniform_int_distribution<std::int64_t>(r[0], r[1])(random_);
        }
        }
        std::string text = "wait " + std::to_string(ms);
        if (ms > 3 && pick(2)) {
            for (int i = 0; i < 3; ++i) pending_.push_back(1);
            pending_.push_back(ms - 3);
            return text + " in steps of 1, 1, 1";
        }
        all([ms](TestGame& g) { g.wait(ms); });
        return text;
    }

    std::string clickElement(size_t index) {
        clickAll([index](TestGame& g) { g.click(*g.f().elements()[index]); });
        return "click " + a().f().elements()[index]->name();
    }

    std::string clickPoint() {
        int x = int(pick(10600)) - 200, y = int(pick(8650)) - 200;
        clickAll([x, y](TestGame& g) { g.clickAt(x, y); });
        return "clickat " + std::to_string(x) + " " + std::to_string(y);
    }

    // The commands a player uses most, so the session gets deep into spins, gambles and the shop.
    std::string clickCommand() {
        static const char* commands[] = {
            "ImageCommand1", "ImageCommand1", "ImageCommand1", "ImageCommand7", "ImageCommand8",
            "ImageCommand8", "LabelBetPlus",  "LabelBetMinus", "ImageNewGame",  "ImageCommand3",
            "Command10",     "LabelBar0",     "LabelBar1",     "LabelBar2",     "LabelBlink1",
            "LabelBlink2",   "LabelBlink3",   "LabelTheme0",   "LabelTheme1",   "LabelTheme3",
            "LabelTheme4",
        };
        auto name = commands[pick(std::size(commands))];
        clickAll([name](TestGame& g) { g.click(*g.f().find(name)); });
        return std::string("click ") + name;
    }

    // Mostly the small wins (a ring or the hero on the first reel), now and then anything.
    std::string draw() {
        std::string text = "draw";
        for (size_t count = 1 + pick(3); count > 0; --count) {
            int digit = pick(3) == 0 ? (pick(2) ? 0 : 7) : int(pick(10));
            all([digit](TestGame& g) { g.draw({digit}); });
            text += ' ';
            text += char('0' + digit);
        }
        return text;
    }

    std::string type() {
        static const char* texts[] = {
            "yolkin",        "elektrika", "sumrak", "moroznyiles", "krasnyishar", "nadpis", "zorvoadvance",
            "fejerverkbang", "siyayushi", "",       "Для пароля",  "SUMRAK",      "sumrak "};
        auto text = texts[pick(std::size(texts))];
        all([text](TestGame& g) { g.type(text); });
        return std::string("type \"") + text + "\"";
    }

    std::string buy() {
        auto& options = a().f().shopPanel.children();
        auto index = pick(options.size());
        clickAll([index](TestGame& g) {
            g.click(*g.f().shopPanel.children()[index]);
            g.click(g.f().buyButton);
        });
        return "buy " + options[index]->name();
    }

    std::mt19937 random_;
    std::vector<TestGame*> games_;
    std::deque<std::int64_t> pending_;
    std::int64_t lastClick_ = 0;
};

// The first difference between a game and the plain one, or "" when they are the same.
std::string difference(TestGame& a, TestGame& plain) {
    auto& ea = a.f().elements();
    auto& eb = plain.f().elements();
    for (size_t i = 0; i < ea.size(); ++i)
        for (auto [word, property] : PropertyNames) {
            auto va = propertyText(*ea[i], property), vb = propertyText(*eb[i], property);
            if (va != vb)
                return ea[i]->name() + " property " + std::to_string(int(property)) + ": " +
                       va.value_or("-") + " against " + vb.value_or("-") + " with plain ticking";
        }
    if (a.dispatcher().now() != plain.dispatcher().now()) return "the clocks differ";
    if (a.boxes.shown != plain.boxes.shown) return "the message boxes differ";
    if (a.boxes.answers != plain.boxes.answers) return "the answers used differ";
    if (a.warnings.str() != plain.warnings.str()) return "the warnings differ";
    if (a.sounds != plain.sounds) return "the sounds differ";
    if (a.lateVisibleChanges) return "a tick that nobody woke up for changed what shows";
    return "";
}

struct Variant {
    const char* name;
    TestOptions options;
};

TEST(ParkingEquivalence, ALongRandomSessionGivesTheSameWindowWithAndWithoutParkingAndDeferral) {
    auto folder = folderWithReelStyle();
    TestGame plain({.parking = false, .deferral = false, .programFolder = folder});
    // Deferred ticks wait for the next wake-up, so those games are woken only as the window is.
    const Variant variants[] = {
        {"parking", {.parking = true, .deferral = false, .programFolder = folder}},
        {"deferral",
         {.parking = false, .deferral = true, .wakeLikeTheWindow = true, .programFolder = folder}},
        {"parking and deferral",
         {.parking = true, .deferral = true, .wakeLikeTheWindow = true, .programFolder = folder}},
    };
    std::vector<std::unique_ptr<TestGame>> games;
    std::vector<TestGame*> all;
    for (auto& variant : variants)
        all.push_back(games.emplace_back(std::make_unique<TestGame>(variant.options)).get());
    all.push_back(&plain);
    TestGame& both = *games.back();
    Player player(20051231, all);
    std::vector<std::string> steps;
    int wins = 0, purchases = 0, styles = 0;
    for (int n = 0; n < 8000; ++n) {
        steps.push_back(player.step());
        for (size_t v = 0; v < games.size(); ++v) {
            auto diff = difference(*games[v], plain);
            if (diff.empty()) continue;
            std::string recent;
            for (size_t i = steps.size() > 12 ? steps.size() - 12 : 0; i < steps.size(); ++i)
                recent += "\n  " + steps[i];
            FAIL() << "with " << variants[v].name << ", after step " << n << ": " << diff
                   << "\nlast steps:" << recent;
        }
        for (auto game : all) game->sounds.clear();
        wins += both.f().gamblePanel.Visible;
        purchases = 0;
        for (auto e : both.f().boughtThemes.children()) purchases += e->Visible && e->kind() == Kind::Label;
        styles += both.f().winRowMarker.Visible;
    }
    // The session must have been somewhere: wins with their gamble, bought themes, other reels.
    EXPECT_GT(wins, 0);
    EXPECT_GT(purchases, 1);
    EXPECT_GT(styles, 0);
    EXPECT_LT(games[0]->dispatcher().eventsDelivered(), plain.dispatcher().eventsDelivered() / 10);
}

TEST(ParkingEquivalence, AnIdleWindowDoesNotRunItsMillisecondTimersEveryMillisecond) {
    TestGame game({.wakeLikeTheWindow = true});
    std::int64_t hour = 3'600'000;
    game.wait(hour);
    // The cover blinks and the portrait flips as ever; Timer8 and Timer9 wake after each of
    // those changes for one tick each, instead of Timer8 ticking 3.6 million times.
    auto blinks = hour / 500, flips = hour / 100;
    EXPECT_LT(game.dispatcher().eventsDelivered(), std::uint64_t(3 * (blinks + flips)));
    // Only the blink is seen: the portrait flips inside the hidden gamble panel wake nobody
    // after the first, and the first tick of each timer is a wake-up of its own.
    EXPECT_LE(game.wakeUps, blinks + 4);
    EXPECT_EQ(game.f().moneyLabel.Caption, "100");
}

}  // namespace
}  // namespace yolkanto::testing
