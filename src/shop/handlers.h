// The handlers of the shop: buying, opening and leaving, passwords, reel and blink styles.
#pragma once

#include <array>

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

// The traditional style's files, under the program's folder, in the order of the holders they
// go to: symbols 0 to 9, then strip frames A and B.
inline constexpr std::array<const char*, 12> TraditionalStyleFiles{
    "/Data/Normal/00Path89/Ring_Ok.gif",  "/Data/Normal/00Path89/Bar_Ok.gif",
    "/Data/Normal/00Path89/Spin_Ok.gif",  "/Data/Normal/00Path89/Pompel_Ok.gif",
    "/Data/Normal/00Path89/Lirra_Ok.gif", "/Data/Normal/00Path89/Grumbo_Ok.gif",
    "/Data/Normal/00Path89/Velto_Ok.gif", "/Data/Normal/00Path89/Zorvo_Ok.gif",
    "/Data/Normal/00Path89/Team_Ok.gif",  "/Data/Normal/00Path89/Emerald_Ok.gif",
    "/Data/Normal/00Path89/Blur_2.gif",   "/Data/Normal/00Path89/Blur_3.gif",
};

void LabelBar0_Click(Form1& f);
void LabelBar1_Click(Form1& f);
void LabelBar2_Click(Form1& f);

void LabelBlink1_Click(Form1& f);
void LabelBlink2_Click(Form1& f);
void LabelBlink3_Click(Form1& f);

}  // namespace yolkanto
