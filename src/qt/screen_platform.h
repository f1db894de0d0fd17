// SPDX-License-Identifier: GPL-3.0-or-later
// What the game needs from its surroundings when it runs on the screen: pictures decoded by Qt,
// files beside the program, random numbers seeded from the clock, message boxes over the window.
#pragma once

#include <string>

#include "platform/picture_files.h"
#include "platform/random.h"
#include "platform/services.h"
#include "qt/message_boxes.h"
#include "qt/qt_pictures.h"

namespace yolkanto {

// Written with the C library rather than a C++ stream: the program then never sets up the C++
// streams and their locale, which cost its start-up a third of a megabyte for a line it seldom says.
class StandardErrorWarnings : public Warnings {
public:
    void warn(const std::string& line) override;
};

class ScreenPlatform {
public:
    ScreenPlatform();
    ScreenPlatform(const ScreenPlatform&) = delete;
    ScreenPlatform& operator=(const ScreenPlatform&) = delete;

    Platform& platform() { return platform_; }
    QtMessageBoxes& boxes() { return boxes_; }

private:
    QtPictureDecoder decoder_;
    PictureFiles files_;
    Generator generator_;
    QtMessageBoxes boxes_;
    StandardErrorWarnings warnings_;
    Platform platform_;
};

}  // namespace yolkanto
