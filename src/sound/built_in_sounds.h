// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound files, carried inside the sound plugin as the build found them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace yolkanto {

struct BuiltInSound {
    std::string_view name;  // the file's name without ".wav"
    std::span<const std::byte> file;
};

std::vector<BuiltInSound> builtInSounds();

// Lets go of the pages of a sound's file that were read, once the sound server has it; the sounds
// lie on pages of their own, so a page that is let go is read again from the file if ever needed.
void releaseBuiltInSound(const BuiltInSound& sound);

}  // namespace yolkanto
