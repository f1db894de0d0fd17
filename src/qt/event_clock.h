// SPDX-License-Identifier: GPL-3.0-or-later
// When the player made an input event, on the window's clock: the platform stamps each event with
// its own time, in milliseconds from a start of its own, and a busy program handles it later.
#pragma once

#include <cstdint>
#include <optional>

namespace yolkanto {

class EventClock {
public:
    // The moment on the window's clock (`now` is that clock as the event is handled) at which an
    // event stamped `timestamp` was made; `now` for an event with no stamp (0) and for one whose
    // stamp no longer fits the platform's earlier stamps.
    double momentOf(std::uint64_t timestamp, double now);

private:
    // The window's clock minus the platform's, for the event that was handled soonest after it
    // was made: none is handled before it is made.
    std::optional<double> offset_;
};

}  // namespace yolkanto
