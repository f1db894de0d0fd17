// SPDX-License-Identifier: GPL-3.0-or-later
// Where play, payouts and the gamble announce the clicks they answer.
#include "game/handlers.h"

namespace yolkanto {

void announcePlay(Form1& f, Dispatcher& d) {
    d.onLoad([&f] { seedReels(f); });
    announceClicks(f, d,
                   {
                       {&f.betDownArrow, lowerBet},
                       {&f.betUpArrow, raiseBet},
                       {&f.spinButton, spinPressed},
                       {&f.gambleButton, gamblePressed},
                       {&f.collectButton, collectPressed},
                       {&f.prizeLabel, prizeClicked},
                       {&f.newGameButton, newGamePressed},
                   });
}

}  // namespace yolkanto
