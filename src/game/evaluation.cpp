// Timer3 judges a finished spin: clears the strips, ends the game at a credit of 0, scores it.
#include "game/evaluation.h"

#include "form/reels.h"
#include "form/texts.h"
#include "game/controls.h"
#include "game/gamble_limit.h"
#include "game/handlers.h"
#include "game/prize_table.h"
#include "platform/number_text.h"

namespace yolkanto {

std::optional<int> symbolShown(Form1& f, const Image& result) {
    auto holders = f.symbolHolders();
    for (int k = 0; k < SymbolCount; ++k)
        if (result.Picture == holders[k]->Picture) return k;
    return std::nullopt;
}

std::optional<int> prizeFor(const std::array<std::optional<int>, 3>& reels) {
    for (auto& row : PrizeTable) {
        bool holds = true;
        for (int reel = 0; reel < row.reels; ++reel) holds = holds && reels[reel] == row.symbol;
        if (holds) return row.prize;
    }
    return std::nullopt;
}

void Timer3_Timer(Form1& f) {
    auto all = reels(f);
    for (auto& reel : all) reel.frameB.Tag = "0";
    f.ImageRotate31.Visible = false;
    f.ImageRotate32.Visible = false;

    if (readNumber(f.LabelCredit.Caption) == 0) {
        lockSpinButton(f);
        f.LabelCredit.Caption = texts::GameOver;
    }

    auto prize = prizeFor(
        {symbolShown(f, all[0].result), symbolShown(f, all[1].result), symbolShown(f, all[2].result)});
    if (!prize) return;
    f.LabelPrize.Caption = writeNumber(readNumber(f.LabelPrize.Caption) + *prize);
    f.LabelBetPlus.Enabled = false;
    f.LabelBetMinus.Enabled = false;
    lockSpinButton(f);
    f.Timer3.Enabled = false;
    f.Frame5.Visible = true;
    f.Labelfinalprize.Caption = f.LabelPrize.Caption;
    offerGambleWithinLimit(f);
}

}  // namespace yolkanto
