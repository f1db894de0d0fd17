// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a scenario for the runner. It must end with a status, never crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "offscreen_app.h"
#include "script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    // A screenshot writes a file wherever the script says; that is for people, not for a fuzzer.
    if (script.find("screenshot") != std::string::npos) return -1;
    yolkanto::fuzzing::paintOffScreen();
    std::istringstream in(script);
    std::ostringstream out, err;
    yolkanto::runScript(in, out, err, "/nonexistent");
    return 0;
}
