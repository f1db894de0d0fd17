// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers: the game's own generator, and digits a script queues up in front of it.
#include "platform/random.h"

#include <chrono>

namespace yolkanto {

namespace {

std::uint32_t rotl(std::uint32_t x, int k) { return x << k | x >> (32 - k); }

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ z >> 27) * 0x94D049BB133111EBull;
    return z ^ z >> 31;
}

}  // namespace

std::uint64_t clockSeed() {
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

void Generator::seed(std::uint64_t seed) {
    std::uint64_t a = splitmix(seed), b = splitmix(seed);
    state_[0] = std::uint32_t(a);
    state_[1] = std::uint32_t(a >> 32);
    state_[2] = std::uint32_t(b);
    state_[3] = std::uint32_t(b >> 32);
}

float Generator::next() {
    std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
    std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    // 24 bits fill a float's mantissa exactly, so the result is never rounded up to 1.
    return float(result >> 8) * (1.0f / 16777216.0f);
}

float ScriptedRandom::next() {
    if (digits_.empty()) return source_.next();
    int digit = digits_.front();
    digits_.pop_front();
    return (float(digit) + 0.5f) / 10.0f;
}

}  // namespace yolkanto
