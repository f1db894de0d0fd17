// Colour themes: a click sets the three colour holders, Timer9 paints them onto the window.
#pragma once

#include "form/form1.h"

namespace yolkanto {

// LabelTheme0: the window's own colours, free.
void LabelTheme0_Click(Form1& f);
// LabelTheme1 to LabelTheme5: a bought theme's colours, and its password.
void LabelTheme1_Click(Form1& f);
void LabelTheme2_Click(Form1& f);
void LabelTheme3_Click(Form1& f);
void LabelTheme4_Click(Form1& f);
void LabelTheme5_Click(Form1& f);

// Timer9: paints the chosen colours onto the window, once a second.
void Timer9_Timer(Form1& f);

}  // namespace yolkanto
