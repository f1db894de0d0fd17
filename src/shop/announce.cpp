// SPDX-License-Identifier: GPL-3.0-or-later
// Where the shop and the decorations announce the clicks they answer.
#include "shop/handlers.h"
#include "shop/themes.h"

namespace yolkanto {

void announceShop(Form1& f, Dispatcher& d) {
    announceClicks(f, d,
                   {
                       {&f.shopButton, shopPressed},
                       {&f.buyButton, buyPressed},
                       {&f.exitButton, exitPressed},
                   });
    for (auto& style : ReelStyles) d.onClick(f.*style.item, [&f, &style] { reelStyleChosen(f, style); });
    for (auto& banner : BannerStyles) d.onClick(f.*banner.item, [&f, &banner] { bannerChosen(f, banner); });
    for (auto& theme : Themes) d.onClick(f.*theme.item, [&f, &theme] { themeChosen(f, theme); });
}

}  // namespace yolkanto
