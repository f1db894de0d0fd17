// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds on the desktop: the sound plugin beside the program plays what the game tells,
// loaded once the first frame is on the screen, or not before the player first unmutes.
#include "qt/sound_player.h"

#include <dlfcn.h>

#include <cstdio>
#include <utility>

#include "platform/services.h"

namespace yolkanto {

namespace {

// Said once, from whichever thread finds that the game will be silent; it plays on all the same.
void silent(const char* why) { std::fprintf(stderr, "yolkanto: %s\n", why); }

template <class Function>
Function entry(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

SoundPlayer::SoundPlayer(Sounds& sounds, std::string programFolder)
    : sounds_(sounds), programFolder_(std::move(programFolder)) {
    sounds_.listen([this](Sound sound, std::int64_t) { told_.push_back(sound); });
}

SoundPlayer::~SoundPlayer() {
    sounds_.listen(nullptr);
    if (server_) close_(server_);
    // The plugin stays mapped: the sound server's library keeps handlers of its own to the end.
}

void SoundPlayer::start() {
    if (!sounds_.muted()) load();
}

void SoundPlayer::playTold() {
    if (told_.empty()) return;
    load();
    for (Sound sound : std::exchange(told_, {}))
        if (server_) play_(server_, std::string(nameOf(sound)).c_str());
}

void SoundPlayer::load() {
    if (std::exchange(loaded_, true)) return;
    std::string path = programFolder_ + "/yolkanto-sound.so";
    library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) return silent((std::string("no sound: ") + dlerror()).c_str());
    auto open = entry<YolkantoSoundOpen>(library_, "yolkanto_sound_open");
    play_ = entry<YolkantoSoundPlay>(library_, "yolkanto_sound_play");
    close_ = entry<YolkantoSoundClose>(library_, "yolkanto_sound_close");
    if (!open || !play_ || !close_) return silent("no sound: the sound plugin is not the game's own");
    YolkantoSoundClient client{ApplicationTitle, YOLKANTO_DESKTOP_ID, YOLKANTO_DESKTOP_ID, silent};
    server_ = open(&client);
}

}  // namespace yolkanto
