// Colour themes: a click sets the three colour holders, Timer9 paints them onto the window.
#pragma once

#include "form/form1.h"

namespace yolkanto {

void LabelTheme0_Click(Form1& f);
void LabelTheme1_Click(Form1& f);
void LabelTheme2_Click(Form1& f);
void LabelTheme3_Click(Form1& f);
void LabelTheme4_Click(Form1& f);
void LabelTheme5_Click(Form1& f);

void Timer9_Timer(Form1& f);

}  // namespace yolkanto
