// The new-game button: a confirmed first click arms it, the next click puts the machine back.
#include "form/reels.h"
#include "form/tags.h"
#include "form/texts.h"
#include "game/button_looks.h"
#include "game/handlers.h"

namespace yolkanto {

namespace {

void reset(Form1& f) {
    f.ImageNewGame.Tag = tags::Locked1;
    f.LabelPrize.Caption = "0";
    f.LabelCredit.Caption = texts::StartingCredit;
    f.Timer1.Enabled = false;
    f.Timer2.Enabled = false;
    f.Timer3.Enabled = false;
    f.Timer4.Enabled = false;
    f.Frame5.Visible = false;
    show(f, GambleButton, Look::Available);
    f.LabelBet.Caption = texts::StartingBet;
    f.LabelBetPlus.Enabled = true;
    f.LabelBetMinus.Enabled = true;
    show(f, CollectButton, Look::Available);
    // A collect pressed just before the reset belongs to the game being thrown away.
    f.ImageCommand8.Tag = tags::Enabled;
    f.Timer6.Enabled = true;
    f.Timer7.Enabled = false;
    f.Timer4.Enabled = true;
    auto all = reels(f);
    for (auto& reel : all) reel.frameB.Tag = "0";
    for (auto& reel : all) reel.frameA.Visible = true;
    f.ImageNewGame.Picture = f.ImageNG1.Picture;
    f.TimerAnimation.Enabled = true;
}

}  // namespace

void ImageNewGame_Click(Form1& f) {
    if (f.ImageNewGame.Tag == tags::Unlocked) reset(f);
    if (f.ImageNewGame.Tag == tags::Locked &&
        f.platform.boxes.askYesNo(texts::NewGameQuestion, texts::NewGameTitle) == Answer::Yes)
        f.ImageNewGame.Tag = tags::Unlocked;
    if (f.ImageNewGame.Tag == tags::Locked1) f.ImageNewGame.Tag = tags::Locked;
}

}  // namespace yolkanto
