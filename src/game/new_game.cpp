// The new-game button: a confirmed first click arms it, the next click puts the machine back.
#include "form/texts.h"
#include "game/handlers.h"

namespace yolkanto {

namespace {

void reset(Form1& f) {
    f.ImageNewGame.Tag = "Locked1";
    f.LabelPrize.Caption = "0";
    f.LabelCredit.Caption = "100";
    f.Timer1.Enabled = false;
    f.Timer2.Enabled = false;
    f.Timer3.Enabled = false;
    f.Timer4.Enabled = false;
    f.Frame5.Visible = false;
    f.ImageCommand7.Enabled = true;
    f.ImageCommand7.Picture = f.ImageC70.Picture;
    f.LabelBet.Caption = "5";
    f.LabelBetPlus.Enabled = true;
    f.LabelBetMinus.Enabled = true;
    f.ImageCommand8.Enabled = true;
    f.ImageCommand8.Picture = f.ImageC80.Picture;
    // A collect pressed just before the reset belongs to the game being thrown away.
    f.ImageCommand8.Tag = "Enabled";
    f.Timer6.Enabled = true;
    f.Timer7.Enabled = false;
    f.Timer4.Enabled = true;
    f.ImageRotate2.Tag = "0";
    f.ImageRotate22.Tag = "0";
    f.ImageRotate32.Tag = "0";
    f.ImageRotate1.Visible = true;
    f.ImageRotate21.Visible = true;
    f.ImageRotate31.Visible = true;
    f.ImageNewGame.Picture = f.ImageNG1.Picture;
    f.TimerAnimation.Enabled = true;
}

}  // namespace

void ImageNewGame_Click(Form1& f) {
    if (f.ImageNewGame.Tag == "Unlocked") reset(f);
    if (f.ImageNewGame.Tag == "Locked" &&
        f.platform.boxes.askYesNo(texts::NewGameQuestion, texts::NewGameTitle) == Answer::Yes)
        f.ImageNewGame.Tag = "Unlocked";
    if (f.ImageNewGame.Tag == "Locked1") f.ImageNewGame.Tag = "Locked";
}

}  // namespace yolkanto
