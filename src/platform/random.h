// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers: the game's own generator, and digits a script queues up in front of it.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/services.h"

namespace yolkanto {

// xoshiro128**: small, fast and far more uniform than the reels need.
class Generator : public Random {
public:
    explicit Generator(std::uint64_t seed = 1) { Generator::seed(seed); }
    void seed(std::uint64_t seed) override;
    float next() override;

private:
    std::uint32_t state_[4] = {};
};

// A seed from the wall clock, for a game that should not repeat the last one's draws.
std::uint64_t clockSeed();

// Draws the queued digits first: digit D comes out as a number in [D/10, (D+1)/10).
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(Random& source) : source_(source) {}
    void queueDigit(int digit) { digits_.push_back(digit); }
    void seed(std::uint64_t seed) override { source_.seed(seed); }
    float next() override;

private:
    Random& source_;
    std::deque<int> digits_;
};

}  // namespace yolkanto
