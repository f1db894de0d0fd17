// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes answered by the script: Yes/No from a queue, OK closed at once, the latest recorded
// as "title | prompt | [button] [button]".
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "platform/services.h"
#include "qt/box_buttons.h"
#include "script_error.h"

namespace yolkanto {

class ScriptBoxes : public MessageBoxes {
public:
    struct QueuedAnswer {
        Answer answer;
        std::uint64_t line;  // of the script, where the answer was queued
    };

    void queue(Answer answer, std::uint64_t line) { answers_.push_back({answer, line}); }
    // The answers queued that no box has taken yet, first queued first.
    const std::deque<QueuedAnswer>& unasked() const { return answers_; }

    Answer askYesNo(const std::string& prompt, const std::string& title) override {
        record(title + " | " + prompt + " | [" + YesButtonText + "] [" + NoButtonText + "]");
        if (answers_.empty()) throw ScriptError("a Yes/No message box came up with no answer queued");
        auto answer = answers_.front().answer;
        answers_.pop_front();
        return answer;
    }

    void tell(const std::string& prompt) override {
        record(std::string(ApplicationTitle) + " | " + prompt + " | [" + OkButtonText + "]");
    }

    // The boxes shown since the last call, the latest Kept of them; a script of any length
    // that never asks runs in the same memory.
    static constexpr size_t Kept = 100;
    std::deque<std::string> takeShown() {
        dropped_ = 0;
        return std::exchange(shown_, {});
    }
    // How many boxes came before the ones kept, since the last call of takeShown().
    size_t dropped() const { return dropped_; }

private:
    void record(std::string box) {
        if (shown_.size() == Kept) {
            shown_.pop_front();
            ++dropped_;
        }
        shown_.push_back(std::move(box));
    }

    std::deque<QueuedAnswer> answers_;
    std::deque<std::string> shown_;
    size_t dropped_ = 0;
};

}  // namespace yolkanto
