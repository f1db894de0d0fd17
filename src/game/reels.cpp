// The reels: Timer1 rolls the strips, Timer2 stops the reels one by one on a drawn symbol.
#include <cmath>
#include <string>

#include "form/reels.h"
#include "form/symbols.h"
#include "form/tags.h"
#include "game/controls.h"
#include "game/handlers.h"
#include "platform/number_text.h"

namespace yolkanto {

namespace {

void raise(Property<std::string>& counter) { counter = writeNumber(*readStrictNumber(counter) + 1); }

void drawSymbol(Form1& f, Image& result) {
    int digit = std::min(9, int(std::floor(10.0 * f.platform.random.next())));
    f.LabelGenerator.Caption = std::to_string(digit);
    auto holders = f.symbolHolders();
    for (int k = 0; k < SymbolCount; ++k)
        if (f.LabelGenerator.Caption == std::to_string(k)) result.Picture = holders[k]->Picture;
}

void stop(Form1& f, Reel& reel) {
    drawSymbol(f, reel.result);
    reel.result.Visible = true;
}

}  // namespace

void Timer1_Timer(Form1& f) {
    auto all = reels(f);
    for (auto& reel : all) raise(reel.frameB.Tag);
    for (auto& reel : all) {
        if (reel.frameB.Tag == "2") reel.frameB.Tag = "0";
        if (reel.frameB.Tag == "1") reel.frameB.Visible = true;
        if (reel.frameB.Tag == "0") {
            reel.frameB.Visible = false;
            reel.frameA.Visible = true;
        }
    }
}

void Timer2_Timer(Form1& f) {
    auto all = reels(f);
    for (auto& reel : all) raise(reel.result.Tag);
    for (int n = 0; n < 2; ++n) {
        auto& reel = all[n];
        if (reel.result.Tag == std::to_string(n + 1)) {
            stop(f, reel);
            reel.frameA.Visible = false;
            reel.frameB.Visible = false;
            reel.frameB.Tag = tags::StopMark;
        }
    }
    if (all[2].result.Tag == "3") {
        stop(f, all[2]);
        f.Timer1.Enabled = false;
        f.Timer2.Enabled = false;
        giveBackSpinAndBet(f);
        f.Timer3.Enabled = true;
    }
}

}  // namespace yolkanto
