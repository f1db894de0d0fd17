// SPDX-License-Identifier: GPL-3.0-or-later
// How the window talks to the display server: chosen before the application object exists.
#pragma once

namespace yolkanto {

// Call before the application object is made.
void chooseDisplayConnection();

}  // namespace yolkanto
