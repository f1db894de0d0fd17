// SPDX-License-Identifier: GPL-3.0-or-later
// Colour themes: a click sets the three colour holders, the theme tick paints them onto the window.
#include "shop/themes.h"

#include "shop/handlers.h"

namespace yolkanto {

void themeChosen(Form1& f, const Theme& theme) {
    f.background1Holder.BackColor = theme.background1;
    f.background2Holder.BackColor = theme.background2;
    f.textColourHolder.BackColor = theme.text;
    if (theme.password) showPassword(f, f.*theme.item);
}

void themeTick(Form1& f) {
    Colour b1 = f.background1Holder.BackColor, b2 = f.background2Holder.BackColor,
           t = f.textColourHolder.BackColor;
    f.BackColor = b1;
    for (auto frame : {&f.prizeFrame, &f.moneyFrame, &f.rulesFrame, &f.gamblePanel, &f.boughtThemes,
                       &f.boughtReels, &f.shopPanel, &f.boughtPanel, &f.betFrame, &f.boughtBlinks})
        frame->BackColor = b1;
    f.posterEdge.BackColor = b1;
    for (auto label : {&f.rulesText, &f.prizeUnit, &f.moneyUnit}) label->BackColor = b2;
    for (auto label : {&f.credits, &f.advertColumn, &f.versionLabel}) label->BackColor = b1;
    for (auto label : {&f.gambleHint, &f.gambleFooter, &f.stakeCaption, &f.gambleMarks[0], &f.gambleMarks[1],
                       &f.themesHeading, &f.reelsHeading, &f.moneyLabel, &f.shopMoneyLabel, &f.stakeLabel,
                       &f.prizeLabel, &f.betLabel, &f.betUpArrow, &f.betDownArrow, &f.blinksHeading,
                       &f.leftBlock, &f.rightBlock, &f.topBlock, &f.shopHelp})
        label->BackColor = b2;
    for (auto label :
         {&f.posterEdge,   &f.rulesText,    &f.prizeUnit,      &f.moneyUnit,      &f.gambleHint,
          &f.gambleFooter, &f.stakeCaption, &f.gambleMarks[0], &f.gambleMarks[1], &f.themesHeading,
          &f.reelsHeading, &f.moneyLabel,   &f.shopMoneyLabel, &f.stakeLabel,     &f.prizeLabel,
          &f.betLabel,     &f.betUpArrow,   &f.betDownArrow,   &f.blinksHeading,  &f.shopHelp})
        label->ForeColor = t;
    for (auto line : {&f.reelsRule1, &f.reelsRule2, &f.blinksRule1, &f.blinksRule2, &f.themesRule})
        line->BorderColor = b1;
}

}  // namespace yolkanto
