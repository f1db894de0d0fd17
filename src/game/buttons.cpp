// SPDX-License-Identifier: GPL-3.0-or-later
// The release tick: 100 ms after a press every picture button takes its resting look, and a
// pressed collect button pays the stake out.
#include "form/tags.h"
#include "game/handlers.h"

namespace yolkanto {

void releaseTick(Form1& f) {
    if (!f.spinButton.Enabled) f.spinButton.Picture = f.spinLookUnavailable.Picture;
    f.newGameButton.Picture = f.newGameLook.Picture;
    if (!f.gambleButton.Enabled) f.gambleButton.Picture = f.gambleLookUnavailable.Picture;
    if (!f.collectButton.Enabled) f.collectButton.Picture = f.collectLookUnavailable.Picture;
    if (f.collectButton.Tag == tags::Pressed) {
        f.collectButton.Picture = f.collectLook.Picture;
        f.collectButton.Tag = tags::Enabled;
        f.gamblePanel.Visible = false;
        f.prizeLabel.Caption = f.stakeLabel.Caption;
        f.payoutTimer.Enabled = true;
    }
    f.shopButton.Picture = f.shopLook.Picture;
    f.releaseTimer.Enabled = false;
}

}  // namespace yolkanto
