// SPDX-License-Identifier: GPL-3.0-or-later
// The game a scenario plays, and what the scenario has found so far.
#include "script_scenario.h"

#include <ostream>

#include "platform/random.h"
#include "script_error.h"

namespace yolkanto {

Scenario::Scenario(std::ostream& out, std::ostream& err, std::string programFolder)
    : out_(out),
      host_(boxes_, decoder_, err, {.programFolder = std::move(programFolder), .clockSeed = clockSeed}) {
    // As the window opens: the keys start from the control it opens on.
    host_.game().keyboard.enterWindow();
    // A scenario may ask what was said aloud, as a screen reader hears it.
    host_.game().narration.listen();
}

Element& Scenario::element(const std::string& name) {
    auto e = host_.form().find(name);
    if (!e) throw ScriptError("no element named " + shown(name));
    return *e;
}

// As in the window: the element under the mouse takes the focus, and the ring hides.
void Scenario::mouseClick(int x, int y) {
    host_.game().keyboard.pointerClicked(host_.dispatcher().elementAt(x, y));
    host_.clickAt(x, y);
}

void Scenario::fail(std::uint64_t line, const std::string& what) {
    failed_ = true;
    out_ << "FAIL line " << line << ": " << what << '\n';
}

void Scenario::finish() {
    auto& unasked = boxes_.unasked();
    if (unasked.empty()) return;
    std::string what = unasked.front().answer == Answer::Yes ? "answer yes" : "answer no";
    if (unasked.size() > 1) what += " and " + std::to_string(unasked.size() - 1) + " more";
    fail(unasked.front().line, what + (unasked.size() > 1 ? " were" : " was") + " never asked for");
}

}  // namespace yolkanto
