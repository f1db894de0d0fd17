// SPDX-License-Identifier: GPL-3.0-or-later
// Deferral: a timer whose ticks change only hidden elements wakes nobody; its ticks come, each at
// its own time, with the next thing that happens, and it is due on time again once seen.
#include "platform/dispatcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace yolkanto {
namespace {

// A hidden panel with a portrait that Flip changes every 100 ms, a strip outside it, and a
// button whose click does whatever the test asks. Other, when on, shows the time on the strip.
struct Panel {
    Panel() {
        panel.rect = {0, 0, 50, 50};
        panel.placeIn(window);
        portrait.placeIn(panel);
        strip.placeIn(window);
        button.rect = {60, 60, 10, 10};
        button.placeIn(window);
        panel.Visible.setInitial(false);
        Flip.Interval.setInitial(100);
        Other.Interval.setInitial(10);
        Other.Enabled.setInitial(false);
        dispatcher.onTimer(Flip, [this] {
            flips.push_back(dispatcher.now());
            portrait.Caption = std::to_string(flips.size());
            if (flipAlso) flipAlso();
        });
        dispatcher.onTimer(Other, [this] {
            others.push_back(dispatcher.now());
            strip.Caption = std::to_string(dispatcher.now());
        });
        dispatcher.onClick(button, [this] { clickDoes(); });
        dispatcher.load();
    }

    void click(std::function<void()> work) {
        clickDoes = std::move(work);
        dispatcher.clickAt(65, 65);
    }

    Model model;
    Window window{model, "Form"};
    Frame panel{model, "Panel"};
    Label portrait{model, "Portrait"}, strip{model, "Strip"}, button{model, "Button"};
    Timer Flip{model, "Flip"}, Other{model, "Other"};
    Dispatcher dispatcher{model, window, 100, 100};
    std::function<void()> clickDoes, flipAlso;
    std::vector<std::int64_t> flips, others;
};

TEST(Deferral, TicksThatChangeOnlyAHiddenPanelAreNotDueButEachComesAtItsOwnTime) {
    Panel p;
    p.dispatcher.advanceTo(100);  // the first tick is woken for: nobody knew what it would change
    EXPECT_EQ(p.dispatcher.nextDue(), std::nullopt);
    EXPECT_EQ(p.dispatcher.nextDeferred(), 200);
    p.dispatcher.advanceTo(450, Catchup::OnceEach);  // late for them, but nobody was promised a wake
    EXPECT_EQ(p.flips, (std::vector<std::int64_t>{100, 200, 300, 400}));
    EXPECT_EQ(p.portrait.Caption, "4");
}

TEST(Deferral, ShowingThePanelMakesTheTimerDueAtOnce) {
    Panel p;
    p.dispatcher.advanceTo(250);
    p.click([&] { p.panel.Visible = true; });
    EXPECT_EQ(p.dispatcher.nextDue(), 300);
    EXPECT_EQ(p.dispatcher.nextDeferred(), std::nullopt);
}

TEST(Deferral, ShowingOrHidingSomethingElseKeepsTheDeferral) {
    Panel p;
    p.dispatcher.advanceTo(250);
    p.click([&] { p.strip.Visible = false; });
    p.click([&] { p.strip.Visible = true; });
    EXPECT_EQ(p.dispatcher.nextDue(), std::nullopt);
}

TEST(Deferral, ATickThatChangesWhatShowsOrSwitchesATimerOnIsDueOnTime) {
    const std::vector<std::pair<const char*, std::function<void(Panel&)>>> seenChanges = {
        {"a shown caption", [](Panel& p) { p.strip.Caption = std::to_string(p.flips.size()); }},
        {"a visibility", [](Panel& p) { p.portrait.Visible = p.flips.size() % 2; }},
        {"a timer switched on", [](Panel& p) { p.Other.Enabled = p.flips.size() % 2; }},
    };
    for (auto& [what, change] : seenChanges) {
        Panel p;
        p.flipAlso = [&p, &change = change] { change(p); };
        p.dispatcher.advanceTo(250);
        EXPECT_EQ(p.dispatcher.nextDeferred(), std::nullopt) << what;
        EXPECT_TRUE(p.dispatcher.nextDue()) << what;
    }
}

TEST(Deferral, AfterAStallEveryTimerTicksOnceAsWithoutDeferral) {
    Panel p;
    p.dispatcher.advanceTo(100);
    p.click([&] { p.Other.Enabled = true; });  // due at 110, 120, ...
    for (std::int64_t t = 110; t <= 160; t += 10) p.dispatcher.advanceTo(t, Catchup::OnceEach);
    p.dispatcher.advanceTo(420, Catchup::OnceEach);  // woken at 420 for the tick of 170
    EXPECT_EQ(p.others, (std::vector<std::int64_t>{110, 120, 130, 140, 150, 160, 170}));
    EXPECT_EQ(p.flips, (std::vector<std::int64_t>{100, 200}));
    EXPECT_EQ(p.dispatcher.nextDue(), 430);
    EXPECT_EQ(p.dispatcher.nextDeferred(), 500);
}

TEST(Deferral, OffEveryTickIsDueOnTime) {
    Panel p;
    p.dispatcher.setDeferral(false);
    p.dispatcher.advanceTo(250);
    EXPECT_EQ(p.dispatcher.nextDue(), 300);
}

}  // namespace
}  // namespace yolkanto
