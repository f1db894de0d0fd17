// SPDX-License-Identifier: GPL-3.0-or-later
// Every timer of the window: how often it ticks, whether it runs from the start, and the handlers
// that do its job.
#include "machine/timer_table.h"

#include "game/handlers.h"
#include "shop/handlers.h"
#include "shop/themes.h"

namespace yolkanto {

// clang-format off
const std::array<TimerRow, 10> TimerTable{{
//   timer                     ms  at start  handlers
    {&Form1::rollTimer,      125,  false,    {rollTick}},
    {&Form1::stopTimer,      500,  false,    {stopTick}},
    {&Form1::judgeTimer,       1,  false,    {judgeTick}},
    {&Form1::payoutTimer,    100,  false,    {payoutTick}},
    {&Form1::advertTimer,    500,  true,     {advertTick}},
    {&Form1::portraitTimer,  100,  true,     {portraitTick}},
    {&Form1::gambleTimer,   1500,  false,    {gambleTick}},
    {&Form1::sweepTimer,       1,  true,     {affordabilitySweep, spinGuard}},
    {&Form1::themeTimer,    1000,  true,     {themeTick}},
    {&Form1::releaseTimer,   100,  false,    {releaseTick}},
}};
// clang-format on

}  // namespace yolkanto
