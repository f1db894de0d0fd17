// SPDX-License-Identifier: GPL-3.0-or-later
// The game a scenario plays, and what the scenario has found so far.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "host/headless_game.h"
#include "qt/qt_pictures.h"
#include "script_boxes.h"
#include "script_sounds.h"

namespace yolkanto {

class Scenario {
public:
    Scenario(std::ostream& out, std::ostream& err, std::string programFolder);

    HeadlessGame& host() { return host_; }
    ScriptBoxes& boxes() { return boxes_; }
    ScriptSounds& sounds() { return sounds_; }
    std::ostream& out() { return out_; }

    // The element of that outside name; a name the window has not is a ScriptError.
    Element& element(const std::string& name);
    // A click of the mouse at a point of the window, in twips.
    void mouseClick(int x, int y);

    // An expectation that did not hold at `line`; the run goes on.
    void fail(std::uint64_t line, const std::string& what);
    bool failed() const { return failed_; }

    // The end of the script: an answer queued for a box that never came is a failure too.
    void finish();

private:
    std::ostream& out_;
    ScriptBoxes boxes_;
    QtPictureDecoder decoder_;
    HeadlessGame host_;
    ScriptSounds sounds_{host_.game().sounds};
    bool failed_ = false;
};

}  // namespace yolkanto
