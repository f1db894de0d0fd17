// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's session bus, which Qt asks before the window's first frame (its accessibility
// bridge connects to it) and waits on for as long as the bus takes: minutes, when it hangs.
#pragma once

#include <string>

namespace yolkanto {

// Whether the bus at `address` (a D-Bus address) begins its handshake within `timeoutMs`. A bus
// that cannot be reached at all, or whose address the game does not read, counts as answering:
// Qt gives up on those at once.
bool sessionBusAnswers(const std::string& address, int timeoutMs);

// Before Qt starts: a session bus that does not answer is left out, with one warning, so that
// the window opens; screen readers, which reach the game through that bus, cannot reach it then.
void leaveOutASilentSessionBus();

}  // namespace yolkanto
