// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game without a screen: Form1, and the dispatcher that delivers its events.
#pragma once

#include "form/form1.h"
#include "machine/narration.h"
#include "platform/dispatcher.h"
#include "platform/keyboard.h"

namespace yolkanto {

class Game {
public:
    explicit Game(Platform& platform);

    Form1 form;
    Dispatcher dispatcher;
    // The window and the scenario runner share the focus: keys click by the dispatcher's path.
    Keyboard keyboard;
    // What the game says aloud, for a player who hears it.
    Narration narration;
};

}  // namespace yolkanto
