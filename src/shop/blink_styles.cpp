// SPDX-License-Identifier: GPL-3.0-or-later
// Win-blink styles: which banner picture blinks over the reels while a prize is counted.
#include "shop/handlers.h"

namespace yolkanto {

void coolBannerChosen(Form1& f) { f.winBanner.Picture = f.coolBanner.Picture; }

void bangBannerChosen(Form1& f) {
    showPassword(f, f.bangItem);
    f.winBanner.Picture = f.bangBanner.Picture;
}

void superBannerChosen(Form1& f) {
    showPassword(f, f.superItem);
    f.winBanner.Picture = f.superBanner.Picture;
}

}  // namespace yolkanto
