// Timer4 counts the prize into the credit, one ring a tick at the bet's rate, blinking the banner.
#include "game/controls.h"
#include "game/handlers.h"
#include "platform/number_text.h"

namespace yolkanto {

namespace {

void blinkBanner(Form1& f) {
    f.ImageEmpty.Tag = writeNumber(*readStrictNumber(f.ImageEmpty.Tag) + 1);
    if (f.ImageEmpty.Tag == "1") f.ImageEmpty.Visible = true;
    if (f.ImageEmpty.Tag == "2") f.ImageEmpty.Tag = "0";
    if (f.ImageEmpty.Tag == "0") f.ImageEmpty.Visible = false;
}

}  // namespace

void Timer4_Timer(Form1& f) {
    if (readNumber(f.LabelPrize.Caption) > 0) {
        f.LabelPrize.Caption = writeNumber(readNumber(f.LabelPrize.Caption) - 1);
        double bet = readNumber(f.LabelBet.Caption);
        f.LabelCredit.Caption = writeNumber(readNumber(f.LabelCredit.Caption) + bet);
        blinkBanner(f);
        return;
    }
    f.LabelPrize.Caption = "0";
    f.ImageEmpty.Visible = false;
    f.Timer4.Enabled = false;
    giveBackSpinAndBet(f);
}

}  // namespace yolkanto
