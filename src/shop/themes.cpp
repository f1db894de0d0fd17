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

// Background 1 is the window's and the frames' colour, background 2 the panels' labels'; their
// words take the text colour. The picture side keeps its own words on background 1.
void themeTick(Form1& f) {
    Colour background1 = f.background1Holder.BackColor, background2 = f.background2Holder.BackColor,
           text = f.textColourHolder.BackColor;
    f.BackColor = background1;
    for (auto frame : {&f.prizeFrame, &f.moneyFrame, &f.rulesFrame, &f.gamblePanel, &f.boughtThemes,
                       &f.boughtReels, &f.shopPanel, &f.boughtPanel, &f.betFrame, &f.boughtBlinks})
        frame->BackColor = background1;
    for (auto rule : {&f.reelsRule1, &f.reelsRule2, &f.blinksRule1, &f.blinksRule2, &f.themesRule})
        rule->BorderColor = background1;
    for (auto label : {&f.posterEdge, &f.credits, &f.advertColumn, &f.versionLabel})
        label->BackColor = background1;
    f.posterEdge.ForeColor = text;
    for (auto block : {&f.leftBlock, &f.rightBlock, &f.topBlock}) block->BackColor = background2;
    for (auto label : {&f.rulesText, &f.prizeUnit, &f.moneyUnit, &f.gambleHint, &f.gambleFooter,
                       &f.stakeCaption, &f.gambleMarks[0], &f.gambleMarks[1], &f.themesHeading,
                       &f.reelsHeading, &f.moneyLabel, &f.shopMoneyLabel, &f.stakeLabel, &f.prizeLabel,
                       &f.betLabel, &f.betUpArrow, &f.betDownArrow, &f.blinksHeading, &f.shopHelp}) {
        label->BackColor = background2;
        label->ForeColor = text;
    }
}

}  // namespace yolkanto
