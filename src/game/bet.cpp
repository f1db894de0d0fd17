// The bet arrows: "<" lowers the bet by a step down to the minimum, ">" raises it up to the credit.
#include "game/handlers.h"
#include "game/phases.h"
#include "game/rules.h"
#include "platform/number_text.h"

namespace yolkanto {

// The reels already show a result that the evaluation has not scored; a bet changed now would
// pay that result at a rate that was never staked.
void LabelBetMinus_Click(Form1& f) {
    if (resultAwaitingJudgement(f)) return;
    f.LabelBet.Caption = writeNumber(readNumber(f.LabelBet.Caption) - BetStep);
    if (!(readNumber(f.LabelBet.Caption) > MinimumBet)) {
        f.LabelBetMinus.Enabled = false;
        f.LabelBet.Caption = writeNumber(MinimumBet);
    }
    f.LabelBetPlus.Enabled = true;
}

void LabelBetPlus_Click(Form1& f) {
    if (resultAwaitingJudgement(f)) return;
    f.LabelBet.Caption = writeNumber(readNumber(f.LabelBet.Caption) + BetStep);
    if (!(readNumber(f.LabelCredit.Caption) > readNumber(f.LabelBet.Caption))) {
        f.LabelBetPlus.Enabled = false;
        f.LabelBet.Caption = f.LabelCredit.Caption;
    }
    f.LabelBetMinus.Enabled = true;
}

}  // namespace yolkanto
