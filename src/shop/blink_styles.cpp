// SPDX-License-Identifier: GPL-3.0-or-later
// Win-blink styles: which banner picture blinks over the reels while a prize is counted.
#include "shop/handlers.h"

namespace yolkanto {

void bannerChosen(Form1& f, const BannerStyle& banner) {
    if (banner.password) showPassword(f, f.*banner.item);
    f.winBanner.Picture = (f.*banner.banner).Picture;
}

}  // namespace yolkanto
