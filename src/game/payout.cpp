// SPDX-License-Identifier: GPL-3.0-or-later
// The payout counts the prize into the credit, one ring a tick at the bet's rate, blinking the
// banner; a player who does not want to wait takes the rest at once.
#include "game/amounts.h"
#include "game/controls.h"
#include "game/handlers.h"
#include "game/phases.h"

#include <cmath>

namespace yolkanto {

namespace {

void blinkBanner(Form1& f) {
    Counter phase(f.winBanner.Tag);
    ++phase;
    if (phase == 1) f.winBanner.Visible = true;
    if (phase == 2) phase = 0;
    if (phase == 0) f.winBanner.Visible = false;
}

void endCount(Form1& f) {
    prize(f) = 0;
    f.winBanner.Visible = false;
    f.payoutTimer.Enabled = false;
    giveBackSpinAndBet(f);
}

}  // namespace

void payoutTick(Form1& f) {
    if (prize(f) > 0) {
        prize(f) -= 1;
        credit(f) += bet(f);
        blinkBanner(f);
        return;
    }
    endCount(f);
}

// Every ring the count still holds, at the bet now in force, and the count's own end. The banner's
// phase goes where the rings' ticks would have left it, so the next count blinks as it would have
// after waiting.
void prizeClicked(Form1& f) {
    if (!restCanBeTaken(f)) return;
    if (double rings = prize(f); rings > 0) {
        credit(f) += rings * bet(f);
        Counter phase(f.winBanner.Tag);
        phase = std::fmod(phase + rings, 2);
    }
    endCount(f);
}

}  // namespace yolkanto
