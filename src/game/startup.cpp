// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, and the grey cover that blinks over the advertising strip.
#include "game/amounts.h"
#include "game/handlers.h"

namespace yolkanto {

void seedReels(Form1& f) { f.platform.random.seed(f.platform.clockSeed()); }

void advertTick(Form1& f) {
    Counter hidden(f.advertCover.Tag);
    if (hidden != 0) {
        f.advertCover.Visible = true;
        hidden = 0;
    } else {
        f.advertCover.Visible = false;
        hidden = 1;
    }
}

}  // namespace yolkanto
