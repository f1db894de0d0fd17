// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game without a screen: Form1, and the dispatcher that delivers its events.
#pragma once

#include <string>

#include "form/form1.h"
#include "machine/narration.h"
#include "machine/settled.h"
#include "machine/sounds.h"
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
    // What the last event left, which the narration and the sounds hold each event against.
    Settled settled;
    // What the game says aloud, for a player who hears it.
    Narration narration;
    // What the game plays, for everyone.
    Sounds sounds;

    // A printable key: typed into the password box while that has the focus; anywhere else M
    // (Ь on a Russian layout, the same key) switches the sound off and on, and says which;
    // В (D on a Latin layout) clicks the prize, which takes the rest of a count at once; С (C)
    // says how play stands, and П (G) reads the rules and the prize table.
    void character(const std::string& text);
    // A key for the focus: Space or Return on a ware the money does not cover, or on a locked
    // control, says why, since the click it would make is not taken.
    void press(Key key);
};

}  // namespace yolkanto
