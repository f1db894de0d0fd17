// The handlers of the shop and the decorations it sells, each one line on what it does.
#pragma once

#include <array>

#include "form/handler.h"
#include "form/symbols.h"

namespace yolkanto {

// Answers the clicks of the shop and of the bought decorations, the colour themes included.
void announceShop(Form1& f, Dispatcher& d);

// The shop
// Timer8, before the spin guard: enables exactly the price options that the money covers.
void affordabilitySweep(Form1& f);
// ImageCommand3: opens the shop with the credit as money, and gives back typed passwords' items.
void ImageCommand3_Click(Form1& f);
// Command9 ("Купить!"): buys the marked item when the money covers it.
void Command9_Click(Form1& f);
// Command10 ("Выход"): closes the shop and charges the credit what was spent.
void Command10_Click(Form1& f);
// The message that tells the player an item's password.
void showPassword(Form1& f, const Label& item);

// Reel styles
// The traditional style's files, under the program's folder, in the order of the holders they
// go to: symbols 0 to 9, then strip frames A and B.
inline constexpr std::array<const char*, PictureSetSlots> TraditionalStyleFiles{
    "/Data/Normal/00Path89/Ring_Ok.gif",  "/Data/Normal/00Path89/Bar_Ok.gif",
    "/Data/Normal/00Path89/Spin_Ok.gif",  "/Data/Normal/00Path89/Pompel_Ok.gif",
    "/Data/Normal/00Path89/Lirra_Ok.gif", "/Data/Normal/00Path89/Grumbo_Ok.gif",
    "/Data/Normal/00Path89/Velto_Ok.gif", "/Data/Normal/00Path89/Zorvo_Ok.gif",
    "/Data/Normal/00Path89/Team_Ok.gif",  "/Data/Normal/00Path89/Emerald_Ok.gif",
    "/Data/Normal/00Path89/Blur_2.gif",   "/Data/Normal/00Path89/Blur_3.gif",
};

// LabelBar0: the traditional pictures, from the files beside the program.
void LabelBar0_Click(Form1& f);
// LabelBar1: the inscriptions style, with the win-row marking.
void LabelBar1_Click(Form1& f);
// LabelBar2: the advance style.
void LabelBar2_Click(Form1& f);

// Win-blink styles
// LabelBlink1: the "Cool" banner blinks over a counted prize.
void LabelBlink1_Click(Form1& f);
// LabelBlink2: the "Bang!" banner.
void LabelBlink2_Click(Form1& f);
// LabelBlink3: the "Super!" banner.
void LabelBlink3_Click(Form1& f);

}  // namespace yolkanto
