// SPDX-License-Identifier: GPL-3.0-or-later
// What the game needs from its surroundings when it runs on the screen: pictures decoded by Qt,
// files beside the program, random numbers seeded from the clock, message boxes over the window.
#include "qt/screen_platform.h"

#include <cstdio>

#include "platform/program_folder.h"

namespace yolkanto {

void StandardErrorWarnings::warn(const std::string& line) { std::fputs(line.c_str(), stderr); }

ScreenPlatform::ScreenPlatform()
    : files_(runningProgramFolder(), decoder_), platform_{boxes_,   generator_, files_,
                                                          decoder_, clockSeed,  warnings_} {}

}  // namespace yolkanto
