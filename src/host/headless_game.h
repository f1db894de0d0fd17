// SPDX-License-Identifier: GPL-3.0-or-later
// A playable game without a display: the platform wired up, loaded on the virtual clock.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "machine/game.h"
#include "platform/picture_files.h"
#include "platform/random.h"
#include "platform/stream_warnings.h"

namespace yolkanto {

struct HostOptions {
    std::string programFolder = "/nonexistent";  // where the reel styles' files are looked for
    std::uint64_t (*clockSeed)() = [] { return std::uint64_t{42}; };  // start-up seeds the draws with it
    bool parking = true;   // park timers whose ticks change nothing
    bool deferral = true;  // defer ticks that change only hidden elements
};

// The caller brings the message boxes and the picture decoder, which decide how questions are
// answered and whether pictures have pixels; draws come from the game's generator unless
// digits are queued in front of it.
class HeadlessGame {
public:
    HeadlessGame(MessageBoxes& boxes, PictureDecoder& decoder, std::ostream& warnings,
                 HostOptions options = {});
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Game& game() { return game_; }
    Form1& form() { return game_.form; }
    const Form1& form() const { return game_.form; }
    Dispatcher& dispatcher() { return game_.dispatcher; }
    ScriptedRandom& random() { return random_; }

    void queueDigit(int digit) { random_.queueDigit(digit); }
    void wait(std::int64_t ms) { game_.dispatcher.advanceTo(game_.dispatcher.now() + ms); }
    // A player's click at the centre of the element, through the hit test.
    void click(const Element& e) {
        auto [x, y] = e.centre();
        clickAt(x, y);
    }
    // A player's click at a point of the window, in twips.
    void clickAt(int x, int y) { game_.dispatcher.clickAt(x, y); }
    void type(const std::string& text) { game_.dispatcher.type(game_.form.passwordBox, text); }

private:
    PictureFiles files_;
    Generator generator_;
    ScriptedRandom random_{generator_};
    StreamWarnings warnings_;
    Platform platform_;
    Game game_;
};

}  // namespace yolkanto
