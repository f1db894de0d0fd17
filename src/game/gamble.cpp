// The double-up gamble: a portrait flips between hero and rival; hitting the hero doubles the stake.
#include "form/tags.h"
#include "game/button_looks.h"
#include "game/gamble_limit.h"
#include "game/handlers.h"
#include "game/rules.h"
#include "platform/number_text.h"

namespace yolkanto {

void offerGambleWithinLimit(Form1& f) {
    bool withinLimit = 2 * readNumber(f.Labelfinalprize.Caption) <= LargestStake;
    show(f, GambleButton, withinLimit ? Look::Available : Look::Unavailable);
}

void Timer6_Timer(Form1& f) {
    if (readNumber(f.Imagechanging.Tag) == 0) {
        f.Imagechanging.Picture = f.ImageR.Picture;
        f.Imagechanging.Tag = "1";
    } else {
        f.Imagechanging.Picture = f.ImageS.Picture;
        f.Imagechanging.Tag = "0";
    }
}

void ImageCommand7_Click(Form1& f) {
    // A collect pressed a moment earlier has already taken the stake.
    if (f.ImageCommand8.Tag == tags::Pressed) return;
    show(f, GambleButton, Look::Pressed);
    show(f, CollectButton, Look::Unavailable);
    f.Timer6.Enabled = false;
    f.Timer7.Enabled = true;
    f.TimerAnimation.Enabled = true;
}

void Timer7_Timer(Form1& f) {
    if (f.Imagechanging.Picture == f.ImageS.Picture) {
        f.Labelfinalprize.Caption = writeNumber(2 * readNumber(f.Labelfinalprize.Caption));
        offerGambleWithinLimit(f);
        show(f, CollectButton, Look::Available);
        f.Timer6.Enabled = true;
        f.Timer7.Enabled = false;
    }
    if (f.Labelfinalprize.Caption == "0") {
        f.Frame5.Visible = false;
        show(f, GambleButton, Look::Available);
        show(f, CollectButton, Look::Available);
        f.Timer6.Enabled = true;
        f.Timer7.Enabled = false;
        f.LabelPrize.Caption = "0";
        f.Timer4.Enabled = true;
    }
    if (f.Imagechanging.Picture == f.ImageR.Picture) f.Labelfinalprize.Caption = "0";
}

void ImageCommand8_Click(Form1& f) {
    f.ImageCommand8.Picture = f.ImageC81.Picture;
    f.ImageCommand8.Tag = tags::Pressed;
    f.TimerAnimation.Enabled = true;
}

}  // namespace yolkanto
