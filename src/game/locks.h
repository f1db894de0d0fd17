// SPDX-License-Identifier: GPL-3.0-or-later
// Why play keeps a control locked now, in the player's terms: a spin turning, a count running,
// the gamble's portrait flipping, a prize waiting to be taken or gambled, a bet the money does
// not cover, the game over, or a bet at its limit.
#pragma once

#include "form/form1.h"

namespace yolkanto {

enum class Lock {
    None,
    Spin,
    Payout,
    Gamble,
    PrizeWaiting,
    BetAboveMoney,
    GameOver,
    HighestBet,
    LowestBet,
    Other
};

// What locks `control` now; None while it takes clicks.
Lock lockOn(Form1& f, const Element& control);

}  // namespace yolkanto
