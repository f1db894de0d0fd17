// SPDX-License-Identifier: GPL-3.0-or-later
// The reels: the roll timer turns the strips, the stop timer stops the reels one by one on a drawn
// symbol.
#include <algorithm>
#include <cmath>
#include <string>

#include "form/reels.h"
#include "form/symbols.h"
#include "form/tags.h"
#include "game/amounts.h"
#include "game/controls.h"
#include "game/handlers.h"

namespace yolkanto {

namespace {

void drawSymbol(Form1& f, Image& result) {
    int digit = std::min(9, int(std::floor(10.0 * f.platform.random.next())));
    f.drawnDigit.Caption = std::to_string(digit);
    for (int k = 0; k < SymbolCount; ++k)
        if (f.drawnDigit.Caption == std::to_string(k)) result.Picture = f.symbols[k].Picture;
}

void stop(Form1& f, Reel& reel) {
    drawSymbol(f, reel.result);
    reel.result.Visible = true;
}

}  // namespace

void rollTick(Form1& f) {
    auto all = reels(f);
    Counter phases[] = {Counter(all[0].frameB.Tag), Counter(all[1].frameB.Tag), Counter(all[2].frameB.Tag)};
    for (auto& phase : phases) ++phase;
    for (int n = 0; n < 3; ++n) {
        auto& reel = all[n];
        auto& phase = phases[n];
        if (phase == 2) phase = 0;
        if (phase == 1) reel.frameB.Visible = true;
        if (phase == 0) {
            reel.frameB.Visible = false;
            reel.frameA.Visible = true;
        }
    }
}

void stopTick(Form1& f) {
    auto all = reels(f);
    for (auto& reel : all) ++Counter(reel.result.Tag);
    for (int n = 0; n < 2; ++n) {
        auto& reel = all[n];
        if (Counter(reel.result.Tag) == n + 1) {
            stop(f, reel);
            reel.frameA.Visible = false;
            reel.frameB.Visible = false;
            reel.frameB.Tag = tags::StopMark;
        }
    }
    if (Counter(all[2].result.Tag) == 3) {
        stop(f, all[2]);
        f.rollTimer.Enabled = false;
        f.stopTimer.Enabled = false;
        giveBackSpinAndBet(f);
        f.judgeTimer.Enabled = true;
    }
}

}  // namespace yolkanto
