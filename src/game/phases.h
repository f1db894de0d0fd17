// What play is busy with, as the elements show it: a rolling spin, an unjudged result, a prize.
#pragma once

#include "form/form1.h"

namespace yolkanto {

inline bool spinRolling(const Form1& f) { return f.Timer2.Enabled; }

// Between the third stop and the evaluation's first tick: reel 1's strip counter still carries
// the stop mark that the evaluation clears, and the reels already show a result nobody has scored.
inline bool resultAwaitingJudgement(const Form1& f) { return f.Timer3.Enabled && f.ImageRotate2.Tag != "0"; }

// A won prize that has not reached the credit yet: offered in the gamble panel, or counting.
inline bool prizeInPlay(const Form1& f) { return f.Frame5.Visible || f.Timer4.Enabled; }

}  // namespace yolkanto
