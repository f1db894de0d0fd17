// SPDX-License-Identifier: GPL-3.0-or-later
// Spins a second: the whole game on the virtual clock, one spin after another, and the mean prize.
#include "game/evaluation.h"
#include "host/headless_game.h"
#include "platform/number_text.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

namespace {

using namespace yolkanto;

// Headless: pictures are objects without pixels, every question is answered Yes.
class NoPixels : public PictureDecoder {
public:
    std::shared_ptr<const PicturePixels> decodeBuiltIn(const std::string&) override { return nullptr; }
    std::shared_ptr<const PicturePixels> decodeFileBytes(const std::string&) override { return nullptr; }
};

class AlwaysYes : public MessageBoxes {
public:
    Answer askYesNo(const std::string&, const std::string&) override { return Answer::Yes; }
    void tell(const std::string&) override {}
};

// The return of one spin in rings when every digit is equally likely: each of the thousand
// outcomes scored by the game's own evaluation.
double exactReturn() {
    double total = 0;
    for (int outcome = 0; outcome < 1000; ++outcome)
        total += prizeFor({outcome / 100, outcome / 10 % 10, outcome % 10}).value_or(0);
    return total / 1000;
}

struct Player {
    HeadlessGame& game;
    Form1& f = game.form();
    Dispatcher& d = game.dispatcher();

    void click(Element& e) { game.click(e); }
    void wait(std::int64_t ms) { game.wait(ms); }

    // Click, three stops and the evaluation; a win, and the end of the money, are ended by a
    // confirmed new game. Returns the prize in rings.
    double spin() {
        click(f.spinButton);
        if (!f.stopTimer.Enabled) {
            std::fprintf(stderr, "the spin button refused a spin at %lld ms\n", (long long)d.now());
            std::exit(2);
        }
        wait(1501);
        double prize = f.gamblePanel.Visible ? readNumber(f.prizeLabel.Caption) : 0;
        if (!f.spinButton.Enabled) {
            click(f.newGameButton);
            click(f.newGameButton);
            wait(100);
        }
        return prize;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const long spins = argc > 1 ? std::atol(argv[1]) : 1000000;
    NoPixels decoder;
    AlwaysYes boxes;
    std::ostringstream warnings;
    HeadlessGame game(boxes, decoder, warnings, {.clockSeed = [] { return std::uint64_t{20261213}; }});
    Player player{game};

    double sum = 0, sumOfSquares = 0;
    auto eventsBefore = game.dispatcher().eventsDelivered();
    auto start = std::chrono::steady_clock::now();
    std::clock_t cpuStart = std::clock();
    for (long n = 0; n < spins; ++n) {
        double prize = player.spin();
        sum += prize;
        sumOfSquares += prize * prize;
    }
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    auto events = game.dispatcher().eventsDelivered() - eventsBefore;

    double mean = sum / spins;
    double deviation = std::sqrt((sumOfSquares / spins - mean * mean) * spins / (spins - 1));
    double standardError = deviation / std::sqrt(double(spins));
    double expected = exactReturn();
    double z = (mean - expected) / standardError;

    std::printf("spins:               %ld in %.3f s of wall time\n", spins, seconds.count());
    std::printf("spins per second:    %.0f (wanted at least 100000)\n", spins / seconds.count());
    std::printf("spins per CPU second: %.0f\n", spins / cpuSeconds);
    std::printf("events:              %llu, %.1f per spin\n", (unsigned long long)events,
                double(events) / spins);
    std::printf("events per second:   %.0f\n", events / seconds.count());
    std::printf("virtual time:        %.0f s\n", game.dispatcher().now() / 1000.0);
    std::printf("mean prize:          %.4f rings per spin (standard error %.4f)\n", mean, standardError);
    std::printf("exact return:        %.4f rings per spin, from the prize table\n", expected);
    std::printf("difference:          %+.2f standard errors: %s\n", z,
                std::fabs(z) <= 3 ? "within three" : "OUTSIDE three");
    return std::fabs(z) <= 3 ? 0 : 1;
}
