// SPDX-License-Identifier: GPL-3.0-or-later
// Spin start, and the guard that keeps the spin button unavailable while a spin is unaffordable.
#include "form/reels.h"
#include "form/tags.h"
#include "game/amounts.h"
#include "game/controls.h"
#include "game/handlers.h"
#include "game/phases.h"
#include "game/rules.h"

namespace yolkanto {

namespace {

// A bet above the credit or below the minimum would charge money the player does not have,
// or spin for nothing.
bool betIsPlayable(Form1& f) {
    double stake = bet(f);
    return stake <= credit(f) && stake >= MinimumBet;
}

}  // namespace

void spinPressed(Form1& f) {
    // The guard may not have caught up with a change of bet or credit yet. A spin must not
    // abandon one still rolling or a result not yet scored, nor run beside a prize in play:
    // the count that a new game starts gives the button and the arrows back mid-spin.
    if (!betIsPlayable(f) || spinRolling(f) || resultAwaitingJudgement(f) || prizeInPlay(f)) return;
    auto all = reels(f);
    for (auto& reel : all) reel.result.Visible = false;
    for (auto& reel : all) reel.result.Tag = "0";
    f.rollTimer.Enabled = true;
    f.stopTimer.Enabled = true;
    f.judgeTimer.Enabled = false;
    credit(f) -= bet(f);
    show(f, SpinButton, Look::Pressed);
    f.betUpArrow.Enabled = false;
    f.betDownArrow.Enabled = false;
    f.releaseTimer.Enabled = true;
}

void spinGuard(Form1& f) {
    // The guard runs every millisecond; pausing changes neither bet nor credit, so one reading
    // serves both steps.
    bool playable = betIsPlayable(f);
    if (!playable) {
        lockSpinButton(f);
        f.spinButton.Tag = tags::PausedByGuard;
    }
    // A pause outlives a gamble or a count: their own ends give the button back.
    if (playable && f.spinButton.Tag == tags::PausedByGuard && !prizeInPlay(f)) {
        show(f, SpinButton, Look::Available);
        f.spinButton.Tag = tags::NotPaused;
    }
}

}  // namespace yolkanto
