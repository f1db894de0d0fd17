// SPDX-License-Identifier: GPL-3.0-or-later
// What the last event left of the game, which the narration and the sounds hold the next event
// against: taken once after each event that changed the game, when both have looked.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "form/form1.h"

namespace yolkanto {

struct Settled {
    explicit Settled(const Form1& f);

    bool awaitingJudgement, gamblePanel, gameOver, newGameConfirmed, shopOpen;
    std::array<bool, 3> reelShown;
    std::vector<bool> owned;  // by catalogue entry: its item shown
    std::string bet, stake, prize, shopMoney;
};

}  // namespace yolkanto
