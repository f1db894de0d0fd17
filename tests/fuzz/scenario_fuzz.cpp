// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a scenario for the runner. It must end with a status, never crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "offscreen_app.h"
#include "script_runner.h"

namespace {

// The runner plays every tick of the game's clock that a wait asks for: a script of long waits is
// honestly slow, not stuck, and a fuzzer that met one would report it as a hang. Scripts that ask
// for more than about three hours of the game's time in all are left out; the bounds of a wait's
// number are the runner's own tests' concern.
constexpr unsigned long long GameTimeBudgetMs = 10'000'000;

bool asksForLongWaits(const std::string& script) {
    std::istringstream lines(script);
    unsigned long long total = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command, number;
        if (!(words >> command >> number) || command != "wait") continue;
        // The runner takes "+5" and "5.000" for 5 as well.
        number = number.substr(number.starts_with('+'), number.find('.') - number.starts_with('+'));
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        if (number.size() > 8) return true;
        total += std::stoull(number);
        if (total > GameTimeBudgetMs) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    // A screenshot writes a file wherever the script says; that is for people, not for a fuzzer.
    if (script.find("screenshot") != std::string::npos) return -1;
    if (asksForLongWaits(script)) return -1;
    yolkanto::fuzzing::paintOffScreen();
    std::istringstream in(script);
    std::ostringstream out, err;
    yolkanto::runScript(in, out, err, "/nonexistent");
    return 0;
}
