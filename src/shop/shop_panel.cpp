// Opening and leaving the shop, and the password box that gives bought items back.
#include "platform/number_text.h"
#include "shop/catalogue.h"
#include "shop/handlers.h"

namespace yolkanto {

namespace {

// Typed passwords count only when they match to the letter: case, length and spaces.
void checkPasswords(Form1& f) {
    for (auto& entry : Catalogue) {
        auto& item = f.*entry.item;
        if (f.TextPassword.Text == item.Tag) {
            item.Visible = true;
            (f.*entry.option).Visible = false;
        }
    }
}

}  // namespace

void ImageCommand3_Click(Form1& f) {
    // The credit is brought in as money only on opening: copying it again while the shop is
    // open would undo the purchases made since. The Tag keeps what was brought in, so that
    // leaving charges exactly what was spent.
    bool opening = !f.FrameShop.Visible;
    f.FrameShop.Visible = true;
    f.FrameBought.Visible = true;
    if (opening) {
        f.LabelMoney.Caption = f.LabelCredit.Caption;
        f.LabelMoney.Tag = f.LabelCredit.Caption;
    }
    f.ImageCommand3.Picture = f.ImageShop1.Picture;
    f.TimerAnimation.Enabled = true;
    checkPasswords(f);
    affordabilitySweep(f);
}

void Command10_Click(Form1& f) {
    f.FrameShop.Visible = false;
    f.FrameBought.Visible = false;
    // A payout may have gone on counting into the credit while the shop was open.
    double spent = readNumber(f.LabelMoney.Tag) - readNumber(f.LabelMoney.Caption);
    if (spent != 0) f.LabelCredit.Caption = writeNumber(readNumber(f.LabelCredit.Caption) - spent);
}

void showPassword(Form1& f, const Label& item) {
    f.platform.boxes.tell("Пароль: " + item.Tag.get() +
                          ". Запомните пароль! Введите его при следующем запуске игры и нажмите "
                          "кнопку ''Магазин''!");
}

}  // namespace yolkanto
