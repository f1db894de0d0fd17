// SPDX-License-Identifier: GPL-3.0-or-later
// Parking: a timer whose tick changed nothing sleeps until the model changes, then resumes on
// its own schedule exactly as if it had ticked all along.
#include "platform/dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace yolkanto {
namespace {

using Copies = std::vector<std::pair<std::int64_t, std::string>>;

// Timers in table order Before, Mirror, After. Mirror copies `source` into `mirror` (a 1 ms
// job that usually finds nothing to do); Before and After change `source` when told to.
struct Mirrors {
    explicit Mirrors(bool parking, int mirrorInterval) {
        for (auto timer : {&Before, &Mirror, &After}) timer->Enabled.setInitial(false);
        Mirror.Interval.setInitial(mirrorInterval);
        Mirror.Enabled.setInitial(true);
        button.rect = {0, 0, 10, 10};
        button.placeIn(window);
        dispatcher.setParking(parking);
        dispatcher.onTimer(Before, [this] { change(Before, beforeWrites); });
        dispatcher.onTimer(Mirror, [this] {
            ++mirrorTicks;
            if (mirror.Caption != source.Caption) {
                mirror.Caption = source.Caption;
                copies.emplace_back(dispatcher.now(), source.Caption);
            }
        });
        dispatcher.onTimer(After, [this] { change(After, afterWrites); });
        dispatcher.onClick(button, [this] { clickDoes(); });
        dispatcher.load();
    }

    // A click now arranges a one-shot change `interval` ms later by the timer `by`.
    void changeAt(Timer& by, int interval, std::string text) {
        (&by == &Before ? beforeWrites : afterWrites) = std::move(text);
        act(dispatcher.now(), [&by, interval] {
            by.Interval = interval;
            by.Enabled = true;
        });
    }

    void change(Timer& by, const std::string& text) {
        source.Caption = text;
        by.Enabled = false;
    }

    void click(std::int64_t at, std::string text) {
        act(at, [this, text] { source.Caption = text; });
    }

    void act(std::int64_t at, std::function<void()> work) {
        dispatcher.advanceTo(at);
        clickDoes = std::move(work);
        dispatcher.clickAt(5, 5);
    }

    Model model;
    Window window{model, "Form"};
    Timer Before{model, "Before"}, Mirror{model, "Mirror"}, After{model, "After"};
    Label source{model, "Source"}, mirror{model, "Mirror copy"}, button{model, "Button"};
    Dispatcher dispatcher{model, window, 100, 100};
    std::string beforeWrites, afterWrites;
    std::function<void()> clickDoes;
    Copies copies;
    int mirrorTicks = 0;
};

// Runs the same story with parking and with plain ticking; both must copy the same texts at
// the same moments.
Copies story(int mirrorInterval, const std::function<void(Mirrors&)>& play) {
    Mirrors parked(true, mirrorInterval), plain(false, mirrorInterval);
    play(parked);
    play(plain);
    EXPECT_EQ(parked.copies, plain.copies);
    EXPECT_EQ(parked.source.Caption, plain.source.Caption);
    EXPECT_EQ(parked.dispatcher.now(), plain.dispatcher.now());
    EXPECT_LT(parked.mirrorTicks, plain.mirrorTicks);
    return parked.copies;
}

TEST(Parking, AOneMillisecondTimerWithNothingToDoCostsNothingWhileNothingChanges) {
    Mirrors m(true, 1);
    m.dispatcher.advanceTo(10'000'000);
    EXPECT_EQ(m.mirrorTicks, 1);
    EXPECT_LE(m.dispatcher.eventsDelivered(), 2u);
    EXPECT_FALSE(m.dispatcher.nextDue());
}

TEST(Parking, AParkedTimerWakesOnAChangeAndTicksAtTheNextPointOfItsOwnGrid) {
    auto copies = story(7, [](Mirrors& m) {
        m.click(30, "a");   // grid 7, 14, ... : the copy is made at 35
        m.click(35, "b");   // a click comes after the ticks of its moment: copied at 42
        m.click(100, "c");  // 105
        m.click(140, "d");  // on the grid while parked: the tick of 140 has been; 147
        m.dispatcher.advanceTo(1000);
    });
    EXPECT_EQ(copies, (Copies{{35, "a"}, {42, "b"}, {105, "c"}, {147, "d"}}));
}

TEST(Parking, AChangeByAnEarlierTimerOfTheSameMomentIsSeenAtThatMoment) {
    auto copies = story(7, [](Mirrors& m) {
        m.changeAt(m.Before, 70, "before");  // 70 is on the mirror's grid
        m.dispatcher.advanceTo(1000);
    });
    EXPECT_EQ(copies, (Copies{{70, "before"}}));
}

TEST(Parking, AChangeByALaterTimerOfTheSameMomentIsSeenOneIntervalLater) {
    auto copies = story(7, [](Mirrors& m) {
        m.changeAt(m.After, 70, "after");
        m.dispatcher.advanceTo(1000);
    });
    EXPECT_EQ(copies, (Copies{{77, "after"}}));
}

TEST(Parking, ManyChangesBetweenTicksAreSeenTogetherAtTheNextTick) {
    auto copies = story(1, [](Mirrors& m) {
        m.changeAt(m.After, 50, "after");
        m.changeAt(m.Before, 50, "before");
        m.dispatcher.advanceTo(49);
        m.dispatcher.advanceTo(50);
        m.click(50, "click");
        m.click(50, "click again");
        m.dispatcher.advanceTo(50);
        m.dispatcher.advanceTo(60);
    });
    EXPECT_EQ(copies, (Copies{{50, "before"}, {51, "click again"}}));
}

TEST(Parking, AChangeMadeByHandBetweenEventsWakesParkedTimers) {
    auto copies = story(5, [](Mirrors& m) {
        m.dispatcher.advanceTo(12);
        m.source.Caption = "by hand";
        m.dispatcher.advanceTo(100);
    });
    EXPECT_EQ(copies, (Copies{{15, "by hand"}}));
}

TEST(Parking, AParkedTimerSwitchedOffAndOnStartsAFreshInterval) {
    auto copies = story(10, [](Mirrors& m) {
        m.click(33, "x");
        m.act(53, [&m] {
            m.Mirror.Enabled = false;
            m.Mirror.Enabled = true;
            m.source.Caption = "y";
        });
        m.dispatcher.advanceTo(100);
    });
    EXPECT_EQ(copies, (Copies{{40, "x"}, {63, "y"}}));
}

}  // namespace
}  // namespace yolkanto
