// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds on the desktop: the sound plugin beside the program plays what the game tells,
// loaded once the first frame is on the screen, or not before the player first unmutes.
#pragma once

#include <string>
#include <vector>

#include "machine/sounds.h"
#include "sound/sound_plugin.h"

namespace yolkanto {

class SoundPlayer {
public:
    SoundPlayer(Sounds& sounds, std::string programFolder);
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer();

    // The first frame is on the screen: what it did not need may load now.
    void start();
    // Plays what the game told since the last call. The window calls it once the frame that an
    // event changed has gone to the screen: the player sees a click answered first, and the
    // sound follows within the millisecond.
    void playTold();

private:
    void load();

    Sounds& sounds_;
    std::string programFolder_;
    bool loaded_ = false;
    void* library_ = nullptr;
    YolkantoSound* server_ = nullptr;
    YolkantoSoundPlay play_ = nullptr;
    YolkantoSoundClose close_ = nullptr;
    std::vector<Sound> told_;
};

}  // namespace yolkanto
