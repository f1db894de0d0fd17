// The double-up gamble: a portrait flips between hero and rival; hitting the hero doubles the stake.
#include "game/gamble_limit.h"
#include "game/handlers.h"
#include "game/rules.h"
#include "platform/number_text.h"

namespace yolkanto {

void offerGambleWithinLimit(Form1& f) {
    bool withinLimit = 2 * readNumber(f.Labelfinalprize.Caption) <= LargestStake;
    f.ImageCommand7.Enabled = withinLimit;
    f.ImageCommand7.Picture = withinLimit ? f.ImageC70.Picture : f.ImageC7na.Picture;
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
    if (f.ImageCommand8.Tag == "Pressed") return;
    f.ImageCommand7.Enabled = false;
    f.ImageCommand7.Picture = f.ImageC71.Picture;
    f.ImageCommand8.Enabled = false;
    f.ImageCommand8.Picture = f.ImageC8na.Picture;
    f.Timer6.Enabled = false;
    f.Timer7.Enabled = true;
    f.TimerAnimation.Enabled = true;
}

void Timer7_Timer(Form1& f) {
    if (f.Imagechanging.Picture == f.ImageS.Picture) {
        f.Labelfinalprize.Caption = writeNumber(2 * readNumber(f.Labelfinalprize.Caption));
        offerGambleWithinLimit(f);
        f.ImageCommand8.Enabled = true;
        f.ImageCommand8.Picture = f.ImageC80.Picture;
        f.Timer6.Enabled = true;
        f.Timer7.Enabled = false;
    }
    if (f.Labelfinalprize.Caption == "0") {
        f.Frame5.Visible = false;
        f.ImageCommand7.Enabled = true;
        f.ImageCommand7.Picture = f.ImageC70.Picture;
        f.ImageCommand8.Enabled = true;
        f.ImageCommand8.Picture = f.ImageC80.Picture;
        f.Timer6.Enabled = true;
        f.Timer7.Enabled = false;
        f.LabelPrize.Caption = "0";
        f.Timer4.Enabled = true;
    }
    if (f.Imagechanging.Picture == f.ImageR.Picture) f.Labelfinalprize.Caption = "0";
}

void ImageCommand8_Click(Form1& f) {
    f.ImageCommand8.Picture = f.ImageC81.Picture;
    f.ImageCommand8.Tag = "Pressed";
    f.TimerAnimation.Enabled = true;
}

}  // namespace yolkanto
