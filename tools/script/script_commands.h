// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of a scenario, one a line: a table of names, each with the parser that reads
// the rest of its line and plays it.
#pragma once

#include <cstdint>
#include <string>

namespace yolkanto {

class Scenario;

// Plays line `number` of the script; a blank line or a comment does nothing. A line the
// runner cannot play is a ScriptError.
void runLine(Scenario& scenario, const std::string& line, std::uint64_t number);

}  // namespace yolkanto
