// SPDX-License-Identifier: GPL-3.0-or-later
// The spin button and the bet arrows, as the play hands them to the player and takes them back.
#pragma once

#include "form/form1.h"
#include "game/button_looks.h"

namespace yolkanto {

// The spin button available with its normal look, then both bet arrows.
inline void giveBackSpinAndBet(Form1& f) {
    show(f, SpinButton, Look::Available);
    f.betUpArrow.Enabled = true;
    f.betDownArrow.Enabled = true;
}

// The spin button unavailable, with the look that says so.
inline void lockSpinButton(Form1& f) { show(f, SpinButton, Look::Unavailable); }

}  // namespace yolkanto
