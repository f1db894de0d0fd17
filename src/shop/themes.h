// SPDX-License-Identifier: GPL-3.0-or-later
// Colour themes: a click on an owned theme sets the three colour holders, and the theme tick
// paints them onto the window.
#pragma once

#include "form/themes.h"

namespace yolkanto {

// The theme's colours into the holders; a bought theme tells its password too.
void themeChosen(Form1& f, const Theme& theme);

// Paints the chosen colours onto the window, once a second.
void themeTick(Form1& f);

}  // namespace yolkanto
