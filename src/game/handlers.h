// The handlers of play, payouts and the gamble, each one line on what it does.
#pragma once

#include "form/handler.h"

namespace yolkanto {

// Answers the clicks below, and the start-up.
void announcePlay(Form1& f, Dispatcher& d);

// Play
// Form_Load: seeds the reels' draws from the clock.
void Form_Load(Form1& f);
// LabelBetMinus: lowers the bet by a step, down to the minimum.
void LabelBetMinus_Click(Form1& f);
// LabelBetPlus: raises the bet by a step, up to the credit.
void LabelBetPlus_Click(Form1& f);
// ImageCommand1: takes the bet from the credit and starts the reels, when a spin may start.
void ImageCommand1_Click(Form1& f);
// Timer1: rolls the three strips one frame on.
void Timer1_Timer(Form1& f);
// Timer2: stops one reel a tick on a drawn symbol; after the third, hands the controls back.
void Timer2_Timer(Form1& f);
// Timer3: judges a stopped spin: clears the strips, ends the game at a credit of 0, offers a prize.
void Timer3_Timer(Form1& f);
// The spin guard (Timer8, after the shop's sweep): locks the spin button while the bet cannot
// be played, and gives it back when it can.
void spinGuard(Form1& f);
// Timer5: blinks the grey cover over the advertising strip.
void Timer5_Timer(Form1& f);
// TimerAnimation: 100 ms after a press, gives the picture buttons their resting look; a pressed
// collect pays out.
void TimerAnimation_Timer(Form1& f);
// ImageNewGame: asks first; once confirmed, the next click puts the machine back to its start.
void ImageNewGame_Click(Form1& f);

// Payouts and the gamble
// Timer4: pays one ring into the credit every 100 ms at the bet's rate, blinking the banner,
// then gives the controls back.
void Timer4_Timer(Form1& f);
// Timer6: flips the gamble portrait between hero and rival.
void Timer6_Timer(Form1& f);
// ImageCommand7: gambles the stake on the portrait's next flip.
void ImageCommand7_Click(Form1& f);
// Timer7: settles a gamble: the hero doubles the stake, the rival takes it.
void Timer7_Timer(Form1& f);
// ImageCommand8: collects; the stake starts counting into the credit when the button is released.
void ImageCommand8_Click(Form1& f);

}  // namespace yolkanto
