// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound files, carried inside the sound plugin as the build found them.
#include "sound/built_in_sounds.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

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

void releaseBuiltInSound(const BuiltInSound& sound) {
    // Only whole pages inside the file, whatever the system's page size: a neighbour's are its own.
    auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    auto address = std::uintptr_t(sound.file.data());
    auto start = (address + page - 1) / page * page;
    auto end = (address + sound.file.size()) / page * page;
    // Reached from the first byte, so that it stays a pointer into the sound.
    auto* first = const_cast<std::byte*>(sound.file.data()) + (start - address);
    if (start < end) madvise(first, end - start, MADV_DONTNEED);
}

}  // namespace yolkanto
