// What the game needs from its surroundings when it runs on the screen: pictures decoded by Qt,
// files beside the program, random numbers seeded from the clock, message boxes over the window.
#include "qt/screen_platform.h"

#include <chrono>
#include <iostream>

#include "platform/program_folder.h"

namespace yolkanto {

namespace {

std::uint64_t clockSeed() {
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

ScreenPlatform::ScreenPlatform()
    : files_(runningProgramFolder(), decoder_), platform_{boxes_,   generator_, files_,
                                                          decoder_, clockSeed,  std::cerr} {}

}  // namespace yolkanto
