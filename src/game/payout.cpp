// SPDX-License-Identifier: GPL-3.0-or-later
// The payout counts the prize into the credit, one ring a tick at the bet's rate, blinking the
// banner.
#include "game/amounts.h"
#include "game/controls.h"
#include "game/handlers.h"

namespace yolkanto {

namespace {

void blinkBanner(Form1& f) {
    Counter phase(f.winBanner.Tag);
    ++phase;
    if (phase == 1) f.winBanner.Visible = true;
    if (phase == 2) phase = 0;
    if (phase == 0) f.winBanner.Visible = false;
}

}  // namespace

void payoutTick(Form1& f) {
    if (prize(f) > 0) {
        prize(f) -= 1;
        credit(f) += bet(f);
        blinkBanner(f);
        return;
    }
    prize(f) = 0;
    f.winBanner.Visible = false;
    f.payoutTimer.Enabled = false;
    giveBackSpinAndBet(f);
}

}  // namespace yolkanto
