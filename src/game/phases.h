// What play is busy with, as the elements show it: a rolling spin, an unjudged result, a prize.
#pragma once

#include "form/form1.h"
#include "form/tags.h"
#include "platform/number_text.h"

namespace yolkanto {

inline bool spinRolling(const Form1& f) { return f.Timer2.Enabled; }

// From reel 1's stop until the evaluation's first tick, reel 1's strip counter carries the stop
// mark (the stop mark and up; 0 to 2 while it rolls or rests): the spin has stopped reels nobody has scored.
inline bool stoppedReelsAwaitJudgement(const Form1& f) {
    return readStrictNumber(f.ImageRotate2.Tag).value_or(0) >= tags::StopMarkValue;
}

// Between the third stop and the evaluation's first tick: the whole result waits to be scored.
inline bool resultAwaitingJudgement(const Form1& f) {
    return f.Timer3.Enabled && stoppedReelsAwaitJudgement(f);
}

// A won prize that has not reached the credit yet: offered in the gamble panel, or counting.
inline bool prizeInPlay(const Form1& f) { return f.Frame5.Visible || f.Timer4.Enabled; }

}  // namespace yolkanto
