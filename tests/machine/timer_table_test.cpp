// SPDX-License-Identifier: GPL-3.0-or-later
// The timer table: every timer of Form1 once, in the order Form1 lists them, each with a job.
#include "machine/timer_table.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace yolkanto::testing {
namespace {

// The runner prints the running timers in Form1's order; ties tick in the table's. A timer
// left out of the table would never tick, and one listed twice would tick twice.
TEST(TimerTable, ListsEveryTimerOnceInFormOrderEachWithAHandler) {
    TestGame game;
    std::vector<Element*> timers;
    for (auto e : game.f().elements())
        if (e->kind() == Kind::Timer) timers.push_back(e);
    ASSERT_EQ(TimerTable.size(), timers.size());
    for (size_t i = 0; i < timers.size(); ++i) {
        EXPECT_EQ(&(game.f().*TimerTable[i].timer), timers[i]) << "row " << i;
        EXPECT_NE(TimerTable[i].handlers[0], nullptr) << timers[i]->name();
    }
}

}  // namespace
}  // namespace yolkanto::testing
