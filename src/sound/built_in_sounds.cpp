// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound files, carried inside the sound plugin as the build found them.
#include "sound/built_in_sounds.h"

namespace {

// Laid out by the build's generated table: the files' bytes, each between its begin and end.
struct SoundFileRow {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

}  // namespace

extern "C" const SoundFileRow yolkanto_sound_files[];  // ends with a row without a name

namespace yolkanto {

std::vector<BuiltInSound> builtInSounds() {
    std::vector<BuiltInSound> sounds;
    for (auto row = yolkanto_sound_files; row->name; ++row)
        sounds.push_back({row->name, std::as_bytes(std::span(row->begin, row->end))});
    return sounds;
}

}  // namespace yolkanto
