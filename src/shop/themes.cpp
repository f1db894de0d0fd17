// Colour themes: a click sets the three colour holders, Timer9 paints them onto the window.
#include "shop/themes.h"

#include "shop/handlers.h"

namespace yolkanto {

namespace {

// Background 1 is the theme's own; background 2 and the text colour are the theme label's.
void choose(Form1& f, Label& theme, Colour background1) {
    f.LabelFonColor.BackColor = background1;
    f.LabelFon2Color.BackColor = theme.BackColor;
    f.LabelTextColor.BackColor = theme.ForeColor;
}

void chooseBought(Form1& f, Label& theme, Colour background1) {
    choose(f, theme, background1);
    showPassword(f, theme);
}

}  // namespace

void LabelTheme0_Click(Form1& f) { choose(f, f.LabelTheme0, Colour::rgb(0x8080FF)); }
void LabelTheme1_Click(Form1& f) { chooseBought(f, f.LabelTheme1, Colour::rgb(0x0000FF)); }
void LabelTheme2_Click(Form1& f) { chooseBought(f, f.LabelTheme2, Colour::rgb(0xC000C0)); }
void LabelTheme3_Click(Form1& f) { chooseBought(f, f.LabelTheme3, Colour::rgb(0xC00000)); }
void LabelTheme4_Click(Form1& f) { chooseBought(f, f.LabelTheme4, SystemColour::Desktop); }
void LabelTheme5_Click(Form1& f) { chooseBought(f, f.LabelTheme5, Colour::rgb(0xFFFF80)); }

void Timer9_Timer(Form1& f) {
    Colour b1 = f.LabelFonColor.BackColor, b2 = f.LabelFon2Color.BackColor, t = f.LabelTextColor.BackColor;
    f.BackColor = b1;
    for (auto frame : {&f.Frame1, &f.Frame2, &f.Frame3, &f.Frame5, &f.Frame7, &f.Frame8, &f.FrameShop,
                       &f.FrameBought, &f.Frame10, &f.Frame11})
        frame->BackColor = b1;
    f.Label5.BackColor = b1;
    for (auto label : {&f.Label6, &f.Label7, &f.Label8}) label->BackColor = b2;
    for (auto label : {&f.Label9, &f.Label4, &f.Label10}) label->BackColor = b1;
    for (auto label :
         {&f.Label12, &f.Label13, &f.Label14, &f.Label16[0], &f.Label16[1], &f.Label17, &f.Label18,
          &f.LabelCredit, &f.LabelMoney, &f.Labelfinalprize, &f.LabelPrize, &f.LabelBet, &f.LabelBetPlus,
          &f.LabelBetMinus, &f.Label21, &f.LabelDec1, &f.LabelDec2, &f.LabelDec3, &f.LabelText1})
        label->BackColor = b2;
    for (auto label : {&f.Label5,   &f.Label6,       &f.Label7,        &f.Label8,          &f.Label12,
                       &f.Label13,  &f.Label14,      &f.Label16[0],    &f.Label16[1],      &f.Label17,
                       &f.Label18,  &f.LabelCredit,  &f.LabelMoney,    &f.Labelfinalprize, &f.LabelPrize,
                       &f.LabelBet, &f.LabelBetPlus, &f.LabelBetMinus, &f.Label21,         &f.LabelText1})
        label->ForeColor = t;
    for (auto line : {&f.Line31, &f.Line32, &f.Line35, &f.Line36, &f.Line17}) line->BorderColor = b1;
}

}  // namespace yolkanto
