// The release tick: 100 ms after a press every picture button takes its resting look, and a
// pressed collect button pays the stake out.
#include "form/tags.h"
#include "game/handlers.h"

namespace yolkanto {

void TimerAnimation_Timer(Form1& f) {
    if (!f.ImageCommand1.Enabled) f.ImageCommand1.Picture = f.ImageC1na.Picture;
    f.ImageNewGame.Picture = f.ImageNG0.Picture;
    if (!f.ImageCommand7.Enabled) f.ImageCommand7.Picture = f.ImageC7na.Picture;
    if (!f.ImageCommand8.Enabled) f.ImageCommand8.Picture = f.ImageC8na.Picture;
    if (f.ImageCommand8.Tag == tags::Pressed) {
        f.ImageCommand8.Picture = f.ImageC80.Picture;
        f.ImageCommand8.Tag = tags::Enabled;
        f.Frame5.Visible = false;
        f.LabelPrize.Caption = f.Labelfinalprize.Caption;
        f.Timer4.Enabled = true;
    }
    f.ImageCommand3.Picture = f.ImageShop0.Picture;
    f.TimerAnimation.Enabled = false;
}

}  // namespace yolkanto
