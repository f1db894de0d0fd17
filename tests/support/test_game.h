// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on the virtual clock for tests: queued draws and answers, recorded messages.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless_game.h"
#include "host/property_text.h"
#include "platform/services.h"

namespace yolkanto::testing {

// Pixels that stand for a decoded picture; the rules never look inside.
struct FakePixels : PicturePixels {
    std::string source;
    explicit FakePixels(std::string from) : source(std::move(from)) {}
};

// Every picture decodes; a file's pixels stand for its bytes.
class FakeDecoder : public PictureDecoder {
public:
    std::shared_ptr<const PicturePixels> decodeBuiltIn(const std::string& name) override;
    std::shared_ptr<const PicturePixels> decodeFileBytes(const std::string& bytes) override;
};

// A whole GIF of one by one pixel; `comment` goes into a comment block, so that files can differ.
std::string tinyGif(const std::string& comment = "");
// The same pixel with its logical screen and its picture of these sizes, the picture placed at
// left, top; a picture larger than the pixel leaves its data cut short.
std::string placedGif(int screenWidth, int screenHeight, int left, int top, int width = 1, int height = 1);

class RecordingBoxes : public MessageBoxes {
public:
    std::deque<Answer> answers;       // an unanswered Yes/No box fails the test and answers No
    std::vector<std::string> shown;   // "TITLE | PROMPT"
    std::function<void()> whileOpen;  // what the player does while a box is open
    Answer askYesNo(const std::string& prompt, const std::string& title) override;
    void tell(const std::string& prompt) override;
};

// A property as a short text; nothing when the element has no such property.
inline std::optional<std::string> propertyText(Element& e, PropertyName name) {
    auto property = propertyAsText(e, name);
    if (!property) return std::nullopt;
    return property->text;
}

struct TestOptions {
    bool parking = true;   // park timers whose ticks change nothing
    bool deferral = true;  // defer ticks that change only hidden elements
    // Time passes as the window lets it: the game is woken only when a tick is due that someone
    // must wake up for, and catches up once each; otherwise the virtual clock delivers every tick.
    bool wakeLikeTheWindow = false;
    std::string programFolder = "/nonexistent";
};

// The game, loaded at time 0.
class TestGame {
public:
    explicit TestGame(TestOptions options = {});

    Form1& f() { return host_.form(); }
    Dispatcher& dispatcher() { return host_.dispatcher(); }
    Keyboard& keyboard() { return host_.game().keyboard; }
    Game& game() { return host_.game(); }

    void draw(std::initializer_list<int> digits) {
        for (int d : digits) host_.queueDigit(d);
    }
    void answer(Answer a) { boxes.answers.push_back(a); }
    void wait(std::int64_t ms);
    // A player's click at the centre of the element, through the hit test.
    void click(Element& e) { host_.click(e); }
    // Draws the reels' digits, spins, and lets the evaluation score the result.
    void spinAndScore(std::initializer_list<int> digits) {
        draw(digits);
        click(f().spinButton);
        wait(1501);
    }
    void type(const std::string& text) { host_.type(text); }
    // A player's click at a point of the window, in twips.
    void clickAt(int x, int y) { host_.clickAt(x, y); }

    RecordingBoxes boxes;
    FakeDecoder decoder;
    std::ostringstream warnings;
    // What was heard, as "name@time".
    std::vector<std::string> sounds;
    // Waking like the window: the times a tick that nobody woke up for changed what shows.
    int lateVisibleChanges = 0;
    std::int64_t wakeUps = 0;

private:
    bool wakeLikeTheWindow_;
    HeadlessGame host_;
};

}  // namespace yolkanto::testing
