// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on the virtual clock for tests: queued draws and answers, recorded messages.
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace yolkanto::testing {

std::shared_ptr<const PicturePixels> FakeDecoder::decodeBuiltIn(const std::string& name) {
    return std::make_shared<FakePixels>(name);
}

std::shared_ptr<const PicturePixels> FakeDecoder::decodeFileBytes(const std::string& bytes) {
    return std::make_shared<FakePixels>(bytes);
}

std::string tinyGif(const std::string& comment) {
    using namespace std::string_literals;
    std::string gif = "GIF89a\1\0\1\0\x80\0\0"s + "\0\0\0\xff\xff\xff"s;
    if (!comment.empty()) gif += "\x21\xfe"s + char(comment.size()) + comment + '\0';
    // One pixel of colour 0: the codes clear, 0 and end, three bits each.
    return gif + "\x2c\0\0\0\0\1\0\1\0\0"s + "\2\2\x44\1\0"s + "\x3b"s;
}

std::string placedGif(int screenWidth, int screenHeight, int left, int top, int width, int height) {
    auto word = [](int value) { return std::string{char(value & 0xFF), char(value >> 8)}; };
    const auto gif = tinyGif();
    const auto image = gif.find('\x2c');
    return gif.substr(0, 6) + word(screenWidth) + word(screenHeight) + gif.substr(10, image + 1 - 10) +
           word(left) + word(top) + word(width) + word(height) + gif.substr(image + 9);
}

Answer RecordingBoxes::askYesNo(const std::string& prompt, const std::string& title) {
    shown.push_back(title + " | " + prompt);
    if (whileOpen) whileOpen();
    if (answers.empty()) {
        ADD_FAILURE() << "a Yes/No box came up with no answer queued: " << title;
        return Answer::No;
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
}

void RecordingBoxes::tell(const std::string& prompt) {
    shown.push_back(std::string(ApplicationTitle) + " | " + prompt);
    if (whileOpen) whileOpen();
}

TestGame::TestGame(TestOptions options)
    : wakeLikeTheWindow_(options.wakeLikeTheWindow),
      host_(boxes, decoder, warnings,
            {.programFolder = options.programFolder,
             .parking = options.parking,
             .deferral = options.deferral}) {
    host_.game().sounds.listen([this](Sound sound, std::int64_t time) {
        sounds.push_back(std::string(nameOf(sound)) + "@" + std::to_string(time));
    });
}

void TestGame::wait(std::int64_t ms) {
    auto& d = host_.dispatcher();
    auto until = d.now() + ms;
    if (!wakeLikeTheWindow_) return d.advanceTo(until);
    while (auto due = d.nextDue()) {
        if (*due > until) break;
        d.advanceTo(*due, Catchup::OnceEach);
        ++wakeUps;
    }
    // The moment something else happens: what the game did meanwhile without waking must not show.
    auto seen = host_.form().seenRevision();
    d.advanceTo(until, Catchup::OnceEach);
    lateVisibleChanges += seen != host_.form().seenRevision();
}

}  // namespace yolkanto::testing
