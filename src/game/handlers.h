// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of play, payouts and the gamble.
#pragma once

#include "form/handler.h"

namespace yolkanto {

// Answers the clicks of play and the gamble, and the start-up.
void announcePlay(Form1& f, Dispatcher& d);

// Play
void seedReels(Form1& f);
void lowerBet(Form1& f);
void raiseBet(Form1& f);
// Takes the bet from the credit and starts the reels, when a spin may start.
void spinPressed(Form1& f);
// Rolls the three strips one frame on.
void rollTick(Form1& f);
// Stops one reel a tick on a drawn symbol; after the third, hands the controls back.
void stopTick(Form1& f);
// Clears the strips, ends the game at a credit of 0, offers a prize.
void judgeTick(Form1& f);
// After the shop's sweep: locks the spin button while the bet cannot be played, and gives it
// back when it can.
void spinGuard(Form1& f);
// Blinks the grey cover over the advertising strip.
void advertTick(Form1& f);
// 100 ms after a press, gives the picture buttons their resting look; a pressed collect pays out.
void releaseTick(Form1& f);
// Asks first; once confirmed, the next press puts the machine back to its start.
void newGamePressed(Form1& f);

// Payouts and the gamble
// Pays one ring into the credit every tick at the bet's rate, blinking the banner, then gives the
// controls back.
void payoutTick(Form1& f);
// While the count runs, pays the rest of the prize at once, as the count would have, and ends it.
void prizeClicked(Form1& f);
// Flips the portrait between hero and rival.
void portraitTick(Form1& f);
// Gambles the stake on the portrait's next flip.
void gamblePressed(Form1& f);
// Settles a gamble: the hero doubles the stake, the rival takes it.
void gambleTick(Form1& f);
// The stake starts counting into the credit when the button is released.
void collectPressed(Form1& f);

}  // namespace yolkanto
