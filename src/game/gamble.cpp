// SPDX-License-Identifier: GPL-3.0-or-later
// The double-up gamble: a portrait flips between hero and rival; hitting the hero doubles the stake.
#include "form/tags.h"
#include "game/amounts.h"
#include "game/button_looks.h"
#include "game/gamble_limit.h"
#include "game/handlers.h"
#include "game/rules.h"

namespace yolkanto {

void offerGambleWithinLimit(Form1& f) {
    bool withinLimit = 2 * stake(f) <= LargestStake;
    show(f, GambleButton, withinLimit ? Look::Available : Look::Unavailable);
}

void portraitTick(Form1& f) {
    Counter face(f.gamblePortrait.Tag);
    if (face == 0) {
        f.gamblePortrait.Picture = f.rivalPortrait.Picture;
        face = 1;
    } else {
        f.gamblePortrait.Picture = f.heroPortrait.Picture;
        face = 0;
    }
}

void gamblePressed(Form1& f) {
    // A collect pressed a moment earlier has already taken the stake.
    if (f.collectButton.Tag == tags::Pressed) return;
    show(f, GambleButton, Look::Pressed);
    show(f, CollectButton, Look::Unavailable);
    f.portraitTimer.Enabled = false;
    f.gambleTimer.Enabled = true;
    f.releaseTimer.Enabled = true;
}

void gambleTick(Form1& f) {
    if (f.gamblePortrait.Picture == f.heroPortrait.Picture) {
        stake(f) = 2 * stake(f);
        offerGambleWithinLimit(f);
        show(f, CollectButton, Look::Available);
        f.portraitTimer.Enabled = true;
        f.gambleTimer.Enabled = false;
    }
    if (stake(f) == 0) {
        f.gamblePanel.Visible = false;
        show(f, GambleButton, Look::Available);
        show(f, CollectButton, Look::Available);
        f.portraitTimer.Enabled = true;
        f.gambleTimer.Enabled = false;
        prize(f) = 0;
        f.payoutTimer.Enabled = true;
    }
    if (f.gamblePortrait.Picture == f.rivalPortrait.Picture) stake(f) = 0;
}

void collectPressed(Form1& f) {
    f.collectButton.Picture = f.collectLookPressed.Picture;
    f.collectButton.Tag = tags::Pressed;
    f.releaseTimer.Enabled = true;
}

}  // namespace yolkanto
