// SPDX-License-Identifier: GPL-3.0-or-later
// What the last event left of the game, which the narration and the sounds hold the next event
// against: taken once after each event that changed the game, when both have looked.
#include "machine/settled.h"

#include "form/tags.h"
#include "form/texts.h"
#include "game/phases.h"
#include "shop/catalogue.h"

namespace yolkanto {

Settled::Settled(const Form1& f)
    : awaitingJudgement(resultAwaitingJudgement(f)),
      gamblePanel(f.gamblePanel.Visible),
      gameOver(f.moneyLabel.Caption.get() == texts::GameOver),
      newGameConfirmed(f.newGameButton.Tag.get() == tags::Unlocked),
      shopOpen(f.shopPanel.Visible),
      reelShown{f.reel1Result.Visible, f.reel2Result.Visible, f.reel3Result.Visible},
      bet(f.betLabel.Caption),
      stake(f.stakeLabel.Caption),
      prize(f.prizeLabel.Caption),
      shopMoney(f.shopMoneyLabel.Caption) {
    for (auto& entry : Catalogue) owned.push_back((f.*entry.item).Visible);
}

}  // namespace yolkanto
