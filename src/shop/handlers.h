// The handlers of the shop: buying, opening and leaving, passwords, reel and blink styles.
#pragma once

#include "form/form1.h"

namespace yolkanto {

// Enables exactly the price options that the money covers, then runs the spin guard.
void Timer8_Timer(Form1& f);
void affordabilitySweep(Form1& f);

void Command9_Click(Form1& f);
void ImageCommand3_Click(Form1& f);
void Command10_Click(Form1& f);

// The message that tells the player an item's password.
void showPassword(Form1& f, const Label& item);

void LabelBar0_Click(Form1& f);
void LabelBar1_Click(Form1& f);
void LabelBar2_Click(Form1& f);

void LabelBlink1_Click(Form1& f);
void LabelBlink2_Click(Form1& f);
void LabelBlink3_Click(Form1& f);

}  // namespace yolkanto
