// What the game needs from its surroundings when it runs on the screen: pictures decoded by Qt,
// files beside the program, random numbers seeded from the clock, message boxes over the window.
#include "qt/screen_platform.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <iostream>

namespace yolkanto {

namespace {

std::uint64_t clockSeed() {
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

std::string programFolder() { return QDir::cleanPath(QCoreApplication::applicationDirPath()).toStdString(); }

}  // namespace

ScreenPlatform::ScreenPlatform()
    : files_(programFolder(), decoder_), platform_{boxes_,   generator_, files_,
                                                   decoder_, clockSeed,  std::cerr} {}

}  // namespace yolkanto
