// SPDX-License-Identifier: GPL-3.0-or-later
// Timers on the dispatcher: fresh intervals, time order, ties, no drift, stalls, modal handlers.
#include "platform/dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace yolkanto {
namespace {

using Ticks = std::vector<std::pair<std::int64_t, std::string>>;

// Three timers in table order A, B, C and a button to click; every tick is logged with its
// time and counted in the button's caption (so no tick goes idle and parks), and a test may add
// work to any tick.
class Clockwork : public ::testing::Test {
protected:
    // Each timer is placed in the window and starts disabled, so every test switches on only the
    // timers it needs, before load or later. A and B share a 100 ms interval and C has 250 ms. The
    // loop order A, B, C is the order in which the handlers are registered.
    Clockwork() {
        for (auto [timer, interval] : {std::pair{&A, 100}, {&B, 100}, {&C, 250}}) {
            timer->placeIn(window);
            timer->Interval.setInitial(interval);
            timer->Enabled.setInitial(false);
            // The init-capture is needed because a structured binding cannot be captured directly
            // by a lambda in C++17.
            dispatcher.onTimer(*timer, [this, timer = timer] {
                ticks.emplace_back(dispatcher.now(), timer->name());
                button.Caption = std::to_string(ticks.size());
                // `operator[]` inserts an empty function for a timer with no extra work, and the
                // `if` then skips it, so every timer may be looked up on every tick.
                if (auto& work = onTick[timer->name()]) work();
            });
        }
        button.placeIn(window);
        // The rectangle covers the point (50, 50) that `clickAt` uses, so every click in these
        // tests lands on the button.
        button.rect = {0, 0, 100, 100};
        dispatcher.onClick(button, [this] {
            if (onClick) onClick();
        });
        dispatcher.onLoad([this] {
            if (onLoad) onLoad();
        });
    }

    // The clock is advanced first, so every tick due up to and including `time` is delivered
    // before the click's work runs.
    void clickAt(std::int64_t time, std::function<void()> work) {
        dispatcher.advanceTo(time);
        onClick = std::move(work);
        dispatcher.clickAt(50, 50);
    }

    // This keeps the ticks of one timer in the order they were logged.
    Ticks ticksOf(const std::string& name) const {
        Ticks only;
        for (auto& t : ticks)
            if (t.second == name) only.push_back(t);
        return only;
    }

    Model model;
    Window window{model, "Form"};
    Timer A{model, "A"}, B{model, "B"}, C{model, "C"};
    Label button{model, "Button"};
    TextBox box{model, "Box"};
    Dispatcher dispatcher{model, window, 1000, 1000};
    Ticks ticks;
    std::map<std::string, std::function<void()>> onTick;
    std::function<void()> onClick, onLoad;
};

// With a 100 ms interval, 100000 ms holds exactly 1000 ticks, at 100, 200, ... 100000.
TEST_F(Clockwork, TheFirstTickComesOneIntervalAfterLoadAndTheRestKeepTheirGrid) {
    A.Enabled.setInitial(true);
    dispatcher.load();
    dispatcher.advanceTo(99);
    EXPECT_TRUE(ticks.empty());
    dispatcher.advanceTo(100);  // a tick due exactly at the end is delivered
    EXPECT_EQ(ticks, (Ticks{{100, "A"}}));
    dispatcher.advanceTo(100000);
    ASSERT_EQ(ticks.size(), 1000u);
    for (size_t k = 0; k < ticks.size(); ++k) EXPECT_EQ(ticks[k].first, 100 * std::int64_t(k + 1));
}

// Steps of 7 ms rarely land on the 100 or 250 grids, so every tick must be delivered late within a
// step yet stamped with its grid time. At 500 and 1000 both timers are due, and A comes before C.
TEST_F(Clockwork, WaitingInSmallStepsDeliversEveryTickOfTheGridWithoutDrift) {
    A.Enabled.setInitial(true);
    C.Enabled.setInitial(true);
    dispatcher.load();
    for (std::int64_t t = 0; t < 5000; t += 7) dispatcher.advanceTo(t);
    dispatcher.advanceTo(5000);
    Ticks expected;
    for (std::int64_t t = 1; t <= 5000; ++t) {
        if (t % 100 == 0) expected.emplace_back(t, "A");
        if (t % 250 == 0) expected.emplace_back(t, "C");
    }
    EXPECT_EQ(ticks, expected);
}

// Switched on at 130, B ticks at 230 and 330. The tick at 430 lies past 400.
TEST_F(Clockwork, SwitchingATimerOnStartsAFreshInterval) {
    dispatcher.load();
    clickAt(130, [&] { B.Enabled = true; });
    dispatcher.advanceTo(400);
    EXPECT_EQ(ticks, (Ticks{{230, "B"}, {330, "B"}}));
}

// A ticks at 100 and 200. The restart at 250 moves its grid, so there is no tick at 300, only 350
// and 450.
TEST_F(Clockwork, SwitchingOffAndOnInsideOneHandlerRestartsTheInterval) {
    A.Enabled.setInitial(true);
    dispatcher.load();
    clickAt(250, [&] {
        A.Enabled = false;
        A.Enabled = true;
    });
    dispatcher.advanceTo(500);
    EXPECT_EQ(ticksOf("A"), (Ticks{{100, "A"}, {200, "A"}, {350, "A"}, {450, "A"}}));
}

// C's tick at 250 restarts A, which had been due at 300, so A's next ticks fall at 350 and 450.
TEST_F(Clockwork, ATickThatRestartsAnotherTimerGivesItAFreshInterval) {
    A.Enabled.setInitial(true);
    C.Enabled.setInitial(true);
    onTick["C"] = [&] {
        A.Enabled = false;
        A.Enabled = true;
    };
    dispatcher.load();
    dispatcher.advanceTo(500);
    EXPECT_EQ(ticksOf("A"), (Ticks{{100, "A"}, {200, "A"}, {350, "A"}, {450, "A"}}));
}

// Restarting at its own tick time counts a fresh 100 ms from that tick, so the grid is the same as
// without the restart.
TEST_F(Clockwork, ATimerThatRestartsItselfInItsOwnTickKeepsTicking) {
    A.Enabled.setInitial(true);
    onTick["A"] = [&] {
        A.Enabled = false;
        A.Enabled = true;
    };
    dispatcher.load();
    dispatcher.advanceTo(300);
    EXPECT_EQ(ticksOf("A"), (Ticks{{100, "A"}, {200, "A"}, {300, "A"}}));
}

// Writing true over true does not restart, so the ticks at 200 and 300 stay on the grid from load.
TEST_F(Clockwork, SwitchingOnATimerThatIsAlreadyOnChangesNothing) {
    A.Enabled.setInitial(true);
    dispatcher.load();
    clickAt(150, [&] { A.Enabled = true; });
    dispatcher.advanceTo(300);
    EXPECT_EQ(ticksOf("A"), (Ticks{{100, "A"}, {200, "A"}, {300, "A"}}));
}

// After the only tick, nothing is scheduled at all.
TEST_F(Clockwork, ATimerSwitchedOffInItsOwnTickTicksOnce) {
    A.Enabled.setInitial(true);
    onTick["A"] = [&] { A.Enabled = false; };
    dispatcher.load();
    dispatcher.advanceTo(1000);
    EXPECT_EQ(ticks, (Ticks{{100, "A"}}));
    EXPECT_FALSE(dispatcher.nextDue());
}

// A and B are both due at 100. A comes first by table order and switches B off before B's turn.
TEST_F(Clockwork, ATimerSwitchedOffByAnEarlierTickOfTheSameMomentDoesNotTick) {
    A.Enabled.setInitial(true);
    B.Enabled.setInitial(true);
    onTick["A"] = [&] { B.Enabled = false; };
    dispatcher.load();
    dispatcher.advanceTo(1000);
    EXPECT_TRUE(ticksOf("B").empty());
}

// C is switched on first and set to 100 ms, yet at each shared moment the ticks follow table order
// A, B, C.
TEST_F(Clockwork, TicksDueTogetherComeInTableOrderWhateverOrderTheyWereSwitchedOn) {
    dispatcher.load();
    clickAt(0, [&] {
        C.Interval = 100;
        C.Enabled = true;
        B.Enabled = true;
        A.Enabled = true;
    });
    dispatcher.advanceTo(200);
    EXPECT_EQ(ticks, (Ticks{{100, "A"}, {100, "B"}, {100, "C"}, {200, "A"}, {200, "B"}, {200, "C"}}));
}

// A switched on at 0 is due at 100. B switched on at 60 with 30 ms is due at 90, so B comes first.
TEST_F(Clockwork, AnEarlierTickComesFirstWhateverTheTableOrder) {
    dispatcher.load();
    clickAt(0, [&] { A.Enabled = true; });
    clickAt(60, [&] {
        B.Interval = 30;
        B.Enabled = true;
    });
    dispatcher.advanceTo(100);
    EXPECT_EQ(ticks, (Ticks{{90, "B"}, {100, "A"}}));
}

// C is switched on during A's tick at 100, so it is due at 350 and then 600.
TEST_F(Clockwork, ATimerSwitchedOnByATickCountsFromThatTick) {
    A.Enabled.setInitial(true);
    onTick["A"] = [&] {
        if (dispatcher.now() == 100) C.Enabled = true;
    };
    dispatcher.load();
    dispatcher.advanceTo(600);
    EXPECT_EQ(ticksOf("C"), (Ticks{{350, "C"}, {600, "C"}}));
}

// One jump to 1050 with OnceEach lets each overdue timer tick once, stamped at its first missed
// time. A's next tick stays on its grid at 1100, not 1150.
TEST_F(Clockwork, AfterAStallEachTimerThatFellBehindTicksOnceAndKeepsItsGrid) {
    A.Enabled.setInitial(true);
    C.Enabled.setInitial(true);
    dispatcher.load();
    dispatcher.advanceTo(1050, Catchup::OnceEach);
    EXPECT_EQ(ticks, (Ticks{{100, "A"}, {250, "C"}}));
    EXPECT_EQ(dispatcher.nextDue(), 1100);
    ticks.clear();
    dispatcher.advanceTo(1300);
    EXPECT_EQ(ticks, (Ticks{{1100, "A"}, {1200, "A"}, {1250, "C"}, {1300, "A"}}));
}

// Calls made from inside the handler deliver nothing: no tick, no nested click and no typed text.
// The overdue tick comes only after the handler returns.
TEST_F(Clockwork, AHandlerRunsToCompletionAndNothingElseRunsWhileItWaitsForAMessageBox) {
    A.Enabled.setInitial(true);
    dispatcher.load();
    bool sawBusy = false;
    std::uint64_t deliveredInside = 0;
    clickAt(50, [&] {
        // The box's own event loop keeps the clock and the mouse alive meanwhile.
        sawBusy = dispatcher.busy();
        auto before = dispatcher.eventsDelivered();
        dispatcher.advanceTo(5000, Catchup::OnceEach);
        dispatcher.clickAt(50, 50);
        dispatcher.type(box, "typed");
        deliveredInside = dispatcher.eventsDelivered() - before;
    });
    EXPECT_TRUE(sawBusy);
    EXPECT_EQ(deliveredInside, 0u);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(box.Text, "");
    EXPECT_FALSE(dispatcher.busy());
    dispatcher.advanceTo(5000, Catchup::OnceEach);  // the box is closed: the late timer ticks once
    EXPECT_EQ(ticks, (Ticks{{100, "A"}}));
}

// The click still advances the clock, but a disabled button's handler does not run.
TEST_F(Clockwork, ADisabledElementTakesNoClick) {
    int clicks = 0;
    dispatcher.load();
    button.Enabled = false;
    clickAt(10, [&] { ++clicks; });
    EXPECT_EQ(clicks, 0);
    button.Enabled = true;
    clickAt(20, [&] { ++clicks; });
    EXPECT_EQ(clicks, 1);
}

// A property write with no event in progress starts the interval at the dispatcher's current time,
// 40, giving ticks at 140 and 240.
TEST_F(Clockwork, ATimerSwitchedOnDirectlyBetweenEventsCountsFromThatMoment) {
    dispatcher.load();
    dispatcher.advanceTo(40);
    A.Enabled = true;  // as a test sets up a situation by hand
    dispatcher.advanceTo(300);
    EXPECT_EQ(ticks, (Ticks{{140, "A"}, {240, "A"}}));
}

}  // namespace
}  // namespace yolkanto
