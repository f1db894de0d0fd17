// SPDX-License-Identifier: GPL-3.0-or-later
// What the window asks of the sound plugin, which it loads after the first frame: names the
// loader looks up, and plain C types, so that the two agree without sharing a library.
#pragma once

extern "C" {

struct YolkantoSound;

// How the desktop's volume mixer names the game, and where the plugin says, once, why the game
// is silent.
struct YolkantoSoundClient {
    const char* name;
    const char* iconName;
    const char* applicationId;
    void (*warn)(const char* why);
};

// Connects to the desktop's sound server and hands it every sound once; returns at once, and
// nothing when there is no server to ask. Sounds played before the server has them are not heard.
[[gnu::visibility("default")]] YolkantoSound* yolkanto_sound_open(const YolkantoSoundClient* client);
// Plays one of the game's sounds by name; never waits for the server.
[[gnu::visibility("default")]] void yolkanto_sound_play(YolkantoSound* sound, const char* name);
[[gnu::visibility("default")]] void yolkanto_sound_close(YolkantoSound* sound);

using YolkantoSoundOpen = decltype(&yolkanto_sound_open);
using YolkantoSoundPlay = decltype(&yolkanto_sound_play);
using YolkantoSoundClose = decltype(&yolkanto_sound_close);
}
