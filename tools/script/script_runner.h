// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a scenario: one command a line, on the game's virtual clock, without a window.
#pragma once

#include <iosfwd>
#include <string>

namespace yolkanto {

// Exit statuses: every expectation held, one failed, the script itself is wrong.
enum ScriptStatus { Passed = 0, Failed = 1, ScriptWrong = 2 };

// Reads commands from `in` until its end; prints and FAIL lines go to `out`, errors to `err`.
// Picture files are looked up under `programFolder`.
int runScript(std::istream& in, std::ostream& out, std::ostream& err, const std::string& programFolder);

}  // namespace yolkanto
