// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game button: a confirmed first click arms it, the next click puts the machine back.
#include "form/reels.h"
#include "form/tags.h"
#include "form/texts.h"
#include "game/amounts.h"
#include "game/button_looks.h"
#include "game/handlers.h"

namespace yolkanto {

namespace {

void reset(Form1& f) {
    f.newGameButton.Tag = tags::Locked1;
    prize(f) = 0;
    f.moneyLabel.Caption = texts::StartingCredit;
    f.rollTimer.Enabled = false;
    f.stopTimer.Enabled = false;
    f.judgeTimer.Enabled = false;
    f.payoutTimer.Enabled = false;
    f.gamblePanel.Visible = false;
    show(f, GambleButton, Look::Available);
    f.betLabel.Caption = texts::StartingBet;
    f.betUpArrow.Enabled = true;
    f.betDownArrow.Enabled = true;
    show(f, CollectButton, Look::Available);
    // A collect pressed just before the reset belongs to the game being thrown away.
    f.collectButton.Tag = tags::Enabled;
    f.portraitTimer.Enabled = true;
    f.gambleTimer.Enabled = false;
    f.payoutTimer.Enabled = true;
    auto all = reels(f);
    for (auto& reel : all) reel.frameB.Tag = "0";
    for (auto& reel : all) reel.frameA.Visible = true;
    f.newGameButton.Picture = f.newGameLookPressed.Picture;
    f.releaseTimer.Enabled = true;
}

}  // namespace

void newGamePressed(Form1& f) {
    if (f.newGameButton.Tag == tags::Unlocked) reset(f);
    if (f.newGameButton.Tag == tags::Locked &&
        f.platform.boxes.askYesNo(texts::NewGameQuestion, texts::NewGameTitle) == Answer::Yes)
        f.newGameButton.Tag = tags::Unlocked;
    if (f.newGameButton.Tag == tags::Locked1) f.newGameButton.Tag = tags::Locked;
}

}  // namespace yolkanto
