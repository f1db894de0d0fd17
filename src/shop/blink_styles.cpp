// Win-blink styles: which banner picture blinks over the reels while a prize is counted.
#include "shop/handlers.h"

namespace yolkanto {

void LabelBlink1_Click(Form1& f) { f.ImageEmpty.Picture = f.ImageCool.Picture; }

void LabelBlink2_Click(Form1& f) {
    showPassword(f, f.LabelBlink2);
    f.ImageEmpty.Picture = f.ImageBang.Picture;
}

void LabelBlink3_Click(Form1& f) {
    showPassword(f, f.LabelBlink3);
    f.ImageEmpty.Picture = f.ImageSuper.Picture;
}

}  // namespace yolkanto
