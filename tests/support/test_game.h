// A whole game on the virtual clock for tests: queued draws and answers, recorded messages.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/picture_files.h"
#include "platform/random.h"
#include "platform/services.h"
#include "machine/game.h"

namespace yolkanto::testing {

// Pixels that stand for a decoded picture; the rules never look inside.
struct FakePixels : PicturePixels {
    std::string source;
    explicit FakePixels(std::string source) : source(std::move(source)) {}
};

// Built-in pictures always decode; a file decodes when it exists and starts like a GIF.
class FakeDecoder : public PictureDecoder {
public:
    std::shared_ptr<const PicturePixels> decodeBuiltIn(const std::string& name) override;
    std::shared_ptr<const PicturePixels> decodeFile(const std::string& path) override;
};

class RecordingBoxes : public MessageBoxes {
public:
    std::deque<Answer> answers;      // an unanswered Yes/No box fails the test and answers No
    std::vector<std::string> shown;  // "TITLE | PROMPT"
    Answer askYesNo(const std::string& prompt, const std::string& title) override;
    void tell(const std::string& prompt) override;
};

// Every property an element may have.
inline constexpr PropertyName AllProperties[] = {
    PropertyName::Caption,     PropertyName::Tag,     PropertyName::Text,      PropertyName::Enabled,
    PropertyName::Visible,     PropertyName::Value,   PropertyName::BackColor, PropertyName::ForeColor,
    PropertyName::BorderColor, PropertyName::Picture, PropertyName::Interval,
};

// A property as a short text: a text as it is, "true"/"false", "#RRGGBB" or "system:N", the
// picture's name or "none", a number; nothing when the element has no such property.
std::optional<std::string> propertyText(Element& e, PropertyName name);

struct TestOptions {
    bool parking = true;  // park timers whose ticks change nothing
    std::string programFolder = "/nonexistent";
};

// The game, loaded at time 0.
class TestGame {
public:
    explicit TestGame(TestOptions options = {});

    Form1& f() { return game_.form; }
    Dispatcher& dispatcher() { return game_.dispatcher; }

    void draw(std::initializer_list<int> digits) {
        for (int d : digits) random_.queueDigit(d);
    }
    void answer(Answer a) { boxes.answers.push_back(a); }
    void wait(std::int64_t ms) { game_.dispatcher.advanceTo(game_.dispatcher.now() + ms); }
    // A player's click at the centre of the element, through the hit test.
    void click(Element& e);
    // Draws the reels' digits, spins, and lets the evaluation score the result.
    void spinAndScore(std::initializer_list<int> digits) {
        draw(digits);
        click(game_.form.ImageCommand1);
        wait(1501);
    }
    void type(const std::string& text) { game_.dispatcher.type(game_.form.TextPassword, text); }
    // A player's click at a point of the window, in twips.
    void clickAt(int x, int y) { game_.dispatcher.clickAt(x, y); }

    RecordingBoxes boxes;
    FakeDecoder decoder;
    PictureFiles files;
    std::ostringstream warnings;

private:
    Generator generator_{12345};
    ScriptedRandom random_{generator_};
    Platform platform_;
    Game game_;
};

}  // namespace yolkanto::testing
