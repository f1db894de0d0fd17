// Message boxes answered by the script: Yes/No from a queue, OK closed at once, all recorded
// as "title | prompt | [button] [button]".
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services.h"
#include "qt/box_buttons.h"

namespace yolkanto {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptBoxes : public MessageBoxes {
public:
    void queue(Answer answer) { answers_.push_back(answer); }

    Answer askYesNo(const std::string& prompt, const std::string& title) override {
        shown_.push_back(title + " | " + prompt + " | [" + YesButtonText + "] [" + NoButtonText + "]");
        if (answers_.empty()) throw ScriptError("a Yes/No message box came up with no answer queued");
        auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    void tell(const std::string& prompt) override {
        shown_.push_back(std::string(ApplicationTitle) + " | " + prompt + " | [" + OkButtonText + "]");
    }

    // The boxes shown since the last call.
    std::vector<std::string> takeShown() { return std::exchange(shown_, {}); }

private:
    std::deque<Answer> answers_;
    std::vector<std::string> shown_;
};

}  // namespace yolkanto
