// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a scenario: one command a line, on the game's virtual clock, without a window.
#include "script_runner.h"

#include <exception>
#include <istream>
#include <ostream>

#include "descriptor_streams.h"
#include "script_commands.h"
#include "script_error.h"
#include "script_lines.h"
#include "script_scenario.h"

namespace yolkanto {

int runScript(std::istream& in, std::ostream& out, std::ostream& err, const std::string& programFolder) {
    ScriptLines lines(in);
    try {
        Scenario scenario(out, err, programFolder);
        for (std::string line; lines.next(line);) runLine(scenario, line, lines.number());
        scenario.finish();
        return scenario.failed() ? Failed : Passed;
    } catch (const ScriptError& error) {
        out.flush();
        err << "line " << lines.number() << ": " << error.what() << '\n';
        return ScriptWrong;
    } catch (const ReadError& error) {
        // Not the script's fault nor the game's: the rest of the script never came.
        out.flush();
        err << "yolkanto-script: " << error.what() << '\n';
        return ScriptWrong;
    } catch (const std::exception& error) {
        // Not the script's fault, but the run still ends with a message instead of a crash.
        out.flush();
        err << "line " << lines.number() << ": the game failed: " << error.what() << '\n';
        return ScriptWrong;
    }
}

}  // namespace yolkanto
