// A whole game on the virtual clock for tests: queued draws and answers, recorded messages.
#include "support/test_game.h"

#include <fstream>

#include <gtest/gtest.h>

namespace yolkanto::testing {

std::shared_ptr<const PicturePixels> FakeDecoder::decodeBuiltIn(const std::string& name) {
    return std::make_shared<FakePixels>(name);
}

std::shared_ptr<const PicturePixels> FakeDecoder::decodeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    if (!file.read(magic, 4) || std::string(magic, 4) != "GIF8") return nullptr;
    return std::make_shared<FakePixels>(path);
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
             .deferral = options.deferral}) {}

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
