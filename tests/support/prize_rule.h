// SPDX-License-Identifier: GPL-3.0-or-later
// The prize table as a player reads it off the window, written independently of the game's own
// table so that tests can check one against the other.
#pragma once

namespace yolkanto::testing {

// Rings paid for reels a, b, c (symbols 0 to 9, left to right).
inline int prizeAsTheTableReads(int a, int b, int c) {
    const int triple[] = {100, 250, 500, 1000, 2000, 3000, 4000, 5000, 7500, 10000};
    if (a == b && b == c) return triple[a];
    if (a == 7 && b == 7) return 50;
    if (a == 0 && b == 0) return 30;
    if (a == 7) return 25;
    if (a == 0) return 15;
    return 0;
}

}  // namespace yolkanto::testing
