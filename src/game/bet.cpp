// SPDX-License-Identifier: GPL-3.0-or-later
// The bet arrows: "<" lowers the bet by a step down to the minimum, ">" raises it up to the credit.
#include "game/amounts.h"
#include "game/handlers.h"
#include "game/phases.h"
#include "game/rules.h"

namespace yolkanto {

// The reels already show a result that the evaluation has not scored; a bet changed now would
// pay that result at a rate that was never staked.
void lowerBet(Form1& f) {
    if (resultAwaitingJudgement(f)) return;
    bet(f) -= BetStep;
    if (!(bet(f) > MinimumBet)) {
        f.betDownArrow.Enabled = false;
        bet(f) = MinimumBet;
    }
    f.betUpArrow.Enabled = true;
}

void raiseBet(Form1& f) {
    if (resultAwaitingJudgement(f)) return;
    bet(f) += BetStep;
    if (!(credit(f) > bet(f))) {
        f.betUpArrow.Enabled = false;
        f.betLabel.Caption = f.moneyLabel.Caption;
    }
    f.betDownArrow.Enabled = true;
}

}  // namespace yolkanto
