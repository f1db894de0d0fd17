// SPDX-License-Identifier: GPL-3.0-or-later
// Every timer of the window: how often it ticks, whether it runs from the start, and the handlers
// that do its job.
#pragma once

#include <array>

#include "form/handler.h"

namespace yolkanto {

struct TimerRow {
    Timer Form1::*timer;
    int interval;                     // ms
    bool atStart;                     // runs from the start
    std::array<Handler, 2> handlers;  // run in this order at each tick
};

// In the order the timers tick when they fall due together.
extern const std::array<TimerRow, 10> TimerTable;

}  // namespace yolkanto
