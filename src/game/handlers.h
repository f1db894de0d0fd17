// The handlers of play and payouts: each one a click or a timer tick on Form1.
#pragma once

#include "form/form1.h"

namespace yolkanto {

void Form_Load(Form1& f);
void Timer5_Timer(Form1& f);

void LabelBetMinus_Click(Form1& f);
void LabelBetPlus_Click(Form1& f);

void ImageCommand1_Click(Form1& f);
void spinGuard(Form1& f);

void Timer1_Timer(Form1& f);
void Timer2_Timer(Form1& f);
void Timer3_Timer(Form1& f);
void Timer4_Timer(Form1& f);

void Timer6_Timer(Form1& f);
void ImageCommand7_Click(Form1& f);
void Timer7_Timer(Form1& f);
void ImageCommand8_Click(Form1& f);

void TimerAnimation_Timer(Form1& f);

void ImageNewGame_Click(Form1& f);

}  // namespace yolkanto
