// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the shop and of the decorations it sells.
#pragma once

#include "form/banner_styles.h"
#include "form/handler.h"
#include "form/reel_styles.h"

namespace yolkanto {

// Answers the clicks of the shop and of the bought decorations, the colour themes included.
void announceShop(Form1& f, Dispatcher& d);

// The shop
// Before the spin guard, every millisecond: enables exactly the price options the money covers.
void affordabilitySweep(Form1& f);
// Opens the shop with the credit as money, and gives back typed passwords' items.
void shopPressed(Form1& f);
// Buys the marked item when the money covers it.
void buyPressed(Form1& f);
// Closes the shop and charges the credit what was spent.
void exitPressed(Form1& f);
// The message that tells the player an item's password.
void showPassword(Form1& f, const Label& item);

// Reel styles
// The style's pictures into the reels; a bought style tells its password too.
void reelStyleChosen(Form1& f, const ReelStyle& style);
// The traditional pictures, from the files beside the program.
void traditionalStyleChosen(Form1& f);

// Win-banner styles: which banner blinks over the reels while a prize is counted; a bought one
// tells its password too.
void bannerChosen(Form1& f, const BannerStyle& banner);

}  // namespace yolkanto
