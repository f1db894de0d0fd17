// SPDX-License-Identifier: GPL-3.0-or-later
// What play is busy with, as the elements show it: a rolling spin, an unjudged result, a prize.
#pragma once

#include "form/form1.h"
#include "form/tags.h"
#include "platform/number_text.h"

namespace yolkanto {

inline bool spinRolling(const Form1& f) { return f.stopTimer.Enabled; }

// From reel 1's stop until the evaluation's first tick, reel 1's strip counter carries the stop
// mark (the stop mark and up; 0 to 2 while it rolls or rests): the spin has stopped reels nobody has scored.
inline bool stoppedReelsAwaitJudgement(const Form1& f) {
    return readStrictNumber(f.reel1FrameB.Tag).value_or(0) >= tags::StopMarkValue;
}

// Between the third stop and the evaluation's first tick: the whole result waits to be scored.
inline bool resultAwaitingJudgement(const Form1& f) {
    return f.judgeTimer.Enabled && stoppedReelsAwaitJudgement(f);
}

// While the count runs, the rest of the prize can be taken at once.
inline bool restCanBeTaken(const Form1& f) { return f.payoutTimer.Enabled; }

// A won prize that has not reached the credit yet: offered in the gamble panel, or counting.
inline bool prizeInPlay(const Form1& f) { return f.gamblePanel.Visible || f.payoutTimer.Enabled; }

}  // namespace yolkanto
