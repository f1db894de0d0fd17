// SPDX-License-Identifier: GPL-3.0-or-later
// When the player made an input event, on the window's clock.
#include "qt/event_clock.h"

namespace yolkanto {

namespace {

// Nobody waits this long for a click to be taken: a stamp that much older than the platform's
// earlier ones says that its clock started again (an X server's wraps after 49 days).
constexpr double LongestWait = 10'000;

}  // namespace

double EventClock::momentOf(std::uint64_t timestamp, double now) {
    if (timestamp == 0) return now;
    double offset = now - double(timestamp);
    if (!offset_ || offset < *offset_ || offset - *offset_ > LongestWait) offset_ = offset;
    return double(timestamp) + *offset_;
}

}  // namespace yolkanto
