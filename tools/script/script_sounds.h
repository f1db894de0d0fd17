// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds the game played, as the runner hears them: each name with the game time it began.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "machine/sounds.h"

namespace yolkanto {

class ScriptSounds {
public:
    explicit ScriptSounds(Sounds& sounds) {
        sounds.listen([this](Sound sound, std::int64_t time) { record(sound, time); });
    }

    // The sounds since the last call as "spin@1000 rattle@1125", the latest Kept of them, after
    // "(N earlier)" when more came: a script of any length that never asks runs in the same memory.
    static constexpr size_t Kept = 1000;
    std::string take() {
        std::string heard = dropped_ ? "(" + std::to_string(dropped_) + " earlier)" : "";
        for (auto& one : heard_) heard += (heard.empty() ? "" : " ") + one;
        heard_.clear();
        dropped_ = 0;
        return heard;
    }

private:
    void record(Sound sound, std::int64_t time) {
        if (heard_.size() == Kept) {
            heard_.pop_front();
            ++dropped_;
        }
        heard_.push_back(std::string(nameOf(sound)) + "@" + std::to_string(time));
    }

    std::deque<std::string> heard_;
    size_t dropped_ = 0;
};

}  // namespace yolkanto
