// SPDX-License-Identifier: GPL-3.0-or-later
// The judging tick of a finished spin: clears the strips, ends the game at a credit of 0, scores it.
#include "game/evaluation.h"

#include "form/reels.h"
#include "form/texts.h"
#include "game/amounts.h"
#include "game/controls.h"
#include "game/gamble_limit.h"
#include "game/handlers.h"
#include "game/prize_table.h"

namespace yolkanto {

std::optional<int> symbolShown(Form1& f, const Image& result) {
    for (int k = 0; k < SymbolCount; ++k)
        if (result.Picture == f.symbols[k].Picture) return k;
    return std::nullopt;
}

std::optional<int> prizeFor(const std::array<std::optional<int>, 3>& reels) {
    for (auto& row : PrizeTable) {
        bool holds = true;
        for (int reel = 0; reel < row.reels; ++reel) holds = holds && reels[reel] == row.symbol;
        if (holds) return row.prize;
    }
    return std::nullopt;
}

void judgeTick(Form1& f) {
    auto all = reels(f);
    for (auto& reel : all) reel.frameB.Tag = "0";
    f.reel3FrameA.Visible = false;
    f.reel3FrameB.Visible = false;

    if (credit(f) == 0) {
        lockSpinButton(f);
        f.moneyLabel.Caption = texts::GameOver;
    }

    auto won = prizeFor(
        {symbolShown(f, all[0].result), symbolShown(f, all[1].result), symbolShown(f, all[2].result)});
    if (!won) return;
    prize(f) += *won;
    f.betUpArrow.Enabled = false;
    f.betDownArrow.Enabled = false;
    lockSpinButton(f);
    f.judgeTimer.Enabled = false;
    f.gamblePanel.Visible = true;
    f.stakeLabel.Caption = f.prizeLabel.Caption;
    offerGambleWithinLimit(f);
}

}  // namespace yolkanto
