// SPDX-License-Identifier: GPL-3.0-or-later
// Started where there is no screen to open the window on, the game says so in one line and
// ends with status 1, rather than letting Qt abort with advice about reinstalling it.
#pragma once

namespace yolkanto {

// Called before the application object is made: ends the program at once when no display is
// named, and later when the one named cannot be opened.
void endCalmlyWithoutADisplay();

}  // namespace yolkanto
