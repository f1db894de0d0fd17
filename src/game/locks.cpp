// SPDX-License-Identifier: GPL-3.0-or-later
// Why play keeps a control locked now: the first of the reasons, in the order they come about.
#include "game/locks.h"

#include "game/amounts.h"
#include "game/phases.h"
#include "platform/number_text.h"

namespace yolkanto {

Lock lockOn(Form1& f, const Element& control) {
    if (control.Enabled) return Lock::None;
    if (spinRolling(f) || resultAwaitingJudgement(f)) return Lock::Spin;
    if (f.payoutTimer.Enabled) return Lock::Payout;
    if (f.gambleTimer.Enabled) return Lock::Gamble;
    if (&control == &f.betUpArrow) return Lock::HighestBet;
    if (&control == &f.betDownArrow) return Lock::LowestBet;
    if (&control != &f.spinButton) return Lock::Other;
    if (prizeInPlay(f)) return Lock::PrizeWaiting;
    if (!readStrictNumber(f.moneyLabel.Caption)) return Lock::GameOver;
    return bet(f) > credit(f) ? Lock::BetAboveMoney : Lock::Other;
}

}  // namespace yolkanto
