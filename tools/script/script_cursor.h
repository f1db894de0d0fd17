// SPDX-License-Identifier: GPL-3.0-or-later
// The words and texts of one line of a scenario, read left to right.
#pragma once

#include <string>

namespace yolkanto {

// The line up to its comment: a "#" outside a text starts one when it begins a word, unless
// the word is a colour ("#FF8000").
std::string withoutComment(const std::string& line);

// Each reading skips the blanks before what it reads; what is missing or malformed is a
// ScriptError.
class Cursor {
public:
    explicit Cursor(std::string line) : line_(std::move(line)) {}

    bool atEnd();
    // The next run of characters up to a blank; `what` names it when it is missing.
    std::string word(const std::string& what);
    // The next text in double quotes, where \" and \\ stand for " and \.
    std::string text(const std::string& what);
    // A text in double quotes, or a single word as it stands.
    std::string textOrWord(const std::string& what);
    // Whatever is left, without the blanks around it.
    std::string rest();
    // Nothing may follow.
    void end();

private:
    void skipSpace();

    std::string line_;
    size_t pos_ = 0;
};

}  // namespace yolkanto
