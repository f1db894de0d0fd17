// SPDX-License-Identifier: GPL-3.0-or-later
// The words and texts of one line of a scenario.
#include "script_cursor.h"

#include <cctype>

#include "script_error.h"

namespace yolkanto {

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// Counts the hex digits after the "#" and accepts exactly six followed by the end or a blank:
// "#FF8000" is a colour, while "#FF80001" and "#FF8000x" are not.
bool isHexColourAt(const std::string& line, size_t hash) {
    size_t i = hash + 1, digits = 0;
    while (i < line.size() && std::isxdigit(static_cast<unsigned char>(line[i]))) ++i, ++digits;
    return digits == 6 && (i == line.size() || isBlank(line[i]));
}

}  // namespace

std::string withoutComment(const std::string& line) {
    // Tracks whether `i` is inside a quoted text, where "#" starts no comment.
    bool inText = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // A backslash inside a text skips the next character, so \" does not end the text.
        if (inText && c == '\\')
            ++i;
        else if (c == '"')
            inText = !inText;
        else if (!inText && c == '#' && (i == 0 || isBlank(line[i - 1])) && !isHexColourAt(line, i))
            return line.substr(0, i);
    }
    // With no comment the whole line stays, including its blanks.
    return line;
}

bool Cursor::atEnd() {
    skipSpace();
    return pos_ >= line_.size();
}

std::string Cursor::word(const std::string& what) {
    skipSpace();
    size_t start = pos_;
    while (pos_ < line_.size() && !isBlank(line_[pos_])) ++pos_;
    // After skipSpace the word is empty only at the end of the line.
    if (start == pos_) throw ScriptError(what + " is missing");
    return line_.substr(start, pos_ - start);
}

std::string Cursor::text(const std::string& what) {
    // atEnd skips the blanks first, so pos_ now rests on the first character of the text.
    if (atEnd()) throw ScriptError(what + " is missing");
    if (line_[pos_] != '"') throw ScriptError(what + " must be a text in double quotes");
    std::string text;
    for (++pos_; pos_ < line_.size(); ++pos_) {
        char c = line_[pos_];
        if (c == '"') {
            // Steps past the closing quote so that the next reading starts after it.
            ++pos_;
            return text;
        }
        if (c == '\\') {
            // A backslash at the end of the line, or before any character but " or \, is refused.
            if (++pos_ >= line_.size() || (line_[pos_] != '"' && line_[pos_] != '\\'))
                throw ScriptError("only \\\" and \\\\ may follow a backslash");
            c = line_[pos_];
        }
        text += c;
    }
    // The line ended before a closing quote.
    throw ScriptError("the text is not terminated");
}

std::string Cursor::textOrWord(const std::string& what) {
    skipSpace();
    // A leading quote commits to a text: `"abc` with no closing quote is an error, not the word
    // `"abc`.
    return pos_ < line_.size() && line_[pos_] == '"' ? text(what) : word(what);
}

std::string Cursor::rest() {
    skipSpace();
    auto rest = line_.substr(pos_);
    while (!rest.empty() && isBlank(rest.back())) rest.pop_back();
    // Moving to the end makes every later atEnd true and every later word missing.
    pos_ = line_.size();
    return rest;
}

void Cursor::end() {
    // rest() both shows the leftover in the message and consumes it.
    if (!atEnd()) throw ScriptError("unexpected " + shown(rest()) + " at the end of the line");
}

void Cursor::skipSpace() {
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
}

}  // namespace yolkanto
